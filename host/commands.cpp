// kvtax subcommands.
#include "commands.h"

#include "checks.h"
#include "description.h"
#include "fields_command.h"
#include "filing.h"
#include "return_file.h"
#include "subsystems/capital_gains.h"
#include "subsystems/efile.h"
#include "summary.h"

#include "kv_control/amounts.h"
#include "kv_control/year2014.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <ostream>
#include <set>
#include <sys/stat.h>

namespace kvtax {

namespace {

const char kUsage[] =
    "usage: kvtax COMMAND [ARGS]\n"
    "\n"
    "Commands:\n"
    "  compute RETURN.json [--out DIR] [--yes]   calculate, check and file a return\n"
    "  dump RETURN.json|FILE.kvr                 print every field of every form as JSON\n"
    "  load FILE.kvr [--out DIR] [--yes]         calculate, check and file a saved return\n"
    "  rollover FILE.kvr OUT.kvr                 start next year's return from a saved one\n"
    "  import-sch3 RETURN.json FILE.csv|FILE.xls [--append] --columns S,N,P,C,O\n"
    "              [--out DIR] [--yes]           read dispositions into Schedule 3\n"
    "  t1013 RETURN.json|FILE.kvr --templates DIR --out DIR\n"
    "                                            write the T1013 barcode data and XML document\n"
    "  t1135 RETURN.json|FILE.kvr --templates DIR --out DIR\n"
    "                                            write the T1135 XML document\n"
    "  fields [FORM|SLIP ...]                    list the keys a description may give a form\n"
    "\n"
    "Run 'kvtax COMMAND --help' for a command's options.\n"
    "Exit codes: 0 done, 1 error, 2 usage, 3 stopped at a confirmation, 4 the checks report\n"
    "problems (compute and load write the files for review: the filing is not ready to send).\n";

const char kComputeHelp[] =
    "usage: kvtax compute RETURN.json [--out DIR] [--yes]\n"
    "\n"
    "Builds the forms the description names, copies amounts from form to form, runs the\n"
    "calculations, every form's checks and confirmations, and prints the summary and the\n"
    "validation messages.\n"
    "\n"
    "  --out DIR  also write DIR/return.tax (filing text records), DIR/return.xml (the return\n"
    "             lines as one XML document) and DIR/return.kvr (the return file); a missing DIR\n"
    "             is made in its folder, which must exist (as every command does); an amount\n"
    "             too large for its record files nothing (exit code 1, naming the line): the\n"
    "             return file is saved and no earlier return.tax or return.xml is left\n"
    "  --yes      answer yes to every confirmation; without it the first question stops,\n"
    "             nothing is written and the exit code is 3\n"
    "When the checks report problems the files are still written, for review, and the exit\n"
    "code is 4: the filing is not ready to send.\n";

const char kLoadHelp[] =
    "usage: kvtax load FILE.kvr [--out DIR] [--yes]\n"
    "\n"
    "Loads a return file, recalculates and checks it and prints the summary, as compute does.\n"
    "A truncated or corrupted file is refused with exit code 1 and nothing is written.\n"
    "\n"
    "  --out DIR  write return.tax, return.xml and return.kvr into DIR\n"
    "  --yes      answer yes to every confirmation\n";

const char kDumpHelp[] =
    "usage: kvtax dump RETURN.json|FILE.kvr\n"
    "\n"
    "Calculates the return and prints every registered field of every form by key, as JSON of\n"
    "the same shape as a return description.\n";

const char kRolloverHelp[] =
    "usage: kvtax rollover FILE.kvr OUT.kvr [FILE.kvr OUT.kvr ...]\n"
    "\n"
    "Loads a return file, runs every form's year change (carry-forward amounts move into next\n"
    "year's opening lines, one-year answers are cleared) and saves next year's return to OUT.kvr.\n"
    "Prints the forms that carry an amount into next year's (2015) return and each amount it\n"
    "opens with. The slips and the plain members set for this year are not carried. Several\n"
    "pairs are rolled over together: every output is saved, or none is. FILE.kvr is a return\n"
    "file, such as the return.kvr that 'kvtax compute RETURN.json --out DIR' saves in DIR.\n";

const char kImportSch3Help[] =
    "usage: kvtax import-sch3 RETURN.json FILE.csv|FILE.xls [--append] --columns S,N,P,C,O\n"
    "                         [--out DIR] [--yes]\n"
    "\n"
    "Reads share and unit dispositions from a comma-separated file or the first sheet of an .xls\n"
    "workbook into the extra entries of the return's Schedule 3 (at most 1000 rows, the first\n"
    "row included; a longer file is refused, and comes in parts with --append), recalculates\n"
    "the return and prints the entries and the summary.\n"
    "\n"
    "  --columns S,N,P,C,O  the columns (1 is the first, 0 not read) of the number of shares,\n"
    "                       the name, the proceeds, the adjusted cost base and the outlays\n"
    "  --append             add the rows after the entries held; without it they replace them\n"
    "  --out DIR            check the imported return as compute does and write its\n"
    "                       DIR/return.tax, DIR/return.xml and DIR/return.kvr\n"
    "  --yes                answer yes to every confirmation (with --out)\n"
    "A file that cannot be read or imported is refused with exit code 1; the return is left as\n"
    "it was.\n";

const char kT1013Help[] =
    "usage: kvtax t1013 RETURN.json|FILE.kvr --templates DIR --out DIR\n"
    "\n"
    "Calculates the return and writes its T1013 (authorization of a representative): the barcode\n"
    "data to DIR/t1013.barcode and, for an authorization with online access, the XML document to\n"
    "DIR/t1013.xml, made from the template t1013part2.xmt of the templates folder. Prints the\n"
    "form's messages. A form that does not pass its checks gets no document (exit code 1), and\n"
    "the earlier t1013.barcode and t1013.xml are removed.\n"
    "\n"
    "  --templates DIR  the folder of the templates (the project ships them in host/templates)\n"
    "  --out DIR        the folder written (made when missing, in a folder that exists); both\n"
    "                   files are replaced together or not at all\n"
    "A missing or malformed template is refused with exit code 1 and nothing is written.\n";

const char kT1135Help[] =
    "usage: kvtax t1135 RETURN.json|FILE.kvr --templates DIR --out DIR\n"
    "\n"
    "Calculates the return and writes its T1135 (foreign income verification statement) as an\n"
    "XML document to DIR/t1135.xml, between the templates t1135part2.xmt and t1135part3.xmt of\n"
    "the templates folder. Rows without a name are left out; the form's messages name them.\n"
    "\n"
    "  --templates DIR  the folder of the templates (the project ships them in host/templates)\n"
    "  --out DIR        the folder written (made when missing, in a folder that exists)\n"
    "A missing or malformed template is refused with exit code 1 and nothing is written.\n";

const char kFieldsHelp[] =
    "usage: kvtax fields [FORM|SLIP ...]\n"
    "\n"
    "Lists what a return description may give each form or slip named (T1, SCH1, T4, GENERAL, ...):\n"
    "every key with its line or box, its kind (amount, check box, choice with its codes and names,\n"
    "date, text with its length), whether it is typed, calculated by the form or filled by the host\n"
    "(and from which slip box, form or step), the text beside it on the form's page, the lines a\n"
    "slip's box fills, the lists of entries and the members that may be set under \"members\".\n"
    "Without a name, lists the names of the forms, slips and interview forms.\n";

struct Options {
    std::vector<std::string> positional;
    std::string outDir;
    std::string templates;
    bool yes = false;
    bool help = false;
    bool append = false;
    std::vector<int> columns;
};

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "1,2,3,4,5": five column numbers of digits only.
std::vector<int> ParseColumns(const std::string &text) {
    std::vector<int> cols;
    std::string cur;
    auto flush = [&] {
        if (cur.empty() || cur.size() > 6 || cur.find_first_not_of("0123456789") != std::string::npos)
            throw UsageError("--columns takes five column numbers such as 1,2,3,4,5");
        cols.push_back(std::stoi(cur));
        cur.clear();
    };
    for (char c : text) {
        if (c == ',')
            flush();
        else
            cur += c;
    }
    flush();
    if (cols.size() != 5)
        throw UsageError("--columns takes five column numbers such as 1,2,3,4,5");
    return cols;
}

Options ParseOptions(const std::vector<std::string> &args, bool allowOut, bool allowYes, bool allowImport,
                     bool allowTemplates) {
    Options o;
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string &a = args[i];
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--append" && allowImport) {
            o.append = true;
        } else if (a == "--columns" && allowImport) {
            if (i + 1 >= args.size())
                throw UsageError("--columns needs five column numbers such as 1,2,3,4,5");
            o.columns = ParseColumns(args[++i]);
        } else if (a == "--templates" && allowTemplates) {
            if (i + 1 >= args.size() || args[i + 1].empty())
                throw UsageError("--templates needs a folder");
            o.templates = args[++i];
        } else if (a == "--yes" && allowYes) {
            o.yes = true;
        } else if (a == "--out" && allowOut) {
            if (i + 1 >= args.size() || args[i + 1].empty())
                throw UsageError("--out needs a folder");
            o.outDir = args[++i];
        } else if (a.size() > 1 && a[0] == '-') {
            throw UsageError("unknown option '" + a + "' for " + args[0]);
        } else {
            o.positional.push_back(a);
        }
    }
    return o;
}

bool EndsWith(const std::string &s, const char *suffix) {
    size_t n = std::strlen(suffix);
    return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}

void EnsureFolder(const std::string &dir) {
    struct stat st {};
    if (stat(dir.c_str(), &st) == 0) {
        if (!S_ISDIR(st.st_mode))
            throw HostError(dir + " is not a folder");
        return;
    }
    // Another kvtax may make the same folder at the same moment.
    if (mkdir(dir.c_str(), 0777) != 0 &&
        !(errno == EEXIST && stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode)))
        throw HostError("cannot create " + dir + ": " + std::strerror(errno));
}

// An output folder is a folder, or one that can be made in a folder that exists; told before the
// return is calculated, so that no command prints a return it then cannot write. Every command
// that writes a folder makes it the same way (EnsureFolder) when it writes.
void RequireOutFolder(const std::string &dir) {
    struct stat st {};
    if (stat(dir.c_str(), &st) == 0) {
        if (!S_ISDIR(st.st_mode))
            throw HostError(dir + " is not a folder");
        return;
    }
    std::string parent = dir;
    while (parent.size() > 1 && parent.back() == '/')
        parent.pop_back();
    const size_t slash = parent.rfind('/');
    parent = slash == std::string::npos ? "." : slash == 0 ? "/" : parent.substr(0, slash);
    if (stat(parent.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        throw HostError("cannot create " + dir + ": the folder " + parent +
                        " does not exist (the output folder is made only in a folder that exists)");
}

void StageTextFile(CAtomicFileSet &files, const std::string &path, const std::string &text) {
    std::vector<BYTE> bytes(text.begin(), text.end());
    std::string error = files.Stage(path.c_str(), bytes);
    if (!error.empty())
        throw HostError(error); // names the file and the cause
}

// Calculations keep amounts finite when every input is; this is the guard that a calculation
// that did not is reported, naming the field, before anything is printed or filed.
void RequireFiniteAmounts(const TaxReturn &ret) {
    for (const auto &fi : ret.Forms())
        for (const CField *f : fi->form->GetFields())
            if ((f->GetKind() == FIELDKIND_FLOAT || f->GetKind() == FIELDKIND_PERCENT) &&
                !std::isfinite(static_cast<const CFloatField *>(f)->m_dValue))
                throw HostError("the calculation of " + fi->Label() + " " + f->m_strName.str() +
                                " did not give a finite amount; nothing is filed");
}

// The SIN of a return's T1 ("" when it has none or none was entered).
std::string SinOf(const TaxReturn &ret) {
    const FormInstance *t1 = ret.Find("T1");
    const CField *f = t1 ? t1->Field("fld_SinNum") : nullptr;
    if (!f || f->GetKind() != FIELDKIND_STRING)
        return std::string();
    std::string digits;
    for (char c : static_cast<const CStringField *>(f)->m_strValue.str())
        if (c >= '0' && c <= '9')
            digits += c;
    return digits.find_first_not_of('0') == std::string::npos ? std::string() : digits;
}

// What the summary says when the output folder holds the return of another person (another SIN),
// which the save replaces; "" otherwise.
std::string AnotherPersonsReturn(const std::string &kvr, const TaxReturn &ret, const HostConfig &config) {
    struct stat st {};
    if (stat(kvr.c_str(), &st) != 0)
        return std::string();
    const std::string mine = SinOf(ret);
    std::string theirs;
    try {
        theirs = SinOf(LoadReturnFile(kvr, config.registry));
    } catch (const std::exception &) {
        return "Replaced " + kvr + ", which was not a return file this host reads";
    }
    if (theirs.empty() || theirs == mine)
        return std::string();
    return "Replaced " + kvr + ": it held the return of another person (SIN " + theirs +
           "; this return's is " + (mine.empty() ? std::string("not entered") : mine) + ")";
}

// Prints the summary and the messages; with an output folder and all confirmations given,
// writes the filing records, the XML document and the return file.
int CheckAndReport(TaxReturn &ret, const Options &o, std::ostream &out, std::ostream &err,
                   const HostConfig &config) {
    CheckResult checks = RunChecks(ret, config, o.yes);
    // A question that stops the run comes first: it is what the user has to answer.
    out << FormatStoppedQuestion(checks);
    out << FormatSummary(BuildSummary(ret, config));
    out << "\n" << FormatMessages(checks);
    if (checks.stopped) {
        err << "kvtax: stopped at a confirmation of " << checks.stoppedForm;
        if (!checks.questions.empty())
            err << ": " << checks.questions.front();
        err << "\n(run with --yes to confirm every question)\n";
        return EXIT_STOPPED;
    }
    if (!o.outDir.empty()) {
        if (config.beforeFiling && !config.beforeFiling(ret)) {
            err << "kvtax: the provincial checks before filing stopped the filing\n";
            return EXIT_STOPPED;
        }
        EnsureFolder(o.outDir);
        const std::string tax = o.outDir + "/return.tax", xml = o.outDir + "/return.xml",
                          kvr = o.outDir + "/return.kvr";
        const std::string replaced = AnotherPersonsReturn(kvr, ret, config);
        // The three outputs are replaced together or not at all. A filing that would not hold
        // the return's amounts is not written: the return file is saved as it is, and an earlier
        // filing goes with the same save, so the folder never holds the filing of another return.
        std::string refused;
        FilingResult filing;
        try {
            filing = WriteFiling(ret, config);
        } catch (const FilingRefused &e) {
            refused = e.what();
        }
        CAtomicFileSet files;
        if (refused.empty()) {
            StageTextFile(files, tax, filing.text);
            StageTextFile(files, xml, filing.xml);
        }
        StageReturnFile(ret, kvr, files);
        if (!refused.empty())
            for (const std::string &earlier : {tax, xml}) {
                std::string error = files.Remove(earlier.c_str());
                if (!error.empty())
                    throw HostError(error);
            }
        std::string error = files.Commit();
        if (!error.empty())
            throw HostError(error + (refused.empty() ? "" : "; and nothing could be filed: " + refused));
        if (!refused.empty())
            throw HostError(refused + "; nothing is filed: " + kvr + " is saved, and no " + tax + " or " +
                            xml + " is left");
        out << "\nFiled " << filing.records << " records to " << tax << " and " << xml << "; saved " << kvr
            << "\n";
        if (!replaced.empty())
            out << replaced << "\n";
    }
    // The files are kept for the filer to review, but a script must not take them as ready.
    if (!ReadyToSend(checks)) {
        out << "\n" << NotReadyToSendLine(checks, !o.outDir.empty());
        return EXIT_CHECKS;
    }
    return EXIT_OK;
}

int Compute(const Options &o, std::ostream &out, std::ostream &err, const HostConfig &config, bool fromFile) {
    if (!o.outDir.empty())
        RequireOutFolder(o.outDir);
    TaxReturn ret =
        fromFile ? LoadReturnFile(o.positional[0], config) : ReadDescriptionFile(o.positional[0], config);
    Recalculate(ret, config.calc);
    RequireFiniteAmounts(ret);
    return CheckAndReport(ret, o, out, err, config);
}

int Dump(const Options &o, std::ostream &out, std::ostream &, const HostConfig &config) {
    TaxReturn ret = OpenReturn(o.positional[0], config);
    // Texts from older files may hold bytes that are not UTF-8: they are replaced, never allowed to
    // stop the dump.
    out << DumpReturn(ret).dump(2, ' ', false, Json::error_handler_t::replace) << "\n";
    return EXIT_OK;
}

// Each pair's return is loaded and rolled over, then every output is saved in one set of files:
// all replaced or none, made durable together.
int Rollover(const Options &o, std::ostream &out, std::ostream &, const HostConfig &config) {
    struct Rolled {
        size_t forms;
        std::vector<std::string> carried;
        std::vector<std::string> amounts;
    };
    std::vector<Rolled> rolled;
    CAtomicFileSet files;
    for (size_t i = 0; i + 1 < o.positional.size(); i += 2) {
        const std::string &in = o.positional[i];
        // A description holds no calculated return to carry from.
        if (EndsWith(in, ".json"))
            throw HostError(in +
                            " is a return description: rollover takes a return file (.kvr), such as the "
                            "return.kvr that 'kvtax compute " +
                            in + " --out DIR' saves in DIR");
        TaxReturn ret = [&] {
            try {
                return LoadReturnFile(in, config);
            } catch (const HostError &e) {
                if (std::string(e.what()).find("magic word") == std::string::npos)
                    throw;
                throw HostError(std::string(e.what()) +
                                "; rollover takes a return file (.kvr), such as the return.kvr that "
                                "'kvtax compute RETURN.json --out DIR' saves in DIR");
            }
        }();
        std::vector<std::string> carried = RollOver(ret, &config);
        StageReturnFile(ret, o.positional[i + 1], files);
        rolled.push_back({ret.Forms().size(), carried, CarriedAmounts(ret, carried)});
    }
    std::string error = files.Commit();
    if (!error.empty())
        throw HostError(error);
    const int next = year2014::TAX_YEAR + 1;
    for (size_t i = 0; i < rolled.size(); ++i) {
        out << "Rolled " << rolled[i].forms << " forms into the " << next << " return; saved "
            << o.positional[2 * i + 1] << "\n";
        out << "Carried forward:";
        if (rolled[i].carried.empty())
            out << " nothing";
        for (const std::string &c : rolled[i].carried)
            out << " " << c;
        out << "\n";
        if (!rolled[i].amounts.empty()) {
            out << "Amounts the " << next << " return opens with:\n";
            for (const std::string &a : rolled[i].amounts)
                out << "  " << a << "\n";
        }
    }
    return EXIT_OK;
}

int ImportSch3(const Options &o, std::ostream &out, std::ostream &err, const HostConfig &config) {
    if (o.columns.empty())
        throw UsageError("import-sch3 needs --columns with five column numbers such as 1,2,3,4,5");
    if (!o.outDir.empty())
        RequireOutFolder(o.outDir);
    TaxReturn ret = OpenReturn(o.positional[0], config);
    if (!ret.Find("SCH3")) {
        const FormDef *def = ret.Registry().FindForm("SCH3");
        if (!def)
            throw HostError("this host has no Schedule 3");
        ret.Add(*def);
    }
    const Sch3ImportColumns cols{o.columns[0], o.columns[1], o.columns[2], o.columns[3], o.columns[4]};
    const Sch3ImportOutcome r = ImportIntoSchedule3(ret, o.positional[1], o.append, cols);
    if (!r.bOK)
        throw HostError("nothing was imported from " + o.positional[1] + ": " + r.strError);
    Recalculate(ret, config.calc);
    RequireFiniteAmounts(ret);
    out << "Imported " << r.nRowsRead << " rows from " << o.positional[1] << "; Schedule 3 holds "
        << r.nEntries << " more entries\n";
    out << r.entries;
    // With an output folder the imported return is checked, filed and saved as compute does.
    if (!o.outDir.empty())
        return CheckAndReport(ret, o, out, err, config);
    out << FormatSummary(BuildSummary(ret, config));
    return EXIT_OK;
}

// The documents of the e-file forms: both folders are needed.
int EfileDocument(const Options &o, std::ostream &out, const HostConfig &config, bool t1013) {
    if (o.templates.empty())
        throw UsageError("needs --templates with the folder of the templates");
    if (o.outDir.empty())
        throw UsageError("needs --out with the folder to write");
    RequireOutFolder(o.outDir);
    EnsureFolder(o.outDir);
    if (t1013)
        WriteT1013Documents(o.positional[0], o.templates, o.outDir, out, config);
    else
        WriteT1135Document(o.positional[0], o.templates, o.outDir, out, config);
    return EXIT_OK;
}

int Fields(const Options &o, std::ostream &out, std::ostream &, const HostConfig &config) {
    PrintFields(o.positional, out, config);
    return EXIT_OK;
}

constexpr size_t kAnyNumber = static_cast<size_t>(-1);

struct Command {
    const char *name;
    const char *help;
    bool takesOut = false;        // --out DIR
    bool takesYes = false;        // --yes
    bool takesImport = false;     // --append and --columns
    bool takesTemplates = false;  // --templates
    size_t files = 1;             // how many file arguments it takes (kAnyNumber: names, not files)
    bool morePairs = false;       // or any number of pairs of them (files is 2)
    const char *filesNeeded = ""; // the usage error when they are not given
    int (*run)(const Options &, std::ostream &, std::ostream &, const HostConfig &) = nullptr;
};

const Command kCommands[] = {
    {.name = "compute",
     .help = kComputeHelp,
     .takesOut = true,
     .takesYes = true,
     .filesNeeded = "compute takes one return description",
     .run = [](const Options &o, std::ostream &out, std::ostream &err,
               const HostConfig &c) { return Compute(o, out, err, c, false); }},
    {.name = "load",
     .help = kLoadHelp,
     .takesOut = true,
     .takesYes = true,
     .filesNeeded = "load takes one return file",
     .run = [](const Options &o, std::ostream &out, std::ostream &err,
               const HostConfig &c) { return Compute(o, out, err, c, true); }},
    {.name = "dump",
     .help = kDumpHelp,
     .filesNeeded = "dump takes one return description or file",
     .run = Dump},
    {.name = "rollover",
     .help = kRolloverHelp,
     .files = 2,
     .morePairs = true,
     .filesNeeded = "rollover takes a return file and an output file",
     .run = Rollover},
    {.name = "import-sch3",
     .help = kImportSch3Help,
     .takesOut = true,
     .takesYes = true,
     .takesImport = true,
     .files = 2,
     .filesNeeded = "import-sch3 takes a return description and a .csv or .xls file",
     .run = ImportSch3},
    {.name = "t1013",
     .help = kT1013Help,
     .takesOut = true,
     .takesTemplates = true,
     .filesNeeded = "t1013 takes one return description or file",
     .run = [](const Options &o, std::ostream &out, std::ostream &,
               const HostConfig &c) { return EfileDocument(o, out, c, true); }},
    {.name = "t1135",
     .help = kT1135Help,
     .takesOut = true,
     .takesTemplates = true,
     .filesNeeded = "t1135 takes one return description or file",
     .run = [](const Options &o, std::ostream &out, std::ostream &,
               const HostConfig &c) { return EfileDocument(o, out, c, false); }},
    {.name = "fields", .help = kFieldsHelp, .files = kAnyNumber, .run = Fields},
};

} // namespace

TaxReturn OpenReturn(const std::string &path, const HostConfig &config) {
    TaxReturn ret =
        EndsWith(path, ".json") ? ReadDescriptionFile(path, config) : LoadReturnFile(path, config);
    Recalculate(ret, config.calc);
    RequireFiniteAmounts(ret);
    return ret;
}

namespace {

// The amounts of a form, in field order: what the year-change hooks may write.
std::vector<double> AmountsOf(const CTaxData_Form &form) {
    std::vector<double> values;
    for (const CField *f : form.GetFields())
        if (f->GetKind() == FIELDKIND_FLOAT)
            values.push_back(static_cast<const CFloatField *>(f)->m_dValue);
    return values;
}

bool HoldsAnAmount(const std::vector<double> &values) {
    return std::any_of(values.begin(), values.end(), [](double v) { return !amounts::IsZeroAmount(v); });
}

} // namespace

std::vector<std::string> CarriedAmounts(const TaxReturn &next, const std::vector<std::string> &carried) {
    std::vector<std::string> out;
    for (const auto &fi : next.Forms()) {
        if (std::find(carried.begin(), carried.end(), fi->Label()) == carried.end())
            continue;
        for (const CField *f : fi->form->GetFields()) {
            if (f->GetKind() != FIELDKIND_FLOAT || !f->ExistsInVersion(kReturnFileVersion))
                continue;
            // A field back at its default (a rate the form starts with) carries nothing.
            const auto *amount = static_cast<const CFloatField *>(f);
            const double v = amount->m_dValue;
            if (amounts::IsZeroAmount(v) || amounts::IsZeroAmount(v - amount->m_dDefault))
                continue;
            char value[64];
            std::snprintf(value, sizeof value, "%.2f", v);
            out.push_back(fi->Label() + " " + f->m_strName.str() +
                          (f->m_nLine > 0 ? " (line " + std::to_string(f->m_nLine) + ")" : std::string()) +
                          ": " + value);
        }
    }
    return out;
}

std::vector<std::string> RollOver(TaxReturn &ret, const HostConfig *config) {
    std::vector<std::function<void(TaxReturn &)>> after;
    if (config)
        for (const auto &hook : config->beforeYearChange)
            if (hook)
                after.push_back(hook(ret));
    // Each form's own year change; a slip carries nothing into next year's return, so the slips
    // are not changed but left out of it.
    std::set<const FormInstance *> carries;
    std::map<const FormInstance *, std::vector<double>> amounts;
    for (auto &fi : ret.Forms()) {
        fi->userMembers.clear();
        fi->typedEntries.clear();
        // Next year's lines hold what the year change leaves in them: their typed parts are taken
        // from those values anew.
        fi->ForgetTypedLines();
        if (fi->def->family == FormFamily::Slip)
            continue;
        const bool carriesForward = fi->def->carriesForward && fi->def->carriesForward(*fi->form);
        if (fi->form->ChangeToNewYearData(false) || carriesForward)
            carries.insert(fi.get());
        amounts.emplace(fi.get(), AmountsOf(*fi->form));
    }
    // The hooks write what this year's return carries into next year's forms: a form they wrote
    // an amount into (or added holding one) carries too.
    for (const auto &fn : after)
        if (fn)
            fn(ret);
    for (auto &fi : ret.Forms()) {
        if (fi->def->family == FormFamily::Slip)
            continue;
        const std::vector<double> now = AmountsOf(*fi->form);
        const auto was = amounts.find(fi.get());
        if (was == amounts.end() ? HoldsAnAmount(now) : was->second != now)
            carries.insert(fi.get());
    }
    std::vector<std::string> carried;
    for (const auto &fi : ret.Forms())
        if (carries.count(fi.get()))
            carried.push_back(fi->Label());
    // The slips go last, once nothing refers to them. The plan bound to this year's forms goes too (it
    // points at the slips and at the typed parts forgotten above) and is bound again at the next
    // calculation.
    auto &forms = ret.Forms();
    const auto slips =
        std::remove_if(forms.begin(), forms.end(), [](const std::unique_ptr<FormInstance> &fi) {
            return fi->def->family == FormFamily::Slip;
        });
    forms.erase(slips, forms.end());
    ret.binding.reset();
    return carried;
}

int RunCommand(const std::vector<std::string> &args, std::ostream &out, std::ostream &err,
               const HostConfig &config) {
    return RunCommand(args, out, err, [&config]() -> const HostConfig & { return config; });
}

int RunCommand(const std::vector<std::string> &args, std::ostream &out, std::ostream &err,
               const std::function<const HostConfig &()> &config) {
    if (args.empty()) {
        err << kUsage;
        return EXIT_USAGE;
    }
    const std::string &cmd = args[0];
    if (cmd == "--help" || cmd == "-h" || cmd == "help") {
        out << kUsage;
        return EXIT_OK;
    }
    const Command *command = nullptr;
    for (const Command &c : kCommands)
        if (cmd == c.name)
            command = &c;
    if (!command) {
        err << "kvtax: unknown command '" << cmd << "'\n\n" << kUsage;
        return EXIT_USAGE;
    }
    try {
        Options o = ParseOptions(args, command->takesOut, command->takesYes, command->takesImport,
                                 command->takesTemplates);
        if (o.help) {
            out << command->help;
            return EXIT_OK;
        }
        const size_t n = o.positional.size();
        if (command->files != kAnyNumber && (command->morePairs ? n < 2 || n % 2 != 0 : n != command->files))
            throw UsageError(command->filesNeeded);
        // Pairs are saved together: one output named twice would be two saves of one file.
        if (command->morePairs)
            for (size_t i = 1; i < n; i += 2)
                for (size_t j = 1; j < i; j += 2)
                    if (AfxNamesSameFile(o.positional[i].c_str(), o.positional[j].c_str()))
                        throw UsageError(o.positional[i] == o.positional[j]
                                             ? "the output " + o.positional[i] + " is given twice"
                                             : "the outputs " + o.positional[j] + " and " + o.positional[i] +
                                                   " are the same file");
        return command->run(o, out, err, config());
    } catch (const UsageError &e) {
        err << "kvtax " << cmd << ": " << e.what() << "\n";
        return EXIT_USAGE;
    } catch (const HostError &e) {
        err << "kvtax " << cmd << ": " << e.what() << "\n";
        return EXIT_ERROR;
    } catch (const CArchiveException &e) {
        err << "kvtax " << cmd << ": " << e.what() << "\n";
        return EXIT_ERROR;
    } catch (const std::exception &e) {
        err << "kvtax " << cmd << ": unexpected failure: " << e.what() << "\n";
        return EXIT_ERROR;
    }
}

} // namespace kvtax
