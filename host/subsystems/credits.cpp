// The credit forms in the host, with their members, copy rows and steps.
//
// Minimum tax (T691) and its provincial form (T1219), the federal
// foreign tax credit (T2209, up to three copies, with its T2036 part) and the stand-alone T2036.
// They run in the federal-tax phase after Schedule 1's own steps: the minimum tax carryover of
// T691 (line 124) and the foreign tax credit of T2209 feed Schedule 1 lines 427 and 405, which
// its earlier steps read (declared feedback, so the plan repeats until they settle). The federal
// part of the tax on split income (T1206, registered below with the pension split) runs among
// them: it compares the tax on split income with Schedule 1's lines 406 and 416 and gives the net
// federal tax (line 417), and minimum tax reads its lines. When minimum tax is owed T691 line 107
// replaces the net federal tax of Schedule 1.
// The foreign income and tax of the slips fill the parts "from tax slips" of T2209's first copy
// (the slips' rows, subsystems/slips.cpp); the host adds a T2209 to a return whose slips show
// foreign tax paid.
//
// Pension splitting (T1032), tax on split income (T1206), the CPP and EI overpayment (T2204), the
// cumulative net investment loss (T936) and the deferred security option benefits (T1212).
//
// A pension split is one election seen from either side: each spouse's return holds its own T1032
// (fld_IsPensioner says which side), and the host changes that return's lines only: the pensioner's
// line 210 and the transferee's line 116 take line G, each side's tax deducted (the T1's
// T1032 part of line 437) moves by line P, and each side's pension amount (Schedule 1 line 314)
// follows page 2 of the form. The other spouse's lines change only when the host copies the
// election into that spouse's own return.
//
// The overseas employment tax credit (T626), the clergy residence deduction (T1223) and the
// investment tax credit (T2038(IND)).
//
// - T1223 runs with the deductions: box 30 of the T4 slips is option (A), and the deduction it leaves
//   is line 231 of the return, before net income.
// - T626 runs after the federal tax lines: it reads net income, the deductions of lines 248 to 254,
//   the tax on taxable income (Schedule 1 line 39) and the non-refundable credits (line 350); its
//   credit is Schedule 1 line 426 and T691 line 62, which the earlier steps read (declared feedback,
//   so the plan repeats until they settle).
// - T2038 works out Parts A to C, adds its recapture (amount 8) to Schedule 1 line 406, claims
//   against federal tax (amount H, or J when minimum tax is owed) on line 412, and its refund
//   (amount N) is line 454. Schedule 1's net federal tax is worked out again with the claim; with
//   minimum tax owed, T691's line 107 stays the net federal tax, as the minimum-tax step left it.
//
// Loss carryback (T1A), resource expenses (T1229), the tax on accumulated income payments (T1172),
// the capital gains deduction (T657), the principal residence designation (T2091) and gifts of
// capital property (T1170).
//
// The principal residence and the gifts feed Schedule 3, so they are worked out before it: the
// gain on the residence (T2091 line 56) is Schedule 3's gain from the designation form, and the
// gifts' proceeds and gains subject to the 50% rate join lines 131 and 132 (shares) and 151 and 153
// (bonds, other properties and land). The capital gains deduction reads Schedule 3 and the T1's
// losses, and its claim is line 254 of the return, before taxable income. The exploration and
// development expenses of T1229 are line 224 and its expenditures qualifying for the investment
// tax credit are line 6717 of T2038(IND); the additional tax on accumulated income payments joins
// the special taxes of Schedule 1's line 418 (the Quebec part for a resident of Quebec), which the
// RC forms' host file (rc.cpp) works out with the other special taxes. Area I and line K of the loss
// carryback repeat the return's income, loss and deduction lines and Schedule 3's net capital loss.

#include "cpp_facts.h"
#include "member_policy.h"
#include "return_lookups.h"
#include "subsystems/bind_forms.h"
#include "subsystems/slips.h"
#include "subsystems/subsystems.h"
#include "t1_lines.h"

#include "kv_control/amounts.h"
#include "kv_federal/capital_gains/sch3/taxdata_sch3.h"
#include "kv_federal/core/t1/taxdata_t1.h"
#include "kv_federal/credits/t1032/taxdata_t1032.h"
#include "kv_federal/credits/t1170/taxdata_t1170.h"
#include "kv_federal/credits/t1172/taxdata_t1172.h"
#include "kv_federal/credits/t1206/taxdata_t1206.h"
#include "kv_federal/credits/t1212/taxdata_t1212.h"
#include "kv_federal/credits/t1219/taxdata_t1219.h"
#include "kv_federal/credits/t1223/taxdata_t1223.h"
#include "kv_federal/credits/t1229/taxdata_t1229.h"
#include "kv_federal/credits/t1a/taxdata_t1a.h"
#include "kv_federal/credits/t2036/taxdata_t2036.h"
#include "kv_federal/credits/t2038/taxdata_t2038.h"
#include "kv_federal/credits/t2091/taxdata_t2091.h"
#include "kv_federal/credits/t2204/taxdata_t2204.h"
#include "kv_federal/credits/t2209/taxdata_t2209.h"
#include "kv_federal/credits/t626/taxdata_t626.h"
#include "kv_federal/credits/t657/taxdata_t657new.h"
#include "kv_federal/credits/t691/taxdata_t691.h"
#include "kv_federal/credits/t936/taxdata_t936.h"
#include "kv_federal/deductions/t2017/taxdata_t2017.h"
#include "kv_federal/rc/rc310/taxdata_rc310.h"
#include "kv_federal/schedules/sch1/taxdata_sch1.h"
#include "kv_federal/schedules/sch13/taxdata_sch13.h"
#include "kv_federal/schedules/sch4/taxdata_sch4.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kvtax {

namespace {

// Appends "form.key" for each key to `names`, each name made at its size.
void AppendFieldNames(std::vector<std::string> &names, std::string_view form,
                      std::initializer_list<std::string_view> keys) {
    names.reserve(names.size() + keys.size());
    for (std::string_view key : keys)
        names.push_back(QualifiedName(form, key));
}

// The province and the amounts reported under supporting code 6784 elsewhere (Schedule 4's line)
// that T691 reads. Bound once per return: the two members of every copy and Schedule 4's line.
std::function<void(TaxReturn &)> BindMinimumTaxFacts(TaxReturn &ret) {
    struct T691 {
        MemberSlot province, support6784;
    };
    std::vector<T691> t691s;
    for (FormInstance *fi : ret.FindAll("T691"))
        t691s.push_back({BindMember(*fi, "m_nProvince"), BindMember(*fi, "m_adSupport6784")});
    if (t691s.empty())
        return {};
    const auto *s4 = ret.Get<TaxData_Sch4>("SCH4");
    const CFloatField *line6784 = s4 ? &s4->fld_6784 : nullptr;
    return [t691s = std::move(t691s), line6784](TaxReturn &r) {
        for (const T691 &t : t691s) {
            t.province.Set(IsProvinceIndex(r.province) ? r.province : PROV_NONE);
            t.support6784.Set(line6784 ? line6784->m_dValue : 0.0, 0);
        }
    };
}

// Line 17 of T691, the non-taxable part of the capital gains reported in the year: the whole of
// Schedule 3's line 197 (line 24 adds back 30 % of it) and line 3 of every special relief election
// (RC310). A value the description gives the member holds over.
std::function<void(TaxReturn &)> BindMinimumTaxCapitalGains(TaxReturn &ret) {
    std::vector<MemberSlot> slots;
    for (FormInstance *fi : ret.FindAll("T691"))
        slots.push_back(BindMember(*fi, "m_dNonTaxableCapGains"));
    if (slots.empty())
        return {};
    std::vector<const CFloatField *> gains;
    if (const auto *s3 = ret.Get<CTaxData_Schedule_3>("SCH3"))
        gains.push_back(&s3->fld_197);
    for (FormInstance *fi : ret.FindAll("RC310"))
        if (const auto *rc310 = fi->As<CTaxData_RC310>())
            gains.push_back(&rc310->fld_3);
    return [slots = std::move(slots), gains = std::move(gains)](TaxReturn &) {
        double total = 0.0;
        for (const CFloatField *line : gains)
            total += line->m_dValue;
        for (const MemberSlot &slot : slots)
            slot.Set(total);
    };
}

// Line 18 of the tax on split income is the net federal tax (Schedule 1 line 417): the greater of
// the tax on split income (line 14) and the regular tax. The form's regular tax is line 406 less
// line 416; Schedule 1's own line 417 is that less the federal logging tax credit as well, so the
// greater of line 14 and Schedule 1's line 417 is the form's line 18 with the logging credit still
// reducing the regular tax (it never reduces the tax on split income).
std::function<void(TaxReturn &)> BindSplitIncomeIntoNetFederalTax(TaxReturn &ret) {
    const auto *t1206 = ret.Get<CTaxData_T1206>("T1206");
    auto *s1 = ret.Get<TaxData_Sch1>("SCH1");
    if (!t1206 || !s1)
        return {};
    return [t1206, s1](TaxReturn &) {
        s1->fld_17.m_dValue = std::max(t1206->fld_tax_afterforeigncredit.m_dValue, s1->fld_17.m_dValue);
    };
}

// Each copy's T2036 part starts from that copy's own federal lines: the tax paid (line 1), the
// federal credit (line 3), the foreign income and the net income.
std::function<void(TaxReturn &)> BindForeignTaxT2036Inputs(TaxReturn &ret) {
    return EachFormOf<TaxData_T2209_2036>(ret, "T2209_2036", [](TaxData_T2209_2036 &t) {
        t.fld_t2036_1.m_dValue = t.fld_1.m_dValue;
        t.fld_t2036_2.m_dValue = t.fld_3.m_dValue;
        t.fld_t2036_4a.m_dValue = t.fld_2a.m_dValue;
        t.fld_t2036_4b.m_dValue = t.fld_2b.m_dValue;
    });
}

// With minimum tax owed, line 107 of T691 is the net federal tax (Schedule 1 line 417).
std::function<void(TaxReturn &)> BindMinimumTaxIntoNetFederalTax(TaxReturn &ret) {
    const auto *t691 = ret.Get<TaxData_T691New>("T691");
    auto *s1 = ret.Get<TaxData_Sch1>("SCH1");
    if (!t691 || !s1)
        return {};
    return [t691, s1](TaxReturn &) {
        if (t691->OwesMinimumTax())
            s1->fld_17.m_dValue = t691->fld_6791.m_dValue;
    };
}

void AddMinimumTaxAndForeignTaxCredit(HostEntries &e) {
    FormDef t691 = MakeForm<TaxData_T691New>(FORMTYPE_T691, false);
    {
        using T = TaxData_T691New;
        t691.members = {
            ProvinceMember(&T::m_nProvince),
            Member("m_adSupport6784", &T::m_adSupport6784),
            Member("m_dNonTaxableCapGains", &T::m_dNonTaxableCapGains),
        };
    }
    e.Form(std::move(t691), FileOrder::Schedules);
    e.Form(MakeForm<CTaxData_T1219>(FORMTYPE_T1219, false), FileOrder::Schedules);
    FormDef t2209 =
        MakeFormDef<TaxData_T2209_2036>(FormTypeName(FORMTYPE_T2209_2036), FormFamily::Form,
                                        FORMTYPE_T2209_2036, false, TaxData_T2209_2036::kMaxCopies);
    t2209.members = {Member("m_dForeignTaxOver15Percent", &TaxData_T2209_2036::m_dForeignTaxOver15Percent)};
    e.Form(std::move(t2209), FileOrder::Schedules);
    e.Form(MakeForm<CTaxData_T2036>(FORMTYPE_T2036, false), FileOrder::Schedules);

    e.Copies({
        // Foreign tax credits: the net income and basic federal tax that divide and carry lines 2 and 5.
        {"foreign-tax-inputs", "T1", "fld_236", "T2209_2036", "fld_2b"},
        {"foreign-tax-inputs", "SCH1", "fld_429", "T2209_2036", "fld_2c"},
        {"foreign-tax-inputs", "SCH1", "fld_429", "T2209_2036", "fld_5c"},
        // All copies together: the federal credit of Schedule 1 line 405 and of T691 line 70.
        {"foreign-tax-credit", "T2209_2036", "fld_ForeignTC", "SCH1", "fld_405"},
        {"foreign-tax-credit", "T2209_2036", "fld_ForeignTC", "T691", "fld_70"},
        // The stand-alone T2036 from the copies' totals.
        {"foreign-tax-credit", "T2209_2036", "fld_1", "T2036", "fld_1"},
        {"foreign-tax-credit", "T2209_2036", "fld_3", "T2036", "fld_2"},
        {"foreign-tax-credit", "T2209_2036", "fld_2a", "T2036", "fld_4a"},
        {"foreign-tax-credit", "T1", "fld_236", "T2036", "fld_4b"},
        // Minimum tax: the return's lines the adjusted taxable income and the federal tax start from.
        {"minimum-tax-inputs", "T1", "fld_260", "T691", "fld_1"},
        {"minimum-tax-inputs", "T1", "fld_127", "T691", "fld_b"},
        {"minimum-tax-inputs", "T1", "fld_248", "T691", "fld_28"},
        {"minimum-tax-inputs", "T1", "fld_249", "T691", "fld_29"},
        {"minimum-tax-inputs", "T1", "fld_120", "T691", "fld_from_F120"},
        {"minimum-tax-inputs", "T1", "fld_180", "T691", "fld_from_F180"},
        {"minimum-tax-inputs", "T1", "fld_217", "T691", "fld_45_a"},
        {"minimum-tax-inputs", "T1", "fld_254", "T691", "fld_131"},
        {"minimum-tax-inputs", "T1", "fld_253", "T691", "fld_155"},
        {"minimum-tax-inputs", "SCH1", "fld_350", "T691", "fld_54"},
        {"minimum-tax-inputs", "SCH1", "fld_314", "T691", "fld_55"},
        {"minimum-tax-inputs", "SCH1", "fld_318", "T691", "fld_55", CopyRow::Add},
        {"minimum-tax-inputs", "SCH1", "fld_324", "T691", "fld_55", CopyRow::Add},
        {"minimum-tax-inputs", "SCH1", "fld_326", "T691", "fld_55", CopyRow::Add},
        {"minimum-tax-inputs", "SCH1", "fld_404", "T691", "fld_60"},
        {"minimum-tax-inputs", "SCH1", "fld_350", "T691", "fld_61"},
        {"minimum-tax-inputs", "SCH1", "fld_423", "T691", "fld_Sch1Line423"},
        {"minimum-tax-inputs", "SCH1", "fld_425", "T691", "fld_62"},
        {"minimum-tax-inputs", "SCH1", "fld_fed_loggingcredit", "T691", "fld_71"},
        {"minimum-tax-inputs", "SCH1", "fld_410", "T691", "fld_74"},
        {"minimum-tax-inputs", "SCH1", "fld_414", "T691", "fld_76"},
        // The tax on split income: line 12 (after the dividend tax credits) comes off basic federal tax
        // and is added back (lines 97 and 101), line 5 comes off the tax for the carryover (110, 120).
        {"minimum-tax-inputs", "T1206", "fld_tax_aftercredit", "T691", "fld_97"},
        {"minimum-tax-inputs", "T1206", "fld_tax_aftercredit", "T691", "fld_101"},
        {"minimum-tax-inputs", "T1206", "fld_taxonsplitincome", "T691", "fld_110"},
        {"minimum-tax-inputs", "T1206", "fld_taxonsplitincome", "T691", "fld_120"},
        // The federal lines of Schedule 1 the tax on split income is compared with: the foreign tax
        // credit, line 406 and line 416.
        {"split-income", "SCH1", "fld_405", "T1206", "fld_7_b"},
        {"split-income", "SCH1", "fld_406", "T1206", "fld_F406_S1"},
        {"split-income", "SCH1", "fld_16", "T1206", "fld_F416_S1"},
        // Line 14 of the tax on split income (after the foreign tax credit) is T691's line 106.
        {"minimum-tax-split-income", "T1206", "fld_tax_afterforeigncredit", "T691", "fld_106"},
        // The carryover claimed reduces basic federal tax (Schedule 1 line 427).
        {"minimum-tax-carryover", "T691", "fld_124", "SCH1", "fld_427"},
        // The provincial minimum tax starts from the federal lines.
        {"provincial-minimum-tax", "T691", "fld_117", "T1219", "fld_nl_1"},
        {"provincial-minimum-tax", "T691", "fld_117", "T1219", "fld_pe_1"},
        {"provincial-minimum-tax", "T691", "fld_117", "T1219", "fld_ns_1"},
        {"provincial-minimum-tax", "T691", "fld_108", "T1219", "fld_nb_1"},
        {"provincial-minimum-tax", "T691", "fld_111", "T1219", "fld_nb_2"},
        {"provincial-minimum-tax", "T691", "fld_95", "T1219", "fld_on_1"},
        {"provincial-minimum-tax", "T691", "fld_108", "T1219", "fld_mb_1"},
        {"provincial-minimum-tax", "T691", "fld_111", "T1219", "fld_mb_2"},
        {"provincial-minimum-tax", "T691", "fld_108", "T1219", "fld_sk_1"},
        {"provincial-minimum-tax", "T691", "fld_111", "T1219", "fld_sk_2"},
        {"provincial-minimum-tax", "T691", "fld_108", "T1219", "fld_ab_1"},
        {"provincial-minimum-tax", "T691", "fld_111", "T1219", "fld_ab_2"},
        {"provincial-minimum-tax", "T691", "fld_108", "T1219", "fld_bc_1"},
        {"provincial-minimum-tax", "T691", "fld_111", "T1219", "fld_bc_2"},
        {"provincial-minimum-tax", "T691", "fld_117", "T1219", "fld_yk_1"},
        {"provincial-minimum-tax", "T691", "fld_117", "T1219", "fld_nt_1"},
        {"provincial-minimum-tax", "T691", "fld_117", "T1219", "fld_nu_1"},
        // Schedule 1's result back into the T1 once minimum tax has had its say.
        {"minimum-tax-federal-tax", "SCH1", "fld_fedtax", "T1", "fld_420"},
    });
    e.Feedback("SCH1", "fld_427", {"T691"});
    e.Feedback("SCH1", "fld_405", {"T2209_2036"});

    using S = TaxData_Sch1;
    using T = TaxData_T691New;
    using F = TaxData_T2209_2036;
    e.Step(Phase::Facts, HostBound("minimum-tax-facts", BindMinimumTaxFacts, {"SCH4.fld_6784"},
                                   {"T691.m_nProvince", "T691.m_adSupport6784"}));
    for (CalcStep &s : std::array{
             // Minimum tax to the carryover applied, against tax before the carryover (lines 404 to 425).
             HostBound("minimum-tax-capital-gains", BindMinimumTaxCapitalGains,
                       {"SCH3.fld_197", "RC310.fld_3"}, {"T691.m_dNonTaxableCapGains"}),
             Copy("minimum-tax-inputs"),
             Call("T691", "CalculateToLine65andMinitaxCarryOverAndLine102",
                  &T::CalculateToLine65andMinitaxCarryOverAndLine102),
             Copy("minimum-tax-carryover"),
             Call("SCH1", "CalculateField429", &S::CalculateField429),
             // Foreign tax credits on basic federal tax.
             Copy("foreign-tax-inputs"),
             Call("T2209_2036", "Adjust15Percent", &F::Adjust15Percent),
             Call("T2209_2036", "Calculate01", &F::Calculate01),
             HostBound("foreign-tax-t2036-inputs", BindForeignTaxT2036Inputs, {},
                       {"T2209_2036.fld_t2036_1", "T2209_2036.fld_t2036_2", "T2209_2036.fld_t2036_4a",
                        "T2209_2036.fld_t2036_4b"}),
             Call("T2209_2036", "CalculateT2036Part", &F::CalculateT2036Part),
             Copy("foreign-tax-credit"),
             Call("T2036", "Calculate01", &CTaxData_T2036::Calculate01),
             // Net federal tax with the credit, then the rest of minimum tax.
             Call("SCH1", "CalculateField406", &S::CalculateField406),
             Call("SCH1", "CalculateField417", &S::CalculateField417, false),
             // The tax on split income against the regular tax: line 417 when it is greater.
             Copy("split-income"),
             Call("T1206", "CalculateFederal", &CTaxData_T1206::CalculateFederal),
             HostBound("split-income-net-federal-tax", BindSplitIncomeIntoNetFederalTax, {}, {"SCH1.fld_17"}),
             Copy("minimum-tax-split-income"),
             Call("T691", "CalculateToLine95", &T::CalculateToLine95),
             Call("T691", "CalculateToEnd", &T::CalculateToEnd),
             HostBound("minimum-tax-net-federal-tax", BindMinimumTaxIntoNetFederalTax, {}, {"SCH1.fld_17"}),
             Call("SCH1", "CalculateFedTax", &S::CalculateFedTax),
             Copy("minimum-tax-federal-tax"),
             Copy("provincial-minimum-tax"),
             Call("T1219", "Calculate01", &CTaxData_T1219::Calculate01),
         })
        e.Step(Phase::FederalTax, std::move(s));
}

constexpr int kPensioner = 0;
constexpr int kTransferee = 1;

// The tax deducted on the slips that pay pension income: a slip with an amount in a box that goes to
// line 115 gives the tax deducted on it (its boxes that go to line 437). A slip's tax box covers the
// whole slip, so a slip paying pension income gives all of its tax deducted.
class PensionSlipsTax {
public:
    explicit PensionSlipsTax(TaxReturn &ret) {
        for (const SlipLineRow &row : SlipLineRows()) {
            const bool pension = IsLineOf(row, kPensionLines), tax = IsLineOf(row, kTaxLines);
            if (!pension && !tax)
                continue;
            for (FormInstance *fi : ret.FindAll(row.slip, FormFamily::Slip)) {
                const auto *box = dynamic_cast<const CFloatField *>(fi->Field(row.box));
                if (!box)
                    continue;
                Slip &slip = SlipOf(*fi);
                if (pension)
                    slip.pension.push_back({&row, box});
                else
                    slip.tax.push_back(box);
            }
        }
        std::erase_if(m_slips, [](const Slip &s) { return s.pension.empty() || s.tax.empty(); });
    }

    double Total(const TaxReturn &ret) const {
        double total = 0.0;
        for (const Slip &s : m_slips) {
            bool paysPension = false;
            for (const auto &[row, box] : s.pension)
                paysPension =
                    paysPension || ((!row->when || row->when(ret, *s.fi)) && !IsZeroAmount(box->m_dValue));
            if (paysPension)
                for (const CFloatField *box : s.tax)
                    total += box->m_dValue;
        }
        return total;
    }

private:
    // Line 115 and the parts of its worksheet that slips fill; the tax deducted of line 437.
    static constexpr const char *kPensionLines[] = {"fld_115", "fld_115_box16_t4a", "fld_ws_9907",
                                                    "fld_ws_115_fromOtherSlip"};
    static constexpr const char *kTaxLines[] = {"fld_ws_437_otherthan_quebec"};

    struct Slip {
        FormInstance *fi;
        std::vector<std::pair<const SlipLineRow *, const CFloatField *>> pension;
        std::vector<const CFloatField *> tax;
    };

    template <std::size_t N> static bool IsLineOf(const SlipLineRow &row, const char *const (&lines)[N]) {
        if (std::string_view(row.toForm) != "T1")
            return false;
        for (const char *line : lines)
            if (std::string_view(row.toField) == line)
                return true;
        return false;
    }

    Slip &SlipOf(FormInstance &fi) {
        for (Slip &s : m_slips)
            if (s.fi == &fi)
                return s;
        return m_slips.emplace_back(Slip{&fi, {}, {}});
    }

    std::vector<Slip> m_slips;
};

// Line A of the pensioner's election: the pension income eligible for the pension amount, line A of
// the chart for line 314 (line 115 less the amounts the chart excludes, plus the annuity payments it
// adds), as Schedule 1's own line-314 worksheet works it out from line 115.
double EligiblePensionIncome(const CTaxData_T1 &t1, TaxData_Sch1 &s1) {
    s1.m_ws314Line1.m_dValue = t1.fld_115.m_dValue;
    s1.CalculateLine314ByWorkSheet();
    return s1.fld_ws314_8.m_dValue;
}

// The T1032 of this return, worked out in its four steps; its line G and line P go to this
// return's own lines, and its page-2 amounts adjust this return's pension amount (Schedule 1 line
// 314): the pensioner keeps the pension income of line K (line A less the part of line G that comes
// from it), the transferee adds line M to his or her own.
//
// On the pensioner's side the host fills line A from the return and line O's tax deducted from the
// pension slips; the transferee's form holds the pensioner's figures as typed.
std::function<void(TaxReturn &)> BindPensionSplit(TaxReturn &ret) {
    const std::vector<FormInstance *> forms = ret.FindAll("T1032");
    if (forms.empty())
        return {};
    struct Split {
        TaxData_T1032_New *form;
        MemberSlot taxpayerAge, spouseAge, pensionTax;
    };
    std::vector<Split> splits;
    for (FormInstance *fi : forms)
        if (auto *f = detail::FormAs<TaxData_T1032_New>(fi->form.get()))
            splits.push_back({f, BindMember(*fi, "m_nTaxpayerAge"), BindMember(*fi, "m_nSpouseAge"),
                              BindMember(*fi, "m_dPensionTaxDeducted")});
    return [t1 = BoundT1(ret), s1 = ret.Get<TaxData_Sch1>("SCH1"), slipsTax = PensionSlipsTax(ret),
            splits = std::move(splits)](TaxReturn &r) {
        double split116 = 0.0, split210 = 0.0, tax437 = 0.0, pensionAmount = 0.0;
        for (const Split &s : splits) {
            TaxData_T1032_New *f = s.form;
            if (t1) {
                s.taxpayerAge.Set(t1->GetAge());
                s.spouseAge.Set(t1->GetSpouseAge());
            }
            // The tax deducted from all slips, as the T1 holds it.
            const double slipTax = t1 ? t1->fld_ws_437_otherthan_quebec.m_dValue : 0.0;
            if (f->fld_IsPensioner.m_nValue == kPensioner) {
                f->fld_TaxPensioner = slipTax;
                s.pensionTax.Set(slipsTax.Total(r));
                if (t1 && s1)
                    f->fld_6802 = EligiblePensionIncome(*t1, *s1);
            } else if (f->fld_IsPensioner.m_nValue == kTransferee) {
                f->fld_TaxPensionee = slipTax;
            }
            f->CalculateMaxSplitInc();
            f->CalculatePensionInc();
            f->CalculateIncomeTax();
            f->CalculateIncomeTaxAfterAdjustment();
            if (f->fld_IsPensioner.m_nValue == kPensioner) {
                split210 += f->fld_ElectedSplitAmt.m_dValue;
                tax437 -= f->fld_6805.m_dValue;
                pensionAmount -= f->fld_G.m_dValue;
            } else if (f->fld_IsPensioner.m_nValue == kTransferee) {
                split116 += f->fld_ElectedSplitAmt.m_dValue;
                tax437 += f->fld_6805.m_dValue;
                pensionAmount += f->fld_K.m_dValue;
            }
        }
        if (s1)
            s1->fld_ws314_T1032.m_dValue = pensionAmount;
        if (!t1)
            return;
        t1->fld_PensionSplitInc.m_dValue = split116;
        t1->fld_PensionSplitDeduction.m_dValue = split210;
        t1->fld_ws437_T1032.m_dValue = tax437;
    };
}

// The T2204 the host works out: each copy the return holds, or, for a return with T4 slips and no
// T2204, a form of the host's own outside the return, so that the credits and the overpayments of
// an employee of two employers follow the form's rules whether or not the filer added the form.
struct OverpaymentForm {
    TaxData_T2204_New *form;
    const FormInstance *fi;                 // nullptr for the host's own form
    std::shared_ptr<TaxData_T2204_New> own; // the host's own form, or nullptr
    const CFloatField *sch13Premiums;       // the host's own form: Schedule 13's premiums, or nullptr
};

// Where the overpayment steps find what they take, by positions in the return's forms, worked out once
// for every return of the same forms (OfReturnForms): the T2204 copies and the T4 slips of their
// classes, the first copies of the T1, Schedule 1 and Schedule 13 (-1: none), and whether Schedule 8
// or RC381 decides the CPP lines.
struct OverpaymentFormsAt {
    std::vector<uint32_t> t2204, t4;
    int t1 = -1, sch1 = -1, sch13 = -1;
    bool cppFormDecides = false;
};

constexpr FormKey kOverpaymentForms[] = {{"T2204"}, {"T1"}, {"SCH1"}, {"SCH13"}, {"SCH8_14"}, {"RC381"}};

std::shared_ptr<const OverpaymentFormsAt> OverpaymentFormsOf(TaxReturn &ret) {
    const std::shared_ptr<const FormPositions<std::size(kOverpaymentForms)>> forms =
        FormPositionsOf<kOverpaymentForms>(ret);
    auto at = std::make_shared<OverpaymentFormsAt>();
    at->t4 = T4Slips::Positions(ret);
    for (uint32_t i : forms->copies[0])
        if (ret.Forms()[i]->As<TaxData_T2204_New>())
            at->t2204.push_back(i);
    at->t1 = forms->first[1];
    at->sch1 = forms->first[2];
    at->sch13 = forms->first[3];
    at->cppFormDecides = forms->first[4] >= 0 || forms->first[5] >= 0;
    return at;
}

// The form of class F at `position` in the return's forms (-1: none), or nullptr.
template <class F> F *FormAt(TaxReturn &ret, int position) {
    return position >= 0 ? ret.Forms()[static_cast<size_t>(position)]->As<F>() : nullptr;
}

// `withSch13`: the host's own form takes Schedule 13's premiums (once Schedule 13 is worked out).
std::vector<OverpaymentForm> OverpaymentForms(TaxReturn &ret, const OverpaymentFormsAt &at, bool withSch13) {
    std::vector<OverpaymentForm> forms;
    const auto &all = ret.Forms();
    if (!at.t2204.empty()) {
        forms.reserve(at.t2204.size());
        for (uint32_t i : at.t2204) {
            FormInstance *fi = all[i].get();
            forms.push_back({fi->As<TaxData_T2204_New>(), fi, nullptr, nullptr});
        }
    } else if (!at.t4.empty()) {
        auto own = std::make_shared<TaxData_T2204_New>();
        const auto *sch13 = withSch13 ? FormAt<TaxData_Sch13>(ret, at.sch13) : nullptr;
        forms.push_back({own.get(), nullptr, std::move(own), sch13 ? &sch13->fld_10 : nullptr});
    }
    return forms;
}

// A plain member the host gives the form: on a form of the return, unless the description set it.
template <class T>
void SetOverpaymentMember(const OverpaymentForm &o, std::string_view name, T &member, double value) {
    if (o.fi)
        SetHostMember(*o.fi, name, member, value);
    else
        detail::Write<T>(member, value);
}

// The form's inputs from the return's facts and the T4 slips (a return without T4 slips keeps the
// amounts its description gives the form), then both parts.
// The typed parts of Schedule 1's lines 308 and 312, the parts the filer typed beside the slips, found
// once when the step is bound (the parts of a bound return's fed lines stay where they are).
struct TypedCreditParts {
    const TypedLine *cpp = nullptr, *ei = nullptr;
    explicit TypedCreditParts(const FormInstance *sch1) {
        if (!sch1)
            return;
        const auto find = [&](const char *key) {
            const auto it = sch1->typedLines.find(key);
            return it == sch1->typedLines.end() ? nullptr : &it->second;
        };
        cpp = find("fld_308");
        ei = find("fld_312");
    }
    // The part (0 for a line with none).
    static double Of(const TypedLine *part) { return part ? part->typed : 0.0; }
};

// The CPP contributions and EI premiums typed on lines 308 and 312 beside the slips (a slip the filer
// did not enter) are deducted as the slips' are: the form works out what the year requires of them all.
void CalculateOverpaymentForm(const OverpaymentForm &o, const TaxReturn &r, const CTaxData_T1 *t1,
                              const T4Slips &slips, const TypedCreditParts &typed) {
    TaxData_T2204_New &f = *o.form;
    // The copy rows fill a form of the return with Schedule 13's premiums (line 5); the host's own
    // form takes them here.
    if (o.sch13Premiums)
        f.fld_part2_Line10Sch13 = o.sch13Premiums->m_dValue;
    SetOverpaymentMember(o, "m_nProvince", f.m_nProvince, ReturnProvince(r));
    SetOverpaymentMember(o, "m_nCPPMonths", f.m_nCPPMonths, CppMonths(t1));
    SetOverpaymentMember(o, "m_bCPT30Applies", f.m_bCPT30Applies,
                         t1 && t1->isCPT30AnswerNeeded() ? 1.0 : 0.0);
    SetOverpaymentMember(o, "m_bPPIPExpected", f.m_bPPIPExpected, r.province == PROV_QC ? 1.0 : 0.0);
    if (slips.Any()) {
        const T4Totals t = slips.Totals();
        f.fld_ws_5554 = t.pensionable;
        f.fld_ws_5034 = t.cppDeducted + TypedCreditParts::Of(typed.cpp);
        f.fld_ws_5033 = t.qppDeducted;
        f.fld_part2_1 = t.insurable;
        f.fld_part2_PremiumDeducted1 = t.eiDeducted + t.ppipDeducted + TypedCreditParts::Of(typed.ei);
        SetOverpaymentMember(o, "m_dPPIPPremiums", f.m_dPPIPPremiums, t.ppipDeducted);
    }
    SetOverpaymentMember(o, "m_dEIInsurableEarnings", f.m_dEIInsurableEarnings, f.fld_part2_1.m_dValue);
    f.mockCPPMonthIfNeeded();
    f.Calculate01();
}

// The lines of the return the overpayment form decides: Schedule 1 lines 308 and 312 and lines 448
// and 450 (nullptr for a line of a form the return lacks). The CPP lines are Schedule 8's or RC381's
// when the return holds one of them; their overpayment gives way to the form's own.
struct OverpaymentLines {
    CFloatField *cppCredit = nullptr, *eiCredit = nullptr, *cppOverpayment = nullptr,
                *eiOverpayment = nullptr;
    bool cppFormDecides = false; // Schedule 8 or RC381 works out line 308
};

OverpaymentLines BindOverpaymentLines(TaxReturn &ret, const OverpaymentFormsAt &at) {
    OverpaymentLines lines;
    if (auto *s1 = FormAt<TaxData_Sch1>(ret, at.sch1)) {
        lines.cppCredit = &s1->fld_308;
        lines.eiCredit = &s1->fld_312;
    }
    if (CTaxData_T1 *t1 = FormAt<CTaxData_T1>(ret, at.t1)) {
        lines.cppOverpayment = &t1->fld_448;
        lines.eiOverpayment = &t1->fld_450;
    }
    lines.cppFormDecides = at.cppFormDecides;
    return lines;
}

// A step that works out each overpayment form of the return (with Schedule 13's premiums or without)
// and hands it, with the lines the step fills, to `fill`; no step when the return has none.
template <class Fill>
std::function<void(TaxReturn &)> BindOverpaymentStep(TaxReturn &ret, bool withSch13, Fill fill) {
    const std::shared_ptr<const OverpaymentFormsAt> at = OfReturnForms(ret, &OverpaymentFormsOf);
    std::vector<OverpaymentForm> forms = OverpaymentForms(ret, *at, withSch13);
    if (forms.empty())
        return {};
    FormInstance *sch1 = at->sch1 >= 0 ? ret.Forms()[static_cast<size_t>(at->sch1)].get() : nullptr;
    return [t1 = static_cast<const CTaxData_T1 *>(FormAt<CTaxData_T1>(ret, at->t1)), forms = std::move(forms),
            slips = T4Slips(ret, at->t4), lines = BindOverpaymentLines(ret, *at),
            typed = TypedCreditParts(sch1), fill](TaxReturn &r) {
        for (const OverpaymentForm &o : forms) {
            CalculateOverpaymentForm(o, r, t1, slips, typed);
            fill(o, lines);
        }
    };
}

// The premiums deducted that line 312 credits: outside Quebec the EI premiums with the parental
// insurance premiums of employment in Quebec (the form's line 4), which the form's required premium
// covers; for a resident of Quebec the EI premiums alone (the parental insurance premiums are
// claimed on lines of their own).
double EIDeducted(const TaxData_T2204_New &f) {
    if (f.m_nProvince != PROV_QC)
        return f.fld_part2_PremiumDeducted1.m_dValue;
    return f.fld_part2_PremiumDeducted1.m_dValue - f.m_dPPIPPremiums;
}

// The EI overpayment of line 450: the form's line 12; for a resident of Quebec no more than the EI
// premiums deducted beyond the premium the year requires at Quebec's rate, as the parental insurance
// premiums (in the form's line 4) are refunded on the Quebec return, not on line 450.
double EIOverpayment(const TaxData_T2204_New &f) {
    if (f.m_nProvince != PROV_QC)
        return f.fld_part2_12.m_dValue;
    return std::min(f.fld_part2_12.m_dValue,
                    amounts::ClampAtZero(EIDeducted(f) - f.fld_part2_RequiredPremium.m_dValue));
}

// Schedule 1 credits only what was required of the employee: the CPP contributions deducted, or the
// contribution required when more was deducted; the EI premiums deducted, or the premium required
// when more was deducted (outside Quebec, where the form works out the required premium). A form that
// holds no contributions or premiums leaves the line as it is. Worked out with the deductions, before
// anything reads the credits.
std::function<void(TaxReturn &)> BindCppEiCredits(TaxReturn &ret) {
    return BindOverpaymentStep(ret, false, [](const OverpaymentForm &o, const OverpaymentLines &lines) {
        const TaxData_T2204_New &f = *o.form;
        if (lines.cppCredit && !lines.cppFormDecides && !IsZeroAmount(f.fld_part1_4.m_dValue))
            lines.cppCredit->m_dValue = f.GetCPPContribution();
        const double ei = EIDeducted(f);
        if (lines.eiCredit && !IsZeroAmount(ei))
            lines.eiCredit->m_dValue =
                f.m_nProvince == PROV_QC ? ei : std::min(ei, f.fld_part2_RequiredPremium.m_dValue);
    });
}

// The overpayments onto lines 448 and 450 once Schedule 13's premiums are in the form's part 2 (the
// form's CPP overpayment takes the place of the one Schedule 8 works out).
std::function<void(TaxReturn &)> BindOverpayments(TaxReturn &ret) {
    return BindOverpaymentStep(ret, true, [](const OverpaymentForm &o, const OverpaymentLines &lines) {
        const TaxData_T2204_New &f = *o.form;
        // The host's own form stands in for the filer's only where no CPP form decides line 448.
        if (lines.cppOverpayment && !IsZeroAmount(f.fld_part1_4.m_dValue) && (o.fi || !lines.cppFormDecides))
            lines.cppOverpayment->m_dValue = f.GetCPPOverpayment();
        if (lines.eiOverpayment && !IsZeroAmount(f.fld_part2_PremiumDeducted1.m_dValue))
            lines.eiOverpayment->m_dValue = EIOverpayment(f);
    });
}

// What both steps of the overpayment form read and fill.
// Room is kept for `more` names after them.
std::vector<std::string> OverpaymentReads(size_t more) {
    std::vector<std::string> reads = T4TotalsReads();
    std::vector<std::string> months = CppMonthsReads();
    reads.reserve(reads.size() + months.size() + 2 + more);
    std::move(months.begin(), months.end(), std::back_inserter(reads));
    reads.emplace_back("T1.fld_ws_5540");
    reads.emplace_back("T1.fld_ws_5566");
    return reads;
}
// The form's lines and members, with room for the two lines of the step after them.
std::vector<std::string> OverpaymentWrites() {
    std::vector<std::string> writes;
    writes.reserve(11 + 27 + 2);
    AppendFieldNames(writes, "T2204",
                     {"m_nProvince", "m_nCPPMonths", "m_bCPT30Applies", "m_bPPIPExpected", "fld_ws_5554",
                      "fld_ws_5034", "fld_ws_5033", "fld_part2_1", "m_dPPIPPremiums",
                      "fld_part2_PremiumDeducted1", "m_dEIInsurableEarnings"});
    // The form's own calculation (mockCPPMonthIfNeeded, Calculate01).
    AppendFieldNames(writes, "T2204",
                     {"fld_CPT30_Month",
                      "fld_CPT30_Month2",
                      "fld_SectionB_BasicExempt",
                      "fld_SectionB_CPPEarning",
                      "fld_SectionB_Contribution",
                      "fld_SectionB_EarningSubject",
                      "fld_SectionB_Overpayment",
                      "fld_SectionB_QPPEarning",
                      "fld_SectionB_RequiredContribution",
                      "fld_SectionB_TotalEarning",
                      "fld_iCPT30Filed",
                      "fld_months",
                      "fld_part1_1",
                      "fld_part1_2",
                      "fld_part1_3",
                      "fld_part1_4",
                      "fld_part1_5",
                      "fld_part1_6",
                      "fld_part2_11",
                      "fld_part2_12",
                      "fld_part2_7",
                      "fld_part2_8",
                      "fld_part2_PremiumDeducted",
                      "fld_part2_RequiredPremium",
                      "fld_part2_TotalEarning",
                      "fld_part2_TotalPremium",
                      "fld_special"});
    return writes;
}

// Line 4 of every deferred option benefits form of the return: what can no longer be deferred, in
// employment income.
std::vector<const CFloatField *> NoLongerDeferredLines(TaxReturn &ret) {
    return LinesOf(ret, "T1212", &CTaxData_T1212::fld_4);
}

// Line 101 is the T1's worksheet entry (its typed amount or the T4 slips), and the host adds the
// benefits that can no longer be deferred after it. A line 101 that holds exactly the benefits of the
// last run while the worksheet entry is empty is that addition (the return held nothing else), not a
// typed amount: it is cleared before the T1's line-101 step, or the step would take it for one and
// count it twice.
std::function<void(TaxReturn &)> BindClearAddedEmploymentIncome(TaxReturn &ret) {
    CTaxData_T1 *t1 = BoundT1(ret);
    std::vector<const CFloatField *> lines = NoLongerDeferredLines(ret);
    // Without the form nothing is added, so nothing is cleared.
    if (!t1 || lines.empty())
        return {};
    return [t1, lines = std::move(lines)](TaxReturn &) {
        const double added = Sum(lines);
        if (IsZeroAmount(added) || !IsZeroAmount(t1->fld_ws_101.m_dValue))
            return;
        if (IsZeroAmount(t1->fld_101.m_dValue - added))
            t1->fld_101.m_dValue = 0.0;
    };
}

// The benefits that can no longer be deferred join line 101, and total income is worked out again;
// half of them is the security options deduction of line 249.
std::function<void(TaxReturn &)> BindDeferredBenefitsIntoIncome(TaxReturn &ret) {
    CTaxData_T1 *t1 = BoundT1(ret);
    if (!t1 || ret.FindAll("T1212").empty())
        return {};
    return [t1, lines = NoLongerDeferredLines(ret)](TaxReturn &) {
        const double added = Sum(lines);
        t1->fld_ws_249_from_T1212.m_dValue = added * year2014::SECURITY_OPTION_DEDUCTION_SHARE;
        if (IsZeroAmount(added))
            return;
        t1->fld_101.m_dValue += added;
        t1->CalculateTotalIncome(false);
    };
}

// What the pension split fills: the pensioner's line A and each side's tax deducted, the form's four
// steps, Schedule 1's line-314 worksheet (worked out for line A) and this return's lines.
std::vector<std::string> PensionSplitWrites() {
    std::vector<std::string> writes;
    writes.reserve(7 + 24 + 6);
    AppendFieldNames(writes, "T1032",
                     {"m_nTaxpayerAge", "m_nSpouseAge", "m_dPensionTaxDeducted", "fld_6802"});
    AppendFieldNames(writes, "T1", {"fld_PensionSplitInc", "fld_PensionSplitDeduction", "fld_ws437_T1032"});
    // CalculateMaxSplitInc, CalculatePensionInc, CalculateIncomeTax, CalculateIncomeTaxAfterAdjustment.
    AppendFieldNames(writes, "T1032",
                     {"fld_6803",
                      "fld_6804",
                      "fld_6805",
                      "fld_ElectedSplitAmt",
                      "fld_ElectedSplitAmt_1",
                      "fld_F",
                      "fld_FullSplitPension",
                      "fld_G",
                      "fld_H",
                      "fld_IneligiblePensionIncome",
                      "fld_J",
                      "fld_K",
                      "fld_L",
                      "fld_Line437Pensionee",
                      "fld_Line437Pensioner",
                      "fld_LineB",
                      "fld_LineC",
                      "fld_LineC_2",
                      "fld_LineD",
                      "fld_MaxK",
                      "fld_MaxSplitPension",
                      "fld_TaxPensionee",
                      "fld_TaxPensioner",
                      "fld_after_6806"});
    // CalculateLine314ByWorkSheet, from line 115 as its line 1; then the split's part of the pension amount.
    AppendFieldNames(
        writes, "SCH1",
        {"m_ws314Line1", "fld_ws314_2", "fld_ws314_5", "fld_ws314_8", "fld_314", "fld_ws314_T1032"});
    return writes;
}

void AddPensionSplitCppEiAndOptions(HostEntries &e) {

    FormDef t1032 = MakeForm<TaxData_T1032_New>(FORMTYPE_T1032, false);
    {
        using F = TaxData_T1032_New;
        t1032.members = {
            Member("m_dPensionTaxDeducted", &F::m_dPensionTaxDeducted),
            Range(Member("m_nTaxpayerAge", &F::m_nTaxpayerAge), 0, 200),
            Range(Member("m_nSpouseAge", &F::m_nSpouseAge), 0, 200),
        };
    }
    e.Form(std::move(t1032), FileOrder::Schedules);

    FormDef t1206 = MakeForm<CTaxData_T1206>(FORMTYPE_T1206, false);
    t1206.members = {
        ProvinceMember(&CTaxData_T1206::m_nProvince),
        Member("m_dNLField6173", &CTaxData_T1206::m_dNLField6173),
        Member("m_dNLField6168", &CTaxData_T1206::m_dNLField6168),
    };
    e.Form(std::move(t1206), FileOrder::Schedules);

    FormDef t2204 = MakeForm<TaxData_T2204_New>(FORMTYPE_T2204, false);
    {
        using F = TaxData_T2204_New;
        t2204.members = {
            Member("m_bCPPCase01", &F::m_bCPPCase01),
            Member("m_bAllowMonthOverwrite", &F::m_bAllowMonthOverwrite),
            Member("m_dEIInsurableEarnings", &F::m_dEIInsurableEarnings),
            Member("m_dPPIPPremiums", &F::m_dPPIPPremiums),
            Member("m_bPPIPExpected", &F::m_bPPIPExpected),
            Member("m_bFileInsurableEarnings", &F::m_bFileInsurableEarnings),
            Member("m_dQPPEarnings", &F::m_dQPPEarnings),
            Member("m_dCPPEarnings", &F::m_dCPPEarnings),
            Range(Member("m_nCPPMonths", &F::m_nCPPMonths), 0, 12),
            ProvinceMember(&F::m_nProvince),
            Member("m_bCPT30Applies", &F::m_bCPT30Applies),
        };
    }
    e.Form(std::move(t2204), FileOrder::Schedules);

    FormDef t936 = MakeForm<CTaxData_T936>(FORMTYPE_T936, false);
    t936.members = {Member("m_dLine253Claimed", &CTaxData_T936::m_dLine253Claimed)};
    e.Form(std::move(t936), FileOrder::Schedules);

    FormDef t1212 = MakeForm<CTaxData_T1212>(FORMTYPE_T1212, false);
    t1212.carriesForward = CarriesForwardWhenImported;
    e.Form(std::move(t1212), FileOrder::Schedules);

    e.Copies({
        // Schedule 13's premiums enter the EI part of the overpayment form.
        {"overpayment", "SCH13", "fld_10", "T2204", "fld_part2_Line10Sch13"},
        // Line 4 of the form, the total split income, is deducted on line 232 (its worksheet's 6836).
        {"split-income-deduction", "T1206", "fld_6836", "T1", "fld_ws_232_6836"},
        // Line 5 of the form is Schedule 1's line 424.
        {"split-income-back", "T1206", "fld_taxonsplitincome", "SCH1", "fld_424"},
        // The carrying charges of line 221 and the amount claimed on line 253 for the investment loss.
        {"investment-loss", "T1", "fld_221", "T936", "fld_1"},
        {"investment-loss", "T1", "fld_253", "T936", "m_dLine253Claimed"},
    });

    e.Step(Phase::Facts, ProvinceOfReturn("split-income-facts", {"T1206"}));
    // The deferred option benefits reach line 101 after the T1's own line-101 step, so its total
    // income is worked out again with them.
    e.Step(Phase::Income,
           HostBound("deferred-benefits-cleared", BindClearAddedEmploymentIncome, {}, {"T1.fld_101"}));
    e.Step(Phase::Income, Call("T1212", "Calculate01", &CTaxData_T1212::Calculate01));
    std::vector<std::string> totalIncome = T1TotalIncomeWrites();
    std::vector<std::string> deferredWrites;
    deferredWrites.reserve(2 + totalIncome.size());
    deferredWrites.emplace_back("T1.fld_ws_249_from_T1212");
    deferredWrites.emplace_back("T1.fld_101");
    std::move(totalIncome.begin(), totalIncome.end(), std::back_inserter(deferredWrites));
    e.Step(Phase::TotalIncome, HostBound("deferred-benefits-income", BindDeferredBenefitsIntoIncome,
                                         {"T1212.fld_4"}, std::move(deferredWrites)));
    // Line 4 of the split-income form (the total split income) is deducted on line 232; the form's
    // first part reads only its own lines, so it runs before the T1's net income.
    e.Step(Phase::Deductions,
           Call("T1206", "CalculateFederalLine06", &CTaxData_T1206::CalculateFederalLine06));
    e.Step(Phase::Deductions, Copy("split-income-deduction"));
    e.Step(Phase::Income, HostBound("pension-split", BindPensionSplit,
                                    {"T1.fld_ws_437_otherthan_quebec", "T1.fld_DOB", "T1.fld_DOBSpouse",
                                     "T1.fld_115", "SCH1.fld_ws314_2", "SCH1.fld_ws314_4",
                                     "SCH1.fld_ws314_2_Other", "SCH1.fld_ws314_2_FromBox16T4RSP"},
                                    PensionSplitWrites()));
    // Line A reads the chart's line 2 (the foreign pension income deducted on line 256), which the
    // credits' copy rows fill later in the run: the plan repeats until it settles.
    e.Feedback("SCH1", "fld_ws314_2", {"T1032"});
    // Schedule 1's CPP and EI credits after Schedule 8 and RC381 have worked out theirs, before the
    // deductions that read line 308; the overpayments once Schedule 13's premiums are in.
    // Both steps read and fill the form's lines (made once): the first its Schedule 1 credits, the
    // second the overpayments and Schedule 13's premiums.
    std::vector<std::string> overpaymentReads = OverpaymentReads(1), overpaymentWrites = OverpaymentWrites();
    std::vector<std::string> creditsWrites = overpaymentWrites;
    AppendFieldNames(creditsWrites, "SCH1", {"fld_308", "fld_312"});
    e.Step(Phase::Deductions,
           HostBound("cpp-ei-credits", BindCppEiCredits, overpaymentReads, std::move(creditsWrites)));
    e.Step(Phase::Credits, Copy("overpayment"));
    overpaymentReads.emplace_back("SCH13.fld_10");
    AppendFieldNames(overpaymentWrites, "T1", {"fld_448", "fld_450"});
    e.Step(Phase::Credits, HostBound("cpp-ei-overpayment", BindOverpayments, std::move(overpaymentReads),
                                     std::move(overpaymentWrites)));
    e.Step(Phase::Credits, Copy("investment-loss"));
    e.Step(Phase::Credits, Call("T936", "Calculate01", &CTaxData_T936::Calculate01));
    // Line 5 of the split-income form reaches Schedule 1's line 424 before Schedule 1's tax. The
    // form's federal part (its comparison with the regular tax, which gives line 417) runs among the
    // federal-tax steps of minimum tax (above), which read its results; the provincial part
    // follows them.
    e.Step(Phase::Credits, Copy("split-income-back"));
    for (CalcStep &s : std::array{
             Call("T1206", "CalculateProvincialLine15", &CTaxData_T1206::CalculateProvincialLine15),
             Call("T1206", "CalculateProvincial", &CTaxData_T1206::CalculateProvincial),
         })
        e.Step(Phase::FederalTax, std::move(s));
}

// Parts A to C (run with the credits: they read only the form's own lines).
std::function<void(TaxReturn &)> BindInvestmentTaxCreditParts(TaxReturn &ret) {
    return EachFormOf<TaxData_T2038New>(ret, "T2038", [](TaxData_T2038New &t) { t.CalculateToLineC(); });
}

// The recapture joins federal tax, the claim is made against it, and Schedule 1's net federal tax
// follows the claim.
std::function<void(TaxReturn &)> BindInvestmentTaxCreditClaim(TaxReturn &ret) {
    auto *t = ret.Get<TaxData_T2038New>("T2038");
    auto *s1 = ret.Get<TaxData_Sch1>("SCH1");
    if (!t || !s1)
        return {};
    return [t, s1, t691 = static_cast<const TaxData_T691New *>(ret.Get<TaxData_T691New>("T691")),
            t1 = ret.Get<CTaxData_T1>("T1")](TaxReturn &) {
        const bool minimumTax = t691 && t691->OwesMinimumTax();

        // Amount 8 of Part C adds to line 406 as the federal tax lines left it in this run.
        s1->fld_406.m_dValue += t->fld_406.m_dValue;
        t->fld_d1.m_dValue = s1->fld_406.m_dValue;
        t->fld_d2.m_dValue = s1->fld_410.m_dValue;
        t->fld_d4.m_dValue = s1->fld_414.m_dValue;
        t->fld_Line59FromT691.m_dValue = t691 ? t691->fld_59.m_dValue : 0.0;
        t->CalculateToLineD();
        t->CalculateToEnd(minimumTax);
        s1->fld_412.m_dValue = t->fld_ITC_claim.m_dValue + t->fld_ITC_claim_AMT.m_dValue;

        // Line 410 was already held within line 406 by the federal tax lines.
        s1->CalculateField417(true);
        if (minimumTax)
            s1->fld_17.m_dValue = t691->fld_6791.m_dValue;
        s1->CalculateFedTax();
        if (t1)
            t1->fld_420.m_dValue = s1->fld_fedtax.m_dValue;
    };
}

void AddOverseasClergyAndInvestmentCredits(HostEntries &e) {

    FormDef t626 = MakeForm<TaxData_T626_New>(FORMTYPE_T626, false);
    t626.members = {
        Member("m_dT1Line101", &TaxData_T626_New::m_dT1Line101),
        Member("m_dT1Line104", &TaxData_T626_New::m_dT1Line104),
    };
    e.Form(std::move(t626), FileOrder::Schedules);

    FormDef t1223 = MakeForm<CTaxData_T1223>(FORMTYPE_T1223, false);
    t1223.members = {
        Member("m_dT4Box30Amount", &CTaxData_T1223::m_dT4Box30Amount),
        Member("m_dLine231Amount", &CTaxData_T1223::m_dLine231Amount),
    };
    e.Form(std::move(t1223), FileOrder::Schedules);

    e.Form(MakeForm<TaxData_T2038New>(FORMTYPE_T2038, false), FileOrder::Schedules);

    e.Copies({
        // Option (A) of the clergy residence deduction: the housing benefit of the T4 slips.
        {"clergy-residence", "T4", "box_30", "T1223", "m_dT4Box30Amount"},
        // The deduction is line 231.
        {"clergy-residence-deduction", "T1223", "m_dLine231Amount", "T1", "fld_231"},
        // The lines of the return that Part 2 of the overseas employment credit quotes.
        {"overseas-employment-inputs", "T1", "fld_101", "T626", "m_dT1Line101"},
        {"overseas-employment-inputs", "T1", "fld_104", "T626", "m_dT1Line104"},
        {"overseas-employment-inputs", "T1", "fld_236", "T626", "fld_8"},
        {"overseas-employment-inputs", "T1", "fld_248", "T626", "fld_9"},
        {"overseas-employment-inputs", "T1", "fld_249", "T626", "fld_10"},
        {"overseas-employment-inputs", "T1", "fld_253", "T626", "fld_11"},
        {"overseas-employment-inputs", "T1", "fld_254", "T626", "fld_12"},
        {"overseas-employment-inputs", "SCH1", "fld_9", "T626", "fld_15"},
        {"overseas-employment-inputs", "SCH1", "fld_350", "T626", "fld_16"},
        // The credit reduces basic federal tax, and minimum tax's basic federal tax.
        {"overseas-employment-credit", "T626", "fld_6774", "SCH1", "fld_426"},
        {"overseas-employment-credit", "T626", "fld_6774", "T691", "fld_63"},
        // The refund of investment tax credit is line 454; the recapture and the regular claim are
        // minimum tax's lines 68 and 75.
        {"investment-tax-credit-back", "T2038", "fld_ITC_refund", "T1", "fld_454"},
        {"investment-tax-credit-back", "T2038", "fld_406", "T691", "fld_RecaptureInvTaxCredit"},
        {"investment-tax-credit-back", "T2038", "fld_ITC_claim", "T691", "fld_75"},
    });
    e.Feedback("SCH1", "fld_426", {"T626"});
    e.Feedback("SCH1", "fld_412", {"T2038"});
    e.Feedback("T691", "fld_63", {"T626"});
    e.Feedback("T691", "fld_75", {"T2038"});
    e.Feedback("T691", "fld_RecaptureInvTaxCredit", {"T2038"});

    for (CalcStep &s : std::array{
             Copy("clergy-residence"),
             Call("T1223", "Calculate01", &CTaxData_T1223::Calculate01),
             Copy("clergy-residence-deduction"),
         })
        e.Step(Phase::Deductions, std::move(s));
    // Parts A to C (CalculateToLineC) fill only the form's own lines.
    std::vector<std::string> partsWrites;
    AppendFieldNames(partsWrites, "T2038",
                     {"fld_406",    "fld_6712_a",     "fld_6713a",      "fld_6714_a", "fld_6715_a",
                      "fld_6717",   "fld_6717_a",     "fld_6718",       "fld_6718_a", "fld_6719",
                      "fld_6719_a", "fld_6723_a",     "fld_6726a",      "fld_6730",   "fld_ChildCare_amt",
                      "fld_LineE",  "fld_PartCLine3", "fld_PartCLine7", "fld_a",      "fld_c",
                      "fld_col_2",  "fld_col_3",      "fld_col_5"});
    e.Step(Phase::Credits, HostBound("investment-tax-credit-parts", BindInvestmentTaxCreditParts, {},
                                     std::move(partsWrites)));
    // The claim: the form's lines D to the end (CalculateToLineD, CalculateToEnd), and Schedule 1's
    // net federal tax worked out again (CalculateField417, CalculateFedTax).
    std::vector<std::string> claimWrites;
    claimWrites.reserve(11 + 26);
    AppendFieldNames(claimWrites, "T2038", {"fld_d1", "fld_d2", "fld_d4", "fld_Line59FromT691"});
    AppendFieldNames(claimWrites, "SCH1",
                     {"fld_406", "fld_412", "fld_16", "fld_17", "fld_410", "fld_fedtax"});
    claimWrites.emplace_back("T1.fld_420");
    AppendFieldNames(claimWrites, "T2038",
                     {"fld_6720",
                      "fld_6721",
                      "fld_6722",
                      "fld_ITC_Avail_Carryback",
                      "fld_ITC_Avail_Carryback_1",
                      "fld_ITC_Avail_Carryback_2",
                      "fld_ITC_Avail_Refund",
                      "fld_ITC_Avail_Refund_1",
                      "fld_ITC_Avail_Refund_2",
                      "fld_ITC_Avail_Refund_3",
                      "fld_ITC_Avail_Refund_4",
                      "fld_ITC_Avail_Refund_5",
                      "fld_ITC_Avail_Refund_6",
                      "fld_ITC_claim",
                      "fld_ITC_claim_AMT",
                      "fld_ITC_refund",
                      "fld_ITC_refund_1",
                      "fld_after_F405S1",
                      "fld_allowable_claim",
                      "fld_allowable_claim_AMT",
                      "fld_col_6",
                      "fld_col_7",
                      "fld_col_8",
                      "fld_col_9",
                      "fld_d3",
                      "fld_totalcarryback"});
    for (CalcStep &s : std::array{
             Copy("overseas-employment-inputs"),
             Call("T626", "Calculate01", &TaxData_T626_New::Calculate01),
             Copy("overseas-employment-credit"),
             HostBound("investment-tax-credit-claim", BindInvestmentTaxCreditClaim,
                       {"SCH1.fld_406", "SCH1.fld_410", "SCH1.fld_414", "T691.fld_59", "T691.fld_6791"},
                       std::move(claimWrites)),
             Copy("investment-tax-credit-back"),
         })
        e.Step(Phase::FederalTax, std::move(s));
}

// Area I of the loss carryback repeats the return's lines: each income row takes its net amount in
// the income column when it is positive and its size in the loss column when it is negative; the
// deductions of taxable income are losses.
std::function<void(TaxReturn &)> BindLossCarrybackLines(TaxReturn &ret) {
    FormInstance *t1fi = ret.Find("T1");
    const auto *t1 = t1fi ? detail::FormAs<CTaxData_T1>(t1fi->form.get()) : nullptr;
    std::vector<CTaxData_T1A *> forms = BoundForms<CTaxData_T1A>(ret.FindAll("T1A"));
    if (!t1 || forms.empty())
        return {};
    return [t1, forms = std::move(forms)](TaxReturn &) {
        const CTaxData_T1 &r = *t1;
        const std::array<double, 9> rows = IncomeSourcesOfYear(r);
        for (CTaxData_T1A *f : forms) {
            CFloatField *const income[] = {&f->fld_income_1, &f->fld_income_2, &f->fld_income_3,
                                           &f->fld_income_4, &f->fld_income_5, &f->fld_income_6,
                                           &f->fld_income_7, &f->fld_income_8, &f->fld_income_9};
            CFloatField *const loss[] = {&f->fld_loss_1, &f->fld_loss_2, &f->fld_loss_3,
                                         &f->fld_loss_4, &f->fld_loss_5, &f->fld_loss_6,
                                         &f->fld_loss_7, &f->fld_loss_8, &f->fld_loss_9};
            for (size_t i = 0; i < std::size(rows); ++i) {
                income[i]->m_dValue = amounts::ClampAtZero(rows[i]);
                loss[i]->m_dValue = amounts::ClampAtZero(-rows[i]);
            }
            f->fld_income_10.m_dValue = r.fld_127.m_dValue;
            f->fld_income_11.m_dValue = r.fld_147.m_dValue;
            f->fld_income_19.m_dValue = r.fld_113.m_dValue + r.fld_114.m_dValue + r.fld_115.m_dValue +
                                        r.fld_PensionSplitInc.m_dValue + r.fld_UUCB.m_dValue +
                                        r.fld_119.m_dValue + r.fld_125.m_dValue + r.fld_128.m_dValue +
                                        r.fld_129.m_dValue + r.fld_130.m_dValue;
            f->fld_loss_12.m_dValue = r.fld_253.m_dValue;
            f->fld_loss_13.m_dValue = r.fld_254.m_dValue;
            f->fld_loss_14.m_dValue = r.fld_217.m_dValue;
            f->fld_loss_fromF244.m_dValue = r.fld_244.m_dValue;
            f->fld_loss_15.m_dValue = r.fld_248.m_dValue;
            f->fld_loss_16.m_dValue = r.fld_249.m_dValue;
            f->fld_loss_17.m_dValue = r.fld_250.m_dValue;
            f->fld_loss_18.m_dValue = r.fld_256.m_dValue;
        }
    };
}

// The return's lines that area I repeats.
const std::vector<std::string> kLossCarrybackReads = {"T1.fld_101",  "T1.fld_104",
                                                      "T1.fld_207",  "T1.fld_212",
                                                      "T1.fld_229",  "T1.fld_231",
                                                      "T1.fld_120",  "T1.fld_121",
                                                      "T1.fld_221",  "T1.fld_122",
                                                      "T1.fld_126",  "T1.fld_135",
                                                      "T1.fld_137",  "T1.fld_139",
                                                      "T1.fld_141",  "T1.fld_143",
                                                      "T1.fld_127",  "T1.fld_147",
                                                      "T1.fld_113",  "T1.fld_114",
                                                      "T1.fld_115",  "T1.fld_PensionSplitInc",
                                                      "T1.fld_UUCB", "T1.fld_119",
                                                      "T1.fld_125",  "T1.fld_128",
                                                      "T1.fld_129",  "T1.fld_130",
                                                      "T1.fld_253",  "T1.fld_254",
                                                      "T1.fld_217",  "T1.fld_244",
                                                      "T1.fld_248",  "T1.fld_249",
                                                      "T1.fld_250",  "T1.fld_256"};

// What area I fills on the form.
std::vector<std::string> LossCarrybackWrites() {
    std::vector<std::string> writes;
    writes.reserve(18 + 11);
    for (char i = '1'; i <= '9'; ++i) {
        writes.push_back(std::string("T1A.fld_income_") + i);
        writes.push_back(std::string("T1A.fld_loss_") + i);
    }
    AppendFieldNames(writes, "T1A",
                     {"fld_income_10", "fld_income_11", "fld_income_19", "fld_loss_12", "fld_loss_13",
                      "fld_loss_14", "fld_loss_fromF244", "fld_loss_15", "fld_loss_16", "fld_loss_17",
                      "fld_loss_18"});
    return writes;
}

// Line 1 of the capital gains deduction: the gains on qualified property of Schedule 3 (lines 107,
// 110 and 124) and the reserves on them of form T2017 (lines C and F), whichever forms the return
// holds.
std::function<void(TaxReturn &)> BindCapitalGainsOnQualifiedProperty(TaxReturn &ret) {
    std::vector<TaxData_T657New *> forms = BoundForms<TaxData_T657New>(ret.FindAll("T657"));
    if (forms.empty())
        return {};
    return [s3 = static_cast<const CTaxData_Schedule_3 *>(ret.Get<CTaxData_Schedule_3>("SCH3")),
            t2017 = static_cast<const TaxData_T2017New *>(ret.Get<TaxData_T2017New>("T2017")),
            forms = std::move(forms)](TaxReturn &) {
        double total = 0.0;
        if (s3)
            total += s3->fld_107.m_dValue + s3->fld_110.m_dValue + s3->fld_124.m_dValue;
        if (t2017)
            total += t2017->fld_LineC.m_dValue + t2017->fld_LineF.m_dValue;
        for (TaxData_T657New *f : forms)
            f->fld_1.m_dValue = total;
    };
}

// Line K of the loss carryback: the year's net capital loss, a negative line 199 of Schedule 3.
std::function<void(TaxReturn &)> BindNetCapitalLossForCarryback(TaxReturn &ret) {
    std::vector<CTaxData_T1A *> forms = BoundForms<CTaxData_T1A>(ret.FindAll("T1A"));
    if (forms.empty())
        return {};
    return [s3 = static_cast<const CTaxData_Schedule_3 *>(ret.Get<CTaxData_Schedule_3>("SCH3")),
            forms = std::move(forms)](TaxReturn &) {
        for (CTaxData_T1A *f : forms)
            f->fld_k.m_dValue = s3 ? amounts::ClampAtZero(-s3->fld_199.m_dValue) : 0.0;
    };
}

void AddCarrybackGainsAndGifts(HostEntries &e) {

    e.Form(MakeForm<CTaxData_T1A>(FORMTYPE_T1A, false), FileOrder::Schedules);
    e.Form(MakeForm<CTaxData_T1229>(FORMTYPE_T1229, false), FileOrder::Schedules);
    FormDef t1172 = MakeForm<CTaxData_T1172>(FORMTYPE_T1172, false);
    t1172.members = {ProvinceMember(&CTaxData_T1172::m_nProvince)};
    e.Form(std::move(t1172), FileOrder::Schedules);
    e.Form(MakeForm<TaxData_T657New>(FORMTYPE_T657, false), FileOrder::Schedules);
    e.Form(MakeForm<TaxData_T2091>(FORMTYPE_T2091, false), FileOrder::Schedules);
    e.Form(MakeForm<CTaxData_T1170>(FORMTYPE_T1170, false), FileOrder::Schedules);

    e.Copies({
        // The gain on the principal residence, into Schedule 3's line 158.
        {"into-schedule-3", "T2091", "fld_56", "SCH3", "m_dGainFromT2091"},
        // The gifts: proceeds (column 2) and the gain subject to the 50% rate (column 8).
        {"into-schedule-3", "T1170", "fld_6822", "SCH3", "fld_131_fromT1170"},
        {"into-schedule-3", "T1170", "fld_share_col8_total", "SCH3", "fld_132_fromT1170"},
        {"into-schedule-3", "T1170", "fld_6824", "SCH3", "fld_151_fromT1170"},
        {"into-schedule-3", "T1170", "fld_bond_col8_total", "SCH3", "fld_153_fromT1170"},
        // The capital gains deduction: Schedule 3's gains on qualified property, its eligible
        // farming or fishing income, line 176, and its taxable capital gains; the T1's losses of
        // other years and business investment losses; the investment loss chart's line 10.
        {"capital-gains-deduction", "T2017", "fld_A", "T657", "fld_T2017_LineA"},
        {"capital-gains-deduction", "T2017", "fld_B", "T657", "fld_T2017_LineB"},
        {"capital-gains-deduction", "T2017", "fld_LineD", "T657", "fld_T2017_LineD"},
        {"capital-gains-deduction", "T2017", "fld_LineE", "T657", "fld_T2017_LineE"},
        {"capital-gains-deduction", "SCH3", "fld_107", "T657", "fld_F107S3"},
        {"capital-gains-deduction", "SCH3", "fld_110", "T657", "fld_F110S3"},
        {"capital-gains-deduction", "SCH3", "fld_124", "T657", "fld_F124S3"},
        {"capital-gains-deduction", "SCH3", "fld_173", "T657", "fld_3"},
        {"capital-gains-deduction", "SCH3", "fld_173", "T657", "fld_33"},
        {"capital-gains-deduction", "SCH3", "fld_176", "T657", "fld_line176S3"},
        {"capital-gains-deduction", "SCH3", "fld_199", "T657", "fld_5"},
        {"capital-gains-deduction", "T1", "fld_253", "T657", "fld_9a"},
        {"capital-gains-deduction", "T1", "fld_217", "T657", "fld_10"},
        {"capital-gains-deduction", "T936", "fld_chartA_10", "T657", "fld_9b"},
        {"capital-gains-deduction-claim", "T657", "fld_CapGainDeduction_Final", "T1", "fld_254"},
        // The exploration and development expenses claimed.
        {"resource-expenses", "T1229", "fld_part3_4", "T1", "fld_224"},
        // The expenditures that qualify for the investment tax credit, for line 6717 of T2038(IND).
        {"resource-expenses", "T1229", "fld_part4_3", "T2038", "fld_6717_from_T1229"},
    });

    e.Step(Phase::Facts, ProvinceOfReturn("accumulated-income-facts", {"T1172"}));
    // What Schedule 3 takes in is worked out before it.
    e.Step(Phase::Facts, Call("T2091", "Calculate01", &TaxData_T2091::Calculate01));
    e.Step(Phase::Facts, Call("T1170", "Calculate01", &CTaxData_T1170::Calculate01));
    e.Step(Phase::Facts, Copy("into-schedule-3"));
    e.Step(Phase::Deductions, Call("T1229", "Calculate01", &CTaxData_T1229::Calculate01));
    e.Step(Phase::Deductions, Copy("resource-expenses"));
    e.Step(Phase::Deductions, Copy("capital-gains-deduction"));
    e.Step(Phase::Deductions,
           HostBound("capital-gains-on-qualified-property", BindCapitalGainsOnQualifiedProperty,
                     {"SCH3.fld_107", "SCH3.fld_110", "SCH3.fld_124", "T2017.fld_LineC", "T2017.fld_LineF"},
                     {"T657.fld_1"}));
    e.Step(Phase::Deductions, Call("T657", "Calculate01", &TaxData_T657New::Calculate01));
    e.Step(Phase::Deductions, Copy("capital-gains-deduction-claim"));
    e.Step(Phase::NetIncome, HostBound("loss-carryback-lines", BindLossCarrybackLines, kLossCarrybackReads,
                                       LossCarrybackWrites()));
    e.Step(Phase::NetIncome, HostBound("net-capital-loss-for-carryback", BindNetCapitalLossForCarryback,
                                       {"SCH3.fld_199"}, {"T1A.fld_k"}));
    e.Step(Phase::NetIncome, Call("T1A", "Calculate01", &CTaxData_T1A::Calculate01));
    // Its tax joins the other special taxes on Schedule 1 line 418 (rc.cpp).
    e.Step(Phase::Credits, Call("T1172", "Calculate01", &CTaxData_T1172::Calculate01));
    // The investment loss chart is worked out with the credits, after the deduction that reads it.
    e.Feedback("T936", "fld_chartA_10");
}

} // namespace

void RegisterCredits(HostEntries &e) {
    e.Subsystem("credits");
    AddMinimumTaxAndForeignTaxCredit(e);
    AddPensionSplitCppEiAndOptions(e);
    AddOverseasClergyAndInvestmentCredits(e);
    AddCarrybackGainsAndGifts(e);
}

} // namespace kvtax
