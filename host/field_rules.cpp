// The rules a value keeps at the door that the host knows of the return's forms as a whole: the
// lines that can hold a loss, and the lists of the choices the pages offer.
#include "field_rules.h"

#include "kv_control/pagerows.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <memory>
#include <mutex>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace kvtax {

namespace {

// The lines of the T1 and the boxes of the slips that can hold a loss: what the filer types there
// may be below zero. Every other line of the T1 and every other box of a slip takes no typed
// negative amount.
struct LossLine {
    const char *form;
    const char *key;
};
constexpr LossLine kLossLines[] = {
    // T1: net partnership income of a limited or non-active partner, net rental income, and the
    // net business, professional, commission, farming and fishing incomes.
    {"T1", "fld_122"},
    {"T1", "fld_126"},
    {"T1", "fld_135"},
    {"T1", "fld_137"},
    {"T1", "fld_139"},
    {"T1", "fld_141"},
    {"T1", "fld_143"},
    // Slips: capital gains or losses, other income or deductions and a limited partner's incomes
    // (losses).
    {"T3", "box_21"},
    {"T4PS", "box_34"},
    {"T4PS", "box_38"},
    {"T4RIF", "box_22"},
    {"T5013", "box_20"},
    {"T5013", "box_21"},
    {"T5013", "box_22"},
    {"T5013", "box_23"},
    {"T5013", "box_70"},
};

// Whether the rule of typed negatives covers the field: the numbered lines of the T1 and every
// amount of a slip (the forms' other lines keep the signs their own fields give).
bool SignRuleCovers(const FormDef &def, const CField &field) {
    if (field.GetKind() != FIELDKIND_FLOAT)
        return false;
    if (def.family == FormFamily::Slip)
        return true;
    return def.family == FormFamily::Form && IsNamed(def.name, "T1") && field.m_nLine > 0;
}

// The amounts that hold a percentage, by key, on any form that has them: a statement's share of
// ownership and its co-owners' shares, the personal part of a rental property, a slip's claimed
// share.
constexpr std::string_view kPercentageKeys[] = {
    "fld_percentowner",      "fld_ownership_percent", "fld_coowner_percent_1", "fld_coowner_percent_2",
    "fld_coowner_percent_3", "fld_coowner_percent_4", "fld_pportion_percent",  "fld_percent",
};

// The radio groups of the form's pages and worksheets, by the key of the choice each binds; a key
// that some template binds otherwise (an edit that takes a number) has no list. Each key is there
// once, in the order of the keys. The lists view `texts`, whose views are of the rows' own texts or
// of the copies in `owned`: the object is made where it stays, and is neither copied nor moved.
struct FormChoices {
    std::vector<std::pair<std::string_view, ChoiceList>> lists;
    std::vector<std::string_view> texts;
    std::deque<std::string> owned;

    FormChoices() = default;
    FormChoices(const FormChoices &) = delete;
    FormChoices &operator=(const FormChoices &) = delete;
};

// Reads the choices of the form's templates into `out` (empty).
void ReadChoices(const CTaxData_Form &form, FormChoices &out) {
    // Every radio group: its key and its choices in out.texts (read in order, so `first` also orders
    // the groups as read).
    struct Group {
        std::string_view key;
        uint32_t first;
        uint32_t count;
    };
    std::vector<Group> groups;
    const std::vector<UINT> ids = KvTemplatesOfForm(&form);
    // The rows of every template, looked at again for the keys bound otherwise.
    std::vector<KV_TEMPLATEROWS> read;
    read.reserve(ids.size());
    for (UINT id : ids) {
        // The rows alone (none for a template without them): the pages are not laid out to read
        // their radio groups. The rows of a template built from rows are a table of an object that
        // is never torn down, and its laid-out controls show the same texts: the lists view them.
        // Rows remembered for another template are the rememberer's, so their texts are copied.
        bool lasting = false;
        const KV_TEMPLATEROWS rows = KvTemplateRowsOf(id, &lasting);
        auto keep = [&](const char *text) -> std::string_view {
            if (!text)
                return {};
            if (lasting)
                return text;
            return out.owned.emplace_back(text);
        };
        read.push_back(rows);
        for (int i = 0; i < rows.nRows; ++i) {
            const KV_CTRLROW &row = rows.rows[i];
            if (row.bind != KvBind::Radio || !row.szField || row.bWorking)
                continue;
            // The group runs to the next control that starts a group or is no radio button, as the
            // page's own radio group does.
            Group g{keep(row.szField), static_cast<uint32_t>(out.texts.size()), 1};
            out.texts.push_back(keep(row.text));
            for (int j = i + 1; j < rows.nRows; ++j) {
                const KV_CTRLROW &next = rows.rows[j];
                if (next.kind != CTRL_RADIO || (next.style & AFX_WS_GROUP))
                    break;
                out.texts.push_back(keep(next.text));
                ++g.count;
            }
            groups.push_back(g);
        }
    }
    if (groups.empty())
        return;
    // Of the groups of one key, the first of the most choices; none of a key bound otherwise too.
    std::sort(groups.begin(), groups.end(), [](const Group &a, const Group &b) {
        if (const int order = a.key.compare(b.key); order != 0)
            return order < 0;
        if (a.count != b.count)
            return a.count > b.count;
        return a.first < b.first;
    });
    // Each key once, in their order, with the group its list is and whether some template binds the
    // key otherwise.
    struct Key {
        std::string_view key;
        const Group *group;
        bool boundOtherwise = false;
    };
    std::vector<Key> keys;
    for (const Group &g : groups)
        if (keys.empty() || keys.back().key != g.key)
            keys.push_back(Key{g.key, &g});
    // The rows bound otherwise far outnumber the keys, and many are of a length no key has: each
    // row's key is compared with the keys of its length alone, found by the keys' positions in the
    // order of their lengths.
    std::vector<uint32_t> byLength(keys.size());
    for (size_t i = 0; i < keys.size(); ++i)
        byLength[i] = static_cast<uint32_t>(i);
    std::sort(byLength.begin(), byLength.end(),
              [&](uint32_t a, uint32_t b) { return keys[a].key.size() < keys[b].key.size(); });
    for (const KV_TEMPLATEROWS &rows : read)
        for (int i = 0; i < rows.nRows; ++i) {
            const KV_CTRLROW &row = rows.rows[i];
            if (!row.IsBound() || row.bWorking || row.bind == KvBind::Radio)
                continue;
            const std::string_view field = row.szField;
            auto at = std::lower_bound(byLength.begin(), byLength.end(), field.size(),
                                       [&](uint32_t k, size_t size) { return keys[k].key.size() < size; });
            for (; at != byLength.end() && keys[*at].key.size() == field.size(); ++at)
                if (keys[*at].key == field) {
                    keys[*at].boundOtherwise = true;
                    break;
                }
        }
    const std::span<const std::string_view> texts(out.texts);
    out.lists.reserve(keys.size());
    for (const Key &k : keys)
        if (!k.boundOtherwise)
            out.lists.emplace_back(k.key, ChoiceList{texts.subspan(k.group->first, k.group->count)});
}

// A form class whose choices have been read: the class as a form object of it names it, and its
// choices (shared with the entries of the same class under another address).
struct ReadClass {
    const std::type_info *cls;
    const FormChoices *choices;
    const ReadClass *next;
};

// The choices of each form class, read once per class from its templates (on any thread). The
// classes read are kept, for the life of the process, in a list that only grows at its head: an
// entry is whole before it is put there (a release store), so a lookup walks the list without a
// lock, by the address of the class. A class not in it is read under the lock, which is also what
// adds to the list.
const FormChoices &ChoicesOf(const FormDef &def) {
    static const FormChoices none;
    static std::atomic<const ReadClass *> readClasses{nullptr};
    static std::mutex reading;
    const CTaxData_Form *probe = def.Probe();
    if (!probe)
        return none;
    const std::type_info &cls = typeid(*probe);
    for (const ReadClass *c = readClasses.load(std::memory_order_acquire); c; c = c->next)
        if (c->cls == &cls)
            return *c->choices;
    std::lock_guard<std::mutex> lock(reading);
    const ReadClass *head = readClasses.load(std::memory_order_relaxed);
    const FormChoices *choices = nullptr;
    for (const ReadClass *c = head; c; c = c->next) {
        if (c->cls == &cls)
            return *c->choices; // read by another thread meanwhile
        if (*c->cls == cls)
            choices = c->choices; // the same class under another address
    }
    if (!choices) {
        auto read = std::make_unique<FormChoices>();
        ReadChoices(*probe, *read);
        choices = read.release();
    }
    readClasses.store(new ReadClass{&cls, choices, head}, std::memory_order_release);
    return *choices;
}

} // namespace

std::string RuleAmount(double d) {
    char buf[64];
    std::snprintf(buf, sizeof buf, std::fabs(d) < 1e15 ? "%.2f" : "%.6g", d);
    return buf;
}

bool MayHoldLoss(const FormDef &def, const CField &field) {
    if (!SignRuleCovers(def, field))
        return false;
    for (const LossLine &l : kLossLines)
        if (IsNamed(def.name, l.form) && field.m_strName == l.key)
            return true;
    return false;
}

std::string BrokenSignRule(const FormDef &def, const CField &field) {
    if (!SignRuleCovers(def, field))
        return std::string();
    // A value within half a cent of zero shows and files as zero (a rounding remainder). The value
    // is looked at first: most amounts are not negative, and then no line needs looking up.
    const double v = static_cast<const CFloatField &>(field).m_dValue;
    if (!(v <= -0.005) || MayHoldLoss(def, field))
        return std::string();
    return "the amount may not be negative, got " + RuleAmount(v) + " (" +
           (def.family == FormFamily::Slip ? "the box" : "the line") + " holds no loss)";
}

bool TakesTypedNegative(const FormDef &def, const CField &field) {
    const auto *amount = dynamic_cast<const CFloatField *>(&field);
    if (!amount || amount->m_bNonNegative || IsPercentage(def, field))
        return false;
    return !SignRuleCovers(def, field) || MayHoldLoss(def, field);
}

bool IsPercentage(const FormDef &, const CField &field) {
    if (field.GetKind() == FIELDKIND_PERCENT)
        return true;
    if (field.GetKind() != FIELDKIND_FLOAT)
        return false;
    const std::string &name = field.m_strName.str();
    for (std::string_view key : kPercentageKeys)
        if (name == key)
            return true;
    return false;
}

std::string BrokenPercentRule(const FormDef &def, const CField &field) {
    if (field.GetKind() != FIELDKIND_PERCENT && field.GetKind() != FIELDKIND_FLOAT)
        return std::string();
    // A value in range keeps the rule whether the field holds a percentage or not: the keys are
    // looked at only for one out of it.
    const double v = static_cast<const CFloatField &>(field).m_dValue;
    if ((v >= 0 && v <= 100) || !IsPercentage(def, field))
        return std::string();
    if (!std::isfinite(v))
        return "the percentage is not a finite number";
    return "the percentage " + RuleAmount(v) + " is out of range (0 to 100)";
}

const ChoiceList *ChoiceListOf(const FormDef &def, const std::string &key) {
    const FormChoices &c = ChoicesOf(def);
    auto it = std::lower_bound(c.lists.begin(), c.lists.end(), std::string_view(key),
                               [](const auto &list, std::string_view k) { return list.first < k; });
    return it == c.lists.end() || it->first != key ? nullptr : &it->second;
}

std::string BrokenChoice(const FormDef &def, const CField &field) {
    if (field.GetKind() != FIELDKIND_INT)
        return std::string();
    const auto &choice = static_cast<const CIntField &>(field);
    const int v = choice.m_nValue;
    if (v == -1 || v == choice.m_nDefault)
        return std::string();
    const ChoiceList *list = ChoiceListOf(def, field.m_strName.str());
    if (!list || (v >= 0 && static_cast<size_t>(v) < list->choices.size()))
        return std::string();
    std::string names;
    for (size_t i = 0; i < list->choices.size(); ++i) {
        names += i ? ", " : "";
        names += std::to_string(i);
        names += " \"";
        names += list->choices[i];
        names += '"';
    }
    return std::to_string(v) + " is not a choice of its list (" + names + "; -1 for none)";
}

std::string RuleLabel(const FormInstance &fi, const CField &field) {
    if (fi.def->family == FormFamily::Slip)
        return fi.def->name + " slip " + std::to_string(fi.copy + 1) + " " + field.m_strName.str();
    return fi.Label() + " " + field.m_strName.str();
}

} // namespace kvtax
