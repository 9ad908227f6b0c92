// The T1 General's questions about the taxpayer and its name and address texts.
#include "kv_federal/core/t1/taxdata_t1.h"

#include <gtest/gtest.h>

#include <string>

namespace {

COleDateTime Date(int y, int m, int d) {
    return COleDateTime(y, m, d);
}

} // namespace

// ---- Ages ---------------------------------------------------------------------------------

TEST(T1Ages, BirthDateNeverEnteredGivesNoAge) {
    CTaxData_T1 t1;
    EXPECT_EQ(t1.GetAge(), -1);
    EXPECT_EQ(t1.GetAgeOnDate(2014, 6, 30), -1);
    EXPECT_EQ(t1.GetBirthMonth(), -1);
    EXPECT_TRUE(t1.IsAgeUnder18());
    EXPECT_FALSE(t1.IsAgeNotUnder18());
    EXPECT_FALSE(t1.IsAgeAbove18());
    EXPECT_FALSE(t1.IsAgeNotUnder65());
    EXPECT_FALSE(t1.IsAgeNotUnder70());
    EXPECT_EQ(t1.GetSpouseAge(), -1);
    EXPECT_FALSE(t1.IsSpouseAgeNotUnder65());
    EXPECT_FALSE(t1.IsSpouseAgeNotUnder18());
}

TEST(T1Ages, TheZeroDateIsAnOldBirthDate) {
    CTaxData_T1 t1;
    t1.fld_DOB = ZeroDate();
    EXPECT_EQ(t1.GetAge(), 115);
    EXPECT_TRUE(t1.IsAgeNotUnder65());
    EXPECT_TRUE(t1.IsAgeNotUnder70());
}

TEST(T1Ages, AgeOnADateIgnoresTheYearArgument) {
    CTaxData_T1 t1;
    t1.fld_DOB = Date(1950, 7, 15);
    EXPECT_EQ(t1.GetAgeOnDate(1990, 6, 30), 63);
    EXPECT_EQ(t1.GetAgeOnDate(2014, 6, 30), 63);
    EXPECT_EQ(t1.GetAge(), 64);
    // Around the birthday itself.
    EXPECT_EQ(t1.GetAgeOnDate(2014, 7, 14), 63);
    EXPECT_EQ(t1.GetAgeOnDate(2014, 7, 15), 64);
    EXPECT_EQ(t1.GetAgeOnDate(2014, 8, 1), 64);
    EXPECT_EQ(t1.GetBirthMonth(), 7);
}

struct T1AgeCase {
    int birthYear;
    bool is18, is70, under18, above18, notUnder65, notUnder70;
};

class T1AgeTests : public ::testing::TestWithParam<T1AgeCase> {};

TEST_P(T1AgeTests, AgeTestsFollowTheBirthYear) {
    const T1AgeCase &c = GetParam();
    CTaxData_T1 t1;
    t1.fld_DOB = Date(c.birthYear, 12, 31); // the age is the year's, whatever the day
    t1.fld_DOBSpouse = Date(c.birthYear, 1, 1);
    EXPECT_EQ(t1.GetAge(), 2014 - c.birthYear);
    EXPECT_EQ(t1.IsAge18(), c.is18);
    EXPECT_EQ(t1.IsAge70(), c.is70);
    EXPECT_EQ(t1.IsAgeUnder18(), c.under18);
    EXPECT_EQ(t1.IsAgeNotUnder18(), !c.under18);
    EXPECT_EQ(t1.IsAgeAbove18(), c.above18);
    EXPECT_EQ(t1.IsAgeNotUnder65(), c.notUnder65);
    EXPECT_EQ(t1.IsAgeNotUnder70(), c.notUnder70);
    EXPECT_EQ(t1.IsSpouseAgeNotUnder65(), c.notUnder65);
    EXPECT_EQ(t1.IsSpouseAgeNotUnder18(), !c.under18);
}

INSTANTIATE_TEST_SUITE_P(BirthYears, T1AgeTests,
                         ::testing::Values(T1AgeCase{1997, false, false, true, false, false, false},
                                           T1AgeCase{1996, true, false, false, false, false, false},
                                           T1AgeCase{1995, false, false, false, true, false, false},
                                           T1AgeCase{1950, false, false, false, true, false, false},
                                           T1AgeCase{1949, false, false, false, true, true, false},
                                           T1AgeCase{1944, false, true, false, true, true, true},
                                           T1AgeCase{1943, false, false, false, true, true, true}));

// ---- Marital situation ----------------------------------------------------------------------

struct MaritalCase {
    int status;
    int changed;
    bool hasSpouse, canClaim, widowed;
};

class T1Marital : public ::testing::TestWithParam<MaritalCase> {};

TEST_P(T1Marital, SituationFollowsTheStatusAndTheChange) {
    const MaritalCase &c = GetParam();
    CTaxData_T1 t1;
    t1.fld_nMaritalStatus = c.status;
    t1.fld_m_bMarritalChange = c.changed;
    EXPECT_EQ(t1.HasSpouse(), c.hasSpouse);
    EXPECT_EQ(t1.HasMaritalChange(), c.changed != 0);
    EXPECT_EQ(t1.CanClaimSpouse(), c.canClaim);
    EXPECT_EQ(t1.IsWidowedInTaxYear(), c.widowed);
}

INSTANTIATE_TEST_SUITE_P(
    Statuses, T1Marital,
    ::testing::Values(MaritalCase{-1, 0, false, false, false}, MaritalCase{0, 0, true, true, false},
                      MaritalCase{1, 0, true, true, false}, MaritalCase{2, 0, false, false, false},
                      MaritalCase{2, 1, false, true, true}, MaritalCase{4, 1, false, true, false},
                      MaritalCase{5, 0, false, false, false}));

// ---- Residence ------------------------------------------------------------------------------

TEST(T1Residence, EntryAndDepartureInTheTaxYear) {
    CTaxData_T1 t1;
    EXPECT_FALSE(t1.IsImmigrant());
    EXPECT_FALSE(t1.IsEmmigrant());
    EXPECT_FALSE(t1.IsSpouseImmigrant());
    t1.fld_DOEntry = Date(2014, 1, 1);
    t1.fld_DODepart = Date(2013, 12, 31);
    t1.fld_SpouseDOEntry = Date(2014, 12, 31);
    EXPECT_TRUE(t1.IsImmigrant());
    EXPECT_FALSE(t1.IsEmmigrant());
    EXPECT_TRUE(t1.IsSpouseImmigrant());
    t1.fld_DOEntry = Date(2015, 1, 1);
    t1.fld_DODepart = Date(2014, 6, 1);
    EXPECT_FALSE(t1.IsImmigrant());
    EXPECT_TRUE(t1.IsEmmigrant());
}

struct ProrateCase {
    bool immigrant, emigrant;
    double d5292, d5293;
    bool prorated;
};

class T1Prorate : public ::testing::TestWithParam<ProrateCase> {};

TEST_P(T1Prorate, ProratedWhenTheResidentPartStaysBelowNinetyPercent) {
    const ProrateCase &c = GetParam();
    CTaxData_T1 t1;
    if (c.immigrant)
        t1.fld_DOEntry = Date(2014, 5, 1);
    if (c.emigrant)
        t1.fld_DODepart = Date(2014, 9, 1);
    t1.fld_5292 = c.d5292;
    t1.fld_5293 = c.d5293;
    EXPECT_EQ(t1.shouldProrateAsImmigrant(), c.prorated);
}

INSTANTIATE_TEST_SUITE_P(Shares, T1Prorate,
                         ::testing::Values(ProrateCase{true, false, 890.0, 110.0, true},
                                           ProrateCase{true, false, 895.0, 105.0, false},
                                           ProrateCase{true, false, 900.0, 100.0, false},
                                           ProrateCase{true, false, 0.0, 0.0, false},
                                           ProrateCase{false, true, 500.0, 500.0, true},
                                           ProrateCase{false, false, 500.0, 500.0, false}));

TEST(T1Residence, SpouseNetIncomeForTheSpouseCredit) {
    CTaxData_T1 t1;
    t1.fld_SpouseIncomeLine236 = -500.0;
    t1.fld_5263 = 1200.0;
    EXPECT_EQ(t1.getSpouseNetIncForSpouseCredit(false), -500.0);
    EXPECT_EQ(t1.getSpouseNetIncForSpouseCredit(true), -500.0);

    t1.fld_DOEntry = Date(2014, 5, 1);
    t1.fld_5292 = 890.0;
    t1.fld_5293 = 110.0;
    ASSERT_TRUE(t1.shouldProrateAsImmigrant());
    EXPECT_EQ(t1.getSpouseNetIncForSpouseCredit(false), 0.0);
    EXPECT_EQ(t1.getSpouseNetIncForSpouseCredit(true), 1200.0);
    t1.fld_5263 = -10.0;
    EXPECT_EQ(t1.getSpouseNetIncForSpouseCredit(true), 0.0);
}

// ---- Death ----------------------------------------------------------------------------------

struct DeathCase {
    COleDateTime date;
    bool known, deceased, efile;
};

class T1Death : public ::testing::TestWithParam<DeathCase> {};

TEST_P(T1Death, DateOfDeathAroundTheTaxYear) {
    const DeathCase &c = GetParam();
    CTaxData_T1 t1;
    t1.fld_DOD = c.date;
    EXPECT_EQ(t1.KnowDeceasedDate(), c.known);
    EXPECT_EQ(t1.IsDeceased(), c.deceased);
    EXPECT_EQ(t1.IsDeceasedForEfileReporting(), c.efile);
}

INSTANTIATE_TEST_SUITE_P(Dates, T1Death,
                         ::testing::Values(DeathCase{ZeroDate(), false, false, false},
                                           DeathCase{COleDateTime(1900, 1, 1), true, true, true},
                                           DeathCase{COleDateTime(2014, 12, 31), true, true, true},
                                           DeathCase{COleDateTime(2015, 1, 1), true, false, true},
                                           DeathCase{COleDateTime(2016, 1, 1), true, false, false}));

TEST(T1Death, NeverEnteredDateOfDeath) {
    CTaxData_T1 t1;
    EXPECT_FALSE(t1.KnowDeceasedDate());
    EXPECT_FALSE(t1.IsDeceased());
    EXPECT_FALSE(t1.IsDeceasedForEfileReporting());
}

// ---- Bankruptcy -----------------------------------------------------------------------------

struct BankruptCase {
    int flag;
    COleDateTime date;
    bool valid;
    int days, months;
    bool bankrupt;
};

class T1Bankruptcy : public ::testing::TestWithParam<BankruptCase> {};

TEST_P(T1Bankruptcy, DaysAndMonthsBeforeTheBankruptcy) {
    const BankruptCase &c = GetParam();
    CTaxData_T1 t1;
    t1.fld_bBankrupt = c.flag;
    if (c.valid)
        t1.fld_BankruptDate = c.date;
    EXPECT_EQ(t1.GetPreBankruptDaysInTaxYear(), c.days);
    EXPECT_EQ(t1.GetPreBankruptMonthsInTaxYear(), c.months);
    EXPECT_EQ(t1.IsBankrupt(), c.bankrupt);
}

INSTANTIATE_TEST_SUITE_P(Dates, T1Bankruptcy,
                         ::testing::Values(BankruptCase{1, COleDateTime(2014, 1, 1), true, 0, 1, true},
                                           BankruptCase{1, COleDateTime(2014, 12, 31), true, 364, 12, true},
                                           BankruptCase{1, COleDateTime(2014, 3, 2), true, 60, 3, true},
                                           BankruptCase{0, COleDateTime(2014, 3, 2), true, 365, 12, false},
                                           BankruptCase{1, COleDateTime(2015, 1, 1), true, 365, 12, false},
                                           BankruptCase{1, COleDateTime(2013, 12, 31), true, 0, 0, true},
                                           // never entered: counts as before the tax year
                                           BankruptCase{1, COleDateTime(), false, 0, 0, true}));

TEST(T1Bankruptcy, NetIncomeForTheAgeAmount) {
    CTaxData_T1 t1;
    t1.fld_236 = 40000.0;
    t1.m_dAgeNetIncomeReduction = 1000.0;
    t1.fld_PostBankruptNetIncome = 5000.0;
    EXPECT_DOUBLE_EQ(t1.getNetIncForAgeAmt(), 39000.0);
    t1.fld_bBankrupt = 1;
    t1.fld_BankruptDate = Date(2014, 6, 1);
    EXPECT_DOUBLE_EQ(t1.getNetIncForAgeAmt(), 44000.0);
    t1.m_dAgeNetIncomeReduction = 50000.0;
    EXPECT_DOUBLE_EQ(t1.getNetIncForAgeAmt(), 0.0);
}

// ---- Self-employment and the CPP election ---------------------------------------------------

TEST(T1SelfEmployment, IncomeOrCountsOfStatements) {
    CTaxData_T1 t1;
    EXPECT_FALSE(t1.HasSelfEmploymentIncome());
    t1.fld_122 = -0.009;
    EXPECT_TRUE(t1.HasSelfEmploymentIncome());
    t1.fld_122 = 0.008;
    EXPECT_FALSE(t1.HasSelfEmploymentIncome());
    t1.m_anSelfEmploymentCounts[0] = 3; // element 0 is not a statement count
    EXPECT_FALSE(t1.HasSelfEmploymentIncome());
    t1.m_anSelfEmploymentCounts[5] = 1;
    EXPECT_TRUE(t1.HasSelfEmploymentIncome());
}

TEST(T1SelfEmployment, IncomeForCPPSplitsPartnershipsByAge) {
    CTaxData_T1 t1;
    t1.fld_135 = 1000.0;
    t1.fld_PlacementAgency_Income = 100.0;
    t1.fld_143 = 20.0;
    t1.fld_141 = -300.0;
    t1.fld_139 = 40.0;
    t1.fld_137 = 5.0;
    t1.fld_122 = 700.0;
    double self = -1.0, partner = -1.0;
    t1.fld_DOB = Date(1980, 1, 1);
    t1.getSelfEmploymentIncomeForCPP(self, partner);
    EXPECT_DOUBLE_EQ(self, 665.0);
    EXPECT_DOUBLE_EQ(partner, 700.0);
    t1.fld_DOB = Date(1996, 1, 1); // 18: not above 18
    t1.getSelfEmploymentIncomeForCPP(self, partner);
    EXPECT_DOUBLE_EQ(self, 1365.0);
    EXPECT_DOUBLE_EQ(partner, 0.0);
}

TEST(T1CPPElection, AnswersNeededAndAllowed) {
    CTaxData_T1 t1;
    t1.fld_DOB = Date(1947, 4, 1); // 67
    t1.fld_ws_5566 = 1000.0;
    EXPECT_TRUE(t1.isCPT30AnswerNeeded());
    EXPECT_TRUE(t1.isField374Allowed(1));
    EXPECT_FALSE(t1.isField374Allowed(3));
    EXPECT_FALSE(t1.isField374Allowed(0));
    EXPECT_FALSE(t1.isField372Allowed(0)); // no self-employment income, no line 5540
    t1.m_bCPT30ExtraAnswers = true;
    EXPECT_TRUE(t1.isField374Allowed(3));

    t1.fld_ws_5540 = 6.0;
    t1.fld_135 = 2000.0;
    EXPECT_FALSE(t1.isField372Allowed(0)); // business income alone is not self-employment here
    t1.m_anSelfEmploymentCounts[1] = 1;
    EXPECT_TRUE(t1.isField372Allowed(0));
    EXPECT_TRUE(t1.isField372Allowed(2));
    EXPECT_FALSE(t1.isField372Allowed(1));
    t1.m_bCPT30ExtraAnswers = false;
    EXPECT_FALSE(t1.isField372Allowed(2));

    // Self-employment income that is a loss does not allow line 372.
    t1.fld_135 = -2000.0;
    EXPECT_FALSE(t1.isField372Allowed(0));
    t1.fld_135 = 2000.0;

    // Outside ages 65 to 70 nothing is needed or allowed.
    t1.fld_DOB = Date(1943, 4, 1); // 71
    EXPECT_FALSE(t1.isCPT30AnswerNeeded());
    EXPECT_FALSE(t1.isField372Allowed(0));
    EXPECT_FALSE(t1.isField374Allowed(1));
    t1.fld_DOB = Date(1944, 4, 1); // 70
    EXPECT_TRUE(t1.isCPT30AnswerNeeded());
    t1.fld_DOB = Date(1950, 4, 1); // 64
    EXPECT_FALSE(t1.isCPT30AnswerNeeded());
}

TEST(T1CPPElection, NegativeAmountsDoNotNeedAnAnswer) {
    CTaxData_T1 t1;
    t1.fld_DOB = Date(1947, 4, 1);
    t1.fld_ws_5540 = -100.0;
    t1.fld_ws_5566 = -100.0;
    EXPECT_FALSE(t1.isCPT30AnswerNeeded());
    t1.fld_ws_5540 = 0.009;
    EXPECT_TRUE(t1.isCPT30AnswerNeeded());
}

struct MonthsKCase {
    int birthYear, birthMonth;
    bool died;
    int deathYear, deathMonth;
    int k;
};

class T1MonthsK : public ::testing::TestWithParam<MonthsKCase> {};

TEST_P(T1MonthsK, MonthsAfterDeathOrSeventiethBirthday) {
    const MonthsKCase &c = GetParam();
    CTaxData_T1 t1;
    t1.fld_DOB = Date(c.birthYear, c.birthMonth, 10);
    if (c.died)
        t1.fld_DOD = Date(c.deathYear, c.deathMonth, 5);
    EXPECT_EQ(t1.getBill51AmountK(), c.k);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, T1MonthsK,
    ::testing::Values(MonthsKCase{1943, 5, false, 0, 0, 12}, MonthsKCase{1944, 3, false, 0, 0, 0},
                      MonthsKCase{1944, 3, true, 2014, 6, 6}, MonthsKCase{1944, 3, true, 2014, 1, 9},
                      MonthsKCase{1964, 3, true, 2014, 10, 2}, MonthsKCase{1964, 3, true, 2013, 10, 0}));

TEST(T1Dependants, DependantUnder18) {
    CTaxData_T1 t1;
    EXPECT_FALSE(t1.hasOEPTCDependant());
    _DependantInfoStruct deps;
    t1.SetDepInfo(&deps);
    EXPECT_FALSE(t1.hasOEPTCDependant());
    deps.nCount = 2;
    deps.aDependants[0].dtBirth = COleDateTime(1996, 1, 1); // 18
    deps.aDependants[1].dtBirth = COleDateTime(2010, 1, 1);
    deps.aDependants[1].dtBirth.SetStatus(COleDateTime::invalid);
    EXPECT_FALSE(t1.hasOEPTCDependant());
    deps.aDependants[1].dtBirth.SetStatus(COleDateTime::valid);
    EXPECT_TRUE(t1.hasOEPTCDependant());
    // Only the records counted are read.
    deps.nCount = 1;
    EXPECT_FALSE(t1.hasOEPTCDependant());
    deps.aDependants[0].dtBirth = COleDateTime(1997, 12, 31); // 17
    EXPECT_TRUE(t1.hasOEPTCDependant());
}

TEST(T1Dependants, CountOutsideTheListIsNeverReadPastTheRecords) {
    CTaxData_T1 t1;
    _DependantInfoStruct deps;
    for (auto &d : deps.aDependants)
        d.dtBirth = COleDateTime(1950, 1, 1);
    t1.SetDepInfo(&deps);
    deps.nCount = 1000;
    EXPECT_FALSE(t1.hasOEPTCDependant());
    deps.nCount = -5;
    EXPECT_FALSE(t1.hasOEPTCDependant());
}

// ---- Name and address -----------------------------------------------------------------------

TEST(T1Address, FullNameAsStored) {
    CTaxData_T1 t1;
    t1.fld_FirstName = "Anne ";
    t1.fld_SecondName = "Marie";
    t1.fld_LastName = "Roy";
    CString out = "previous";
    t1.ConstructFullName(out);
    EXPECT_STREQ(out.GetString(), "Anne  Roy");
}

TEST(T1Address, CityProvinceAndPostalCode) {
    CTaxData_T1 t1;
    CString out = "previous";
    t1.fld_iProvResidence = -1;
    t1.ConstructCityProvPostCode(out);
    EXPECT_STREQ(out.GetString(), "");

    t1.fld_iProvResidence = PROV_ON;
    t1.fld_PostCode = "K1A 0B1";
    t1.ConstructCityProvPostCode(out);
    EXPECT_STREQ(out.GetString(), "ON K1A 0B1");

    t1.fld_LargerCity = "Ottawa";
    t1.ConstructCityProvPostCode(out);
    EXPECT_STREQ(out.GetString(), "Ottawa, ON K1A 0B1");

    t1.fld_iProvResidence = -1;
    t1.ConstructCityProvPostCode(out);
    EXPECT_STREQ(out.GetString(), "Ottawa,  K1A 0B1");

    // An index outside the province table adds no code and reads nothing out of range.
    t1.fld_iProvResidence = 14;
    t1.fld_LargerCity = "";
    t1.ConstructCityProvPostCode(out);
    EXPECT_STREQ(out.GetString(), "K1A 0B1");
}

TEST(T1Address, FullMailingAddress) {
    CTaxData_T1 t1;
    t1.fld_AddrCareOf = "Jean";
    t1.fld_Addr = "12 Main St";
    t1.fld_LargerPOBox = " ";
    t1.fld_Addr_RR = "3";
    t1.fld_LargerCity = "Ottawa";
    t1.fld_iProvResidence = PROV_ON;
    t1.fld_PostCode = "K1A 0B1";
    CString out;
    t1.ConstructFullAddr(out);
    EXPECT_STREQ(out.GetString(), "12 Main St P.O. Box   RR 3, Ottawa, ON K1A 0B1");

    t1.fld_LargerPOBox = "";
    t1.fld_Addr_RR = "";
    t1.fld_LargerCity = "";
    t1.fld_iProvResidence = -1;
    t1.fld_PostCode = "";
    t1.ConstructFullAddr(out);
    EXPECT_STREQ(out.GetString(), "12 Main St");
}

TEST(T1Address, AddressWithoutPostalCode) {
    CTaxData_T1 t1;
    t1.fld_AddrCareOf = "   ";
    t1.fld_Addr = "12  Main St";
    t1.fld_LargerPOBox = "";
    t1.fld_Addr_RR = "3";
    t1.fld_iProvResidence = -1;
    CString out = "previous";
    t1.GetFullAddressWithoutPostcode(0, out);
    EXPECT_STREQ(out.GetString(), "12 Main St RR 3");

    t1.fld_AddrCareOf = "Jean Roy";
    t1.fld_LargerPOBox = "44";
    t1.fld_LargerCity = "Ottawa";
    t1.fld_iProvResidence = PROV_ON;
    t1.fld_PostCode = "K1A 0B1";
    t1.GetFullAddressWithoutPostcode(9, out);
    EXPECT_STREQ(out.GetString(), "C/O Jean Roy 12 Main St P.O. Box 44 RR 3, Ottawa, ON");
    t1.GetFullAddressWithoutPostcode(10, out);
    EXPECT_STREQ(out.GetString(), "12 Main St P.O. Box 44 RR 3");
}

TEST(T1Address, TakesOverTheSpouseMailingAddress) {
    CTaxData_T1 spouse;
    spouse.fld_Addr = "5 Elm";
    spouse.fld_AddrCareOf = "c/o Paul";
    spouse.fld_Addr_RR = "2";
    spouse.fld_POBox = "old box";
    spouse.fld_LargerPOBox = "9";
    spouse.fld_City = "old city";
    spouse.fld_LargerCity = "Regina";
    spouse.fld_Province_TooShort = "Sask";
    spouse.fld_Province = "Saskatchewan";
    spouse.fld_ProvinceResidence = "SK";
    spouse.fld_iProvResidence = PROV_SK;
    spouse.fld_PostCode = "S4P 3Y2";
    spouse.fld_Phone = "(306)-5551234";
    spouse.fld_AddrOutCAN = "abroad";
    spouse.fld_TPEmail = "s@x.ca";
    spouse.fld_iHomeAddrSameAsMailAddr = 1;

    CTaxData_T1 t1;
    EXPECT_EQ(t1.SyncWithSpouseMailingAddr(&spouse), 0);
    EXPECT_STREQ(t1.fld_Addr.m_strValue.GetString(), "5 Elm");
    EXPECT_STREQ(t1.fld_AddrCareOf.m_strValue.GetString(), "c/o Paul");
    EXPECT_STREQ(t1.fld_Addr_RR.m_strValue.GetString(), "2");
    EXPECT_STREQ(t1.fld_POBox.m_strValue.GetString(), "old box");
    EXPECT_STREQ(t1.fld_LargerPOBox.m_strValue.GetString(), "9");
    EXPECT_STREQ(t1.fld_City.m_strValue.GetString(), "old city");
    EXPECT_STREQ(t1.fld_LargerCity.m_strValue.GetString(), "Regina");
    EXPECT_STREQ(t1.fld_Province_TooShort.m_strValue.GetString(), "Sask");
    EXPECT_STREQ(t1.fld_Province.m_strValue.GetString(), "Saskatchewan");
    EXPECT_STREQ(t1.fld_ProvinceResidence.m_strValue.GetString(), "SK");
    EXPECT_EQ(t1.fld_iProvResidence.m_nValue, PROV_SK);
    EXPECT_STREQ(t1.fld_PostCode.m_strValue.GetString(), "S4P 3Y2");
    EXPECT_STREQ(t1.fld_Phone.m_strValue.GetString(), "(306)-5551234");
    EXPECT_TRUE(t1.fld_AddrOutCAN.IsEmpty());
    EXPECT_TRUE(t1.fld_TPEmail.IsEmpty());
    EXPECT_EQ(t1.fld_iHomeAddrSameAsMailAddr.m_nValue, -1);

    // Without a spouse's return nothing changes.
    EXPECT_EQ(t1.SyncWithSpouseMailingAddr(nullptr), 0);
    EXPECT_STREQ(t1.fld_Addr.m_strValue.GetString(), "5 Elm");
}
