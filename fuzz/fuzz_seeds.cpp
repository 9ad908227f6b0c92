// Writes the seed corpus of the fuzz targets: kv_fuzz_seeds EXAMPLES_DIR OUT_DIR. For each example
// description, the description itself (json/), its saved return file (return_file/) and each
// form's record in it (form_record/, selector byte first); plus each registered form's record
// with its default values.
#include "calculation.h"
#include "description.h"
#include "fuzz_common.h"
#include "return_file.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

void Write(const fs::path &path, const std::vector<BYTE> &bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<BYTE> Record(const kvtax::FormDef &def, const CTaxData_Form &form, size_t index) {
    std::vector<BYTE> bytes;
    CArchive ar(&bytes, CArchive::store);
    const_cast<CTaxData_Form &>(form).Serialize(kvtax::kReturnFileVersion, CString(), ar);
    const unsigned span = kvtax::kReturnFileVersion - kvtax::kOldestReturnFileVersion + 1;
    // The version byte that picks the newest version (see fuzz_form_record.cpp), or 0 (the oldest).
    BYTE versionByte = 0;
    for (unsigned b = 0; b < 256; ++b)
        if (kvtax::kOldestReturnFileVersion + (b * 0x101u) % span == kvtax::kReturnFileVersion)
            versionByte = static_cast<BYTE>(b);
    bytes.insert(bytes.begin(), {static_cast<BYTE>(index), versionByte});
    return bytes;
}

// A label as a file name: letters and digits kept, anything else '_'.
std::string FileName(std::string label) {
    for (char &c : label)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return label;
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 3) {
        std::cerr << "usage: kv_fuzz_seeds EXAMPLES_DIR OUT_DIR\n";
        return 2;
    }
    const fs::path out = argv[2];
    for (const char *sub : {"json", "return_file", "form_record"})
        fs::create_directories(out / sub);
    for (size_t i = 0; i < kvfuzz::FormCount(); ++i) {
        const kvtax::FormDef &def = kvfuzz::FormAt(i);
        Write(out / "form_record" / ("default_" + def.name), Record(def, *def.create(), i));
    }
    for (const auto &entry : fs::directory_iterator(argv[1])) {
        if (entry.path().extension() != ".json")
            continue;
        const std::string name = entry.path().stem().string();
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        const std::string text = ss.str();
        Write(out / "json" / name, std::vector<BYTE>(text.begin(), text.end()));
        kvtax::TaxReturn ret = kvtax::ReadDescription(
            kvtax::ParseJsonText(text, name), kvfuzz::Config().registry, kvfuzz::Config().onNewReturn);
        kvtax::Recalculate(ret, kvfuzz::Config().calc);
        Write(out / "return_file" / name, kvtax::StoreReturn(ret));
        for (const auto &fi : ret.Forms())
            for (size_t i = 0; i < kvfuzz::FormCount(); ++i)
                if (&kvfuzz::FormAt(i) == fi->def)
                    Write(out / "form_record" / (name + "_" + FileName(fi->Label())),
                          Record(*fi->def, *fi->form, i));
    }
    return 0;
}
