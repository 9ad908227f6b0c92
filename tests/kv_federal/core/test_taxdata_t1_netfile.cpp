#include "kv_federal/core/t1/taxdata_t1.h"
#include "netfile_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A return whose writer files only line 266 (2, foreign property answered No).
struct T1Netfile : ::testing::Test {
    CTaxData_T1 t1;
    void SetUp() override { t1.fld_nForeignProperty.m_nValue = 1; }
    std::string Edi(unsigned char by = 0) {
        NetfileCapture cap;
        t1.WriteNetfile(by, cap.param);
        return cap.Edi();
    }
    static constexpr const char *kTail = "TIA*266**2!";
};

TEST_F(T1Netfile, SingleTaxpayerFilesTwoRecords) {
    t1.fld_101.m_dValue = 50000.4;
    NetfileCapture cap;
    cap.count = 10; // records of forms filed earlier in the run
    t1.WriteNetfile(0, cap.param);
    EXPECT_EQ(cap.Edi(), "TIA*101*50000!TIA*266**2!");
    EXPECT_EQ(cap.Xml(), NetfileXmlLine("101", "50000") + NetfileXmlLine("266", "2"));
    EXPECT_EQ(cap.count, 12);
    ASSERT_EQ(cap.map.size(), 2u);
    EXPECT_EQ(cap.map.at(101).nType, TIA_FIELD_DOLLARS);
    EXPECT_DOUBLE_EQ(cap.map.at(101).dValue, 50000.0);
    EXPECT_EQ(cap.map.at(266).nType, TIA_FIELD_INTEGER);
    EXPECT_EQ(cap.map.at(266).nValue, 2);
}

TEST_F(T1Netfile, ByteArgumentChangesNothing) {
    t1.fld_101.m_dValue = 50000.4;
    const std::string first = Edi(0);
    EXPECT_EQ(Edi(1), first);
    EXPECT_EQ(Edi(255), first);
}

TEST_F(T1Netfile, NullStreamsStillMapAndCount) {
    t1.fld_101.m_dValue = 100.0;
    t1.fld_222.m_dValue = 12.567;
    NetfileCapture cap(false);
    t1.WriteNetfile(0, cap.param);
    EXPECT_EQ(cap.count, 3);
    EXPECT_EQ(cap.map.size(), 3u);
    EXPECT_EQ(cap.map.at(222).nType, TIA_FIELD_CENTS);
    EXPECT_DOUBLE_EQ(cap.map.at(222).dValue, 12.567);
}

TEST_F(T1Netfile, WriterChangesNothingInTheForm) {
    t1.fld_483.m_dValue = -100.10;
    t1.fld_252.m_dValue = 1000;
    t1.fld_ws_5492.m_dValue = 300;
    const CTaxData_T1 before(t1);
    Edi();
    EXPECT_FALSE(t1 != before);
}

struct OasCase {
    double line113;
    int birthYear; // 0: no birth date
    const char *edi;
};

class T1NetfileOas : public ::testing::TestWithParam<OasCase> {};

TEST_P(T1NetfileOas, Line113OrAgeIndicator) {
    const OasCase &c = GetParam();
    CTaxData_T1 t1;
    t1.fld_nForeignProperty.m_nValue = 1;
    t1.fld_113.m_dValue = c.line113;
    if (c.birthYear)
        t1.fld_DOB = COleDateTime(c.birthYear, 6, 1);
    NetfileCapture cap;
    t1.WriteNetfile(0, cap.param);
    EXPECT_EQ(cap.Edi(), c.edi);
}

INSTANTIATE_TEST_SUITE_P(T1, T1NetfileOas,
                         ::testing::Values(OasCase{0.0, 1949, "TIA*9917**7!TIA*266**2!"},
                                           OasCase{0.0, 1950, "TIA*266**2!"}, OasCase{0.0, 0, "TIA*266**2!"},
                                           OasCase{7000.0, 1980, "TIA*113*7000!TIA*266**2!"},
                                           OasCase{7000.0, 1940, "TIA*113*7000!TIA*266**2!"},
                                           OasCase{0.009, 1940, "TIA*266**2!"},
                                           OasCase{-0.0085, 1940, "TIA*9917**7!TIA*266**2!"}));

TEST_F(T1Netfile, Line5347FilesOnlyPositiveAmounts) {
    t1.fld_ws_5347.m_dValue = -50;
    EXPECT_EQ(Edi(), kTail);
    t1.fld_ws_5347.m_dValue = 0.009;
    EXPECT_EQ(Edi(), kTail);
    t1.fld_ws_5347.m_dValue = 0.3;
    EXPECT_EQ(Edi(), std::string("TIA*5347*1!") + kTail);
}

TEST_F(T1Netfile, NonResidentIncomeOnlyForNewcomersAndEmigrants) {
    t1.fld_5292.m_dValue = 1234.99;
    t1.fld_5293.m_dValue = 0.0;
    EXPECT_EQ(Edi(), kTail);

    t1.fld_DOEntry = COleDateTime(2014, 5, 1);
    NetfileCapture cap;
    t1.WriteNetfile(0, cap.param);
    EXPECT_EQ(cap.Edi(), std::string("TIA*5292*1234!TIA*5293*1!") + kTail);
    EXPECT_DOUBLE_EQ(cap.map.at(5292).dValue, 1234.99);
    EXPECT_DOUBLE_EQ(cap.map.at(5293).dValue, 1.0);

    // The spouse's lines need a spouse who can be claimed as well.
    t1.fld_5263.m_dValue = 300.0;
    EXPECT_EQ(Edi(), std::string("TIA*5292*1234!TIA*5293*1!") + kTail);
    t1.fld_nMaritalStatus.m_nValue = 0;
    t1.fld_SpouseIncomeLine236.m_dValue = 300.0;
    EXPECT_EQ(Edi(), std::string("TIA*5292*1234!TIA*5293*1!TIA*5263*300!TIA*5267*1!") + kTail);

    CTaxData_T1 emigrant;
    emigrant.fld_nForeignProperty.m_nValue = 1;
    emigrant.fld_DODepart = COleDateTime(2014, 9, 30);
    emigrant.fld_nMaritalStatus.m_nValue = 0;
    emigrant.fld_SpouseIncomeLine236.m_dValue = 300.0;
    NetfileCapture cap2;
    emigrant.WriteNetfile(0, cap2.param);
    EXPECT_EQ(cap2.Edi(), std::string("TIA*5292*1!TIA*5293*1!") + kTail);
}

TEST_F(T1Netfile, MonthCountsTruncate) {
    t1.fld_ws_5555.m_dValue = 0.5;
    t1.fld_ws_5540.m_dValue = 3.0;
    NetfileCapture cap;
    t1.WriteNetfile(0, cap.param);
    EXPECT_EQ(cap.Edi(), std::string("TIA*5555**0!TIA*5540**3!") + kTail);
    EXPECT_EQ(cap.map.at(5555).nValue, 0);
    EXPECT_EQ(cap.map.at(5540).nType, TIA_FIELD_INTEGER);
    EXPECT_EQ(cap.map.at(5540).nValue, 3);
}

struct BalanceCase {
    double line483;
    ENUMTYPE_PROVINCE prov;
    double line465;
    double line466;
    const char *edi; // before the 266 record
    double mapValue; // the map value of 484 or 485; 0: neither filed
};

class T1NetfileBalance : public ::testing::TestWithParam<BalanceCase> {};

TEST_P(T1NetfileBalance, RefundBalanceAndOntarioFund) {
    const BalanceCase &c = GetParam();
    CTaxData_T1 t1;
    t1.fld_nForeignProperty.m_nValue = 1;
    t1.fld_479.m_dValue = 5.0;
    t1.fld_483.m_dValue = c.line483;
    t1.m_eProvince = c.prov;
    t1.fld_465.m_dValue = c.line465;
    t1.fld_466.m_dValue = c.line466;
    t1.m_d5344 = 2.0;
    NetfileCapture cap;
    t1.WriteNetfile(0, cap.param);
    EXPECT_EQ(cap.Edi(), std::string(c.edi) + "TIA*266**2!");
    if (c.mapValue > 0) {
        const int code = c.line483 > 0 ? 485 : 484;
        ASSERT_EQ(cap.map.count(code), 1u);
        EXPECT_NEAR(cap.map.at(code).dValue, c.mapValue, 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(
    T1, T1NetfileBalance,
    ::testing::Values(
        BalanceCase{250.75, PROV_ON, 20.0, 80.0, "TIA*479*500!TIA*485*25075!TIA*5344*2!", 250.75},
        BalanceCase{-100.10, PROV_ON, 20.0, 80.10,
                    "TIA*479*500!TIA*484*10010!TIA*465*2000!TIA*466*8010!TIA*5344*2!", 100.10},
        BalanceCase{-100.10, PROV_AB, 20.0, 80.10, "TIA*479*500!TIA*484*10010!TIA*5344*2!", 100.10},
        BalanceCase{0.0, PROV_ON, 20.0, 0.0, "TIA*479*500!TIA*465*2000!TIA*5344*2!", 0},
        BalanceCase{0.0, PROV_ON, 0.009, 5.0, "TIA*479*500!TIA*466*500!TIA*5344*2!", 0},
        BalanceCase{-50.0, PROV_ON, -3.0, 5.0, "TIA*479*500!TIA*484*5000!TIA*5344*2!", 50.0}));

TEST_F(T1Netfile, Line252NeverNegative) {
    t1.fld_252.m_dValue = 1000;
    t1.fld_ws_5492.m_dValue = 300;
    t1.fld_ws_5496.m_dValue = 800;
    EXPECT_EQ(Edi(), std::string("TIA*5492*300!TIA*5496*800!") + kTail);
    t1.fld_ws_5496.m_dValue = 200.5;
    EXPECT_EQ(Edi(), std::string("TIA*252*499!TIA*5492*300!TIA*5496*201!") + kTail);
}

struct ProvinceCase {
    ENUMTYPE_PROVINCE prov;
    const char *edi;
};

class T1NetfileProvince : public ::testing::TestWithParam<ProvinceCase> {};

TEST_P(T1NetfileProvince, ProvincialLines) {
    CTaxData_T1 t1;
    t1.fld_nForeignProperty.m_nValue = 1;
    t1.m_eProvince = GetParam().prov;
    t1.fld_432.m_dValue = 1.5;
    t1.fld_438.m_dValue = 2.5;
    t1.fld_441.m_dValue = 3.5;
    t1.fld_ws_5349.m_dValue = 4.5;
    t1.fld_ws_5350.m_dValue = 40.0;
    NetfileCapture cap;
    t1.WriteNetfile(0, cap.param);
    EXPECT_EQ(cap.Edi(), std::string(GetParam().edi) + "TIA*266**2!");
}

INSTANTIATE_TEST_SUITE_P(T1, T1NetfileProvince,
                         ::testing::Values(ProvinceCase{PROV_QC, "TIA*438*250!"},
                                           ProvinceCase{PROV_YT,
                                                        "TIA*432*150!TIA*5349*450!TIA*5350*40!TIA*441*350!"},
                                           ProvinceCase{PROV_ON, "TIA*5349*450!TIA*5350*40!"},
                                           ProvinceCase{PROV_NONE, "TIA*5349*450!TIA*5350*40!"},
                                           ProvinceCase{PROV_OUTSIDE_CANADA, "TIA*5349*450!TIA*5350*40!"}));

TEST_F(T1Netfile, HostFlagsGateTheirLines) {
    t1.m_d5363 = 77.9;
    t1.m_d9900 = 10.0;
    t1.m_d9901 = 20.0;
    EXPECT_EQ(Edi(), kTail);
    t1.m_bFile5363 = true;
    t1.m_bFile9900 = true;
    EXPECT_EQ(Edi(), std::string("TIA*5363*77!TIA*9900*10!TIA*9901*20!") + kTail);
}

TEST_F(T1Netfile, KindsRoundCentsAndTruncate) {
    t1.fld_222.m_dValue = 12.567;
    t1.fld_150.m_dValue = 12.567;
    t1.m_d5344 = 12.567;
    NetfileCapture cap;
    t1.WriteNetfile(0, cap.param);
    EXPECT_EQ(cap.Edi(), std::string("TIA*150*13!TIA*222*1256!TIA*5344*12!") + kTail);
    EXPECT_DOUBLE_EQ(cap.map.at(150).dValue, 13.0);
    EXPECT_DOUBLE_EQ(cap.map.at(5344).dValue, 12.567);
}

TEST_F(T1Netfile, PartnershipAndSpouseIndicators) {
    // Line 122 at exactly 0.009: 5330 is filed, 122 is not.
    t1.fld_122.m_dValue = 0.009;
    t1.fld_5330.m_nValue = 0;
    EXPECT_EQ(Edi(), std::string("TIA*5330**1!") + kTail);
    t1.fld_122.m_dValue = -400.0;
    t1.fld_5330.m_nValue = -1;
    EXPECT_EQ(Edi(), std::string("TIA*122*-400!TIA*5330**2!") + kTail);
    t1.fld_122.m_dValue = 0.0;
    EXPECT_EQ(Edi(), kTail);

    // Line 206 or its indicator.
    t1.fld_207.m_dValue = 2000.0;
    EXPECT_EQ(Edi(), std::string("TIA*9922**7!TIA*207*2000!") + kTail);
    t1.fld_206.m_dValue = 150.0;
    EXPECT_EQ(Edi(), std::string("TIA*206*150!TIA*207*2000!") + kTail);
    t1.fld_206.m_dValue = 0.0;
    t1.fld_207.m_dValue = -2000.0;
    EXPECT_EQ(Edi(), std::string("TIA*207*-2000!") + kTail);
}

TEST_F(T1Netfile, ForeignPropertyAndElectionIndicators) {
    t1.fld_nForeignProperty.m_nValue = 0;
    EXPECT_EQ(Edi(), "TIA*266**1!TIA*9906**7!");
    t1.fld_nForeignProperty.m_nValue = -1;
    EXPECT_EQ(Edi(), "TIA*266**2!");
    t1.fld_bCPPElection.m_nValue = 1;
    EXPECT_EQ(Edi(), "TIA*266**2!TIA*9906**7!");
}

// A busy return: every group of the writer files something, compared byte for byte.
TEST(T1NetfileWhole, FamilyReturnInOntario) {
    CTaxData_T1 t1;
    t1.m_eProvince = PROV_ON;
    t1.fld_DOB = COleDateTime(1945, 3, 2); // 69 in 2014
    t1.fld_nMaritalStatus.m_nValue = 0;    // married
    t1.fld_SpouseIncomeLine236.m_dValue = 0.0;
    t1.fld_101.m_dValue = 42000.5;
    t1.fld_113.m_dValue = 6765.11;
    t1.fld_114.m_dValue = 8000.0;
    t1.fld_ws_5540.m_dValue = 12.0;
    t1.fld_ws_5566.m_dValue = 8000.0;
    t1.fld_121.m_dValue = 312.49;
    t1.fld_150.m_dValue = 57078.1;
    t1.fld_208.m_dValue = 3000.0;
    t1.fld_222.m_dValue = 250.11;
    t1.fld_ws_232_5479.m_dValue = 10.5;
    t1.fld_ws_232_5479_other.m_dValue = 0.7;
    t1.fld_235.m_dValue = 1.15;
    t1.fld_260.m_dValue = 53828.0;
    t1.fld_428.m_dValue = 3000.29;
    t1.fld_437.m_dValue = 9000.0;
    t1.fld_5229.m_dValue = 0.4;
    t1.fld_483.m_dValue = -410.35;
    t1.fld_465.m_dValue = 10.0;
    t1.fld_466.m_dValue = 400.35;
    t1.m_d5345 = 99.99;
    t1.fld_m_bVolunteerProgram.m_nValue = 1;
    t1.fld_m_bCommunal.m_nValue = 1;
    t1.fld_m_bRefundTransfer.m_nValue = 1;
    t1.fld_nForeignProperty.m_nValue = 0;

    NetfileCapture cap;
    t1.WriteNetfile(0, cap.param);
    const char *records[][2] = {
        {"TIA*101*42001!", "101:42001"},   {"TIA*113*6765!", "113:6765"},     {"TIA*114*8000!", "114:8000"},
        {"TIA*5540**12!", "5540:12"},      {"TIA*5566*8000!", "5566:8000"},   {"TIA*121*312!", "121:312"},
        {"TIA*150*57078!", "150:57078"},   {"TIA*208*3000!", "208:3000"},     {"TIA*222*25011!", "222:25011"},
        {"TIA*5479*11!", "5479:11"},       {"TIA*235*115!", "235:115"},       {"TIA*260*53828!", "260:53828"},
        {"TIA*428*300029!", "428:300029"}, {"TIA*437*900000!", "437:900000"}, {"TIA*5229*1!", "5229:1"},
        {"TIA*484*41035!", "484:41035"},   {"TIA*465*1000!", "465:1000"},     {"TIA*466*40035!", "466:40035"},
        {"TIA*5345*99!", "5345:99"},       {"TIA*9918**7!", "9918:7"},        {"TIA*487**1!", "487:1"},
        {"TIA*9905**7!", "9905:7"},        {"TIA*488**1!", "488:1"},          {"TIA*266**1!", "266:1"},
        {"TIA*9906**7!", "9906:7"},
    };
    std::string edi, xml;
    for (const auto &r : records) {
        edi += r[0];
        const std::string cv = r[1];
        const size_t colon = cv.find(':');
        xml += NetfileXmlLine(cv.substr(0, colon), cv.substr(colon + 1));
    }
    EXPECT_EQ(cap.Edi(), edi);
    EXPECT_EQ(cap.Xml(), xml);
    EXPECT_EQ(cap.count, static_cast<int32_t>(std::size(records)));
    EXPECT_EQ(cap.map.size(), std::size(records));
    EXPECT_NEAR(cap.map.at(484).dValue, 410.35, 1e-9);
    EXPECT_NEAR(cap.map.at(5479).dValue, 11.2, 1e-9);
}

} // namespace

namespace {

// A newcomer's return in Quebec with a spouse: non-resident income lines, Quebec lines, the
// spouse's lines and one truncated host amount just below a whole dollar.
TEST(T1NetfileWhole, NewcomerInQuebecWithSpouse) {
    CTaxData_T1 t1;
    t1.m_eProvince = PROV_QC;
    t1.fld_DOEntry = COleDateTime(2014, 6, 1);
    t1.fld_nMaritalStatus.m_nValue = 1; // common-law
    t1.fld_SpouseIncomeLine236.m_dValue = 20000.0;
    t1.fld_101.m_dValue = 30000.0;
    t1.fld_5293.m_dValue = 3000.7;
    t1.fld_5263.m_dValue = 15000.0;
    t1.fld_5267.m_dValue = 5000.0;
    t1.fld_438.m_dValue = 1200.55;
    t1.fld_ws_5349.m_dValue = 500.0; // not filed for Quebec
    t1.fld_ws_5350.m_dValue = 4000.0;
    t1.fld_440.m_dValue = 800.5;
    t1.fld_5230.m_dValue = 100.5;
    t1.fld_nForeignProperty.m_nValue = 1;
    t1.m_bFile9900 = true;
    t1.m_d9900 = 0.5;
    t1.m_d9901 = 2.999999999;

    NetfileCapture cap;
    t1.WriteNetfile(1, cap.param);
    EXPECT_EQ(cap.Edi(), "TIA*101*30000!TIA*5292*1!TIA*5293*3000!TIA*5263*15000!TIA*5267*5000!"
                         "TIA*438*120055!TIA*440*80050!TIA*5230*101!TIA*9901*3!TIA*266**2!");
    EXPECT_EQ(cap.Xml(), NetfileXmlLine("101", "30000") + NetfileXmlLine("5292", "1") +
                             NetfileXmlLine("5293", "3000") + NetfileXmlLine("5263", "15000") +
                             NetfileXmlLine("5267", "5000") + NetfileXmlLine("438", "120055") +
                             NetfileXmlLine("440", "80050") + NetfileXmlLine("5230", "101") +
                             NetfileXmlLine("9901", "3") + NetfileXmlLine("266", "2"));
    EXPECT_EQ(cap.count, 10);
    EXPECT_DOUBLE_EQ(cap.map.at(9901).dValue, 2.999999999);
    EXPECT_DOUBLE_EQ(cap.map.at(5292).dValue, 1.0);
    EXPECT_DOUBLE_EQ(cap.map.at(438).dValue, 1200.55);
    EXPECT_EQ(cap.map.count(5349), 0u);
    EXPECT_EQ(cap.map.count(5350), 0u);
}

} // namespace

namespace {

// Every amount of the T1 set, each line a different value (as the filing benchmark has it), with
// the host's lines filed too: every record the writer files for such a return, in order, as the
// fixture has them. The XML lines, the counter and the map follow from the records.
TEST(T1NetfileWhole, EveryAmountSetFilesTheSameRecords) {
    const char *const kRecords[] = {
#include "t1_full_filing.inc"
    };
    _DependantInfoStruct deps;
    CTaxData_T1 t1;
    t1.SetDepInfo(&deps);
    double v = 100.0;
    for (CField *f : t1.GetFields())
        if (f->GetKind() == FIELDKIND_FLOAT)
            static_cast<CFloatField *>(f)->m_dValue = (v += 7.25);
    t1.m_bFile5363 = true;
    t1.m_d5363 = 5363.99;
    t1.m_d5569 = 5569.5;
    t1.m_d5345 = 5345.25;
    t1.m_d5507 = 5507.75;
    t1.m_dLPLossCarryForward = 5354.0;
    t1.m_bFile9900 = true;
    t1.m_d9900 = 9900.1;
    t1.m_d9901 = 9901.9;

    NetfileCapture cap;
    t1.WriteNetfile(0, cap.param);
    std::string edi, xml;
    std::vector<int32_t> codes;
    for (const char *record : kRecords) {
        edi += record;
        // "TIA*<code>*<value>!" or "TIA*<code>**<value>!"
        const std::string r = record;
        const size_t codeEnd = r.find('*', 4);
        const std::string code = r.substr(4, codeEnd - 4);
        const size_t valueAt = r.find_first_not_of('*', codeEnd);
        xml += NetfileXmlLine(code, r.substr(valueAt, r.size() - 1 - valueAt));
        codes.push_back(std::stoi(code));
    }
    const std::string text = cap.Edi();
    std::string filed;
    for (char c : text) // one record a line, to show a difference
        filed += c == '!' ? std::string("!\n") : std::string(1, c);
    std::string want;
    for (const char *record : kRecords)
        want += std::string(record) + "\n";
    EXPECT_EQ(filed, want);
    EXPECT_EQ(cap.Edi(), edi);
    EXPECT_EQ(cap.Xml(), xml);
    EXPECT_EQ(cap.count, static_cast<int32_t>(std::size(kRecords)));
    std::sort(codes.begin(), codes.end());
    std::vector<int32_t> mapped;
    for (const auto &line : cap.map)
        mapped.push_back(line.first);
    EXPECT_EQ(mapped, codes);
}

} // namespace
