// The identification records of filed statements: the text records' forms, widths and counting,
// the co-owner group numbering, the XML elements and their escaping.
#include "kv_federal/core/statement_records.h"

#include "kv_control/xmlwrite.h"
#include "netfile_capture.h"
#include "xml_check.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A percentage field holding the value, under a key as a form registers it.
CFloatField Percent(double value, const char *key = "fld_coowner_percent_1") {
    // The key and the value are assigned after construction. The key shows up only where a value
    // does not fit its record, because the reported problem names the field by it.
    CFloatField f(true, 0.0, 0, false, FIELD_ATTR_NORMAL, 0, 0x10000u);
    f.m_strName = key;
    f.m_dValue = value;
    return f;
}

TEST(StatementRecords, TextRecordsTakeTheirWidthsAndCountOneEach) {
    NetfileCapture cap;
    CStatementRecords rec(cap.param);
    // An empty text writes no record and returns false, which is why the expected output opens
    // with the second call's REF*GT.
    EXPECT_FALSE(rec.Ref("GT", ""));
    EXPECT_TRUE(rec.Ref("GT", "123456789RT0001"));
    // Width 6 and four characters give two blanks and then 5412, so the text is right-aligned.
    EXPECT_TRUE(rec.Ref("IJ", "5412", 6));          // shorter: blanks before it
    EXPECT_TRUE(rec.Ref("M8", "1234567890123", 9)); // longer: cut
    EXPECT_TRUE(rec.Ref("M9", " ", 8));             // blanks are a text
    // One call files two records, DTM*193 for the start and DTM*194 for the end, and both are
    // counted.
    rec.FiscalPeriod(COleDateTime(2014, 1, 1, 0, 0, 0), COleDateTime(2014, 12, 31, 0, 0, 0));
    // Unlike Ref, an empty name still files its record, with a single blank in place of the text.
    rec.Name("");
    // The postal code is filed in capitals without its inner blank, K1A0B1.
    rec.Address("12 Main St", "k1a 0b1");
    rec.BusinessType(BTC_PROFESSIONAL);
    rec.FinalYear();
    // Zero is a share like any other: the record is written with its four digits, 0000.
    rec.OwnPercent(0.0);
    rec.Record("FGS*F2!");
    EXPECT_EQ(cap.Edi(), "REF*GT*123456789RT0001!REF*IJ*  5412!REF*M8*123456789!REF*M9*        !"
                         "DTM*193*20140101!DTM*194*20141231!N1*DH* !N3*12 Main St*K1A0B1!TIA*BTC**3!"
                         "TIA*FYB**1!TIA*PSB*****0000!FGS*F2!");
    // Eleven calls write, FiscalPeriod twice, which makes 12; the refused Ref adds nothing.
    EXPECT_EQ(cap.count, 12);
    EXPECT_TRUE(cap.map.empty()); // identification records never enter the map of filed lines
}

TEST(StatementRecords, PercentagesAreNudgedBeforeTruncation) {
    // 4.35 is stored as 4.3499999...: filed as 435, not 434.
    EXPECT_EQ(FiledPercent(4.35, 100.0), 435);
    // 0.29 x 100 is 28.999999999999996 and 0.57 x 10000 is 5699.999999999999.
    EXPECT_EQ(FiledPercent(0.29, 100.0), 29);
    // The second argument is the scale: 100 keeps two decimals of the percentage, 10000 keeps
    // four.
    EXPECT_EQ(FiledPercent(0.57, 10000.0), 5700);
    EXPECT_EQ(FiledPercent(99.99, 100.0), 9999);
    EXPECT_EQ(FiledPercent(25.0, 10000.0), 250000);
    // The nudge must stay too small to turn an exact value into the next whole number, so 0 stays
    // 0.
    EXPECT_EQ(FiledPercent(0.0, 10000.0), 0);
    // The limit lies above 99.99 and no higher than 99.995, so a share a hair under 100 already
    // counts as full ownership. 0 counts as part ownership, and text and XML must agree on each
    // case.
    struct {
        double p;
        bool text, xml;
    } cases[] = {{100.0, false, false}, {99.995, false, false}, {100.5, false, false},
                 {99.99, true, true},   {0.0, true, true},      {60.0, true, true}};
    for (const auto &c : cases) {
        EXPECT_EQ(IsPartOwnedForText(c.p), c.text) << c.p;
        EXPECT_EQ(IsPartOwnedForXml(c.p), c.xml) << c.p;
    }
}

TEST(StatementRecords, CoOwnerGroupsAreNumberedInTheOrderWritten) {
    NetfileCapture cap;
    CStatementRecords rec(cap.param);
    // The share is filed with four decimals as six digits: 25.0 x 10000 = 250000.
    rec.CoOwnerGroup("Ann", "Lee", Percent(25.0));
    // The empty first name becomes one blank so that its IN2*02 record is still there, and 5.0
    // gives 50000, padded to 050000.
    rec.CoOwnerGroup("", "Roy", Percent(5.0));
    EXPECT_EQ(cap.Edi(), "FGS*P1!N1*2K**50*00000000!IN2*02*Ann!IN2*05*Lee!TIA*POP*****250000!"
                         "FGS*P2!N1*2K**50*00000000!IN2*02* !IN2*05*Roy!TIA*POP*****050000!");
    // Each group is five records: FGS, N1, two IN2 and TIA.
    EXPECT_EQ(cap.count, 10);
}

// A partner's identification number, when the statement gives one, takes the group's N1 record
// in exactly 8 characters: its first 8 with the record delimiters dropped, blanks before a shorter
// text; none given files the 8 zeros. The XML partner carries it in "sfd:PartnerPIN".
TEST(StatementRecords, APartnerGroupCarriesTheIdentificationNumberGiven) {
    // The delimiters go before the text is cut or padded. 1*2!345678 loses two characters and
    // leaves exactly 12345678, where cutting first would have kept only six digits; 12*45678
    // leaves seven and gets one blank in front. Eight blanks count as a number given, so they are
    // not replaced by zeros.
    const struct {
        const char *number, *n1;
    } cases[] = {{"", "N1*2K**50*00000000!"},          {"12345678", "N1*2K**50*12345678!"},
                 {"123456789", "N1*2K**50*12345678!"}, {"1*2!345678", "N1*2K**50*12345678!"},
                 {"12*45678", "N1*2K**50* 1245678!"},  {"        ", "N1*2K**50*        !"}};
    for (const auto &c : cases) {
        // A fresh capture and writer for each case keep the group number at P1.
        NetfileCapture cap;
        CStatementRecords rec(cap.param);
        rec.CoOwnerGroup("Ann", "Lee", Percent(12.5), c.number);
        EXPECT_EQ(cap.Edi(), std::string("FGS*P1!") + c.n1 + "IN2*02*Ann!IN2*05*Lee!TIA*POP*****125000!")
            << c.number;
        EXPECT_EQ(cap.count, 5);
    }
    NetfileCapture cap;
    CStatementRecords rec(cap.param);
    // The XML form neither cuts nor pads the number: all nine characters are written, with the
    // ampersand escaped. With true as the fourth argument, an empty given name leaves its element
    // out.
    rec.XmlPartner("", "Holdings <Ltd>", Percent(12.5), true, "12345678&");
    EXPECT_EQ(cap.Xml(), "<sfd:PartnerCoOwnerData>\n<sfd:PartnerName>\n"
                         "<comm:FamilyName>Holdings &lt;Ltd&gt;</comm:FamilyName>\n</sfd:PartnerName>\n"
                         "<sfd:PartnerPIN>12345678&amp;</sfd:PartnerPIN>\n"
                         "<sfd:PartnerBusinessOwnershipPercent>125000</sfd:PartnerBusinessOwnershipPercent>\n"
                         "</sfd:PartnerCoOwnerData>\n");
}

// A percentage or a whole number its record cannot hold is reported under the field's key, in
// the text stream, the XML stream and with no stream open alike; one that fits is not.
TEST(StatementRecords, ValuesTooLargeForTheirRecordsAreReportedUnderTheirKeys) {
    for (bool streams : {true, false}) {
        SCOPED_TRACE(streams ? "with streams" : "without streams");
        NetfileCapture cap(streams);
        std::vector<NetfileProblem> problems;
        // The block holds only a pointer, so the vector has to outlive every call that may report
        // a problem.
        cap.param.pProblems = &problems;
        CStatementRecords rec(cap.param);
        rec.CoOwnerGroup("Ann", "Lee", Percent(214748.3647));          // 2,147,483,647: fits
        rec.CoOwnerGroup("Ann", "Lee", Percent(214748.3648, "fld_a")); // one above
        // The limit applies below zero as well: -300000 x 10000 is -3,000,000,000, under the
        // 32-bit minimum, and is reported as TooLarge too.
        rec.XmlPartner("", "Roy", Percent(-3e5, "fld_b"));
        const CFloatField years = Percent(3e9, "fld_years");
        // A whole number that is too large comes back as the 32-bit maximum, besides being
        // reported.
        EXPECT_EQ(rec.FiledWhole(years), 2147483647);
        // The fraction is dropped before the range matters, so 2147483647.9 fits and adds no
        // fourth problem.
        EXPECT_EQ(rec.FiledWhole(Percent(2147483647.9, "fld_fits")), 2147483647);
        // This has to stop the test on a wrong count, because the loop indexes expected by the
        // problem's position and the text checks read problems[2].
        ASSERT_EQ(problems.size(), 3u);
        const struct {
            const char *field;
            int32_t decimals;
        } expected[] = {{"fld_a", 4}, {"fld_b", 4}, {"fld_years", 0}};
        for (size_t i = 0; i < problems.size(); ++i) {
            EXPECT_EQ(problems[i].kind, NetfileProblem::TooLarge);
            // The code is 0 for all three, so the field key is what tells one problem from
            // another.
            EXPECT_EQ(problems[i].code, 0);
            EXPECT_EQ(problems[i].field, expected[i].field);
            EXPECT_EQ(problems[i].decimals, expected[i].decimals);
        }
        // The limit in the message is the 32-bit maximum with its point moved by decimals:
        // 2147483647 with four becomes 214,748.3647, with none it stays whole.
        EXPECT_EQ(NetfileProblemText(problems[0]),
                  "the amount is too large to be filed (at most 214,748.3647 in its record)");
        EXPECT_EQ(NetfileProblemText(problems[2]),
                  "the amount is too large to be filed (at most 2,147,483,647 in its record)");
    }
}

TEST(StatementRecords, RecordDelimitersInTextsCannotSplitARecord) {
    NetfileCapture cap;
    CStatementRecords rec(cap.param);
    // The asterisk separates fields and the exclamation mark ends a record. Left in, this name
    // would file a second TIA*BTC record; with both dropped it stays one field.
    rec.Name("Smith*Co!TIA*BTC**2!");
    rec.CoOwnerGroup("A!b", "C*d", Percent(10.0));
    EXPECT_EQ(cap.Edi(), "N1*DH*SmithCoTIABTC2!FGS*P1!N1*2K**50*00000000!IN2*02*Ab!IN2*05*Cd!"
                         "TIA*POP*****100000!");
}

TEST(StatementRecords, NothingIsWrittenOrCountedWithoutTheStreams) {
    NetfileCapture cap(false);
    CStatementRecords rec(cap.param);
    rec.Ref("GT", "1");
    rec.FinalYear();
    rec.XmlTag("sfd:NAICSCode", "1");
    // This differs from CNetfileWriter, whose Dollars and Raw still count with no stream open, as
    // WithoutStreamsNothingIsHeld expects.
    EXPECT_EQ(cap.count, 0);
}

TEST(StatementRecords, XmlElementsAreEscapedAndWellFormed) {
    NetfileCapture cap;
    CStatementRecords rec(cap.param);
    rec.XmlOpen("sfd:BusinessActivityData");
    // This one leaves no trace in the expected text, while XmlTag on the next line writes an empty
    // element for the same empty value.
    rec.XmlTagIfNotEmpty("sfd:BusinessNumber", "");
    rec.XmlTag("sfd:NAICSCode", "");
    // Neither trailing byte can stand in an XML text: U+0001 is not an allowed character and 0xFF
    // is not valid UTF-8. Together they leave a single U+FFFD, the bytes EF BF BD.
    rec.XmlTag("sfd:BusinessName", "<A & B \"Co\"> \x01\xff");
    rec.XmlAddress("sfd:BusinessAddress", "1 Main", "k1a-0b1");
    rec.XmlFiscalPeriod(COleDateTime(2014, 3, 1, 0, 0, 0), COleDateTime(2015, 2, 28, 0, 0, 0));
    // The owner's share has two decimals, 60.0 x 100 = 6000, but a partner's has four, 40.0 x
    // 10000 = 400000.
    rec.XmlOwnPercent(60.0);
    rec.XmlFinalYear();
    rec.XmlPartner("", "Roy", Percent(40.0), true);
    // Without the last argument the empty given name is written as an empty GivenName element.
    rec.XmlPartner("", "Roy", Percent(40.0));
    rec.XmlClose("sfd:BusinessActivityData");
    const std::string xml = cap.Xml();
    EXPECT_EQ(
        xml,
        "<sfd:BusinessActivityData>\n<sfd:NAICSCode></sfd:NAICSCode>\n"
        "<sfd:BusinessName>&lt;A &amp; B &quot;Co&quot;&gt; \xef\xbf\xbd</sfd:BusinessName>\n"
        "<sfd:BusinessAddress>\n<comm:BusinessAddressStreetText>1 Main</comm:BusinessAddressStreetText>\n"
        "<comm:AddressPostalCode>K1A0B1</comm:AddressPostalCode>\n</sfd:BusinessAddress>\n"
        "<sfd:FiscalPeriodStartDate>2014-03-01</sfd:FiscalPeriodStartDate>\n"
        "<sfd:FiscalPeriodEndDate>2015-02-28</sfd:FiscalPeriodEndDate>\n"
        "<sfd:BusinessOwnershipPercent>6000</sfd:BusinessOwnershipPercent>\n"
        "<sfd:FinalBusinessYearIndicator>1</sfd:FinalBusinessYearIndicator>\n"
        "<sfd:PartnerCoOwnerData>\n<sfd:PartnerName>\n<comm:FamilyName>Roy</comm:FamilyName>\n"
        "</sfd:PartnerName>\n<sfd:PartnerBusinessOwnershipPercent>400000</"
        "sfd:PartnerBusinessOwnershipPercent>\n</sfd:PartnerCoOwnerData>\n"
        "<sfd:PartnerCoOwnerData>\n<sfd:PartnerName>\n<comm:GivenName></comm:GivenName>\n"
        "<comm:FamilyName>Roy</comm:FamilyName>\n</sfd:PartnerName>\n"
        "<sfd:PartnerBusinessOwnershipPercent>400000</sfd:PartnerBusinessOwnershipPercent>\n"
        "</sfd:PartnerCoOwnerData>\n</sfd:BusinessActivityData>\n");
    // XmlOpen and XmlClose are separate calls that the caller must pair, so the nesting is checked
    // as well as the bytes.
    EXPECT_TRUE(IsWellFormedXmlFragment(xml)) << xml;
    EXPECT_EQ(cap.count, 0); // XML elements are not counted
}

TEST(StatementRecords, DateAndPostalCodeTexts) {
    CString text;
    FormatCOleDateTime(text, COleDateTime(2014, 7, 9, 0, 0, 0), 10);
    EXPECT_EQ(text.str(), "2014/07/09");
    // GetRawDate works on the text formatted just above and takes out its slashes, giving the form
    // the DTM records carry.
    EXPECT_EQ(GetRawDate(text).str(), "20140709");
    EXPECT_EQ(GetDateStr(COleDateTime(2014, 7, 9, 0, 0, 0), 2).str(), "2014-07-09");
    COleDateTime invalid;
    invalid.SetStatus(COleDateTime::invalid);
    // The text still holds 2014/07/09 here, so the check below proves that an invalid date clears
    // it instead of leaving the old date behind.
    FormatCOleDateTime(text, invalid, 10);
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_TRUE(GetDateStr(invalid, 2).IsEmpty());
    // Outer blanks and the hyphen are both dropped, and the letters become capitals.
    EXPECT_EQ(GetRawPostcode(" h3z-2y7 ").str(), "H3Z2Y7");
    EXPECT_EQ(GetRawPostcode("").str(), "");
}

} // namespace
