// The filing records of the three statements of the older layout, byte for byte.
#include "kv_federal/business/commission/taxdata_commission.h"
#include "kv_federal/business/t2032/taxdata_t2032.h"
#include "kv_federal/business/t2124/taxdata_t2124.h"
#include "netfile_capture.h"
#include "xml_check.h"

#include <gtest/gtest.h>

#include <string>

namespace {

template <class S> void Fill(S &s) {
    s.fld_businessnum.m_strValue = "123456789RT0001";
    s.fld_industrycode.m_strValue = "5411";
    s.fld_taxshelter_num.m_strValue = "TS123456";
    s.fld_beginperiod.m_dtValue = COleDateTime(2014, 1, 1);
    s.fld_endperiod.m_dtValue = COleDateTime(2014, 12, 31);
    s.fld_businessname.m_strValue = " Shop ";
    s.fld_businessaddr.m_strValue = " 1 Main St ";
    s.fld_postcode.m_strValue = "K1A 0B1";
    s.fld_bLastYear.m_nValue = 1;
    s.fld_percentowner.m_dValue = 60.0;
    s.fld_coowner_name_1.m_strValue = "Ann";
    s.fld_coowner_lastname_1.m_strValue = "Lee";
    s.fld_coowner_percent_1.m_dValue = 40.0;
    s.fld_coowner_lastname_3.m_strValue = "Corp";
    s.fld_coowner_percent_4.m_dValue = 10.0; // no name: no group
    s.fld_8000.m_dValue = 1500.4;
    s.fld_8299.m_dValue = 1500.9999;
    s.fld_exp_1.m_dValue = 0.4;
    s.fld_exp_2.m_dValue = -2.5;
    s.fld_exp_3.m_dValue = 0.009;
    s.fld_9369.m_dValue = -0.5;
    s.fld_9946.m_dValue = -1200.7;
    s.fld_b_5_5.m_dValue = 99.49;
    s.fld_9924.m_dValue = 7.0;
}

const std::string kHeaderStart = "REF*GT*123456789RT0001!REF*IJ*  5411!REF*M9*TS123456!"
                                 "DTM*193*20140101!DTM*194*20141231!N1*DH*Shop!N3*1 Main St*K1A0B1!"
                                 "TIA*ACM**1!";
const std::string kHeaderEnd = "TIA*FYB**1!TIA*PSB*****6000!"
                               "FGS*P1!N1*2K**50*00000000!IN2*02*Ann!IN2*05*Lee!TIA*POP*****400000!"
                               "FGS*P2!N1*2K**50*00000000!IN2*02* !IN2*05*Corp!TIA*POP*****000000!"
                               "FGS*F2!";

std::string Xml(const char *code, const char *value) {
    return NetfileXmlLine(code, value);
}

} // namespace

TEST(OlderStatementNetfile, BusinessStatementStreams) {
    CTaxData_T2124 s;
    Fill(s);
    s.fld_8300.m_dValue = 10.0;
    s.fld_e.m_dValue = 20.0;
    NetfileCapture cap;
    s.WriteNetfile(0, cap.param);
    EXPECT_EQ(cap.Edi(), kHeaderStart + "TIA*BTC**2!" + kHeaderEnd +
                             "TIA*8000*1500!TIA*8299*1500!TIA*8300*10!TIA*8519*20!TIA*8521*1!TIA*8590*-3!"
                             "TIA*9369*1!TIA*9946*-1200!TIA*9925*99!TIA*9924*7!");
    EXPECT_EQ(cap.Xml(), Xml("8000", "1500") + Xml("8299", "1500") + Xml("8300", "10") + Xml("8519", "20") +
                             Xml("8521", "1") + Xml("8590", "-3") + Xml("9369", "1") + Xml("9946", "-1200") +
                             Xml("9925", "99") + Xml("9924", "7"));
    EXPECT_TRUE(IsWellFormedXmlFragment(cap.Xml()));
    EXPECT_EQ(cap.count, 22 + 10);
    ASSERT_EQ(cap.map.size(), 10u);
    EXPECT_EQ(cap.map.at(8299).dValue, 1500.9999);
    EXPECT_EQ(cap.map.at(9369).dValue, 1.0);
    EXPECT_EQ(cap.map.at(8521).dValue, 1.0);
    EXPECT_EQ(cap.map.at(9925).dValue, 99.0);
    EXPECT_EQ(cap.map.at(8299).nType, TIA_FIELD_DOLLARS);
}

TEST(OlderStatementNetfile, CommissionFilesAsTheBusinessStatement) {
    CTaxData_T2124 b;
    CTaxData_Commission c;
    Fill(b);
    Fill(c);
    b.fld_d.m_dValue = 30.0;
    c.fld_d.m_dValue = 30.0;
    NetfileCapture cb, cc;
    b.WriteNetfile(0, cb.param);
    c.WriteNetfile(0, cc.param);
    EXPECT_EQ(cc.Edi(), cb.Edi());
    EXPECT_EQ(cc.Xml(), cb.Xml());
    EXPECT_NE(cc.Edi().find("TIA*8518*30!"), std::string::npos);
}

TEST(OlderStatementNetfile, ProfessionalStatementStreams) {
    CTaxData_T2032 s;
    Fill(s);
    NetfileCapture cap;
    s.WriteNetfile(0, cap.param);
    EXPECT_EQ(cap.Edi(), kHeaderStart + "TIA*BTC**3!" + kHeaderEnd +
                             "TIA*8000*1500!TIA*8299*1500!TIA*8521*1!TIA*8590*-3!"
                             "TIA*9369*1!TIA*9946*-1200!TIA*9925*99!TIA*9924*7!");
    EXPECT_EQ(cap.count, 22 + 8);
}

TEST(OlderStatementNetfile, NewStatementFilesSevenHeaderRecordsAndThreeLines) {
    CTaxData_T2124 s;
    NetfileCapture cap;
    s.WriteNetfile(0, cap.param);
    EXPECT_EQ(cap.Edi(), "DTM*193*18991230!DTM*194*18991230!N1*DH* !N3**      !TIA*ACM**1!TIA*BTC**2!FGS*F2!"
                         "TIA*8299*1!TIA*9369*1!TIA*9946*1!");
    EXPECT_EQ(cap.Xml(), Xml("8299", "1") + Xml("9369", "1") + Xml("9946", "1"));
    EXPECT_EQ(cap.count, 10);
    ASSERT_EQ(cap.map.size(), 3u);
    EXPECT_EQ(cap.map.at(9946).dValue, 1.0);
}

TEST(OlderStatementNetfile, HeaderEdges) {
    CTaxData_T2124 s;
    s.fld_beginperiod.m_dtValue = COleDateTime(2014, 1, 1);
    s.fld_endperiod.m_dtValue = COleDateTime(2014, 12, 31);
    s.fld_businessname.m_strValue = "   ";
    s.fld_postcode.m_strValue = "K1";
    s.fld_coowner_name_2.m_strValue = "Solo";
    s.fld_coowner_percent_2.m_dValue = 12.5;
    struct Case {
        double own;
        const char *psb;
    } cases[] = {
        {99.99, "TIA*PSB*****9999!"}, {0.5, "TIA*PSB*****0050!"}, {99.995, ""}, {100.0, ""}, {100.5, ""}};
    for (const Case &c : cases) {
        s.fld_percentowner.m_dValue = c.own;
        NetfileCapture cap;
        s.WriteNetfile(0, cap.param);
        EXPECT_EQ(cap.Edi(), std::string("DTM*193*20140101!DTM*194*20141231!N1*DH*!N3**    K1!TIA*ACM**1!"
                                         "TIA*BTC**2!") +
                                 c.psb +
                                 "FGS*P1!N1*2K**50*00000000!IN2*02*Solo!IN2*05* !TIA*POP*****125000!"
                                 "FGS*F2!TIA*8299*1!TIA*9369*1!TIA*9946*1!")
            << c.own;
    }
}

TEST(OlderStatementNetfile, DelimitersNeverBreakARecord) {
    CTaxData_Commission s;
    s.fld_beginperiod.m_dtValue = COleDateTime(2014, 1, 1);
    s.fld_endperiod.m_dtValue = COleDateTime(2014, 12, 31);
    s.fld_businessnum.m_strValue = "12*34!";
    s.fld_businessname.m_strValue = "A*B!C";
    s.fld_businessaddr.m_strValue = "1!Main";
    s.fld_coowner_name_1.m_strValue = "X*";
    s.fld_coowner_percent_1.m_dValue = 1.0;
    NetfileCapture cap;
    s.WriteNetfile(0, cap.param);
    EXPECT_EQ(cap.Edi(), "REF*GT*1234!DTM*193*20140101!DTM*194*20141231!N1*DH*ABC!N3*1Main*      !"
                         "TIA*ACM**1!TIA*BTC**2!FGS*P1!N1*2K**50*00000000!IN2*02*X!IN2*05* !"
                         "TIA*POP*****010000!FGS*F2!TIA*8299*1!TIA*9369*1!TIA*9946*1!");
}

TEST(OlderStatementNetfile, WithoutStreamsOnlyTheMapAndTheCounter) {
    CTaxData_T2032 s;
    s.fld_8000.m_dValue = 100.0;
    s.fld_exp_1.m_dValue = 50.0;
    NetfileCapture cap(false);
    s.WriteNetfile(0, cap.param);
    EXPECT_EQ(cap.count, 5);
    EXPECT_EQ(cap.map.size(), 5u);
    EXPECT_EQ(cap.map.at(8000).dValue, 100.0);
}
