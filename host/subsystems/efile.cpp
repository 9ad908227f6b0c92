// The representative, e-file and foreign-property forms in the host: the representative's
// authorization (T1013) with its barcode data and XML document, the electronic filing information
// return (T183) with the five amounts it declares from the return, the refund-information consent
// (T1153) and the foreign income verification statement (T1135) with its XML document.
#include "subsystems/efile.h"

#include "checks.h"
#include "commands.h"
#include "filing.h"
#include "member_policy.h"
#include "return_lookups.h"
#include "subsystems/subsystems.h"

#include "kv_control/barcode.h"
#include "kv_control/templatefill.h"
#include "kv_federal/efile/t1013/taxdata_t1013.h"
#include "kv_federal/efile/t1135/taxdata_t1135.h"
#include "kv_federal/efile/t1153/taxdata_t1153.h"
#include "kv_federal/efile/t183/taxdata_t183.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <utility>
#include <vector>

namespace kvtax {

const char *const kEfileSoftwareCode = "KVTAX2014";

namespace {

// The software that prepares the authorization names itself in its documents.
std::function<void(TaxReturn &)> BindSoftwareCode(TaxReturn &ret) {
    return EachFormOf<TaxData_T1013New>(
        ret, "T1013",
        [code = CString(kEfileSoftwareCode)](TaxData_T1013New &f) { f.m_strSoftwareCode = code; });
}

// What a document writer wrote into memory.
class MemoryStream {
public:
    MemoryStream() : m_file(open_memstream(&m_buf, &m_len)) {
        if (!m_file)
            throw HostError("cannot open a stream in memory");
    }
    MemoryStream(const MemoryStream &) = delete;
    MemoryStream &operator=(const MemoryStream &) = delete;
    ~MemoryStream() {
        if (m_file)
            std::fclose(m_file);
        std::free(m_buf);
    }
    FILE *File() const { return m_file; }
    std::vector<BYTE> Bytes() {
        std::fflush(m_file);
        return m_buf ? std::vector<BYTE>(m_buf, m_buf + m_len) : std::vector<BYTE>();
    }

private:
    char *m_buf = nullptr;
    size_t m_len = 0;
    FILE *m_file;
};

const char *TemplateError(int r) {
    switch (r) {
    case TEMPLATE_ERR_READ:
        return "the template cannot be read";
    case TEMPLATE_ERR_SYNTAX:
        return "the template is malformed";
    case TEMPLATE_ERR_WRITE:
        return "the document could not be written";
    default:
        return "the template filler failed";
    }
}

template <class F> F *TheForm(TaxReturn &ret, const char *name, const std::string &input) {
    FormInstance *fi = ret.Find(name);
    F *f = fi ? dynamic_cast<F *>(fi->form.get()) : nullptr;
    if (!f)
        throw HostError(input + " holds no " + name);
    return f;
}

void PrintMessages(CTaxData_Form &form, const char *name, std::ostream &out) {
    CStringList messages;
    form.Validate(1, messages);
    out << name << " messages: " << messages.size() << "\n";
    for (const CString &m : messages)
        out << "  " << NamedMessage(name, name, FormFamily::Form, form, m.str()) << "\n";
}

void Stage(CAtomicFileSet &files, const std::string &path, const std::vector<BYTE> &bytes) {
    const std::string error = files.Stage(path.c_str(), bytes);
    if (!error.empty())
        throw HostError(error);
}

void Remove(CAtomicFileSet &files, const std::string &path) {
    const std::string error = files.Remove(path.c_str());
    if (!error.empty())
        throw HostError(error);
}

// Says what the folder holds when the files could not all be written.
void Commit(CAtomicFileSet &files) {
    const std::string error = files.Commit();
    if (!error.empty())
        throw HostError(error);
}

// A document whose parts were filled from templates is written only when it is well-formed XML.
void RequireWellFormed(const std::vector<BYTE> &bytes, const std::string &templates) {
    const std::string why = XmlDocumentError(std::string(bytes.begin(), bytes.end()));
    if (!why.empty())
        throw HostError("the template is malformed: the document made from " + templates +
                        " is not well-formed XML (" + why + "); nothing is written");
}

} // namespace

void WriteT1013Documents(const std::string &input, const std::string &templates, const std::string &outDir,
                         std::ostream &out, const HostConfig &config) {
    TaxReturn ret = OpenReturn(input, config);
    auto *f = TheForm<TaxData_T1013New>(ret, "T1013", input);
    f->m_strSoftwareCode = kEfileSoftwareCode;
    CMemoryBlock block;
    f->BuildBarcode(block);
    const std::string barcodePath = outDir + "/t1013.barcode", xmlPath = outDir + "/t1013.xml";
    if (block.GetLength() == 0) {
        // An authorization that does not pass its checks has no barcode data: no document is
        // written for it, and the earlier ones, another authorization's, go in the same batch.
        PrintMessages(*f, "T1013", out);
        CAtomicFileSet files;
        Remove(files, barcodePath);
        Remove(files, xmlPath);
        Commit(files);
        throw HostError(
            "the T1013 does not pass its checks (the messages above); no document is written, and "
            "no earlier " +
            barcodePath + " or " + xmlPath + " is left");
    }
    MemoryStream xml;
    const int r = f->getT1013XMLContent(CString(templates.c_str()), xml.File());
    if (r != 0 && r != kT1013NoOnlineAccess)
        throw HostError(std::string(TemplateError(r)) + " (" + templates +
                        "/t1013part2.xmt); nothing is written");
    std::vector<BYTE> document;
    if (r == 0) {
        // The template opens the document; its sections close here.
        std::fputs("</tris:T1013>\n</tris:T1013Submission>\n", xml.File());
        document = xml.Bytes();
        RequireWellFormed(document, templates + "/t1013part2.xmt");
    }
    // Both files are replaced together: an authorization without online access leaves no
    // earlier document naming another representative.
    CAtomicFileSet files;
    Stage(files, barcodePath, block.GetBytes());
    if (r == 0)
        Stage(files, xmlPath, document);
    else
        Remove(files, xmlPath);
    Commit(files);
    out << "Wrote " << barcodePath << " (" << block.GetLength() << " bytes)\n";
    if (r == 0)
        out << "Wrote " << outDir << "/t1013.xml\n";
    else
        out << "No XML document: the authorization gives no online access\n";
    PrintMessages(*f, "T1013", out);
}

void WriteT1135Document(const std::string &input, const std::string &templates, const std::string &outDir,
                        std::ostream &out, const HostConfig &config) {
    TaxReturn ret = OpenReturn(input, config);
    auto *f = TheForm<TaxData_T1135New>(ret, "T1135", input);
    MemoryStream xml;
    std::vector<NetfileProblem> problems;
    const int r = f->getT1135XMLContent(CString(templates.c_str()), xml.File(), &problems);
    if (r != 0)
        throw HostError(std::string(TemplateError(r)) + " (" + templates +
                        "/t1135part2.xmt or t1135part3.xmt); nothing is written");
    const std::string path = outDir + "/t1135.xml";
    std::vector<LabelledProblem> unfiled;
    for (NetfileProblem &p : problems)
        unfiled.push_back({"T1135", std::move(p)});
    try {
        RefuseUnfiledAmounts(unfiled);
    } catch (const HostError &e) {
        // A document that is not the form's is not written, and an earlier one does not stay.
        CAtomicFileSet files;
        Remove(files, path);
        Commit(files);
        throw HostError(std::string(e.what()) + "; no document is written, and no earlier " + path +
                        " is left");
    }
    const std::vector<BYTE> document = xml.Bytes();
    RequireWellFormed(document, templates + "/t1135part2.xmt and t1135part3.xmt");
    CAtomicFileSet files;
    Stage(files, path, document);
    Commit(files);
    out << "Wrote " << outDir << "/t1135.xml\n";
    PrintMessages(*f, "T1135", out);
}

void RegisterEfile(HostEntries &e) {
    e.Subsystem("efile");

    e.Form(MakeForm<TaxData_T1013New>(FORMTYPE_T1013, false), FileOrder::Schedules);
    FormDef t183 = MakeForm<TaxData_T183New>(FORMTYPE_T183, false);
    {
        using F = TaxData_T183New;
        t183.members = {
            Member("m_bHostFlag1", &F::m_bHostFlag1),
            Range(Member("m_nDocCtrlSerial", &F::m_nDocCtrlSerial), 0, INT_MAX),
            Member("m_bHostFlag2", &F::m_bHostFlag2),
        };
    }
    e.Form(std::move(t183), FileOrder::Schedules);
    e.Form(MakeForm<CTaxData_T1153>(FORMTYPE_T1153, false), FileOrder::Schedules);
    e.Form(MakeForm<TaxData_T1135New>(FORMTYPE_T1135, false), FileOrder::Schedules);

    e.Copies({
        // Part B of T183 declares five amounts of the return.
        {"t183-amounts", "T1", "fld_150", "T183", "fld_150"},
        {"t183-amounts", "T1", "fld_260", "T183", "fld_260"},
        {"t183-amounts", "SCH1", "fld_350", "T183", "fld_350"},
        {"t183-amounts", "T1", "fld_484", "T183", "fld_484"},
        {"t183-amounts", "T1", "fld_485", "T183", "fld_485"},
    });

    e.Step(Phase::Facts, HostBound("t1013-software-code", BindSoftwareCode, {}, {"T1013.m_strSoftwareCode"}));
    e.Step(Phase::Facts, Call("T1013", "Calculate", &TaxData_T1013New::Calculate));
    e.Step(Phase::Facts, Call("T1135", "Calculate01", &TaxData_T1135New::Calculate01));
    // The declared amounts once the return's balance is known.
    e.Step(Phase::Balance, Copy("t183-amounts"));
    e.Step(Phase::Balance, Call("T183", "Calculate01", &TaxData_T183New::Calculate01));
}

} // namespace kvtax
