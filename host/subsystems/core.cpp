// The T1 return core in the host: the T1 General, the direct-deposit and adjustment requests and the
// return summary record; the T1's own steps in the plan, the summary rows and the printed summary.
#include "subsystems/subsystems.h"

#include "cpp_facts.h"
#include "return_lookups.h"
#include "typed_lines.h"

#include "kv_control/checks.h"
#include "kv_federal/core/t1/taxdata_t1.h"
#include "kv_federal/core/t1adj/taxdata_t1adj.h"
#include "kv_federal/core/t1dd/taxdata_t1dd.h"
#include "kv_federal/core/t1ks/taxdata_t1ks.h"

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace kvtax {

namespace {

// Plain members of the T1 General that the host sets: amounts and flags copied from other forms. The province
// has its own entry in the description and is not among them.
std::vector<MemberDef> T1Members() {
    using T = CTaxData_T1;
    return {
        Member("m_bFile5363", &T::m_bFile5363),
        Member("m_d5363", &T::m_d5363),
        Member("m_d5344Part", &T::m_d5344Part),
        Member("m_dEIRepayableBenefits", &T::m_dEIRepayableBenefits),
        Member("m_d5569", &T::m_d5569),
        Member("m_dSch1Line332", &T::m_dSch1Line332),
        Member("m_d5345", &T::m_d5345),
        Member("m_d5507", &T::m_d5507),
        Member("m_dLPLossCarryForward", &T::m_dLPLossCarryForward),
        Member("m_bFile9900", &T::m_bFile9900),
        Member("m_d9900", &T::m_d9900),
        Member("m_d9901", &T::m_d9901),
        Member("m_dBasicFederalTax", &T::m_dBasicFederalTax),
        Member("m_dNetIncomeExclusionA", &T::m_dNetIncomeExclusionA),
        Member("m_dNetIncomeExclusionB", &T::m_dNetIncomeExclusionB),
        Member("m_dAgeNetIncomeReduction", &T::m_dAgeNetIncomeReduction),
        Member("m_dActualFarmLoss", &T::m_dActualFarmLoss),
        Member("m_dQuebecAbatementBase", &T::m_dQuebecAbatementBase),
        Member("m_anSelfEmploymentCounts", &T::m_anSelfEmploymentCounts),
        Member("m_bCPT30ExtraAnswers", &T::m_bCPT30ExtraAnswers),
    };
}

// The T1's province from the return's.
struct T1Facts {
    OnForm<CTaxData_T1> t1;
    void Run(TaxReturn &r) const {
        t1->m_eProvince =
            static_cast<ENUMTYPE_PROVINCE>(IsProvinceIndex(r.province) ? r.province : PROV_NONE);
    }
};

bool BindT1Facts(TaxReturn &ret, T1Facts &work) {
    return work.t1.Take(ret.Find("T1"));
}

// The EI benefits that lines 235 and 422 repay part of, from the T4E slips; a return without them
// keeps the member as the description gives it.
std::function<void(TaxReturn &)> BindEIRepayableBenefits(TaxReturn &ret) {
    FormInstance *t1i = FindFormOf<CTaxData_T1>(ret, "T1");
    T4ESlips slips(ret);
    if (!t1i || !slips.Any())
        return {};
    return [t1i, slips = std::move(slips)](TaxReturn &) {
        auto &t1 = static_cast<CTaxData_T1 &>(*t1i->form);
        SetHostMember(*t1i, "m_dEIRepayableBenefits", t1.m_dEIRepayableBenefits, slips.RepayableBenefits());
    };
}

// Lines 101, 119 and 229 are totals of worksheet inputs that only the host recalculates; a line typed
// directly is the worksheet's own entry (kT1LineEntries). The worksheet is one of the T1's operations,
// fixed by the step: a run calls it directly.
template <int (CTaxData_T1::*Op)()> struct T1WorksheetCall {
    void Run(CTaxData_T1 &t1) const { (t1.*Op)(); }
};
// The step, typed as the Call steps are: binding casts the T1 once.
template <int (CTaxData_T1::*Op)()> CalcStep T1Worksheet(const char *name) {
    return detail::CallStep<CTaxData_T1>("T1", name, T1WorksheetCall<Op>{});
}

// A text, given in parts, into a summary field, cut to the characters the field holds (never inside a
// character). A field that already holds the whole text (a return calculated before) is left as it
// is: a text of no more bytes than the field holds characters is whole, and the held text is
// compared part by part, so that nothing is built for a text that did not change.
void SetCut(CStringField &to, std::initializer_list<std::string_view> parts) {
    size_t size = 0;
    for (std::string_view part : parts)
        size += part.size();
    std::string &held = to.m_strValue.str();
    const bool whole = to.m_nMaxLength <= 0 || size <= static_cast<size_t>(to.m_nMaxLength);
    if (whole && held.size() == size) {
        const char *at = held.data();
        bool same = true;
        for (std::string_view part : parts) {
            same = same && std::char_traits<char>::compare(at, part.data(), part.size()) == 0;
            at += part.size();
        }
        if (same)
            return;
    }
    std::string text;
    text.reserve(size);
    for (std::string_view part : parts)
        text += part;
    held = whole ? std::move(text) : Utf8Prefix(text, static_cast<size_t>(to.m_nMaxLength));
}

// The summary's telephone (fld_Phone, ten characters) holds the digits of the T1's, area code first:
// the T1 keeps the number as it is written ("(613)-5550100"), which is longer than the summary's
// field and so never copied as it stands. A number not entered (the T1's "(000)-0000000"), or one
// with more digits than the field holds, leaves it empty.
// `last` keeps the T1's number the digits were last worked out from and those digits: a number that did
// not change is not worked out again.
struct SummaryPhone {
    std::string number, digits;
    bool made = false;
};
void CopySummaryPhone(const CTaxData_T1 &general, CTaxData_T1KS &ks, SummaryPhone &last) {
    const CString &phone = general.fld_Phone.m_strValue;
    if (!last.made || last.number != phone.str()) {
        CString digits;
        if (ChkPhoneStrHasSomething(phone))
            digits = GetRawPhoneStr(phone, true);
        const bool fits = ks.fld_Phone.m_nMaxLength <= 0 || digits.GetLength() <= ks.fld_Phone.m_nMaxLength;
        last.number = phone.str();
        last.digits = fits ? digits.str() : std::string();
        last.made = true;
    }
    std::string &held = ks.fld_Phone.m_strValue.str();
    if (held != last.digits)
        held = last.digits;
}

// A summary record of the return, with the telephone it was last given.
struct SummaryRecord {
    CTaxData_T1KS *ks;
    SummaryPhone last;
};

// The return's summary records, in one list with their telephones.
std::vector<SummaryRecord> SummaryRecords(TaxReturn &ret) {
    std::vector<SummaryRecord> out;
    ForEachCopy(ret, "T1KS", [&](FormInstance &fi) {
        if (auto *ks = fi.As<CTaxData_T1KS>())
            out.push_back({ks, {}});
    });
    return out;
}

// The summary records' own work: the full name and the care-of line, which the summary holds in fewer
// characters than the T1 can give them (cut to what the summary holds rather than left out), the
// telephone's digits, then each record's own calculation.
void CompleteSummaryRecords(const CTaxData_T1 *general, SummaryRecord *first, SummaryRecord *last) {
    if (general) {
        for (const SummaryRecord *r = first; r != last; ++r) {
            // The T1's full name (ConstructFullName): the first name, a space, the last name.
            SetCut(r->ks->FullName,
                   {general->fld_FirstName.m_strValue.str(), " ", general->fld_LastName.m_strValue.str()});
            SetCut(r->ks->Careof, {general->fld_AddrCareOf.m_strValue.str()});
        }
        for (SummaryRecord *r = first; r != last; ++r)
            CopySummaryPhone(*general, *r->ks, r->last);
    }
    for (const SummaryRecord *r = first; r != last; ++r)
        r->ks->Calculate01();
}

} // namespace

std::vector<std::string> T1TotalIncomeWrites() {
    std::vector<std::string> writes;
    for (const char *key :
         {// The page-1 answers it clears once they no longer apply.
          "fld_TPEmail", "fld_AddrCareOf", "fld_Addr", "fld_iTaxProv", "fld_SinNumOfSpouse",
          "fld_FirstNameOfSpouse", "fld_LastNameOfSpouse", "fld_SpouseIncomeLine236", "fld_SpouseUUCB",
          "fld_SpouseUCCBRepayment", "fld_SpouseDOEntry", "fld_BankruptDate", "fld_PostBankruptNetIncome",
          "fld_m_bRefundTransfer", "fld_nElectoral", "fld_iCitizenBCNisga", "fld_iThchoPart",
          "fld_iFirstNation", "fld_iCitizenSelfGov",
          // The worksheets of lines 144, 145, 117 and 122, and the lines it limits and adds up.
          "fld_ws_144_other", "fld_ws_144_total", "fld_144", "fld_ws_145_other", "fld_ws_145_total",
          "fld_145", "fld_147", "fld_UUCB", "fld_185", "fld_122", "fld_128", "fld_156", "fld_141", "fld_150",
          "fld_150_1"})
        writes.push_back(std::string("T1.") + key);
    return writes;
}

std::vector<std::string> T1WorksheetWrites(int line) {
    std::vector<const char *> keys;
    switch (line) {
    case 104:
        keys = {"fld_ws_104_other", "fld_ws_104_total", "fld_104"};
        break;
    case 115:
        keys = {"fld_ws_ussec", "fld_ws_115_total", "fld_15percentUSSecurity", "fld_115"};
        break;
    case 129:
        keys = {"fld_ws_5508", "fld_ws_5511", "fld_129"};
        break;
    case 130:
        keys = {"fld_ws_other_130", "fld_ws_other_130_6810", "fld_ws_other_130_6811", "fld_ws_130_total",
                "fld_130"};
        break;
    case 213:
        keys = {"fld_213"};
        break;
    case 217:
        keys = {"fld_228", "fld_217"};
        break;
    case 232:
        keys = {"fld_ws_232_5351",  "fld_ws_232_5351_other",
                "fld_ws_232_5479",  "fld_ws_232_5479_other",
                "fld_ws_232_other", "fld_ws_232_5359",
                "fld_ws_232_6765",  "fld_ws_232_5337",
                "fld_ws_232_6808",  "fld_ws_232_6836",
                "fld_ws_232_6782",  "fld_ws_232_6784",
                "fld_ws_232_6786",  "fld_232"};
        break;
    default:
        throw HostError("the T1 has no worksheet of line " + std::to_string(line) + " that the host calls");
    }
    std::vector<std::string> writes;
    for (const char *key : keys)
        writes.push_back(std::string("T1.") + key);
    return writes;
}

void RegisterCore(HostEntries &e) {
    e.Subsystem("core");
    FormDef t1 = MakeForm<CTaxData_T1>(FORMTYPE_T1, true);
    t1.members = T1Members();
    e.Form(std::move(t1), FileOrder::Return);
    e.Form(MakeForm<CTaxData_T1DD>(FORMTYPE_T1DD, false), FileOrder::Requests);
    e.Form(MakeForm<CTaxData_T1ADJ>(FORMTYPE_T1ADJ, false), FileOrder::Requests);
    e.Form(MakeForm<CTaxData_T1KS>(FORMTYPE_T1KS, true), FileOrder::Summary);

    using T = CTaxData_T1;
    e.Step(Phase::Facts, HostBoundPlaced<&BindT1Facts>("t1-facts", {}, {"T1.m_eProvince"}));
    for (const T1LineEntry &l : kT1LineEntries)
        e.TypedLine("T1", l.line, l.entry);
    // A value given for an amount the calculation works out otherwise is named in the checks.
    e.OnValidate(GivenValueMessages);
    for (CalcStep &s : std::array{
             T1Worksheet<&T::CalculateLine101ByWorkSheet>("CalculateLine101ByWorkSheet"),
             Call("T1", "CalculateLine114ByWorkSheet", &T::CalculateLine114ByWorkSheet),
             T1Worksheet<&T::CalculateLine119ByWorkSheet>("CalculateLine119ByWorkSheet"),
             Call("T1", "CalculateTotalIncome", &T::CalculateTotalIncome, false),
         })
        e.Step(Phase::TotalIncome, std::move(s));
    for (CalcStep &s : std::array{
             T1Worksheet<&T::CalculateLine229ByWorkSheet>("CalculateLine229ByWorkSheet"),
             Call("T1", "CalculateNetIncomeBeforeCCT", &T::CalculateNetIncomeBeforeCCT),
             HostBound("ei-repayable-benefits", BindEIRepayableBenefits,
                       {"T4E.box_7", "T4E.box_15", "T4E.box_30"}, {"T1.m_dEIRepayableBenefits"}),
             Call("T1", "CalculateLine235ByWorkSheet", &T::CalculateLine235ByWorkSheet),
             Call("T1", "CalculateNetIncomeAfterCCT", &T::CalculateNetIncomeAfterCCT, false),
             Call("T1", "CalculateTaxableIncome", &T::CalculateTaxableIncome, false),
         })
        e.Step(Phase::NetIncome, std::move(s));
    for (CalcStep &s : std::array{
             // Line 440 is kept current before the balance: the Quebec abatement, elsewhere capped at basic
             // federal tax.
             Call("T1", "CalculateLine440ByWorkSheet", &T::CalculateLine440ByWorkSheet),
             Call("T1", "CalculateBeforeLine437", &T::CalculateBeforeLine437, false),
             Call("T1", "CalculateBalance", &T::CalculateBalance, false),
             Call("T1DD", "Calculate01", &CTaxData_T1DD::Calculate01),
             Call("T1ADJ", "Calculate01", &CTaxData_T1ADJ::Calculate01),
         })
        e.Step(Phase::Balance, std::move(s));
    // A loss carried forward from earlier years is claimed from the net income of the same run, so its
    // claim shows in taxable income at the next run.
    e.Feedback("T1", "fld_253");
    e.Feedback("T1", "fld_ws_5496");

    // The return summary record: every line under the key it shares with its form, the T1 lines under
    // "field_" keys and the identification under the keys without "fld_".
    e.SummaryCopies({
        {"summary", "T1", "*", "T1KS", "*"},
        {"summary", "T1", "fld_*", "T1KS", "field_*"},
        {"summary", "T1", "fld_*", "T1KS", "*"},
        {"summary", "T1DD", "*", "T1KS", "*"},
        {"summary", "T1", "fld_484", "T1KS", "TaxRefund"},
        {"summary", "T1", "fld_485", "T1KS", "TaxBalanceDue"},
        // The T1 lines whose keys are not "fld_" and the line: the split pension (116), the
        // universal child care benefit (117) and the deduction of the split pension (210).
        {"summary", "T1", "fld_PensionSplitInc", "T1KS", "field_116"},
        {"summary", "T1", "fld_UUCB", "T1KS", "field_117"},
        {"summary", "T1", "fld_PensionSplitDeduction", "T1KS", "field_210"},
        // A refund on line 484 checks the refund box (any amount but 0 checks a box).
        {"summary", "T1", "fld_484", "T1KS", "IsRefund"},
    });
    // The summary records' own work once their copies are made, one work for all of it
    // (CompleteSummaryRecords). A return holds one record: the work keeps it in place of a list.
    e.AfterSummaryBound([](TaxReturn &ret) -> std::function<void(TaxReturn &)> {
        const CTaxData_T1 *general = ret.Get<CTaxData_T1>("T1");
        size_t count = 0;
        CTaxData_T1KS *only = nullptr;
        ForEachCopy(ret, "T1KS", [&](FormInstance &fi) {
            if (auto *ks = fi.As<CTaxData_T1KS>()) {
                only = ks;
                ++count;
            }
        });
        if (count == 0)
            return {};
        if (count == 1)
            return [general, record = SummaryRecord{only, {}}](TaxReturn &) mutable {
                CompleteSummaryRecords(general, &record, &record + 1);
            };
        return [general, records = SummaryRecords(ret)](TaxReturn &) mutable {
            CompleteSummaryRecords(general, records.data(), records.data() + records.size());
        };
    });

    e.SummaryLine({"Total income (line 150)", "T1", "fld_150", ""});
    e.SummaryLine({"Net income (line 236)", "T1", "fld_236", ""});
    e.SummaryLine({"Taxable income (line 260)", "T1", "fld_260", ""});
    e.SummaryLine({"Net federal tax (line 420)", "T1", "fld_420", ""});
    // The province's tax is not worked out here: the line shows what was typed.
    e.SummaryLine({"Provincial tax as typed (line 428)", "T1", "fld_428", ""});
    e.SummaryLine({"Total income tax deducted (line 437)", "T1", "fld_437", ""});
    e.SummaryLine({"Refund (line 484)", "T1", "fld_484", "result"});
    e.SummaryLine({"Balance owing (line 485)", "T1", "fld_485", "result"});
}

} // namespace kvtax
