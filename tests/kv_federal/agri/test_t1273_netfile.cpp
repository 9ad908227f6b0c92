// The harmonized AgriStability and AgriInvest statement: its header records, lines and closing
// program records, byte for byte, with the counter and the map of filed lines.
#include "kv_federal/agri/t1273/taxdata_t1273.h"
#include "netfile_capture.h"
#include "xml_check.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using S = CTaxData_T1273;

// The lines of a statement whose amounts are all 0, then its closing records.
const std::string kDefaultLines = "TIA*9959*1!TIA*9969*1!TIA*9944*1!TIA*9946*1!";
const std::string kDefaultClosing = "FGS*PP!TIA*FPO**2!TIA*DCR**000!TIA*OCA**2!TIA*CCL**2!";
const std::string kDefaultHeader = "DTM*193*18991230!DTM*194*18991230!N1*DH* !N3**      !TIA*BTC**6!FGS*CA!"
                                   "TIA*BCT**2!TIA*CNC**2!TIA*PIN**00000000!TIA*YRF**00!TIA*LAN**0!"
                                   "TIA*TEN**0!TIA*FEE**0!TIA*PMF**  !FGS*F2!";

struct Filed {
    std::string text;
    std::string xml;
    int32_t count;
    NetfileFieldMap map;
};

Filed File(S &s, bool streams = true) {
    NetfileCapture cap(streams);
    s.WriteNetfile(0, cap.param);
    return {cap.Edi(), cap.Xml(), cap.count, cap.map};
}

// The header: what comes before the first line.
std::string Header(S &s) {
    const std::string text = File(s).text;
    return text.substr(0, text.find("FGS*F2!") + 7);
}

// The closing records: from "FGS*PP!" on.
std::string Closing(S &s) {
    const std::string text = File(s).text;
    return text.substr(text.find("FGS*PP!"));
}

} // namespace

TEST(T1273Netfile, ANewStatement) {
    S s;
    const Filed f = File(s);
    EXPECT_EQ(f.text, kDefaultHeader + kDefaultLines + kDefaultClosing);
    EXPECT_EQ(f.count, 15 + 4 + 5);
    EXPECT_EQ(f.xml, NetfileXmlLine("9959", "1") + NetfileXmlLine("9969", "1") + NetfileXmlLine("9944", "1") +
                         NetfileXmlLine("9946", "1"));
    EXPECT_TRUE(IsWellFormedXmlFragment(f.xml));
    ASSERT_EQ(f.map.size(), 4u);
    EXPECT_EQ(f.map.at(9959).dValue, 1.0);
}

TEST(T1273Netfile, HeaderRecords) {
    S s;
    s.fld_industry_code.m_strValue = "1111";
    s.fld_partnernumber.m_strValue = "1234567890";
    s.fld_beginperiod.m_dtValue = COleDateTime(2014, 1, 1);
    s.fld_endperiod.m_dtValue = COleDateTime(2014, 12, 31);
    s.fld_farmname.m_strValue = "  Prairie Farm ";
    s.fld_addr.m_strValue = " RR 1 ";
    s.fld_postcode.m_strValue = "r0a 0a0";
    s.fld_accountmethod.m_nValue = 1;
    s.fld_lastyear.m_nValue = 1;
    s.fld_soleowner.m_nValue = 1;
    s.fld_yourshare.m_dValue = 99.991;
    s.fld_partner_firstname_1.m_strValue = "Ann";
    s.fld_partnernumber_1.m_strValue = "87654321";
    s.fld_partnershare_1.m_dValue = 12.5;
    s.fld_partner_lastname_3.m_strValue = "Lee";
    s.fld_partnernumber_3.m_strValue = "1234567";
    s.fld_partnershare_3.m_dValue = 100.0;
    s.fld_partnershare_2.m_dValue = 40.0; // no name: no group
    s.fld_contact_ln.m_strValue = "Roe";
    s.fld_contact_addr.m_strValue = " 1 Main St ";
    s.fld_contact_city.m_strValue = "Brandon";
    s.fld_iContactProv.m_nValue = PROV_MB;
    s.fld_contact_postcode.m_strValue = "R7A 1A1";
    s.fld_contact_tel.m_strValue = "(204)-5551234";
    s.fld_NISA_number.m_strValue = "123456789";
    s.fld_years.m_dValue = 12.9;
    s.fld_landlord.m_nValue = 1;
    s.fld_feeder.m_nValue = 1;
    s.fld_farmsteadprov.m_nValue = PROV_MB;
    EXPECT_EQ(Header(s), "REF*IJ*  1111!REF*M8*123456789!DTM*193*20140101!DTM*194*20141231!"
                         "N1*DH*Prairie Farm!N3*RR 1*R0A0A0!TIA*ACM**2!TIA*BTC**6!TIA*FYB**1!"
                         "TIA*PSB*****9999!"
                         "FGS*P1!N1*2K**50*87654321!IN2*02*Ann!IN2*05* !TIA*POP*****125000!"
                         "FGS*P2!N1*2K**50*00000000!IN2*02* !IN2*05*Lee!TIA*POP*****1000000!"
                         "FGS*CA!N1*N2*CI!IN2*02*!IN2*05*Roe!N3*1 Main St!N4*Brandon*MB*R7A1A1!"
                         "TIA*BCT**2!TIA*CNC**2!TIA*PHO**2045551234!TIA*PIN**123456789!TIA*YRF**12!"
                         "TIA*LAN**1!TIA*TEN**0!TIA*FEE**1!TIA*PMF**MB!FGS*F2!");
}

TEST(T1273Netfile, OwnShareAndAccountingMethod) {
    const struct {
        int owner;
        double share;
        const char *psb;
    } cases[] = {{1, 100.0, ""}, {1, 99.991, "TIA*PSB*****9999!"},
                 {1, 100.5, ""}, {1, 0.0, "TIA*PSB*****0000!"},
                 {0, 50.0, ""},  {-1, 50.0, "TIA*PSB*****5000!"}};
    for (const auto &c : cases) {
        S s;
        s.fld_soleowner.m_nValue = c.owner;
        s.fld_yourshare.m_dValue = c.share;
        s.fld_accountmethod.m_nValue = 2;
        const std::string h = Header(s);
        SCOPED_TRACE(std::to_string(c.owner) + " " + std::to_string(c.share));
        EXPECT_EQ(h.find("TIA*ACM"), std::string::npos);
        const std::string expected =
            std::string("TIA*BTC**6!") + c.psb + "FGS*CA!" + (c.owner == 0 ? "TIA*BCT**1!" : "TIA*BCT**2!");
        EXPECT_NE(h.find(expected), std::string::npos) << h;
    }
    S accrual;
    accrual.fld_accountmethod.m_nValue = 0;
    EXPECT_NE(Header(accrual).find("!TIA*ACM**1!TIA*BTC**6!"), std::string::npos);
}

TEST(T1273Netfile, ContactIndicatorAndProvincesOutsideTheTable) {
    S s;
    s.fld_hasContact.m_nValue = 1;
    s.fld_contact_fn.m_strValue = "Ann";
    s.fld_iContactProv.m_nValue = -1;
    s.fld_farmsteadprov.m_nValue = 14;
    const std::string h = Header(s);
    EXPECT_NE(h.find("N4**  *      !TIA*BCT**2!TIA*CNC**1!"), std::string::npos) << h;
    EXPECT_EQ(h.find("TIA*PMF"), std::string::npos);
    S noNames;
    noNames.fld_hasContact.m_nValue = 1;
    EXPECT_NE(Header(noNames).find("FGS*CA!TIA*BCT**2!TIA*CNC**1!"), std::string::npos);
}

TEST(T1273Netfile, TextsCannotBreakTheRecords) {
    S s;
    s.fld_farmname.m_strValue = "A*B!";
    s.fld_partner_firstname_1.m_strValue = "x!y";
    s.fld_partnernumber_1.m_strValue = "1234*5678";
    const std::string h = Header(s);
    EXPECT_NE(h.find("N1*DH*AB!"), std::string::npos);
    EXPECT_NE(h.find("N1*2K**50*12345678!IN2*02*xy!"), std::string::npos) << h;
}

// One partner row, each way its group can take its partner number and names: the number files
// its first 8 characters once it has 8 or more with the record delimiters dropped, zeros
// otherwise; the names file as stored (blanks included), an empty one as one blank.
TEST(T1273Netfile, APartnerGroupTakesItsNumberAndNamesAsStored) {
    const struct {
        const char *number, *first, *last, *group;
    } cases[] = {
        {"123456789", "  ", "", "N1*2K**50*12345678!IN2*02*  !IN2*05* !"},
        {"         ", "Ann", "Lee", "N1*2K**50*        !IN2*02*Ann!IN2*05*Lee!"},
        {"1234*567", "", "Lee", "N1*2K**50*00000000!IN2*02* !IN2*05*Lee!"},
        {"", "A*n", "L!e", "N1*2K**50*00000000!IN2*02*An!IN2*05*Le!"},
    };
    for (const auto &c : cases) {
        S s;
        s.fld_partnershare_1.m_dValue = 50.0; // no name: no group
        s.fld_partnernumber_1.m_strValue = "87654321";
        s.fld_partnernumber_2.m_strValue = c.number;
        s.fld_partner_firstname_2.m_strValue = c.first;
        s.fld_partner_lastname_2.m_strValue = c.last;
        s.fld_partnershare_2.m_dValue = 0.0; // a named row files its group whatever its share
        const Filed f = File(s);
        EXPECT_NE(f.text.find(std::string("TIA*BTC**6!FGS*P1!") + c.group + "TIA*POP*****000000!FGS*CA!"),
                  std::string::npos)
            << c.number << "\n"
            << f.text;
        EXPECT_EQ(f.count, 15 + 5 + 4 + 5) << c.number;
    }
}

TEST(T1273Netfile, LineValues) {
    const struct {
        double v;
        const char *text;
    } cases[] = {{0.3, "TIA*9540*1!"}, {-0.3, "TIA*9540*-1!"}, {2.5, "TIA*9540*3!"}, {-2.5, "TIA*9540*-3!"},
                 {0.009, ""},          {0.0091, "TIA*9540*1!"}};
    for (const auto &c : cases) {
        S s;
        s.fld_9540.m_dValue = c.v;
        const Filed f = File(s);
        SCOPED_TRACE(c.v);
        EXPECT_EQ(f.text, kDefaultHeader + c.text + kDefaultLines + kDefaultClosing);
        EXPECT_EQ(f.map.count(9540), *c.text ? 1u : 0u);
    }
}

TEST(T1273Netfile, AlwaysPresentLines) {
    S s;
    s.fld_9946.m_dValue = -1234.6;
    s.fld_9944.m_dValue = -0.5;
    s.fld_9969.m_dValue = 1234.6;
    const Filed f = File(s);
    EXPECT_NE(f.text.find("TIA*9959*1!TIA*9969*1234!TIA*9944*1!TIA*9946*-1234!"), std::string::npos);
    EXPECT_EQ(f.map.at(9946).dValue, -1234.6);
    EXPECT_EQ(f.map.at(9944).dValue, 1.0);
    EXPECT_NE(f.xml.find(NetfileXmlLine("9946", "-1234")), std::string::npos);
}

TEST(T1273Netfile, BlocksWithTheirCodeKeyedRows) {
    S s;
    s.fld_qualifypayment_code_1.m_strValue = "005";
    s.fld_qualifypayment_sales_1.m_dValue = 1234.99;
    s.fld_qualifypayment_code_2.m_strValue = "<410>";
    s.fld_qualifypayment_sales_2.m_dValue = 0.5;
    s.fld_qualifypayment_sales_29.m_dValue = 100.0; // no code: written with an empty one
    s.fld_qualifypur_code_1.m_strValue = "575";
    s.fld_qualifypur_1.m_dValue = 100.0;
    s.fld_qualifypur_2.m_dValue = -100.0;
    s.fld_9600_2.m_dValue = 10.0;
    s.fld_9896_3.m_dValue = 20.0;
    s.Calculate01();
    const Filed f = File(s);
    EXPECT_EQ(f.text, kDefaultHeader +
                          "TIA*9950*1335!TIA*005*1234!TIA*<410>*0!TIA**100!TIA*9600*10!"
                          "TIA*9896*20!TIA*9959*1345!TIA*9968*20!TIA*9969*1325!TIA*9944*1325!TIA*9946*1325!" +
                          kDefaultClosing);
    EXPECT_NE(f.xml.find(NetfileXmlLine("9950", "1335") + NetfileXmlLine("005", "1234") +
                         NetfileXmlLine("&lt;410&gt;", "0") + NetfileXmlLine("", "100")),
              std::string::npos)
        << f.xml;
    EXPECT_TRUE(IsWellFormedXmlFragment(f.xml));
    // Code-keyed rows are counted but not mapped; the purchases block (total 0) is not filed.
    EXPECT_EQ(f.map.count(9960), 0u);
    EXPECT_EQ(f.map.size(), 8u);
    EXPECT_EQ(f.count, 15 + 11 + 5);
}

TEST(T1273Netfile, ATinyBlockTotalStillFilesItsRows) {
    S s;
    s.fld_qualifypayment_code_1.m_strValue = "005";
    s.fld_qualifypayment_sales_1.m_dValue = 100.0;
    s.fld_qualifypayment_code_2.m_strValue = "410";
    s.fld_qualifypayment_sales_2.m_dValue = -99.995;
    s.Calculate01();
    const std::string text = File(s).text;
    EXPECT_EQ(text.find("TIA*9950*"), std::string::npos);
    EXPECT_NE(text.find("FGS*F2!TIA*005*100!TIA*410*-99!"), std::string::npos) << text;
}

TEST(T1273Netfile, WithoutStreamsLinesAreStillMappedAndCounted) {
    S s;
    s.fld_9540.m_dValue = 10.0;
    NetfileCapture cap(false);
    cap.map[9540].dValue = 77.0;
    s.WriteNetfile(0, cap.param);
    EXPECT_EQ(cap.count, 5);
    EXPECT_EQ(cap.map.size(), 5u);
    EXPECT_EQ(cap.map.at(9540).dValue, 77.0); // an entry filed earlier stays
}

TEST(T1273Netfile, ValuesBeyond32BitsSaturate) {
    S s;
    s.fld_9540.m_dValue = 1e12;
    s.fld_qualifypayment_code_1.m_strValue = "005";
    s.fld_qualifypayment_sales_1.m_dValue = 1e12;
    s.fld_9950.m_dValue = 1e12;
    const std::string text = File(s).text;
    EXPECT_NE(text.find("TIA*9950*2147483647!TIA*005*2147483647!TIA*9540*2147483647!"), std::string::npos)
        << text;
}

TEST(T1273Netfile, ClosingRecords) {
    S s;
    s.fld_fax.m_strValue = "(204)-5550000";
    s.fld_Tel_Eve.m_strValue = "(204)-5551111";
    s.fld_formerofficer.m_nValue = 0;
    s.fld_districtname.m_strValue = "Twenty characters!!x";
    s.fld_districtnumber.m_dValue = 7.9;
    s.fld_quarter.m_strValue = "NE";
    s.fld_meridian.m_strValue = "W1";
    s.fld_OperationCombined.m_nValue = 0;
    s.fld_CombinedLastYear.m_nValue = 1;
    s.fld_ModifiedAccrual.m_nValue = 1;
    s.fld_PerishableCommodities.m_nValue = 1;
    s.fld_SubmittingOther.m_nValue = 1;
    s.fld_SubmittingSpec.m_strValue = "maps";
    EXPECT_EQ(Closing(s), "FGS*PP!TIA*CFN**2045550000!TIA*EPN**2045551111!TIA*FPO**1!"
                          "TIA*DCN**Twenty character!TIA*DCR**007!TIA*LLQ**NE!TIA*LLM**W1!TIA*OCA**1!"
                          "TIA*CCL**2!TIA*MAA**1!TIA*PCW**1!TIA*OTH**1!TIA*OTX**maps!");
    s.fld_districtname.m_strValue = "Short";
    s.fld_SubmittingSpec.m_strValue = "";
    const std::string closing = Closing(s);
    EXPECT_NE(closing.find("TIA*DCN**Short           !"), std::string::npos);
    EXPECT_EQ(closing.find("TIA*OTH"), std::string::npos);
    EXPECT_EQ(closing.find("TIA*OTX"), std::string::npos);
}
