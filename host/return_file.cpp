// Saving and loading the return file.
#include "return_file.h"

#include "calculation.h"
#include "dependants.h"
#include "field_rules.h"
#include "host_config.h"
#include "medical_expenses.h"

#include "kv_control/amounts.h"

#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace kvtax {

namespace {

const char kMagic[8] = {'K', 'V', 'T', 'A', 'X', 'R', 'E', 'T'};
constexpr size_t kHeaderSize = 8 + 4 + 4 + 4;

// The tag of the dependant list after the forms' records.
constexpr char kDependantsTag[4] = {'D', 'E', 'P', 'S'};
// The tag of the typed parts of the fed lines, right after the forms' records.
constexpr char kTypedLinesTag[4] = {'T', 'Y', 'P', 'D'};

void StoreTypedLines(const TaxReturn &ret, CArchive &ar) {
    ar.Write(kTypedLinesTag, sizeof kTypedLinesTag);
    uint32_t taken = 0;
    for (const auto &fi : ret.Forms())
        taken += fi->typedLinesTaken ? 1u : 0u;
    ar << taken;
    const auto &forms = ret.Forms();
    for (size_t i = 0; i < forms.size(); ++i) {
        const FormInstance &fi = *forms[i];
        if (!fi.typedLinesTaken)
            continue;
        ar << static_cast<uint32_t>(i);
        ar << static_cast<uint32_t>(fi.typedLines.size());
        for (const auto &[key, line] : fi.typedLines) {
            ar << CString(std::string(key));
            ar << fi.TypedPartNow(key, line);
        }
    }
}

// The typed parts, each checked: a form of the list, a line of the form that is an amount, a value
// a typed amount may hold. A line's last value is what the file holds in it.
void LoadTypedLines(TaxReturn &ret, const std::vector<FormInstance *> &order, CArchive &ar) {
    char tag[sizeof kTypedLinesTag] = {};
    if (ar.BytesLeft() >= sizeof tag)
        ar.Read(tag, sizeof tag);
    if (std::memcmp(tag, kTypedLinesTag, sizeof tag) != 0)
        throw HostError("the file is corrupted: the typed parts of the lines are missing");
    // Each form takes at least its position and count.
    const uint32_t forms = ar.ReadCount(4 + 4);
    for (uint32_t i = 0; i < forms; ++i) {
        uint32_t at = 0;
        ar >> at;
        if (at >= order.size() || order[at]->typedLinesTaken)
            throw HostError("the file is corrupted: typed parts of form " + std::to_string(at));
        FormInstance &fi = *order[at];
        fi.typedLinesTaken = true;
        // Each line takes at least its key's length and its amount.
        const uint32_t lines = ar.ReadCount(4 + sizeof(double));
        for (uint32_t k = 0; k < lines; ++k) {
            CString key;
            double typed = 0.0;
            ar >> key >> typed;
            CField *f = fi.Field(key.str());
            if (!f || (f->GetKind() != FIELDKIND_FLOAT && f->GetKind() != FIELDKIND_PERCENT))
                throw HostError("the file holds a typed part of " + fi.Label() + " " + key.str() +
                                ", which is no amount of the form");
            if (!std::isfinite(typed) || std::fabs(typed) > kMaxStoredAmount)
                throw HostError("the file holds a value no return can hold: the typed part of " + fi.Label() +
                                " " + key.str() + " is out of range");
            if (!fi.typedLines.Add(*f, {typed, static_cast<CFloatField *>(f)->m_dValue}).second)
                throw HostError("the file is corrupted: the typed part of " + fi.Label() + " " + key.str() +
                                " is given twice");
        }
    }
}

uint32_t ReadU32(const std::vector<BYTE> &b, size_t at) {
    return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 |
           static_cast<uint32_t>(b[at + 2]) << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

void PutU32(std::vector<BYTE> &b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<BYTE>(v >> (8 * i));
}

std::string Hex(unsigned v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%X", v);
    return buf;
}

// The rule of a text held in a record of the file: texts of older files were stored as bytes in
// any encoding, so one that is not UTF-8 is made readable rather than refused, as the fields'
// texts are.
void RepairText(CField &f) {
    if (f.GetKind() == FIELDKIND_STRING)
        static_cast<CStringField &>(f).RepairEncoding();
}

// What breaks the rules of `source` in the field's value as the loader would hold it, the field left
// as it is: the loader makes a text that is not UTF-8 readable, so the saver may too.
CString BrokenAsLoaded(const CField &f, FieldValueSource source) {
    if (f.GetKind() == FIELDKIND_STRING) {
        CStringField text(static_cast<const CStringField &>(f));
        text.RepairEncoding();
        return text.CheckValue(source);
    }
    return f.CheckValue(source);
}

// The first value of a form's entry lists (its records outside the registered fields) that breaks
// its rules, named as a description names it ("SCH3 entries[2] name: ..."); "" when all keep them.
std::string BrokenEntry(const FormInstance &fi, bool repair) {
    for (const EntryListDef &list : fi.def->entryLists) {
        const int n = list.count(*fi.form);
        for (int i = 0; i < n; ++i)
            for (size_t c = 0; c < list.columns.size(); ++c) {
                CField *f = list.field(*fi.form, i, static_cast<int>(c));
                if (!f)
                    continue;
                CString broken;
                if (repair) {
                    RepairText(*f);
                    broken = f->CheckValue(FieldValueSource::Stored);
                } else {
                    broken = BrokenAsLoaded(*f, FieldValueSource::Stored);
                }
                if (!broken.IsEmpty())
                    return fi.Label() + " " + list.name + "[" + std::to_string(i) + "] " + list.columns[c] +
                           ": " + broken.str();
            }
    }
    return std::string();
}

// Every loaded value keeps what any value of a return keeps (CField::CheckValue, Held), or the file
// is refused naming the form and field; the values the calculations take as given keep the rules
// of typed values too, which CheckGivenValues tells once the return is whole. The records a form
// holds outside its registered fields (the entry lists) keep the rules their values keep in a
// description.
void CheckLoadedValues(FormInstance &fi) {
    for (CField *f : fi.form->GetFields()) {
        RepairText(*f);
        CString broken = f->CheckValue(FieldValueSource::Held);
        if (!broken.IsEmpty())
            throw HostError("the file holds a value no return can hold: " + fi.Label() + " " +
                            f->m_strName.str() + ": " + broken.str());
        const std::string choice = BrokenChoice(*fi.def, *f);
        if (!choice.empty())
            throw HostError("the file holds a value no return can hold: " + RuleLabel(fi, *f) + ": " +
                            choice);
    }
    const std::string entry = BrokenEntry(fi, true);
    if (!entry.empty())
        throw HostError("the file holds a value no return can hold: " + entry);
}

// What is saved must load again: a value the loader would refuse is not saved. A value the
// calculations wrote may be anything a return holds (a loss in a section total, say).
void CheckValuesToSave(const TaxReturn &ret) {
    for (const auto &fi : ret.Forms()) {
        for (const CField *f : fi->form->GetFields()) {
            const CString broken = BrokenAsLoaded(*f, FieldValueSource::Held);
            if (!broken.IsEmpty())
                throw HostError("the return cannot be saved: " + fi->Label() + " " + f->m_strName.str() +
                                ": " + broken.str());
            const std::string choice = BrokenChoice(*fi->def, *f);
            if (!choice.empty())
                throw HostError("the return cannot be saved: " + RuleLabel(*fi, *f) + ": " + choice);
        }
        const std::string entry = BrokenEntry(*fi, false);
        if (!entry.empty())
            throw HostError("the return cannot be saved: " + entry);
    }
    std::string records = BrokenMedicalExpenseRecord(ret);
    if (records.empty())
        records = BrokenDependant(ret.Dependants());
    if (!records.empty())
        throw HostError("the return cannot be saved: " + records);
}

} // namespace

namespace {
// The CRC-32 tables (reflected polynomial 0xEDB88320), built at compile time into constant data:
// table 0 is the byte-at-a-time table, table k the same shifted by k more bytes, so that sixteen
// bytes go in one step of sixteen independent look-ups.
constexpr int kCrcSlices = 16;
struct CrcTables {
    uint32_t t[kCrcSlices][256];
};

constexpr CrcTables MakeCrcTables() {
    CrcTables tables{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        tables.t[0][i] = c;
    }
    for (uint32_t i = 0; i < 256; ++i)
        for (int k = 1; k < kCrcSlices; ++k)
            tables.t[k][i] = (tables.t[k - 1][i] >> 8) ^ tables.t[0][tables.t[k - 1][i] & 0xFF];
    return tables;
}

constexpr CrcTables kCrc = MakeCrcTables();

uint32_t Le32(const BYTE *p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define KV_CRC_CLMUL 1
// The same CRC-32 by carry-less multiplication, on processors that have it: the data is folded
// 64 bytes at a step into four 128-bit remainders, those into one, then 16 bytes at a step, and
// the last 128 bits are reduced to the 32-bit remainder (Barrett reduction). The constants are
// powers of x modulo the polynomial, in its bit-reflected order. Takes and returns the running
// (inverted) remainder; size is a multiple of 16, at least 64.
#define KV_CLMUL_TARGET __attribute__((target("pclmul,sse4.1")))
KV_CLMUL_TARGET inline __m128i Load128(const BYTE *at) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i *>(at));
}

// x folded over 128 bits by the constants k, added to the next 128 bits.
KV_CLMUL_TARGET inline __m128i Fold128(__m128i x, __m128i k, __m128i next) {
    return _mm_xor_si128(_mm_xor_si128(_mm_clmulepi64_si128(x, k, 0x11), _mm_clmulepi64_si128(x, k, 0x00)),
                         next);
}

KV_CLMUL_TARGET uint32_t Crc32Folded(const BYTE *p, size_t size, uint32_t crc) {
    const __m128i k1k2 = _mm_set_epi64x(0x01c6e41596, 0x0154442bd4);
    const __m128i k3k4 = _mm_set_epi64x(0x00ccaa009e, 0x01751997d0);
    const __m128i k5 = _mm_set_epi64x(0, 0x0163cd6124);
    const __m128i poly = _mm_set_epi64x(0x01f7011641, 0x01db710641);
    const __m128i low32 = _mm_setr_epi32(~0, 0, ~0, 0);

    __m128i x1 = _mm_xor_si128(Load128(p), _mm_cvtsi32_si128(static_cast<int>(crc)));
    __m128i x2 = Load128(p + 16), x3 = Load128(p + 32), x4 = Load128(p + 48);
    p += 64;
    size -= 64;
    for (; size >= 64; p += 64, size -= 64) {
        x1 = Fold128(x1, k1k2, Load128(p));
        x2 = Fold128(x2, k1k2, Load128(p + 16));
        x3 = Fold128(x3, k1k2, Load128(p + 32));
        x4 = Fold128(x4, k1k2, Load128(p + 48));
    }
    x1 = Fold128(x1, k3k4, x2);
    x1 = Fold128(x1, k3k4, x3);
    x1 = Fold128(x1, k3k4, x4);
    for (; size >= 16; p += 16, size -= 16)
        x1 = Fold128(x1, k3k4, Load128(p));

    // 128 bits to 64, then to 32 with 32 zero bits appended.
    x1 = _mm_xor_si128(_mm_srli_si128(x1, 8), _mm_clmulepi64_si128(x1, k3k4, 0x10));
    x1 = _mm_xor_si128(_mm_srli_si128(x1, 4), _mm_clmulepi64_si128(_mm_and_si128(x1, low32), k5, 0x00));
    // Barrett reduction to the 32-bit remainder.
    __m128i t = _mm_clmulepi64_si128(_mm_and_si128(x1, low32), poly, 0x10);
    t = _mm_clmulepi64_si128(_mm_and_si128(t, low32), poly, 0x00);
    return static_cast<uint32_t>(_mm_extract_epi32(_mm_xor_si128(x1, t), 1));
}

bool HasClmul() {
    static const bool has = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
    return has;
}
#undef KV_CLMUL_TARGET
#endif
} // namespace

uint32_t Crc32(const BYTE *data, size_t size) {
    const auto &t = kCrc.t;
    uint32_t crc = 0xFFFFFFFFu;
    size_t i = 0;
#ifdef KV_CRC_CLMUL
    if (size >= 64 && HasClmul()) {
        i = size & ~size_t{15};
        crc = Crc32Folded(data, i, crc);
    }
#endif
    for (; i + 16 <= size; i += 16) {
        const uint32_t a = Le32(data + i) ^ crc, b = Le32(data + i + 4), c = Le32(data + i + 8),
                       d = Le32(data + i + 12);
        crc = t[15][a & 0xFF] ^ t[14][(a >> 8) & 0xFF] ^ t[13][(a >> 16) & 0xFF] ^ t[12][a >> 24] ^
              t[11][b & 0xFF] ^ t[10][(b >> 8) & 0xFF] ^ t[9][(b >> 16) & 0xFF] ^ t[8][b >> 24] ^
              t[7][c & 0xFF] ^ t[6][(c >> 8) & 0xFF] ^ t[5][(c >> 16) & 0xFF] ^ t[4][c >> 24] ^
              t[3][d & 0xFF] ^ t[2][(d >> 8) & 0xFF] ^ t[1][(d >> 16) & 0xFF] ^ t[0][d >> 24];
    }
    for (; i < size; ++i)
        crc = t[0][(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

std::vector<BYTE> StoreReturn(const TaxReturn &ret, unsigned version) {
    // The header's room first, filled in once the payload after it is written.
    std::vector<BYTE> out(kHeaderSize);
    {
        CArchive ar(&out, CArchive::store);
        ar << static_cast<int32_t>(ret.province);
        ar << static_cast<uint32_t>(ret.Forms().size());
        for (const auto &fi : ret.Forms()) {
            ar << static_cast<uint8_t>(fi->def->family == FormFamily::Slip        ? 1
                                       : fi->def->family == FormFamily::Interview ? 2
                                                                                  : 0);
            ar << CString(fi->def->name);
            ar << static_cast<uint16_t>(fi->form->m_wFormType);
            ar << static_cast<uint32_t>(fi->copy);
            ar << static_cast<uint32_t>(fi->userMembers.size());
            for (const auto &[name, values] : fi->userMembers) {
                ar << CString(name);
                ar << static_cast<uint32_t>(values.size());
                for (double d : values)
                    ar << d;
            }
        }
        for (const auto &fi : ret.Forms()) {
            // Each record straight after its length, which is filled in once it is written.
            const size_t at = out.size();
            ar << uint32_t{0};
            const size_t start = ar.Position();
            fi->form->Serialize(version, CString(), ar);
            const size_t size = ar.Position() - start;
            if (size > 0xFFFFFFFFu)
                throw HostError("the return cannot be saved: the record of " + fi->Label() + " is too large");
            PutU32(out, at, static_cast<uint32_t>(size));
        }
        if (version >= kTypedLinesFileVersion)
            StoreTypedLines(ret, ar);
        // The dependant list follows the records when the return has dependants; files without
        // it end after the last record.
        if (ret.Dependants().GetByPosition(1)) {
            ar.Write(kDependantsTag, sizeof kDependantsTag);
            StoreDependants(ret.Dependants(), ar);
        }
    }
    std::memcpy(out.data(), kMagic, sizeof kMagic);
    PutU32(out, 12, version);
    PutU32(out, 16, static_cast<uint32_t>(out.size() - kHeaderSize));
    PutU32(out, 8, Crc32(out.data() + 12, out.size() - 12));
    return out;
}

TaxReturn LoadReturn(const std::vector<BYTE> &bytes, const FormRegistry &registry,
                     const std::function<void(TaxReturn &, unsigned)> &onLoaded) {
    if (bytes.size() < sizeof kMagic || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0)
        throw HostError(bytes.size() < sizeof kMagic ? "the file is truncated: it is not a whole return file"
                                                     : "not a return file (the magic word is missing)");
    if (bytes.size() < kHeaderSize)
        throw HostError("the file is truncated: its header holds " + std::to_string(bytes.size()) + " of " +
                        std::to_string(kHeaderSize) + " bytes");
    const uint32_t crc = ReadU32(bytes, 8);
    const unsigned version = ReadU32(bytes, 12);
    const uint32_t length = ReadU32(bytes, 16);
    if (bytes.size() - kHeaderSize < length)
        throw HostError("the file is truncated: " + std::to_string(bytes.size() - kHeaderSize) + " of " +
                        std::to_string(length) + " bytes");
    if (bytes.size() - kHeaderSize != length || Crc32(bytes.data() + 12, bytes.size() - 12) != crc)
        throw HostError("the file is corrupted: its checksum does not match");
    if (version < kOldestReturnFileVersion || version > kReturnFileVersion)
        throw HostError("file-format version " + Hex(version) + " is not supported (this program reads " +
                        Hex(kOldestReturnFileVersion) + " to " + Hex(kReturnFileVersion) + ")");

    TaxReturn ret(registry);
    try {
        // The payload and each record are read where they lie in the file's bytes.
        CArchive ar(bytes.data() + kHeaderSize, length);
        int32_t province = 0;
        ar >> province;
        if (province < PROV_NONE || province >= PROV_COUNT)
            throw HostError("the file is corrupted: province " + std::to_string(province) +
                            " is out of range");
        ret.province = province;
        // Each entry takes at least its family, name length, type, copy and member count.
        uint32_t count = ar.ReadCount(1 + 4 + 2 + 4 + 4);
        std::vector<FormInstance *> order;
        for (uint32_t i = 0; i < count; ++i) {
            uint8_t family = 0;
            CString name;
            uint16_t type = 0;
            uint32_t copy = 0, members = 0;
            ar >> family >> name >> type >> copy >> members;
            if (family > 2)
                throw HostError("the file is corrupted: bad form entry " + std::to_string(i));
            const FormFamily fam = family == 1   ? FormFamily::Slip
                                   : family == 2 ? FormFamily::Interview
                                                 : FormFamily::Form;
            const FormDef *def = registry.Find(fam, name.str());
            if (!def)
                throw HostError(std::string("the file holds ") + FormFamilyName(fam) + " " + name.str() +
                                ", which this version cannot read");
            if (type != def->type)
                throw HostError("the file is corrupted: " + name.str() + " has form type " +
                                std::to_string(type));
            FormInstance &fi = ret.Add(*def);
            if (static_cast<uint32_t>(fi.copy) != copy)
                throw HostError("the file is corrupted: copies of " + name.str() + " are out of order");
            if (members > ar.BytesLeft() / 8)
                throw HostError("the file is corrupted: impossible member count for " + name.str());
            for (uint32_t m = 0; m < members; ++m) {
                CString member;
                ar >> member;
                uint32_t n = ar.ReadCount(sizeof(double));
                const MemberDef *ms = def->FindMember(member.str());
                if (!ms || static_cast<uint32_t>(ms->count) != n)
                    throw HostError("the file holds member " + member.str() + " of " + name.str() +
                                    ", which this version cannot set");
                std::vector<double> values(n);
                for (double &d : values) {
                    ar >> d;
                    if (!(d >= ms->minValue && d <= ms->maxValue && std::fabs(d) <= kMaxStoredAmount))
                        throw HostError("the file is corrupted: member " + member.str() + " of " +
                                        name.str() + " is out of range");
                    // A whole-number or yes/no member holds a whole number, as in a description.
                    if (ms->kind != MemberKind::Double && d != std::floor(d))
                        throw HostError("the file holds a value no return can hold: member " + member.str() +
                                        " of " + name.str() + " takes a whole number, got " +
                                        CFloatField(d, 0).ToText().str());
                }
                fi.userMembers[member.str()] = values;
            }
            order.push_back(&fi);
        }
        for (FormInstance *fi : order) {
            const uint32_t size = ar.ReadCount(1);
            CArchive rec(ar.Current(), size);
            ar.Skip(size);
            fi->form->Serialize(version, CString(), rec);
            if (rec.BytesLeft() != 0)
                throw HostError("the file is corrupted: the record of " + fi->Label() + " has " +
                                std::to_string(rec.BytesLeft()) + " bytes too many");
            CheckLoadedValues(*fi);
            ApplyUserMembers(*fi);
            fi->givenValuesTaken = true;
        }
        if (version >= kTypedLinesFileVersion)
            LoadTypedLines(ret, order, ar);
        else
            ret.typedPartsOfOlderFile = true;
        if (ar.BytesLeft() != 0) {
            // Anything after the records is the dependant list, under its tag.
            char tag[sizeof kDependantsTag] = {};
            if (ar.BytesLeft() >= sizeof tag + sizeof(int32_t))
                ar.Read(tag, sizeof tag);
            if (std::memcmp(tag, kDependantsTag, sizeof tag) != 0)
                throw HostError("the file is corrupted: unexpected bytes after the last record");
            LoadDependants(ret.Dependants(), ar);
        }
        if (ar.BytesLeft() != 0)
            throw HostError("the file is corrupted: unexpected bytes after the last record");
        // The medical-expense records name dependants of the list, which comes last.
        const std::string records = BrokenMedicalExpenseRecord(ret);
        if (!records.empty())
            throw HostError("the file holds a value no return can hold: " + records);
    } catch (const CArchiveException &e) {
        throw HostError(std::string("the file is corrupted: ") + e.what());
    }
    ret.AddAlwaysPresentForms();
    if (onLoaded)
        onLoaded(ret, version);
    return ret;
}

namespace {

// A value of the return that breaks a rule of typed values (a negative amount on a line that takes
// none, a percentage outside 0 to 100): the form's place in the return and the field's in the form.
struct Spot {
    size_t form;
    size_t field;
};

CFloatField &FloatAt(const TaxReturn &ret, const Spot &s) {
    return *static_cast<CFloatField *>(ret.Forms()[s.form]->form->GetFields()[s.field]);
}

// The same spot in a copy of the return, which holds the same forms of the same classes.
CFloatField &FloatIn(const TaxReturn &copy, const TaxReturn &ret, const Spot &s) {
    const FormInstance &fi = *ret.Forms()[s.form];
    for (const auto &other : copy.Forms())
        if (other->def == fi.def && other->copy == fi.copy && other->form->GetFields().size() > s.field)
            return *static_cast<CFloatField *>(other->form->GetFields()[s.field]);
    throw HostError(fi.Label() + " did not store and load whole");
}

// The rule of typed values that the amount breaks: its field's own (not negative where the field
// says so, for a field the calculations do not fill), which a value the calculation writes may
// break; and the ones a value given never breaks, even where the calculation replaces it
// (`evenIfReplaced`): a percentage from 0 to 100, and no typed negative on a line or box that holds
// no loss (field_rules.h). Empty `why` when the amount keeps them all.
struct BrokenRule {
    std::string why;
    bool evenIfReplaced = false;
};

// Whether the field is an amount that may break a rule of typed values. Zero keeps every rule (a
// percentage in range, no negative, a finite amount within the limits), and most of a return's
// amounts hold it: those, like the fields that hold no amount, are not looked at further.
inline bool MayBreakTypingRule(const CField &f) {
    const ENUMTYPE_FIELD_KIND kind = f.GetKind();
    return (kind == FIELDKIND_FLOAT || kind == FIELDKIND_PERCENT) &&
           static_cast<const CFloatField &>(f).m_dValue != 0.0 && f.ExistsInVersion(kReturnFileVersion);
}

BrokenRule BrokenTypingRule(const FormInstance &fi, const CField &f, GivenValuesFrom from) {
    if (!MayBreakTypingRule(f))
        return {};
    if (std::string why = BrokenPercentRule(*fi.def, f); !why.empty())
        return {why, true};
    if (from == GivenValuesFrom::Description || fi.def->family == FormFamily::Slip)
        if (std::string why = BrokenSignRule(*fi.def, f); !why.empty())
            return {why, true};
    if (const CString broken = f.CheckValue(FieldValueSource::Stored); !broken.IsEmpty())
        return {broken.str(), false};
    return {};
}

// A fed line whose typed part is known holds that part and what the slips and forms add: the rules
// of typed values are the part's (a negative total of the slips is theirs to give).
bool IsKnownFedLine(const FormInstance &fi, const CField &f) {
    return fi.typedLinesTaken && fi.typedLines.count(f.m_strName.str()) != 0;
}

std::vector<Spot> ValuesBreakingTypingRules(const TaxReturn &ret, GivenValuesFrom from) {
    std::vector<Spot> spots;
    const auto &forms = ret.Forms();
    for (size_t i = 0; i < forms.size(); ++i) {
        // The form and its field list stay as they are while they are looked at.
        const FormInstance &fi = *forms[i];
        const auto &fields = fi.form->GetFields();
        const size_t count = fields.size();
        for (size_t j = 0; j < count; ++j) {
            const CField *f = fields[j];
            if (IsKnownFedLine(fi, *f)) {
                // The typed part is the filer's own amount: below zero only where the line holds a loss.
                const std::string key = f->m_strName.str();
                const double typed = fi.TypedPartNow(key, fi.typedLines.find(key)->second);
                if (typed < 0.0 && !TakesTypedNegative(*fi.def, *f))
                    throw HostError(RuleLabel(fi, *f) + ": the amount may not be negative, got " +
                                    RuleAmount(typed));
                continue;
            }
            if (MayBreakTypingRule(*f) && !BrokenTypingRule(fi, *f, from).why.empty())
                spots.push_back({i, j});
        }
    }
    return spots;
}

// What the calculation leaves in each spot of a copy of the return in which the spots hold `given`
// before it runs (nullptr: what they hold in the return).
std::vector<double> Outcome(const TaxReturn &ret, const std::vector<BYTE> &bytes, const Calculation &calc,
                            const std::vector<Spot> &spots, const double *given) {
    TaxReturn copy = LoadReturn(bytes, ret.Registry());
    std::vector<CFloatField *> fields;
    for (const Spot &s : spots)
        fields.push_back(&FloatIn(copy, ret, s));
    if (given)
        for (CFloatField *f : fields)
            f->m_dValue = *given;
    Recalculate(copy, calc);
    std::vector<double> out;
    for (const CFloatField *f : fields)
        out.push_back(f->m_dValue);
    return out;
}

bool SameAmount(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

// What the calculation leaves in each spot when every spot holds 1 before it runs, and when every
// one holds 2: two values that every rule of typed values allows, and that rounding to cents or
// dollars keeps apart.
struct Trials {
    std::vector<double> one, two;
};

Trials Try(const TaxReturn &ret, const std::vector<BYTE> &bytes, const Calculation &calc,
           const std::vector<Spot> &spots) {
    const double values[] = {1.0, 2.0};
    return {Outcome(ret, bytes, calc, spots, &values[0]), Outcome(ret, bytes, calc, spots, &values[1])};
}

// The spots whose value after the calculation follows the value they held before it: the values
// the calculation takes as given (a result it writes is the same whatever the line held).
std::vector<Spot> GivenSpots(const std::vector<Spot> &spots, const Trials &t) {
    std::vector<Spot> given;
    for (size_t k = 0; k < spots.size(); ++k)
        if (!SameAmount(t.one[k], t.two[k]))
            given.push_back(spots[k]);
    return given;
}

bool WithinACent(double a, double b) {
    return std::fabs(a - b) < 0.005;
}

[[noreturn]] void Refuse(const TaxReturn &ret, const Spot &s, GivenValuesFrom from,
                         const std::string &more = std::string()) {
    const FormInstance &fi = *ret.Forms()[s.form];
    const CFloatField &f = FloatAt(ret, s);
    throw HostError(RuleLabel(fi, f) + ": " + BrokenTypingRule(fi, f, from).why + more);
}

} // namespace

void CheckGivenValues(const TaxReturn &ret, const Calculation &calc, GivenValuesFrom from) {
    const std::vector<Spot> spots = ValuesBreakingTypingRules(ret, from);
    if (spots.empty())
        return;
    const std::vector<BYTE> bytes = StoreReturn(ret);
    const Trials trials = Try(ret, bytes, calc, spots);
    const std::vector<Spot> given = GivenSpots(spots, trials);
    if (!given.empty()) {
        // A result that follows from a value given is no value given itself: each is tried alone,
        // so that the message names the value that was given.
        const Spot *named = &given.front();
        for (const Spot &s : given)
            if (!GivenSpots({s}, Try(ret, bytes, calc, {s})).empty()) {
                named = &s;
                break;
            }
        Refuse(ret, *named, from);
    }
    // Every one is written by the calculation. A result that breaks the rules (a section total that
    // is a loss, as a dump of a return gives it) holds what the calculation gives, whatever the
    // line held before. A percentage out of range or a negative amount on a line that holds no
    // loss is given against the rules all the same where the calculation replaces it with another
    // value (the share of a sole owner, a box floored at zero) or keeps it only as a limit (a box
    // capped at another), and is never lost or kept in silence.
    std::vector<size_t> strict;
    for (size_t k = 0; k < spots.size(); ++k)
        if (BrokenTypingRule(*ret.Forms()[spots[k].form], FloatAt(ret, spots[k]), from).evenIfReplaced)
            strict.push_back(k);
    if (strict.empty())
        return;
    std::vector<Spot> strictSpots;
    for (size_t k : strict)
        strictSpots.push_back(spots[k]);
    const std::vector<double> asGiven = Outcome(ret, bytes, calc, strictSpots, nullptr);
    for (size_t i = 0; i < strict.size(); ++i) {
        const double held = FloatAt(ret, strictSpots[i]).m_dValue;
        if (!WithinACent(asGiven[i], held))
            Refuse(ret, strictSpots[i], from,
                   "; the calculation would replace it with " + RuleAmount(asGiven[i]));
        if (!WithinACent(trials.one[strict[i]], held))
            Refuse(ret, strictSpots[i], from);
    }
}

void TakeTypedPartsOfOlderFile(TaxReturn &ret, const Calculation &calc) {
    if (!ret.typedPartsOfOlderFile)
        return;
    ret.typedPartsOfOlderFile = false;
    // The copy's forms lie in the same order as the return's.
    TaxReturn copy = LoadReturn(StoreReturn(ret), ret.Registry());
    for (auto &fi : copy.Forms())
        fi->typedLinesTaken = true;
    Recalculate(copy, calc);
    const auto &forms = ret.Forms();
    for (size_t i = 0; i < forms.size() && i < copy.Forms().size(); ++i) {
        FormInstance &fi = *forms[i];
        fi.typedLinesTaken = true;
        for (const auto &[key, line] : copy.Forms()[i]->typedLines) {
            const auto *total = dynamic_cast<const CFloatField *>(fi.Field(key));
            const auto *fed = dynamic_cast<const CFloatField *>(copy.Forms()[i]->Field(key));
            if (!total || !fed)
                continue;
            // A part within rounding noise of a whole cent is that cent.
            double typed = total->m_dValue - fed->m_dValue;
            const double cents = std::round(typed * 100.0) / 100.0;
            if (std::fabs(typed - cents) < 1e-6)
                typed = cents;
            fi.typedLines.Set(*total, {amounts::IsZeroAmount(typed) ? 0.0 : typed, total->m_dValue});
        }
    }
}

TaxReturn LoadReturnFile(const std::string &path, const HostConfig &config) {
    TaxReturn ret = LoadReturnFile(path, config.registry, config.onLoaded);
    TakeTypedPartsOfOlderFile(ret, config.calc);
    try {
        CheckGivenValues(ret, config.calc, GivenValuesFrom::ReturnFile);
    } catch (const HostError &e) {
        throw HostError(path + ": the file holds a value no return can hold: " + e.what());
    }
    return ret;
}

void SaveReturnFile(const TaxReturn &ret, const std::string &path) {
    CAtomicFileSet files;
    StageReturnFile(ret, path, files);
    std::string error = files.Commit();
    if (!error.empty())
        throw HostError(error);
}

void StageReturnFile(const TaxReturn &ret, const std::string &path, CAtomicFileSet &files) {
    CheckValuesToSave(ret);
    std::vector<BYTE> bytes = StoreReturn(ret);
    std::string error = files.Stage(path.c_str(), bytes);
    if (!error.empty())
        throw HostError(error); // names the file and the cause
}

std::vector<BYTE> ReadInputFile(const std::string &path, const char *what) {
    // A save into the file's folder that was cut short is finished or undone first, so the file
    // read is of one whole set.
    const std::string unfinished = AfxFinishUnfinishedSave(path.c_str());
    if (!unfinished.empty())
        throw HostError("cannot read " + path + ": " + unfinished);
    std::vector<BYTE> bytes;
    int error = AfxReadFileLimited(path.c_str(), bytes, kMaxInputFileSize);
    if (error == EFBIG)
        throw HostError(path + " is larger than " + std::to_string(kMaxInputFileSize >> 20) +
                        " MB: it is not " + what);
    if (error != 0)
        throw HostError("cannot read " + path + ": " + std::strerror(error));
    return bytes;
}

TaxReturn LoadReturnFile(const std::string &path, const FormRegistry &registry,
                         const std::function<void(TaxReturn &, unsigned)> &onLoaded) {
    const std::vector<BYTE> bytes = ReadInputFile(path, "a return file");
    try {
        return LoadReturn(bytes, registry, onLoaded);
    } catch (const HostError &e) {
        throw HostError(path + ": " + e.what());
    }
}

} // namespace kvtax
