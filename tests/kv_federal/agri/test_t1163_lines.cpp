// AgriStability and AgriInvest Statement A: the lines it files after its header, byte for byte in
// both streams, with the map of filed lines and the record counter.
#include "kv_federal/agri/t1163/taxdata_t1163.h"
#include "netfile_capture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using S = CTaxData_T1163;

// The four always-present summary lines of a statement whose amounts are all 0, and the
// closing program records.
const std::string kPresentText = "TIA*9959*1!TIA*9969*1!TIA*9944*1!TIA*9946*1!";
const std::string kPresentXml = NetfileXmlLine("9959", "1") + NetfileXmlLine("9969", "1") +
                                NetfileXmlLine("9944", "1") + NetfileXmlLine("9946", "1");
const std::string kClosing = "FGS*PP!TIA*FPO**2!";

std::string Line(int code, int value) {
    return "TIA*" + std::to_string(code) + "*" + std::to_string(value) + "!";
}

} // namespace

TEST(T1163Lines, AStatementOfZerosFilesThePresentLinesAndTheClosingRecords) {
    S s;
    NetfileCapture cap;
    s.WriteFreeDataAndMore(0, cap.param);
    EXPECT_EQ(cap.Edi(), kPresentText + kClosing);
    EXPECT_EQ(cap.Xml(), kPresentXml);
    EXPECT_EQ(cap.count, 6);
    ASSERT_EQ(cap.map.size(), 4u);
    EXPECT_DOUBLE_EQ(cap.map[9959].dValue, 1.0);
    EXPECT_EQ(cap.map[9959].nType, TIA_FIELD_DOLLARS);
}

TEST(T1163Lines, OrdinaryLinesRoundAndNeverFileZero) {
    const struct {
        double v;
        bool filed;
        int value;
    } cases[] = {{0.3, true, 1},        {-0.3, true, -1},  {2.5, true, 3},    {-2.5, true, -3},
                 {1234.49, true, 1234}, {0.009, false, 0}, {0.0091, true, 1}, {-0.009, false, 0}};
    for (const auto &c : cases) {
        S s;
        s.fld_9540.m_dValue = c.v;
        NetfileCapture cap;
        s.WriteFreeDataAndMore(0, cap.param);
        SCOPED_TRACE(c.v);
        if (c.filed) {
            EXPECT_EQ(cap.Edi(), Line(9540, c.value) + kPresentText + kClosing);
            EXPECT_EQ(cap.Xml(), NetfileXmlLine("9540", std::to_string(c.value)) + kPresentXml);
            EXPECT_DOUBLE_EQ(cap.map.at(9540).dValue, c.value);
            EXPECT_EQ(cap.count, 7);
        } else {
            EXPECT_EQ(cap.Edi(), kPresentText + kClosing);
            EXPECT_EQ(cap.map.count(9540), 0u);
            EXPECT_EQ(cap.count, 6);
        }
    }
}

TEST(T1163Lines, AlwaysPresentLinesTruncateAboveOneDollar) {
    S s;
    s.fld_9959.m_dValue = 1234.99;
    s.fld_9968.m_dValue = 1234.5;
    s.fld_9969.m_dValue = -0.5;
    s.fld_9946.m_dValue = -1234.6;
    NetfileCapture cap;
    s.WriteFreeDataAndMore(0, cap.param);
    EXPECT_EQ(cap.Edi(),
              Line(9959, 1234) + Line(9968, 1235) + "TIA*9969*1!TIA*9944*1!" + Line(9946, -1234) + kClosing);
    EXPECT_DOUBLE_EQ(cap.map.at(9959).dValue, 1234.99);
    EXPECT_DOUBLE_EQ(cap.map.at(9968).dValue, 1235.0);
    EXPECT_DOUBLE_EQ(cap.map.at(9969).dValue, 1.0);
    EXPECT_DOUBLE_EQ(cap.map.at(9946).dValue, -1234.6);
}

TEST(T1163Lines, CommodityBlocks) {
    S s;
    s.fld_9950.m_dValue = 1000.5;
    s.fld_qualifypayment_code_1.m_strValue = "005";
    s.fld_qualifypayment_sales_1.m_dValue = 1234.99;
    s.fld_qualifypayment_code_2.m_strValue = "410";
    s.fld_qualifypayment_sales_2.m_dValue = 0.5;
    s.fld_qualifypayment_code_3.m_strValue = "411";
    s.fld_qualifypayment_sales_3.m_dValue = 0.009; // not filed
    s.fld_qualifypayment_code_27new.m_strValue = "999";
    s.fld_qualifypayment_sales_27.m_dValue = -50.7;
    s.fld_9960.m_dValue = 200.0;
    s.fld_qualifypur_code_1.m_strValue = "123"; // row 1 always files 575
    s.fld_qualifypur_1.m_dValue = 200.0;
    NetfileCapture cap;
    s.WriteFreeDataAndMore(0, cap.param);
    EXPECT_EQ(cap.Edi(), "TIA*9950*1001!TIA*005*1234!TIA*410*0!TIA*999*-50!"
                         "TIA*9960*200!TIA*575*200!" +
                             kPresentText + kClosing);
    const std::string row = "<sfd:Commodity>\n<sfd:CommodityCode>";
    EXPECT_EQ(cap.Xml(),
              "<sfd:CommodityTotalReturnLine>\n"
              "<sfd:CommodityTotalFieldCode>9950</sfd:CommodityTotalFieldCode>\n"
              "<sfd:FieldAmount>1001</sfd:FieldAmount>\n" +
                  row + "005</sfd:CommodityCode>\n<sfd:CommodityAmount>1234</sfd:CommodityAmount>\n" +
                  "</sfd:Commodity>\n" + row +
                  "410</sfd:CommodityCode>\n<sfd:CommodityAmount>0</sfd:CommodityAmount>\n" +
                  "</sfd:Commodity>\n" + row +
                  "999</sfd:CommodityCode>\n<sfd:CommodityAmount>-50</sfd:CommodityAmount>\n" +
                  "</sfd:Commodity>\n</sfd:CommodityTotalReturnLine>\n" +
                  "<sfd:CommodityTotalReturnLine>\n"
                  "<sfd:CommodityTotalFieldCode>9960</sfd:CommodityTotalFieldCode>\n"
                  "<sfd:FieldAmount>200</sfd:FieldAmount>\n" +
                  row + "575</sfd:CommodityCode>\n<sfd:CommodityAmount>200</sfd:CommodityAmount>\n" +
                  "</sfd:Commodity>\n</sfd:CommodityTotalReturnLine>\n" + kPresentXml);
    EXPECT_DOUBLE_EQ(cap.map.at(9950).dValue, 1000.5);
    EXPECT_DOUBLE_EQ(cap.map.at(9960).dValue, 200.0);
    EXPECT_EQ(cap.map.size(), 6u); // the rows enter nothing
    EXPECT_EQ(cap.count, 6 + 6);
}

TEST(T1163Lines, ABlockTotalBelowOneDollarOrNotAboveZero) {
    {
        S s;
        s.fld_9950.m_dValue = 0.5;
        s.fld_qualifypayment_code_1.m_strValue = "005";
        s.fld_qualifypayment_sales_1.m_dValue = 0.5;
        NetfileCapture cap;
        s.WriteFreeDataAndMore(0, cap.param);
        EXPECT_EQ(cap.Edi(), "TIA*005*0!" + kPresentText + kClosing);
        EXPECT_EQ(cap.Xml().rfind("<sfd:CommodityTotalReturnLine>\n<sfd:Commodity>\n", 0), 0u);
        EXPECT_EQ(cap.map.count(9950), 0u);
        EXPECT_EQ(cap.count, 7);
    }
    for (double total : {0.0, -10.0}) {
        S s;
        s.fld_9950.m_dValue = total;
        s.fld_qualifypayment_code_1.m_strValue = "005";
        s.fld_qualifypayment_sales_1.m_dValue = 100.0;
        s.fld_qualifypayment_code_2.m_strValue = "410";
        s.fld_qualifypayment_sales_2.m_dValue = -100.0;
        s.fld_9960.m_dValue = total;
        s.fld_qualifypur_2.m_dValue = 100.0;
        NetfileCapture cap;
        s.WriteFreeDataAndMore(0, cap.param);
        EXPECT_EQ(cap.Edi(), kPresentText + kClosing);
        EXPECT_EQ(cap.Xml(), kPresentXml);
        EXPECT_EQ(cap.count, 6);
    }
}

TEST(T1163Lines, EveryNumberedLineInOrder) {
    S s;
    int v = 10;
    // Give every numbered line its own amount; the working subtotals stand for lines 9600 and 9896.
    const int codes[] = {9540, 9544, 9574, 9575, 9601, 9605, 9607, 9610, 9611, 9612, 9613, 9614, 9600,
                         9661, 9662, 9663, 9665, 9713, 9714, 9760, 9764, 9792, 9795, 9798, 9799, 9801,
                         9802, 9804, 9807, 9808, 9809, 9815, 9816, 9819, 9820, 9821, 9822, 9823, 9824,
                         9836, 9953, 9765, 9796, 9805, 9810, 9811, 9825, 9826, 9827, 9829, 9935, 9936,
                         9937, 9938, 9896, 9959, 9968, 9969, 9940, 9941, 9942, 9944, 9934, 9974, 9946,
                         9925, 9927, 9926, 9928, 9923, 9924, 9929, 9930, 9931, 9932, 9933};
    std::string expected;
    for (int code : codes) {
        CField *f = code == 9600   ? &s.m_fldTotal9600
                    : code == 9896 ? &s.m_fldTotal9896
                                   : s.FindField(("fld_" + std::to_string(code)).c_str());
        ASSERT_NE(f, nullptr) << code;
        static_cast<CFloatField *>(f)->m_dValue = v;
        expected += Line(code, v);
        ++v;
    }
    // The single rows behind the subtotals are not filed.
    s.fld_9600_1.m_dValue = 5.0;
    s.fld_9896_2.m_dValue = 5.0;
    NetfileCapture cap;
    s.WriteFreeDataAndMore(0, cap.param);
    EXPECT_EQ(cap.Edi(), expected + kClosing);
    EXPECT_EQ(cap.map.size(), std::size(codes));
    EXPECT_EQ(cap.count, static_cast<int>(std::size(codes)) + 2);
}

TEST(T1163Lines, WithoutStreamsTheLinesAreStillCountedAndMapped) {
    S s;
    s.fld_9540.m_dValue = 10.0;
    s.fld_9950.m_dValue = 100.0;
    s.fld_qualifypayment_sales_1.m_dValue = 100.0;
    NetfileCapture cap(false);
    s.WriteFreeDataAndMore(0, cap.param);
    // 9950, one row, 9540 and the four present lines; no closing records.
    EXPECT_EQ(cap.count, 7);
    EXPECT_EQ(cap.map.size(), 6u);
}

TEST(T1163Lines, PublicOfficeAnswerAndAMapThatHoldsALine) {
    const struct {
        int answer;
        const char *record;
    } cases[] = {{0, "TIA*FPO**1!"}, {1, "TIA*FPO**2!"}, {-1, "TIA*FPO**2!"}};
    for (const auto &c : cases) {
        S s;
        s.fld_bPublicOfficer.m_nValue = c.answer;
        NetfileCapture cap;
        cap.map[9959].dValue = 42.0;
        s.WriteFreeDataAndMore(0, cap.param);
        EXPECT_EQ(cap.Edi(), kPresentText + "FGS*PP!" + c.record);
        EXPECT_DOUBLE_EQ(cap.map[9959].dValue, 42.0);
    }
}

TEST(T1163Lines, ACodeCannotBreakEitherStream) {
    S s;
    s.fld_9950.m_dValue = 10.0;
    s.fld_qualifypayment_code_1.m_strValue = "<a>*!&";
    s.fld_qualifypayment_sales_1.m_dValue = 10.0;
    NetfileCapture cap;
    s.WriteFreeDataAndMore(0, cap.param);
    EXPECT_EQ(cap.Edi().rfind("TIA*9950*10!TIA*<a>&*10!", 0), 0u);
    EXPECT_NE(cap.Xml().find("<sfd:CommodityCode>&lt;a&gt;*!&amp;</sfd:CommodityCode>"), std::string::npos);
}
