// The information slips as kvtax drives them (subsystem 4): registration, recalculation and the
// lines the slips fill.
#include "subsystems/slips.h"

#include "subsystems/subsystems.h"

#include "kv_federal/core/t1/taxdata_t1.h"
#include "kv_federal/slips/rc210/slipdata_rc210.h"
#include "kv_federal/slips/rc62/taxdata_slip_rc62.h"
#include "kv_federal/slips/t3/slipdata_t3.h"
#include "kv_federal/slips/t4/slipdata_t4.h"
#include "kv_federal/slips/t4a/taxdata_slip_t4a.h"
#include "kv_federal/slips/t4aoas/slipdata_t4aoas.h"
#include "kv_federal/slips/t4ap/slipdata_t4ap.h"
#include "kv_federal/slips/t4arca/taxdata_slip_t4arca.h"
#include "kv_federal/slips/t4e/slipdata_t4e.h"
#include "kv_federal/slips/t4ps/taxdata_slip_t4ps.h"
#include "kv_federal/slips/t4rif/slipdata_t4rif.h"
#include "kv_federal/slips/t4rsp/taxdata_slip_t4rsp.h"
#include "kv_federal/slips/t5/slipdata_t5.h"
#include "kv_federal/slips/t5003/slipdata_t5003.h"
#include "kv_federal/slips/t5006/taxdata_slip_t5006.h"
#include "kv_federal/slips/t5007/slipdata_t5007.h"
#include "kv_federal/slips/t5013/taxdata_slip_t5013.h"

#include <map>
#include <utility>

namespace kvtax {

namespace {

// How many slips of one type a return may hold.
constexpr int kMaxSlipsPerType = 100;

template <class S> FormDef MakeSlip(const char *name, ENUMTYPE_SLIP type) {
    return MakeFormDef<S>(name, FormFamily::Slip, type, false, kMaxSlipsPerType);
}

// The T5's claimed shares: working amounts the host reads as members of the slip.
std::vector<MemberDef> T5Shares() {
    using S = CSlipData_T5;
    return {
        Member("m_claimedBox10", &S::m_claimedBox10),     Member("m_claimedBox11", &S::m_claimedBox11),
        Member("m_claimedBox12", &S::m_claimedBox12),     Member("m_claimedBox13", &S::m_claimedBox13),
        Member("m_claimedBox9909", &S::m_claimedBox9909), Member("m_claimedBox9910", &S::m_claimedBox9910),
        Member("m_claimedBox9911", &S::m_claimedBox9911), Member("m_claimedBox9912", &S::m_claimedBox9912),
        Member("m_claimedBox14", &S::m_claimedBox14),     Member("m_claimedBox15", &S::m_claimedBox15),
        Member("m_claimedBox16", &S::m_claimedBox16),     Member("m_claimedBox17", &S::m_claimedBox17),
        Member("m_claimedBox19", &S::m_claimedBox19),     Member("m_claimedBox18", &S::m_claimedBox18),
        Member("m_claimedBox24", &S::m_claimedBox24),     Member("m_claimedBox25", &S::m_claimedBox25),
        Member("m_claimedBox26", &S::m_claimedBox26),
    };
}

template <class S> CalcStep Recalc(const char *slip) {
    CalcStep s;
    s.kind = CalcStep::Call;
    s.form = std::string("slip:") + slip;
    s.name = "Calculate02";
    s.call = [](TaxReturn &, FormInstance &fi) {
        if (auto *p = detail::FormAs<S>(fi.form.get()))
            p->Calculate02();
    };
    return s;
}

// A RRIF payment is pension income (line 115) from the year the taxpayer turns 65, or when it was
// received on a spouse's death; other income (line 130) otherwise.
bool RrifIsPension(const TaxReturn &ret, const FormInstance &slip) {
    if (const auto *r = dynamic_cast<const CSlipData_T4RIF *>(slip.form.get());
        r && r->box_spousedeath.IsChecked())
        return true;
    const FormInstance *t1 = ret.Find("T1");
    const auto *t = t1 ? dynamic_cast<const CTaxData_T1 *>(t1->form.get()) : nullptr;
    return t && t->GetAge() >= 65;
}
bool RrifIsOther(const TaxReturn &ret, const FormInstance &slip) {
    return !RrifIsPension(ret, slip);
}

bool IsLine(const SlipLineRow &row, const char *form, const char *field) {
    return std::string(row.toForm) == form && std::string(row.toField) == field;
}

} // namespace

std::pair<std::string, std::string> SlipRowTarget(const TaxReturn &ret, const SlipLineRow &row) {
    if (!ret.Find("SCH4") || std::string(row.toForm) != "T1")
        return {row.toForm, row.toField};
    // Dividends other than eligible dividends: Schedule 4's row for other tax slips (its line 180
    // counts into line 120 as well, so the same box's line-120 row feeds nothing more).
    if (IsLine(row, "T1", "fld_180"))
        return {"SCH4", "fld_noneligible_dividend_5"};
    if (IsLine(row, "T1", "fld_120")) {
        for (const SlipLineRow &other : SlipLineRows())
            if (std::string(other.slip) == row.slip && std::string(other.box) == row.box &&
                IsLine(other, "T1", "fld_180"))
                return {"", ""};
        return {"SCH4", "fld_dividend_fromT5Invisible"};
    }
    if (IsLine(row, "T1", "fld_121"))
        return {"SCH4", std::string(row.slip) == "T5" ? "fld_interest_1" : "fld_interest_otherslip"};
    return {row.toForm, row.toField};
}

const std::vector<SlipLineRow> &SlipLineRows() {
    static const std::vector<SlipLineRow> rows = {
        // T4: employment income, contributions, premiums, deductions and tax withheld.
        {"T4", "box_14", "T1", "fld_101"},
        {"T4", "box_42", "T1", "fld_102"},
        {"T4", "box_16", "SCH1", "fld_308"},
        {"T4", "box_17", "SCH1", "fld_308"},
        {"T4", "box_18", "SCH1", "fld_312"},
        {"T4", "box_52", "T1", "fld_206"},
        {"T4", "box_20", "T1", "fld_ws_207_fromslip"},
        {"T4", "box_44", "T1", "fld_ws_212fromT4"},
        {"T4", "box_39", "T1", "fld_ws_249_from_slip"},
        {"T4", "box_41", "T1", "fld_ws_249_from_slip"},
        {"T4", "box_46", "SCH9", "fld_1_fromslip"},
        {"T4", "box_22", "T1", "fld_ws_437_otherthan_quebec"},
        // T4A: pensions and annuities, other income, wage-loss benefits, pension contributions.
        {"T4A", "box_16", "T1", "fld_115"},
        {"T4A", "box_24", "T1", "fld_115"},
        {"T4A", "box_18", "T1", "fld_130"},
        {"T4A", "box_28", "T1", "fld_130"},
        {"T4A", "box_105", "T1", "fld_130"},
        {"T4A", "box_107", "T1", "fld_104"},
        {"T4A", "box_fn_rpp", "T1", "fld_ws_207_fromslip"},
        {"T4A", "box_46", "SCH9", "fld_1_fromslip"},
        {"T4A", "box_22", "T1", "fld_ws_437_otherthan_quebec"},
        // T4A(OAS) and T4A(P): old age security, supplements and CPP/QPP benefits.
        {"T4AOAS", "box_18", "T1", "fld_113"},
        {"T4AOAS", "box_21", "T1", "fld_146"},
        {"T4AOAS", "box_22", "T1", "fld_ws_437_otherthan_quebec"},
        {"T4AP", "box_20", "T1", "fld_114"},
        {"T4AP", "box_22", "T1", "fld_ws_437_otherthan_quebec"},
        // T4E: employment insurance benefits.
        {"T4E", "box_14", "T1", "fld_119"},
        {"T4E", "box_22", "T1", "fld_ws_437_otherthan_quebec"},
        // T4RSP, T4RIF, T4A-RCA and T4PS.
        {"T4RSP", "box_16", "T1", "fld_129"},
        {"T4RSP", "box_18", "T1", "fld_129"},
        {"T4RSP", "box_20", "T1", "fld_129"},
        {"T4RSP", "box_22", "T1", "fld_129"},
        {"T4RSP", "box_26", "T1", "fld_129"},
        {"T4RSP", "box_28", "T1", "fld_129"},
        {"T4RSP", "box_34", "T1", "fld_129"},
        {"T4RSP", "box_30", "T1", "fld_ws_437_otherthan_quebec"},
        {"T4RIF", "box_16", "T1", "fld_115", RrifIsPension},
        {"T4RIF", "box_16", "T1", "fld_130", RrifIsOther},
        {"T4RIF", "box_18", "T1", "fld_130"},
        {"T4RIF", "box_20", "T1", "fld_130"},
        {"T4RIF", "box_22", "T1", "fld_130"},
        {"T4RIF", "box_24", "T1", "fld_130"},
        {"T4RIF", "box_28", "T1", "fld_ws_437_otherthan_quebec"},
        {"T4ARCA", "box_16", "T1", "fld_130"},
        {"T4ARCA", "box_18", "T1", "fld_130"},
        {"T4ARCA", "box_20", "T1", "fld_130"},
        {"T4ARCA", "box_22", "T1", "fld_ws_437_otherthan_quebec"},
        {"T4PS", "box_35", "T1", "fld_104"},
        // T5: the taxpayer's claimed shares of interest, foreign income and dividends.
        {"T5", "m_claimedBox13", "T1", "fld_121"},
        {"T5", "m_claimedBox14", "T1", "fld_121"},
        {"T5", "m_claimedBox15", "T1", "fld_121"},
        {"T5", "m_claimedBox11", "T1", "fld_120"},
        {"T5", "m_claimedBox25", "T1", "fld_120"},
        {"T5", "m_claimedBox11", "T1", "fld_180"},
        {"T5", "m_claimedBox18", "SCH3", "fld_174_fromslips"},
        // T3: the claimed shares of pension, investment and other income.
        {"T3", "box_31_percent", "T1", "fld_115"},
        {"T3", "box_25_percent", "T1", "fld_121"},
        {"T3", "box_32_percent", "T1", "fld_120"},
        {"T3", "box_50_percent", "T1", "fld_120"},
        {"T3", "box_32_percent", "T1", "fld_180"},
        {"T3", "box_26_percent", "T1", "fld_130"},
        {"T3", "box_21_percent", "SCH3", "fld_174_fromslips"},
        // T5013: interest, capital gains and tax withheld.
        {"T5013", "box_50", "T1", "fld_121"},
        {"T5013", "box_70", "SCH3", "fld_174_fromslips"},
        {"T5013", "box_168", "T1", "fld_ws_437_otherthan_quebec"},
        // T5007 and RC62: benefits.
        {"T5007", "box_10", "T1", "fld_ws_144_slip"},
        {"T5007", "box_11", "T1", "fld_ws_145_slip"},
        {"RC62", "box_10", "T1", "fld_UCCB_FromRC62"},
        {"RC62", "box_12", "T1", "fld_213"},
    };
    return rows;
}

namespace {

// The slip-lines step bound to one return: every line a slip box feeds, with its boxes resolved to
// the return's slip objects, in the order the rows first name the line, so that a run adds the same
// amounts in the same order as FillLinesFromSlips and looks nothing up by name.
struct BoundSlipLines {
    struct Box {
        const SlipLineRow *row;
        FormInstance *slip;
        const CField *field;     // the box (nullptr: a member, or no amount)
        const MemberDef *member; // the slip's member, for "m_..." boxes
    };
    struct Line {
        std::vector<Box> boxes;
        bool fed = false;
        std::vector<CFloatField *> targets;
    };
    std::vector<Line> lines;

    void operator()(TaxReturn &ret) const {
        for (const Line &line : lines) {
            if (!line.fed)
                continue;
            double total = 0.0;
            for (const Box &b : line.boxes)
                if (!b.row->when || b.row->when(ret, *b.slip))
                    total += b.member  ? b.member->get(*b.slip->form, 0)
                             : b.field ? static_cast<const CFloatField *>(b.field)->m_dValue
                                       : 0.0;
            for (CFloatField *f : line.targets)
                f->m_dValue = total;
        }
    }
};

const CField *AmountBox(const FormInstance &fi, const char *box) {
    const CField *f = fi.Field(box);
    return f && (f->GetKind() == FIELDKIND_FLOAT || f->GetKind() == FIELDKIND_PERCENT) ? f : nullptr;
}

std::function<void(TaxReturn &)> BindSlipLines(TaxReturn &ret) {
    bool anySlip = false;
    for (const auto &fi : ret.Forms())
        anySlip = anySlip || fi->def->family == FormFamily::Slip;
    if (!anySlip)
        return {}; // no slip in the return: every line keeps what was typed
    BoundSlipLines bound;
    std::map<std::pair<std::string, std::string>, size_t> index;
    std::vector<std::pair<std::string, std::string>> keys;
    for (const SlipLineRow &row : SlipLineRows()) {
        auto key = SlipRowTarget(ret, row);
        if (key.first.empty())
            continue;
        auto [it, added] = index.try_emplace(key, bound.lines.size());
        if (added) {
            bound.lines.emplace_back();
            keys.push_back(key);
        }
        BoundSlipLines::Line &line = bound.lines[it->second];
        for (FormInstance *slip : ret.FindAll(row.slip, FormFamily::Slip)) {
            line.fed = true;
            BoundSlipLines::Box b{&row, slip, nullptr, nullptr};
            if (row.box[0] == 'm' && row.box[1] == '_')
                b.member = slip->def->FindMember(row.box);
            else
                b.field = AmountBox(*slip, row.box);
            line.boxes.push_back(b);
        }
    }
    bool anyFed = false;
    for (size_t i = 0; i < bound.lines.size(); ++i) {
        BoundSlipLines::Line &line = bound.lines[i];
        if (!line.fed)
            continue;
        anyFed = true;
        for (FormInstance *target : ret.FindAll(keys[i].first))
            if (auto *f = dynamic_cast<CFloatField *>(target->Field(keys[i].second)))
                line.targets.push_back(f);
    }
    if (!anyFed)
        return {}; // no slip in the return: every line keeps what was typed
    return bound;
}

} // namespace

void FillLinesFromSlips(TaxReturn &ret) {
    if (std::function<void(TaxReturn &)> run = BindSlipLines(ret))
        run(ret);
}

void RegisterSlips(HostEntries &e) {
    e.Subsystem("slips");
    auto add = [&e](FormDef def) { e.Form(std::move(def), FileOrder::Schedules); };
    add(MakeSlip<CSlipData_T4>("T4", SLIPTYPE_T4));
    add(MakeSlip<TaxData_Slip_T4A>("T4A", SLIPTYPE_T4A));
    add(MakeSlip<CSlipData_T4AP>("T4AP", SLIPTYPE_T4AP));
    add(MakeSlip<TaxData_Slip_T4RSP>("T4RSP", SLIPTYPE_T4RSP));
    add(MakeSlip<CSlipData_T4E>("T4E", SLIPTYPE_T4E));
    add(MakeSlip<CSlipData_T4AOAS>("T4AOAS", SLIPTYPE_T4AOAS));
    add(MakeSlip<CSlipData_T4RIF>("T4RIF", SLIPTYPE_T4RIF));
    FormDef t5 = MakeSlip<CSlipData_T5>("T5", SLIPTYPE_T5);
    t5.members = T5Shares();
    add(std::move(t5));
    add(MakeSlip<CSlipData_T3>("T3", SLIPTYPE_T3));
    add(MakeSlip<CSlipData_T5003>("T5003", SLIPTYPE_T5003));
    add(MakeSlip<CSlipData_T5007>("T5007", SLIPTYPE_T5007));
    add(MakeSlip<TaxData_Slip_T5013>("T5013", SLIPTYPE_T5013));
    add(MakeSlip<TaxData_Slip_T4PS>("T4PS", SLIPTYPE_T4PS));
    add(MakeSlip<TaxData_Slip_T4ARCA>("T4ARCA", SLIPTYPE_T4ARCA));
    // A T5006 slip is built as the class with the statement's page, box numbers and box 11. The
    // older class makes the same slip under the same type number (its record is the first ten
    // fields of this one), so it is no second kind of slip the return holds.
    add(MakeSlip<TaxData_Slip_T5006>("T5006", SLIPTYPE_T5006));
    add(MakeSlip<TaxData_Slip_RC62>("RC62", SLIPTYPE_RC62));
    add(MakeSlip<CSlipData_RC210>("RC210", SLIPTYPE_RC210));

    // The slips recalculate first, then fill their lines, among the facts: before any form reads
    // those lines.
    for (CalcStep s : {
             Recalc<CSlipData_T4>("T4"),
             Recalc<TaxData_Slip_T4A>("T4A"),
             Recalc<CSlipData_T4AP>("T4AP"),
             Recalc<TaxData_Slip_T4RSP>("T4RSP"),
             Recalc<CSlipData_T4E>("T4E"),
             Recalc<CSlipData_T4AOAS>("T4AOAS"),
             Recalc<CSlipData_T4RIF>("T4RIF"),
             Recalc<CSlipData_T5>("T5"),
             Recalc<CSlipData_T3>("T3"),
             Recalc<CSlipData_T5003>("T5003"),
             Recalc<CSlipData_T5007>("T5007"),
             Recalc<TaxData_Slip_T5013>("T5013"),
             Recalc<TaxData_Slip_T4PS>("T4PS"),
             Recalc<TaxData_Slip_T4ARCA>("T4ARCA"),
             Recalc<TaxData_Slip_T5006>("T5006"),
             Recalc<TaxData_Slip_RC62>("RC62"),
             Recalc<CSlipData_RC210>("RC210"),
         })
        e.Step(Phase::Facts, s);
    std::vector<std::string> reads;
    for (const SlipLineRow &row : SlipLineRows())
        reads.push_back(std::string(row.slip) + "." + row.box);
    e.Step(Phase::Facts, HostBound("slip-lines", BindSlipLines, reads));
}

} // namespace kvtax
