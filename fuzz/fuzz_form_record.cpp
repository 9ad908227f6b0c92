// Each form's record: the first byte picks a registered form or slip, the second the file-format
// version it was written with (oldest to newest), the rest is the record. Loading either succeeds
// or throws CArchiveException; a record that loads stores again and loads back to equal values.
#include "fuzz_common.h"
#include "return_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size < 2)
        return 0;
    const kvtax::FormDef &def = kvfuzz::FormAt(data[0]);
    const unsigned span = kvtax::kReturnFileVersion - kvtax::kOldestReturnFileVersion + 1;
    const unsigned version = kvtax::kOldestReturnFileVersion + (data[1] * 0x101u) % span;
    std::vector<BYTE> record(data + 2, data + size);
    std::unique_ptr<CTaxData_Form> form = def.create();
    try {
        CArchive ar(&record, CArchive::load);
        form->Serialize(version, CString(), ar);
    } catch (const CArchiveException &) {
        return 0;
    }
    std::vector<BYTE> stored;
    {
        CArchive ar(&stored, CArchive::store);
        form->Serialize(version, CString(), ar);
    }
    std::unique_ptr<CTaxData_Form> back = def.create();
    try {
        CArchive ar(&stored, CArchive::load);
        back->Serialize(version, CString(), ar);
    } catch (const CArchiveException &e) {
        kvfuzz::Fail("a stored record does not load", e.what());
    }
    if (*back != *form) {
        // NaN never equals itself; only other differences are faults.
        std::vector<BYTE> again;
        CArchive ar(&again, CArchive::store);
        back->Serialize(version, CString(), ar);
        if (again != stored)
            kvfuzz::Fail("store, load, store", def.name.c_str());
    }
    return 0;
}
