// The host's speed, as kvtax does the work: a whole-return recalculation (fresh and already calculated,
// every form the host builds, a return as a filer enters it, and a T1 + Schedule 1 return beside a flat
// hand-written function of the same arithmetic), the return-file round trip, a full T1 record stored and
// loaded, the T1's filing records, the year change of 10,000 returns and independent returns on 1 and 8
// threads. Ratios are read within one run of this program.
//
// The flat function (flat_t1_sch1.h) computes every line the host computes on the T1 and Schedule 1 of a
// return that holds no other form, from every amount those two forms read: total, net and taxable income
// with the line worksheets the host runs, the social benefits repayment (line 235), the loss claims carried
// forward the host raises from run to run, every Schedule 1 credit (the age amount's income test, the
// pension, disability, adoption, medical and political contribution worksheets, the labour-sponsored funds
// credit), the brackets and their chart, the dividend and logging credits, net federal tax, the total
// payable, the refundable medical expense supplement (line 452), the Quebec abatement, and the refund or
// balance owing with the Ontario refund donation. Amounts other forms would give are the lines as the return
// gives them; what a dependant list gives (child counts, line 331, line 318) is zero. Before it is timed, a
// table of varied returns goes through the host (kvtax::Recalculate) and through the flat function, and
// every result is compared, field by field (FlatMismatches).
#include "calculation.h"
#include "checks.h"
#include "commands.h"
#include "description.h"
#include "filing.h"
#include "host_config.h"
#include "return_file.h"

#include "flat_t1_sch1.h"

#include "kv_federal/core/netfile.h"
#include "kv_federal/core/t1/taxdata_t1.h"
#include "kv_federal/schedules/sch1/taxdata_sch1.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// An employee with several Schedule 1 credits, a direct deposit and an adjustment request.
const char kReturn[] = R"({
  "province": "AB",
  "forms": {
    "T1": { "fld_FirstName": "Chantal", "fld_LastName": "Tremblay", "fld_DOB": "1988-11-02",
            "fld_nMaritalStatus": 5, "fld_101": 72000, "fld_121": 850, "fld_208": 4000,
            "fld_428": 5100, "fld_ws_437_otherthan_quebec": 15500 },
    "SCH1": { "fld_308": 2425.50, "fld_312": 913.29, "fld_CAN_emp_amt": 1127,
              "fld_other_transit_amt": 1200, "fld_319": 600, "fld_323": 5000, "fld_349": 350,
              "fld_362_claimed": 1, "fld_Adopt_ExpAmt_1": 20000, "fld_409": 900 },
    "T1DD": { "fld_bRefund": 1, "fld_460": " 12345 ", "fld_461": "001", "fld_462": "1234567" },
    "T1ADJ": { "fld_previousamt_1": 1000, "fld_revisedamt_1": 1250 }
  }
})";

// Every form the host builds, each with amounts that make it work.
const char kEveryForm[] = R"({
  "province": "ON",
  "forms": {
    "T1": { "fld_FirstName": "Marc", "fld_LastName": "Example", "fld_DOB": "1960-03-20",
            "fld_nMaritalStatus": 0, "fld_DOBSpouse": "1946-01-01", "fld_SpouseIncomeLine236": 4000,
            "fld_101": 60000, "fld_135": 12000, "fld_127": 4000, "fld_NetCapitalLoss_LYA": 3000,
            "fld_428": 2900, "fld_ws_437_otherthan_quebec": 10500 },
    "SCH1": { "fld_308": 2425.50, "fld_312": 913.29, "fld_CAN_emp_amt": 1127 },
    "SCH2": { "fld_355": 2000, "fld_tax_inc": 12000 },
    "SCH4": { "fld_interest_1": 1000, "fld_charge_2": 400 },
    "SCH5": { "fld_303_apply": 1 },
    "SCH6": { "fld_381": 1, "fld_382": 0, "fld_391": 0 },
    "SCH7": { "fld_2": 5000, "fld_10": 15000 },
    "SCH8_14": { "fld_5549": 60000, "fld_CPPPaid": 2425.50 },
    "SCH9": { "fld_1_fromother": 1200 },
    "SCH10": { "fld_6": 1000 },
    "SCH11": { "fld_2": 3000, "fld_ColC_Edu_Month": 4 },
    "SCH12": { "fld_Amount_1": 6000 },
    "SCH13": { "fld_5478": 40000 },
    "SCH1A": { "fld_TaxInc_spouse": 4000, "fld_NonRefCredit_spouse": 1670.70, "fld_separate90": 1,
               "fld_prison90": 1, "fld_child18": 0 },
    "T1DD": { "fld_bRefund": 1, "fld_460": "12345", "fld_461": "001", "fld_462": "1234567" },
    "T1ADJ": { "fld_previousamt_1": 1000, "fld_revisedamt_1": 1250 }
  }
})";

// A T1 and Schedule 1 only: an employee in Ontario.
const char kT1AndSchedule1[] = R"({
  "province": "ON",
  "forms": {
    "T1": { "fld_FirstName": "Ann", "fld_LastName": "Example", "fld_DOB": "1985-06-15",
            "fld_nMaritalStatus": 5, "fld_101": 50000, "fld_428": 2400,
            "fld_ws_437_otherthan_quebec": 9000 },
    "SCH1": { "fld_308": 2425.50, "fld_312": 913.29, "fld_CAN_emp_amt": 1127 }
  }
})";

// A return as a filer enters it: two T4s, a T5 and a T4A(OAS), two dependants through the interview,
// the general answers, last year's amounts and medical expenses. It takes the steps a whole return needs
// (the slips' totals and parts, the forms the amounts need, the dependants' credits, the typed parts of
// fed lines), which the T1 + Schedule 1 pair does not, so their cost is timed beside that pair's.
const char kFilerReturn[] = R"({
  "province": "ON",
  "forms": {
    "T1": { "fld_FirstName": "Maria", "fld_LastName": "Example", "fld_SinNum": "123456782",
            "fld_Addr": "12 Elm Street", "fld_LargerCity": "Ottawa", "fld_Province": "ON",
            "fld_PostCode": "K1A 0B1", "fld_iProvResidence": 9, "fld_nMaritalStatus": 5,
            "fld_DOB": "1948-02-10", "fld_428": 2600 }
  },
  "slips": {
    "T4": [ { "box_name": "Northern Works Ltd.", "prov": 9, "box_14": 38000, "box_16": 1707.75,
              "box_18": 714.40, "box_22": 6100, "box_44": 450 },
            { "box_name": "Corner Store", "prov": 9, "box_14": 9000, "box_16": 272.25,
              "box_18": 169.20, "box_22": 700 } ],
    "T5": [ { "box_name": "First Bank", "box_13": 640 } ],
    "T4AOAS": [ { "box_18": 6600, "box_19": 6600, "box_22": 400 } ]
  },
  "interview": {
    "GENERAL": { "fld_language": 0, "fld_citizen": 0, "fld_elector": 0, "fld_foreignprop": 1,
                 "fld_samename": 0 },
    "LASTYEARAMOUNTS": { "fld_RRSP_limit": 8640, "fld_NetCapitalLoss": 1500 }
  },
  "dependants": [
    { "first_name": "Lucy", "last_name": "Example", "birth_date": "2008-03-01", "relationship": "Daughter",
      "infirmity": "none", "net_income": 200, "medical_expenses": { "other": 2500 } },
    { "first_name": "Tom", "last_name": "Example", "birth_date": "2011-07-20", "relationship": "Son",
      "infirmity": "none", "net_income": 150, "medical_expenses": { "other": 800 } }
  ],
  "medical_expenses": { "taxpayer": { "other": 1200 } }
})";

const kvtax::HostConfig &Config() {
    return kvtax::BuiltInConfig();
}

kvtax::TaxReturn Read(const char *json) {
    return kvtax::ReadDescription(kvtax::Json::parse(json), Config().registry, Config().onNewReturn);
}

kvtax::TaxReturn Computed(const char *json) {
    kvtax::TaxReturn r = Read(json);
    kvtax::Recalculate(r, Config().calc);
    return r;
}

// ---- The flat function beside the host (bench/flat_t1_sch1.h) -----------------------------------------

using flat_t1_sch1::Flat;
using flat_t1_sch1::FlatInput;
using flat_t1_sch1::FlatResult;

// T1 + Schedule 1 returns whose every result the flat function must reproduce: the benchmark's own return
// first, then returns that reach the other paths of the two forms.
struct FlatCase {
    const char *name;
    const char *json;
};
const FlatCase kFlatCases[] = {
    {"the benchmark's employee", kT1AndSchedule1},
    {"a high earner in the top bracket", R"({
  "province": "ON",
  "forms": {
    "T1": { "fld_DOB": "1970-02-01", "fld_nMaritalStatus": 5, "fld_101": 250000, "fld_120": 8000,
            "fld_180": 6000, "fld_121": 5000, "fld_141": 5000, "fld_168": 20000,
            "fld_Section31FarmLoss_LYA": 3000, "fld_208": 24270, "fld_ws_212fromT4": 913.29, "fld_428": 22000,
            "fld_ws_437_otherthan_quebec": 82000, "fld_465": 150 },
    "SCH1": { "fld_308": 2425.50, "fld_312": 913.29, "fld_CAN_emp_amt": 1500, "fld_409": 2000,
              "fld_349": 2800 }
  }
})"},
    {"a pensioner whose age amount is reduced", R"({
  "province": "BC",
  "forms": {
    "T1": { "fld_DOB": "1946-08-30", "fld_nMaritalStatus": 2, "fld_113": 6765, "fld_114": 11200,
            "fld_115": 31000, "fld_121": 2400, "fld_ws_437_otherthan_quebec": 7200, "fld_428": 2100 },
    "SCH1": { "fld_395_claimed": 1, "fld_409": 600, "fld_ws314_2_Other": 0 }
  }
})"},
    {"a low earner with a refund and the medical supplement", R"({
  "province": "AB",
  "forms": {
    "T1": { "fld_DOB": "1992-04-10", "fld_nMaritalStatus": 5, "fld_101": 14000, "fld_UCCB_Other": 960, "fld_ws_212fromT4": 210,
            "fld_215": 300, "fld_ws_437_otherthan_quebec": 1200 },
    "SCH1": { "fld_308": 519.75, "fld_312": 262.78, "fld_CAN_emp_amt": 1127, "fld_other_transit_amt": 480 }
  },
  "medical_expenses": { "taxpayer": { "other": 2600, "moving": 2500 }, "spouse": { "other": 0 } }
})"},
    {"a return that repays benefits (line 235)", R"({
  "province": "NS",
  "forms": {
    "T1": { "fld_DOB": "1948-01-20", "fld_nMaritalStatus": 3, "fld_101": 76000, "fld_113": 6765,
            "fld_ws_119": 9000, "fld_ws_232_5351": 0, "fld_ws_ei_repay_rate": 30,
            "fld_ws_437_otherthan_quebec": 19000, "fld_428": 7600 },
    "SCH1": { "fld_308": 2425.50, "fld_312": 913.29, "fld_CAN_emp_amt": 1127 }
  },
  "members": { "T1": { "m_dEIRepayableBenefits": 9000 } }
})"},
    {"many deductions and credits", R"({
  "province": "ON",
  "forms": {
    "T1": { "fld_DOB": "1980-09-09", "fld_nMaritalStatus": 1, "fld_SpouseIncomeLine236": 31000,
            "fld_101": 120000, "fld_104": 1000, "fld_121": 300, "fld_127": 1500, "fld_130": 500,
            "fld_ws_144_slip": 400, "fld_partnership_1": -200, "fld_128": 3000, "fld_156": 2500,
            "fld_ws_207_fromslip": 1200, "fld_ws_207_other": -1500, "fld_208": 4000, "fld_ws_212fromT4": 600,
            "fld_214": 3000, "fld_215": 450, "fld_219": 2000, "fld_221": 150, "fld_229": 400,
            "fld_ws_232_other": 100, "fld_ws_249_other": 250, "fld_253": 800, "fld_NetCapitalLoss_LYA": 5000,
            "fld_ws_other_256": 200, "fld_428": 8900, "fld_ws_437_otherthan_quebec": 33000, "fld_476": 120,
            "fld_465": 40 },
    "SCH1": { "fld_308": 2425.50, "fld_312": 913.29, "fld_CAN_emp_amt": 1127, "fld_319": 600,
              "fld_323": 5000, "fld_349": 350, "fld_other_transit_amt": 1200, "fld_box84_T4": 150,
              "fld_Adopt_ExpAmt_1": 20000, "fld_Adopt_ExpAmt_2": 4000, "fld_365": 500, "fld_370": 300,
              "fld_369": 6000, "fld_362_claimed": 1, "fld_ws316_claim": 1, "fld_409": 500,
              "fld_413_other": 6000 }
  },
  "medical_expenses": { "taxpayer": { "other": 4000, "attendant_care": 12000, "van_adaptation": 6000 },
                        "spouse": { "other": 500 } }
})"},
    {"a married person claiming the spouse amount", R"({
  "province": "MB",
  "forms": {
    "T1": { "fld_DOB": "1975-12-31", "fld_nMaritalStatus": 0, "fld_SpouseIncomeLine236": 3000,
            "fld_101": 42000, "fld_ws_437_otherthan_quebec": 5200, "fld_428": 2600 },
    "SCH1": { "fld_303": 8138, "fld_308": 1905, "fld_312": 789.60, "fld_CAN_emp_amt": 1127 }
  }
})"},
    {"a Quebec resident with the abatement and a logging credit", R"({
  "province": "QC",
  "forms": {
    "T1": { "fld_DOB": "1983-03-03", "fld_nMaritalStatus": 5, "fld_101": 55000,
            "fld_ws_437_otherthan_quebec": 8000, "fld_438": 500, "fld_440_qc_nobusioutsideqc": 1 },
    "SCH1": { "fld_308": 2000, "fld_312": 700, "fld_CAN_emp_amt": 1127, "fld_loggingtax": 900,
              "fld_loggingincome": 9000 }
  }
})"},
    {"a newcomer prorated by the days in Canada", R"({
  "province": "ON",
  "forms": {
    "T1": { "fld_DOB": "1945-05-05", "fld_nMaritalStatus": 5, "fld_DOEntry": "2014-07-01", "fld_5292": 1000,
            "fld_5293": 30000, "fld_101": 30000, "fld_ws_437_otherthan_quebec": 3000, "fld_428": 900 },
    "SCH1": { "fld_ws316_claim": 1, "fld_308": 1000, "fld_312": 500, "fld_CAN_emp_amt": 1127 }
  }
})"},
    {"a return after a bankruptcy in the year", R"({
  "province": "SK",
  "forms": {
    "T1": { "fld_DOB": "1947-10-10", "fld_nMaritalStatus": 5, "fld_bBankrupt": 1,
            "fld_BankruptDate": "2014-04-11", "fld_PostBankruptNetIncome": 12000, "fld_101": 22000,
            "fld_215": 200, "fld_ws_437_otherthan_quebec": 2500 },
    "SCH1": { "fld_ws316_claim": 1, "fld_308": 900, "fld_312": 400 }
  },
  "medical_expenses": { "taxpayer": { "other": 3000 } }
})"},
    {"a Yukon resident with First Nations tax", R"({
  "province": "YT",
  "forms": {
    "T1": { "fld_DOB": "1990-07-07", "fld_nMaritalStatus": 5, "fld_101": 39000, "fld_432": 300,
            "fld_441": 250, "fld_428": 1900, "fld_ws_437_otherthan_quebec": 5000 },
    "SCH1": { "fld_308": 1757, "fld_312": 733, "fld_CAN_emp_amt": 1127 }
  }
})"},
};

// A date "YYYY-MM-DD" of a description: its year and its day of 2014 (1 to 365).
struct FlatDate {
    int year = -1, dayOfYear = 0;
};
FlatDate FlatDateOf(const kvtax::Json &v) {
    const std::string text = v.get<std::string>();
    const COleDateTime date(std::stoi(text.substr(0, 4)), std::stoi(text.substr(5, 2)),
                            std::stoi(text.substr(8, 2)));
    FlatDate d;
    d.year = date.GetYear();
    d.dayOfYear = date.GetDayOfYear();
    return d;
}

// The flat function's inputs from a return description: every amount under its key, the facts the host
// derives from the T1's answers and dates (the age, the days of residence for a part-year return, the days
// before a bankruptcy). False with the reason when the description holds something the flat function does
// not read.
bool FlatInputOf(const kvtax::Json &description, FlatInput &in, std::string &why) {
    in = FlatInput{};
    if (description.contains("province"))
        in.province = kvtax::ProvinceFromCode(description["province"].get<std::string>());
    auto amount = [&](const std::string &form, const std::string &key, const kvtax::Json &v) {
#define FLAT_READ(field, value)                                                                              \
    if (key == #field) {                                                                                     \
        target.field = v.get<double>();                                                                      \
        return true;                                                                                         \
    }
        if (form == "T1") {
            FlatInput::T1 &target = in.t1;
            FLAT_T1_INPUTS(FLAT_READ)
            FLAT_T1_MEMBER_INPUTS(FLAT_READ)
        } else if (form == "SCH1") {
            FlatInput::Sch1 &target = in.s1;
            FLAT_SCH1_INPUTS(FLAT_READ)
            FLAT_SCH1_MEMBER_INPUTS(FLAT_READ)
        }
#undef FLAT_READ
        return false;
    };
    FlatDate entry, departure, bankruptcy;
    bool bankruptFlag = false;
    for (const char *section : {"forms", "members"}) {
        if (!description.contains(section))
            continue;
        for (const auto &[form, fields] : description[section].items())
            for (const auto &[key, v] : fields.items()) {
                if (form == "T1" && (key == "fld_FirstName" || key == "fld_LastName"))
                    continue;
                if (form == "T1" && key == "fld_DOB") {
                    in.age = year2014::TAX_YEAR - FlatDateOf(v).year;
                } else if (form == "T1" && key == "fld_nMaritalStatus") {
                    in.maritalStatus = v.get<int>();
                } else if (form == "T1" && key == "fld_m_bMarritalChange") {
                    in.maritalChange = v.get<int>() != 0;
                } else if (form == "T1" && key == "fld_DOEntry") {
                    entry = FlatDateOf(v);
                } else if (form == "T1" && key == "fld_DODepart") {
                    departure = FlatDateOf(v);
                } else if (form == "T1" && key == "fld_bBankrupt") {
                    bankruptFlag = v.get<int>() != 0;
                } else if (form == "T1" && key == "fld_BankruptDate") {
                    bankruptcy = FlatDateOf(v);
                } else if (form == "T1" && (key == "fld_5292" || key == "fld_5293")) {
                    (key == "fld_5292" ? in.incomeOutsideResidence : in.incomeInResidence) = v.get<double>();
                } else if (!amount(form, key, v)) {
                    why = std::string("the flat function does not read ") + section + " " + form + " " + key;
                    return false;
                }
            }
    }
    // A part-year resident is prorated by the days in Canada, unless nearly all the income was earned in
    // the residence period.
    const bool immigrant = entry.year == year2014::TAX_YEAR, emigrant = departure.year == year2014::TAX_YEAR;
    const double income = in.incomeInResidence + in.incomeOutsideResidence;
    const double share = amounts::IsZeroAmount(income) ? 1.0 : in.incomeOutsideResidence / income;
    if ((immigrant || emigrant) && share < year2014::PART_YEAR_PRORATE_SHARE &&
        year2014::PART_YEAR_PRORATE_SHARE - share >= amounts::ZERO_TOLERANCE) {
        const int first = immigrant ? entry.dayOfYear : 1, last = emigrant ? departure.dayOfYear : 365;
        in.daysResident = last >= first ? last - first + 1 : 0;
    }
    // A bankruptcy without a date counts as before the year.
    in.bankrupt = bankruptFlag && bankruptcy.year <= year2014::TAX_YEAR;
    if (bankruptFlag)
        in.daysBeforeBankrupt = bankruptcy.year < year2014::TAX_YEAR   ? 0.0
                                : bankruptcy.year > year2014::TAX_YEAR ? 365.0
                                                                       : bankruptcy.dayOfYear - 1;
    if (description.contains("medical_expenses"))
        for (const auto &[who, v] : description["medical_expenses"].items()) {
            if (who == "no_limit") {
                in.s1.medicalNoLimit = v.get<int>();
                continue;
            }
            flat_t1_sch1::MedicalExpenses &m =
                who == "taxpayer" ? in.s1.taxpayerMedical : in.s1.spouseMedical;
            if (who != "taxpayer" && who != "spouse") {
                why = "the flat function reads no medical expenses of " + who;
                return false;
            }
            m.other = v.value("other", 0.0);
            m.attendantCare = v.value("attendant_care", 0.0);
            m.vanAdaptation = v.value("van_adaptation", 0.0);
            m.moving = v.value("moving", 0.0);
        }
    for (const auto &[key, v] : description.items())
        if (key != "province" && key != "forms" && key != "members" && key != "medical_expenses") {
            why = "the flat function does not read the description's " + key;
            return false;
        }
    return true;
}

// An amount of the host's return by the key the flat function gives it: a registered field, a worksheet's
// working field, or one of the T1's plain members.
double HostAmount(const kvtax::TaxReturn &r, const char *form, const char *key) {
    const kvtax::FormInstance *fi = r.Find(form);
    if (!fi)
        return NAN;
    const CField *f = fi->Field(key);
    if (!f)
        f = fi->form->FindWorkingField(key);
    if (f)
        return f->GetKind() == FIELDKIND_FLOAT || f->GetKind() == FIELDKIND_PERCENT
                   ? static_cast<const CFloatField *>(f)->m_dValue
                   : NAN;
    if (const auto *t1 = dynamic_cast<const CTaxData_T1 *>(fi->form.get())) {
        const struct {
            const char *name;
            double CTaxData_T1_Members::*member;
        } members[] = {
            {"m_d5344", &CTaxData_T1_Members::m_d5344},
            {"m_dNetIncomeBeforeFloor", &CTaxData_T1_Members::m_dNetIncomeBeforeFloor},
            {"m_dTaxableIncomeBeforeFloor", &CTaxData_T1_Members::m_dTaxableIncomeBeforeFloor},
            {"m_dBasicFederalTax", &CTaxData_T1_Members::m_dBasicFederalTax},
            {"m_dSch1Line332", &CTaxData_T1_Members::m_dSch1Line332},
            {"m_dQuebecAbatementBase", &CTaxData_T1_Members::m_dQuebecAbatementBase},
        };
        for (const auto &m : members)
            if (std::strcmp(m.name, key) == 0)
                return t1->*m.member;
    }
    return NAN;
}

std::string Cents(double v) {
    char text[64];
    std::snprintf(text, sizeof text, "%.4f", v);
    return text;
}

// Every result of the flat function against the host's on one return; each one that differs by half a cent
// or more (or that the host does not hold) is listed in `mismatches`, with the form, the key and both values.
void CompareFlatWithHost(const FlatCase &c, std::vector<std::string> &mismatches) {
    const kvtax::Json description = kvtax::Json::parse(c.json);
    FlatInput in;
    std::string why;
    if (!FlatInputOf(description, in, why)) {
        mismatches.push_back(std::string(c.name) + ": " + why);
        return;
    }
    kvtax::TaxReturn r = kvtax::ReadDescription(description, Config().registry, Config().onNewReturn);
    kvtax::Recalculate(r, Config().calc);
    const FlatResult flat = Flat(in);
    auto compare = [&](const char *form, const char *key, double value) {
        const double host = HostAmount(r, form, key);
        if (!(std::fabs(host - value) < 0.005))
            mismatches.push_back(std::string(c.name) + ": " + form + " " + key + ": host " + Cents(host) +
                                 ", flat " + Cents(value));
    };
#define FLAT_COMPARE_T1(key) compare("T1", #key, flat.t1.key);
#define FLAT_COMPARE_SCH1(key) compare("SCH1", #key, flat.s1.key);
    FLAT_T1_RESULTS(FLAT_COMPARE_T1)
    FLAT_SCH1_RESULTS(FLAT_COMPARE_SCH1)
#undef FLAT_COMPARE_T1
#undef FLAT_COMPARE_SCH1
}

// The check, with no test framework: every return of the table through the host and the flat function.
// Returns the mismatches (none when the flat function computes what the host does).
std::vector<std::string> FlatMismatches() {
    std::vector<std::string> mismatches;
    for (const FlatCase &c : kFlatCases)
        CompareFlatWithHost(c, mismatches);
    return mismatches;
}

// The benchmark's return as the flat function reads it.
FlatInput SampleFlatInput() {
    FlatInput in;
    std::string why;
    FlatInputOf(kvtax::Json::parse(kT1AndSchedule1), in, why);
    return in;
}

void BM_FlatT1AndSchedule1(benchmark::State &state) {
    const std::vector<std::string> mismatches = FlatMismatches();
    if (!mismatches.empty()) {
        std::string why =
            "the flat function disagrees with the host (" + std::to_string(mismatches.size()) + " results):";
        for (const std::string &m : mismatches)
            why += "\n  " + m;
        state.SkipWithError(why.c_str());
        return;
    }
    FlatInput in = SampleFlatInput();
    for (auto _ : state) {
        benchmark::DoNotOptimize(in);
        FlatResult r = Flat(in);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_FlatT1AndSchedule1);

// As kvtax compute does it on returns just built from their description (the building is not timed; see
// BM_BuildAndRecalculateReturn): recalculated until settled and their summary collected. The returns are
// built and destroyed a batch at a time, and only the batch's recalculations are timed, by the steady
// clock; "per_return" is the time of one. Pausing the benchmark's own timer instead would time part of
// two reads of the thread's processor time per batch: each is a system call, of about a microsecond on
// a virtual machine. The batch's reads leave little of the calculation's code and shared tables in the
// processor's caches: "first_of_batch" is the time of the first recalculation of a batch, which brings
// them back, and "later_returns" that of each of the others.
void ComputeFresh(benchmark::State &state, const char *json) {
    constexpr int kBatch = 8;
    // Each batch frees the last one's returns, all of them at the top of the heap: the C library may
    // then give that memory back to the system and take it again for the next batch, so that the
    // recalculations' own allocations fault pages in. Whether it does depends on what the heap held
    // before (another benchmark run first, the allocations the build makes), and it moves the figure
    // by some microseconds per return. The memory is kept in the process, so that the figure is that
    // of the recalculation.
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    const kvtax::Json description = kvtax::Json::parse(json);
    std::vector<std::unique_ptr<kvtax::TaxReturn>> batch;
    double firstSeconds = 0.0, laterSeconds = 0.0;
    const auto seconds = [](auto from, auto to) { return std::chrono::duration<double>(to - from).count(); };
    for (auto _ : state) {
        batch.clear();
        for (int i = 0; i < kBatch; ++i)
            batch.push_back(std::make_unique<kvtax::TaxReturn>(
                kvtax::ReadDescription(description, Config().registry, Config().onNewReturn)));
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(kvtax::Recalculate(*batch.front(), Config().calc));
        const auto first = std::chrono::steady_clock::now();
        for (size_t i = 1; i < batch.size(); ++i)
            benchmark::DoNotOptimize(kvtax::Recalculate(*batch[i], Config().calc));
        const auto end = std::chrono::steady_clock::now();
        firstSeconds += seconds(start, first);
        laterSeconds += seconds(first, end);
        state.SetIterationTime(seconds(start, end));
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
    state.counters["per_return"] =
        benchmark::Counter(static_cast<double>(state.iterations() * kBatch),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["first_of_batch"] = benchmark::Counter(firstSeconds, benchmark::Counter::kAvgIterations);
    state.counters["later_returns"] =
        benchmark::Counter(laterSeconds / (kBatch - 1), benchmark::Counter::kAvgIterations);
}

// A return already calculated, recalculated again (it settles in one run).
void ComputeCalculated(benchmark::State &state, const char *json) {
    kvtax::TaxReturn ret = Computed(json);
    for (auto _ : state)
        benchmark::DoNotOptimize(kvtax::Recalculate(ret, Config().calc));
    state.SetItemsProcessed(state.iterations());
}

void BM_ComputeT1AndSchedule1Fresh(benchmark::State &state) {
    ComputeFresh(state, kT1AndSchedule1);
}
void BM_ComputeT1AndSchedule1Calculated(benchmark::State &state) {
    ComputeCalculated(state, kT1AndSchedule1);
}
void BM_ComputeEveryFormFresh(benchmark::State &state) {
    ComputeFresh(state, kEveryForm);
}
void BM_ComputeEveryFormCalculated(benchmark::State &state) {
    ComputeCalculated(state, kEveryForm);
}
void BM_ComputeFilerReturnFresh(benchmark::State &state) {
    ComputeFresh(state, kFilerReturn);
}
void BM_ComputeFilerReturnCalculated(benchmark::State &state) {
    ComputeCalculated(state, kFilerReturn);
}
BENCHMARK(BM_ComputeT1AndSchedule1Fresh)->UseManualTime();
BENCHMARK(BM_ComputeT1AndSchedule1Calculated);
BENCHMARK(BM_ComputeFilerReturnFresh)->UseManualTime();
BENCHMARK(BM_ComputeFilerReturnCalculated);
BENCHMARK(BM_ComputeEveryFormFresh)->UseManualTime();
BENCHMARK(BM_ComputeEveryFormCalculated);

// One run of the plan on a calculated return.
void BM_RecalculateReturn(benchmark::State &state) {
    kvtax::TaxReturn ret = Read(kReturn);
    for (auto _ : state) {
        kvtax::RunPlanOnce(ret, Config().calc);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RecalculateReturn);

void BM_BuildAndRecalculateReturn(benchmark::State &state) {
    const kvtax::Json description = kvtax::Json::parse(kReturn);
    for (auto _ : state) {
        kvtax::TaxReturn ret = kvtax::ReadDescription(description, Config().registry, Config().onNewReturn);
        benchmark::DoNotOptimize(kvtax::Recalculate(ret, Config().calc));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BuildAndRecalculateReturn);

void BM_SaveAndLoadReturn(benchmark::State &state) {
    kvtax::TaxReturn ret = Computed(kReturn);
    for (auto _ : state) {
        std::vector<BYTE> bytes = kvtax::StoreReturn(ret);
        kvtax::TaxReturn back = kvtax::LoadReturn(bytes, Config().registry);
        benchmark::DoNotOptimize(back.Forms().size());
    }
}
BENCHMARK(BM_SaveAndLoadReturn);

// A T1 with every amount set (each line a different value), calculated.
std::unique_ptr<CTaxData_T1> FullT1(_DependantInfoStruct &deps) {
    auto t1 = std::make_unique<CTaxData_T1>();
    t1->SetDepInfo(&deps);
    double v = 100.0;
    for (CField *f : t1->GetFields())
        if (f->GetKind() == FIELDKIND_FLOAT)
            static_cast<CFloatField *>(f)->m_dValue = (v += 7.25);
    return t1;
}

void BM_StoreAndLoadFullT1Record(benchmark::State &state) {
    _DependantInfoStruct deps;
    auto t1 = FullT1(deps);
    CTaxData_T1 back;
    back.SetDepInfo(&deps);
    std::vector<BYTE> record;
    for (auto _ : state) {
        record.clear();
        {
            CArchive out(&record, CArchive::store);
            t1->Serialize(kvtax::kReturnFileVersion, CString(), out);
        }
        CArchive in(&record, CArchive::load);
        back.Serialize(kvtax::kReturnFileVersion, CString(), in);
        benchmark::DoNotOptimize(back.fld_101.m_dValue);
    }
    state.counters["bytes"] = static_cast<double>(record.size());
}
BENCHMARK(BM_StoreAndLoadFullT1Record);

void BM_FileFullT1(benchmark::State &state) {
    _DependantInfoStruct deps;
    auto t1 = FullT1(deps);
    char *buf = nullptr;
    size_t size = 0;
    FILE *text = open_memstream(&buf, &size);
    int32_t records = 0;
    for (auto _ : state) {
        std::rewind(text);
        records = 0;
        NetfileFieldMap lines;
        NetfileGenObjParamStru param;
        param.pEDIFile = text;
        param.pXMLFile = nullptr;
        param.pnRecordCount = &records;
        param.pFieldMap = &lines;
        t1->WriteNetfile(1, param);
        benchmark::DoNotOptimize(records);
    }
    std::fclose(text);
    std::free(buf);
    state.counters["records"] = records;
}
BENCHMARK(BM_FileFullT1);

// The year change of 10,000 calculated returns held in memory.
void BM_YearChangeOf10000Returns(benchmark::State &state) {
    constexpr int kReturns = 10000;
    const kvtax::TaxReturn model = Computed(kT1AndSchedule1);
    const std::vector<BYTE> bytes = kvtax::StoreReturn(model);
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<kvtax::TaxReturn> returns;
        returns.reserve(kReturns);
        for (int i = 0; i < kReturns; ++i)
            returns.push_back(kvtax::LoadReturn(bytes, Config().registry));
        state.ResumeTiming();
        size_t carried = 0;
        for (kvtax::TaxReturn &r : returns)
            carried += kvtax::RollOver(r).size();
        benchmark::DoNotOptimize(carried);
        state.PauseTiming();
        returns.clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kReturns);
}
BENCHMARK(BM_YearChangeOf10000Returns)->Unit(benchmark::kMillisecond)->Iterations(3);

// Independent returns, each on its own thread: built, computed, checked and filed as kvtax compute does.
void BM_IndependentReturns(benchmark::State &state) {
    const kvtax::Json description = kvtax::Json::parse(kEveryForm);
    for (auto _ : state) {
        kvtax::TaxReturn ret = kvtax::ReadDescription(description, Config().registry, Config().onNewReturn);
        kvtax::Recalculate(ret, Config().calc);
        kvtax::CheckResult checks = kvtax::RunChecks(ret, Config(), true);
        kvtax::FilingResult filing = kvtax::WriteFiling(ret, Config());
        benchmark::DoNotOptimize(filing.records + checks.messages.size());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_IndependentReturns)->Threads(1)->UseRealTime();
BENCHMARK(BM_IndependentReturns)->Threads(8)->UseRealTime();

} // namespace
