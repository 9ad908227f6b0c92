// The farming and fishing statements' filing records: the text header, the XML identification,
// the amount lines with their two rules, the map and the counter, byte for byte.
#include "kv_federal/farm/t2042/taxdata_t2042.h"
#include "kv_federal/farm/t2121/taxdata_t2121.h"
#include "netfile_capture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Counts matches that do not overlap: the search resumes behind the last match, so "!!" in "!!!"
// counts once. The text to count must not be empty, because the search moves on by its length and
// would stay in place for ever.
size_t Count(const std::string &s, const std::string &what) {
    size_t n = 0;
    for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + what.size()))
        ++n;
    return n;
}

// The text header of a farming statement alone (its amount lines follow "FGS*F2!").
std::string FarmHeader(CTaxData_T2042 &s) {
    // Writes the statement into a capture of its own, so a test can call this after its own
    // WriteNetfile without adding to that capture's count or map. The cut keeps the marker, whose
    // length is the 7 added here. Were the marker missing, npos + 7 would wrap round to 6 and the
    // first six characters would come back, so a comparison with a full header fails rather than
    // passes.
    NetfileCapture cap;
    s.WriteNetfile(0, cap.param);
    const std::string edi = cap.Edi();
    return edi.substr(0, edi.find("FGS*F2!") + 7);
}

std::string FishHeader(CTaxData_T2121 &s) {
    // Same cut as in FarmHeader, on the fishing statement: the header up to and including the
    // marker, taken from a separate run of WriteNetfile.
    NetfileCapture cap;
    s.WriteNetfile(0, cap.param);
    const std::string edi = cap.Edi();
    return edi.substr(0, edi.find("FGS*F2!") + 7);
}

// The blanks around the name and address and the one inside the postal code are there on purpose:
// the whole-statement test expects "Prairie Acres", "12 Range Road" and "R7A1A1" in the text
// stream. A tidier value here would still pass but no longer prove the trimming.
void FillFarm(CTaxData_T2042 &s) {
    s.fld_GSTNumber.m_strValue = "123456789RT0001";
    s.fld_industrycode.m_strValue = "111140";
    s.fld_farmname.m_strValue = " Prairie Acres ";
    s.fld_farmaddr.m_strValue = " 12 Range Road ";
    s.fld_town.m_strValue = "Brandon MB";
    s.fld_postcode.m_strValue = "R7A 1A1";
    s.fld_beginperiod.m_dtValue = COleDateTime(2014, 1, 1);
    s.fld_endperiod.m_dtValue = COleDateTime(2014, 12, 31);
    // Value 0 is filed as accounting method 2; a statement whose field is left unset files 1, as
    // the header test below shows.
    s.fld_account.m_nValue = 0;
}

} // namespace

TEST(FarmingFiling, WholeStatementInBothStreams) {
    CTaxData_T2042 s;
    FillFarm(s);
    // This number goes to both streams, as REF*M8 and as PartnershipNumber. The tax shelter number
    // on the next line goes to the XML stream alone for farming, with its leading blank kept.
    s.fld_partnerID.m_strValue = "123456789";
    s.fld_taxshelterID.m_strValue = " TS123456";
    s.fld_bLastYear.m_nValue = 1;
    s.fld_percentowner.m_dValue = 50;
    // Co-owners are entered in rows 2 and 4 to leave gaps. The text groups are still numbered P1
    // and P2, so the number counts the groups written and is not the row. Bo has no last name,
    // which gives a single blank in IN2*05 and an empty FamilyName element.
    s.fld_coowner_name_2.m_strValue = "Ann";
    s.fld_coowner_lastname_2.m_strValue = "Lee";
    // The two kinds of percentage are scaled differently: the owner's 50 is filed as 5000, in
    // hundredths, while this 30 is filed as 300000, in ten-thousandths.
    s.fld_coowner_percent_2.m_dValue = 30;
    s.fld_coowner_name_4.m_strValue = "Bo";
    s.fld_coowner_percent_4.m_dValue = 20;
    s.fld_inc_1.m_dValue = 1000.4;
    s.fld_9661.m_dValue = 200.5;
    s.fld_9931.m_dValue = 7;
    // The totals must be calculated before filing, since WriteNetfile files the fields as they
    // stand and does not calculate them.
    s.Calculate01();
    NetfileCapture cap;
    s.WriteNetfile(0, cap.param);
    EXPECT_EQ(cap.Edi(), "REF*GT*123456789RT0001!REF*IJ*111140!REF*M8*123456789!DTM*193*20140101!"
                         "DTM*194*20141231!N1*DH*Prairie Acres!N3*12 Range Road*R7A1A1!TIA*ACM**2!"
                         "TIA*BTC**5!TIA*FYB**1!TIA*PSB*****5000!"
                         "FGS*P1!N1*2K**50*00000000!IN2*02*Ann!IN2*05*Lee!TIA*POP*****300000!"
                         "FGS*P2!N1*2K**50*00000000!IN2*02*Bo!IN2*05* !TIA*POP*****200000!FGS*F2!"
                         "TIA*9371*1000!TIA*9659*1000!TIA*9661*201!TIA*9898*201!TIA*9899*799!"
                         "TIA*9946*399!TIA*9931*7!");
    EXPECT_EQ(cap.Xml(),
              "<sfd:FarmingActivityData>\n"
              "<sfd:AccountingMethodCode>2</sfd:AccountingMethodCode>\n"
              "<sfd:BusinessNumber>123456789RT0001</sfd:BusinessNumber>\n"
              "<sfd:NAICSCode>111140</sfd:NAICSCode>\n"
              "<sfd:FarmName>Prairie Acres</sfd:FarmName>\n"
              "<sfd:PartnershipNumber>123456789</sfd:PartnershipNumber>\n"
              "<sfd:TaxShelterNumber> TS123456</sfd:TaxShelterNumber>\n"
              "<sfd:FarmAddress>\n"
              "<comm:BusinessAddressStreetText>12 Range Road Brandon MB</comm:BusinessAddressStreetText>\n"
              "<comm:AddressPostalCode>R7A1A1</comm:AddressPostalCode>\n"
              "</sfd:FarmAddress>\n"
              "<sfd:FiscalPeriodStartDate>2014-01-01</sfd:FiscalPeriodStartDate>\n"
              "<sfd:FiscalPeriodEndDate>2014-12-31</sfd:FiscalPeriodEndDate>\n"
              "<sfd:BusinessOwnershipPercent>5000</sfd:BusinessOwnershipPercent>\n"
              "<sfd:FinalBusinessYearIndicator>1</sfd:FinalBusinessYearIndicator>\n"
              "<sfd:PartnerCoOwnerData>\n<sfd:PartnerName>\n<comm:GivenName>Ann</comm:GivenName>\n"
              "<comm:FamilyName>Lee</comm:FamilyName>\n</sfd:PartnerName>\n"
              "<sfd:PartnerBusinessOwnershipPercent>300000</sfd:PartnerBusinessOwnershipPercent>\n"
              "</sfd:PartnerCoOwnerData>\n"
              "<sfd:PartnerCoOwnerData>\n<sfd:PartnerName>\n<comm:GivenName>Bo</comm:GivenName>\n"
              "<comm:FamilyName></comm:FamilyName>\n</sfd:PartnerName>\n"
              "<sfd:PartnerBusinessOwnershipPercent>200000</sfd:PartnerBusinessOwnershipPercent>\n"
              "</sfd:PartnerCoOwnerData>\n" +
                  NetfileXmlLine("9371", "1000") + NetfileXmlLine("9659", "1000") +
                  NetfileXmlLine("9661", "201") + NetfileXmlLine("9898", "201") +
                  NetfileXmlLine("9899", "799") + NetfileXmlLine("9946", "399") +
                  NetfileXmlLine("9931", "7") + "</sfd:FarmingActivityData>\n");
    // The header's records (7 + 5 optional + 2 groups of 5) and the 7 lines are counted.
    EXPECT_EQ(cap.count, 22 + 7);
    // The map holds the amount lines alone; header records are counted but not mapped.
    EXPECT_EQ(cap.map.size(), 7u);
    // A truncated line keeps its cents in the map, 1000.4 against the filed 1000, whereas an
    // ordinary line is mapped as filed, 201 and not 200.5.
    EXPECT_EQ(cap.map.at(9659).dValue, 1000.4);
    EXPECT_EQ(cap.map.at(9661).dValue, 201.0);
}

TEST(FarmingFiling, OrdinaryLinesRoundHalfAwayFromZeroAndNeverFileZero) {
    // A magnitude of up to 0.009 counts as zero and the line is left out. Just above it the line
    // is filed, and an amount that would round to 0 becomes 1 with its own sign: 0.3 gives 1 and
    // -0.3 gives -1. From there on halves go away from zero, so 2.5 gives 3 and -2.5 gives -3.
    const struct {
        double v;
        const char *filed; // nullptr: not filed
    } cases[] = {{0.009, nullptr}, {0.0091, "1"},    {0.3, "1"},          {-0.3, "-1"},     {2.5, "3"},
                 {-2.5, "-3"},     {1234.5, "1235"}, {1234.4999, "1234"}, {-0.009, nullptr}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.v);
        CTaxData_T2042 s;
        s.fld_9931.m_dValue = c.v;
        NetfileCapture cap;
        // WriteFreeData writes the amount lines without the header, and no calculation runs before
        // it, so the field set above reaches the writer unchanged.
        s.WriteFreeData(0, cap.param);
        if (!c.filed) {
            // A line that is not filed must be missing from the map as well as from the stream, or
            // the two would disagree.
            EXPECT_EQ(cap.map.count(9931), 0u);
            EXPECT_EQ(Count(cap.Edi(), "TIA*9931*"), 0u);
            continue;
        }
        EXPECT_NE(cap.Edi().find(std::string("TIA*9931*") + c.filed + "!"), std::string::npos);
        EXPECT_NE(cap.Xml().find(NetfileXmlLine("9931", c.filed)), std::string::npos);
        // For an ordinary line the map takes the rounded amount, so reading back the filed text
        // gives the same number.
        EXPECT_EQ(cap.map.at(9931).dValue, std::stod(c.filed));
        EXPECT_EQ(cap.map.at(9931).nType, TIA_FIELD_DOLLARS);
    }
}

TEST(FarmingFiling, AlwaysPresentLinesAreTruncatedOrOne) {
    // These lines are filed even at zero. An amount that truncates to 0 is filed and mapped as 1,
    // without the sign: -0.5 gives 1, where an ordinary line would give -1. Larger amounts lose
    // their cents towards zero, -1234.99 giving -1234, but the map keeps them whole.
    const struct {
        double v;
        const char *filed;
        double mapped;
    } cases[] = {
        {0.0, "1", 1.0}, {-0.5, "1", 1.0}, {1234.99, "1234", 1234.99}, {-1234.99, "-1234", -1234.99}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.v);
        CTaxData_T2042 s;
        s.fld_inc_34.m_dValue = c.v;
        NetfileCapture cap;
        s.WriteFreeData(0, cap.param);
        EXPECT_NE(cap.Edi().find(std::string("TIA*9659*") + c.filed + "!"), std::string::npos) << cap.Edi();
        EXPECT_NE(cap.Xml().find(NetfileXmlLine("9659", c.filed)), std::string::npos);
        EXPECT_EQ(cap.map.at(9659).dValue, c.mapped);
    }
}

TEST(FarmingFiling, WithoutStreamsTheLinesAreStillMappedAndCounted) {
    CTaxData_T2042 s;
    s.fld_9933.m_dValue = 5;
    s.fld_inc_10_notused.m_dValue = 99; // a retired line is never filed
    // The false argument gives a capture without streams. Header records then add nothing to the
    // count, which is 4: the three lines always present and 9933.
    NetfileCapture cap(false);
    s.WriteNetfile(0, cap.param);
    EXPECT_EQ(cap.count, 4);
    ASSERT_EQ(cap.map.size(), 4u);
    for (int code : {9659, 9899, 9946, 9933})
        EXPECT_EQ(cap.map.count(code), 1u) << code;
    // A second run counts again and keeps the entries the map already holds.
    s.fld_9933.m_dValue = 8;
    s.WriteNetfile(0, cap.param);
    EXPECT_EQ(cap.count, 8);
    // The second run files 8, but the map still says 5: an entry is added only where its code is
    // not there yet. A caller that wants fresh amounts needs an empty map.
    EXPECT_EQ(cap.map.at(9933).dValue, 5.0);
}

TEST(FarmingFiling, OnlyTheXmlStream) {
    CTaxData_T2042 s;
    FillFarm(s);
    NetfileCapture cap;
    // The file is closed before its pointer is cleared, because the handle could not be reached
    // afterwards. The null pointer is what tells the writer that there is no text stream.
    std::fclose(cap.param.pEDIFile);
    cap.param.pEDIFile = nullptr;
    s.WriteNetfile(0, cap.param);
    // The header is filled in and goes to the XML stream, yet it adds nothing here: header records
    // are counted as they are written to the text stream.
    EXPECT_EQ(cap.count, 3); // the three lines always present
    const std::string xml = cap.Xml();
    EXPECT_EQ(xml.find("<sfd:FarmingActivityData>\n"), 0u);
    EXPECT_EQ(Count(xml, "<comm:ReturnLine>"), 3u);
    // The closing tag and its line break are 27 characters long. The test needs at least that much
    // text, since a shorter string would make the start wrap round and substr throw.
    EXPECT_EQ(xml.substr(xml.size() - 27), "</sfd:FarmingActivityData>\n");
}

TEST(FarmingFiling, HeaderRecordsAndTheirConditions) {
    {
        // Unset dates and an empty address still give their records; a blank farm name files "N1*DH* !".
        CTaxData_T2042 s;
        NetfileCapture cap;
        s.WriteNetfile(0, cap.param);
        const std::string edi = cap.Edi();
        // Each record ends in one "!", so counting them counts records. The seven are two dates,
        // name, address, accounting method, TIA*BTC and the FGS*F2 marker; the cut keeps the
        // amount lines out.
        EXPECT_EQ(Count(edi.substr(0, edi.find("FGS*F2!") + 7), "!"), 7u);
        EXPECT_NE(edi.find("N1*DH* !N3**"), std::string::npos) << edi;
        EXPECT_NE(edi.find("TIA*ACM**1!TIA*BTC**5!FGS*F2!"), std::string::npos);
        const std::string xml = cap.Xml();
        // An empty farm name leaves its XML element out, while an empty industry code still gives
        // an empty element. The text stream does the opposite for the code and writes no REF*IJ
        // record.
        EXPECT_EQ(xml.find("<sfd:FarmName>"), std::string::npos);
        EXPECT_NE(xml.find("<sfd:AccountingMethodCode>1</sfd:AccountingMethodCode>"), std::string::npos);
        EXPECT_NE(xml.find("<sfd:NAICSCode></sfd:NAICSCode>"), std::string::npos);
        EXPECT_NE(xml.find("<sfd:FarmAddress>"), std::string::npos);
        EXPECT_NE(xml.find("<sfd:FiscalPeriodStartDate>"), std::string::npos);
    }
    {
        // A farm name of blanks is a name: its text, trimmed, is empty.
        CTaxData_T2042 s;
        // The placeholder blank in "N1*DH* !" stands for an empty field alone. This field is not
        // empty, so it is trimmed to nothing and the record reads "N1*DH*!".
        s.fld_farmname.m_strValue = "   ";
        // A short industry code is filled up with blanks on the left to six characters, so 1111
        // becomes "  1111".
        s.fld_industrycode.m_strValue = "1111";
        // With no street, the blank that joins street and town still goes in, which gives "
        // Brandon" with a leading blank.
        s.fld_town.m_strValue = "Brandon";
        NetfileCapture cap;
        s.WriteNetfile(0, cap.param);
        EXPECT_NE(cap.Edi().find("REF*IJ*  1111!"), std::string::npos);
        EXPECT_NE(cap.Edi().find("N1*DH*!"), std::string::npos);
        EXPECT_EQ(cap.Xml().find("<sfd:FarmName>"), std::string::npos);
        EXPECT_NE(cap.Xml().find("<comm:BusinessAddressStreetText> Brandon</comm:BusinessAddressStreetText>"),
                  std::string::npos);
    }
    {
        CTaxData_T2042 s;
        // A code of seven characters is cut to its first six: 1111405 is filed as 111140.
        s.fld_industrycode.m_strValue = "1111405";
        s.fld_farmaddr.m_strValue = "1 Road";
        // A town of blanks counts as no town: neither its blanks nor the joining blank follow the
        // street.
        s.fld_town.m_strValue = "  ";
        NetfileCapture cap;
        s.WriteNetfile(0, cap.param);
        EXPECT_NE(cap.Edi().find("REF*IJ*111140!"), std::string::npos);
        EXPECT_NE(cap.Xml().find("<comm:BusinessAddressStreetText>1 Road</comm:BusinessAddressStreetText>"),
                  std::string::npos);
    }
}

TEST(FarmingFiling, OwnershipAndCoOwners) {
    // 99.995 is already taken as full ownership and gives no record. Zero is not taken as unset:
    // it is filed, padded to four digits as 0000.
    const struct {
        double own;
        const char *record; // nullptr: none
    } owns[] = {{100.0, nullptr}, {99.995, nullptr}, {50.0, "TIA*PSB*****5000!"}, {0.0, "TIA*PSB*****0000!"}};
    for (const auto &o : owns) {
        SCOPED_TRACE(o.own);
        CTaxData_T2042 s;
        s.fld_percentowner.m_dValue = o.own;
        // The co-owner has a share in all four cases, so the owner's percentage alone decides
        // whether the XML group appears. At 100 and at 99.995 it is left out despite the 10 %.
        s.fld_coowner_percent_1.m_dValue = 10;
        NetfileCapture cap;
        s.WriteNetfile(0, cap.param);
        if (o.record) {
            EXPECT_NE(cap.Edi().find(o.record), std::string::npos);
            EXPECT_NE(cap.Xml().find("<sfd:BusinessOwnershipPercent>"), std::string::npos);
            EXPECT_NE(cap.Xml().find("<sfd:PartnerCoOwnerData>"), std::string::npos);
        } else {
            EXPECT_EQ(cap.Edi().find("TIA*PSB"), std::string::npos);
            EXPECT_EQ(cap.Xml().find("<sfd:BusinessOwnershipPercent>"), std::string::npos);
            EXPECT_EQ(cap.Xml().find("<sfd:PartnerCoOwnerData>"), std::string::npos);
        }
    }
    {
        // A named co-owner at 0 % has a text group and no XML group; one at 40 % without a first
        // name has an XML group with an empty given name and no text group.
        CTaxData_T2042 s;
        s.fld_percentowner.m_dValue = 60;
        s.fld_coowner_name_1.m_strValue = "Ann";
        s.fld_coowner_percent_3.m_dValue = 40;
        s.fld_coowner_lastname_3.m_strValue = "Lee";
        NetfileCapture cap;
        s.WriteNetfile(0, cap.param);
        // The co-owner group must be followed directly by the marker, which shows that the
        // co-owner in row 3 added no second text group. A share of 0 is padded to six digits.
        EXPECT_NE(
            FarmHeader(s).find("FGS*P1!N1*2K**50*00000000!IN2*02*Ann!IN2*05* !TIA*POP*****000000!FGS*F2!"),
            std::string::npos);
        EXPECT_EQ(Count(cap.Edi(), "FGS*P"), 1u);
        EXPECT_EQ(Count(cap.Xml(), "<sfd:PartnerCoOwnerData>"), 1u);
        EXPECT_NE(cap.Xml().find("<comm:GivenName></comm:GivenName>\n<comm:FamilyName>Lee</comm:FamilyName>"),
                  std::string::npos);
    }
}

TEST(FishingFiling, WholeStatementInBothStreams) {
    CTaxData_T2121 s;
    s.fld_GSTNumber.m_strValue = "123456789RT0001";
    s.fld_industrycode.m_strValue = "114123";
    // Blanks on both sides show the two treatments: the text stream keeps the first blank and cuts
    // to " TS12345", losing the 6, while the XML stream files TS123456.
    s.fld_taxshelterID.m_strValue = " TS123456 ";
    s.fld_boatname.m_strValue = " Sea Spray";
    s.fld_city.m_strValue = "Lunenburg NS";
    s.fld_postcode.m_strValue = "B0J 2C0";
    s.fld_beginperiod.m_dtValue = COleDateTime(2014, 1, 1);
    s.fld_endperiod.m_dtValue = COleDateTime(2014, 12, 31);
    // For fishing the accounting method reaches the XML stream alone, as 2 for this value; the
    // text stream has no TIA*ACM record.
    s.fld_account.m_nValue = 0;
    s.fld_percentowner.m_dValue = 50;
    s.fld_coowner_name_1.m_strValue = "Ann";
    s.fld_coowner_lastname_1.m_strValue = "Lee";
    s.fld_coowner_percent_1.m_dValue = 50;
    s.fld_inc_1.m_dValue = 5000;
    s.fld_exp_2.m_dValue = 1000;
    s.Calculate01();
    NetfileCapture cap;
    s.WriteNetfile(0, cap.param);
    EXPECT_EQ(cap.Edi(), "REF*GT*123456789RT0001!REF*IJ*114123!REF*M9* TS12345!DTM*193*20140101!"
                         "DTM*194*20141231!N1*DH*Sea Spray!TIA*BTC**4!TIA*PSB*****5000!"
                         "FGS*P1!N1*2K**50*00000000!IN2*02*Ann!IN2*05*Lee!TIA*POP*****500000!FGS*F2!"
                         "TIA*8299*5000!TIA*9062*1000!TIA*9368*1000!TIA*9369*4000!TIA*9946*2000!");
    EXPECT_EQ(cap.Xml(), "<sfd:FishingActivityData>\n"
                         "<sfd:AccountingMethodCode>2</sfd:AccountingMethodCode>\n"
                         "<sfd:BusinessNumber>123456789RT0001</sfd:BusinessNumber>\n"
                         "<sfd:NAICSCode>114123</sfd:NAICSCode>\n"
                         "<sfd:BoatName>Sea Spray</sfd:BoatName>\n"
                         "<sfd:TaxShelterNumber>TS123456</sfd:TaxShelterNumber>\n"
                         "<sfd:FiscalPeriodStartDate>2014-01-01</sfd:FiscalPeriodStartDate>\n"
                         "<sfd:FiscalPeriodEndDate>2014-12-31</sfd:FiscalPeriodEndDate>\n"
                         "<sfd:BusinessOwnershipPercent>5000</sfd:BusinessOwnershipPercent>\n"
                         "<sfd:PartnerCoOwnerData>\n<sfd:PartnerName>\n<comm:GivenName>Ann</comm:GivenName>\n"
                         "<comm:FamilyName>Lee</comm:FamilyName>\n</sfd:PartnerName>\n"
                         "<sfd:PartnerBusinessOwnershipPercent>500000</sfd:PartnerBusinessOwnershipPercent>\n"
                         "</sfd:PartnerCoOwnerData>\n" +
                             NetfileXmlLine("8299", "5000") + NetfileXmlLine("9062", "1000") +
                             NetfileXmlLine("9368", "1000") + NetfileXmlLine("9369", "4000") +
                             NetfileXmlLine("9946", "2000") + "</sfd:FishingActivityData>\n");
    // 5 + 4 optional + one group of 5 records, then the 5 lines. The tax shelter number is filed
    // as entered in the text stream (cut to 8 characters) and trimmed in the XML stream.
    EXPECT_EQ(cap.count, 14 + 5);
    // The city and the postal code go to neither stream.
    EXPECT_EQ(cap.Edi().find("B0J"), std::string::npos);
    EXPECT_EQ(cap.Xml().find("Lunenburg"), std::string::npos);
}

TEST(FishingFiling, HeaderAndLines) {
    CTaxData_T2121 s;
    // Both lines set here follow the always-present rule: -0.4 is filed and mapped as 1, and
    // -2500.7 is filed as -2500 but mapped with its cents. Calculate01 is not called, so the
    // values stay as set.
    s.fld_9369.m_dValue = -0.4;
    s.fld_9946.m_dValue = -2500.7;
    // Full ownership holds back the XML co-owner groups but not the text ones: Bo still gets group
    // P1, with a share of 10 filed as 100000.
    s.fld_percentowner.m_dValue = 100;
    s.fld_coowner_name_2.m_strValue = "Bo";
    s.fld_coowner_percent_2.m_dValue = 10;
    NetfileCapture cap;
    s.WriteNetfile(0, cap.param);
    const std::string header = FishHeader(s);
    // The unset dates come out as 18991230, day zero of COleDateTime. Empty business number,
    // industry code and tax shelter number give no record at all.
    EXPECT_EQ(header, "DTM*193*18991230!DTM*194*18991230!N1*DH* !TIA*BTC**4!"
                      "FGS*P1!N1*2K**50*00000000!IN2*02*Bo!IN2*05* !TIA*POP*****100000!FGS*F2!");
    EXPECT_NE(cap.Edi().find("TIA*9369*1!"), std::string::npos);
    EXPECT_NE(cap.Edi().find("TIA*9946*-2500!"), std::string::npos);
    EXPECT_EQ(cap.map.at(9369).dValue, 1.0);
    EXPECT_EQ(cap.map.at(9946).dValue, -2500.7);
    // An empty boat name keeps its XML element, unlike an empty farm name.
    EXPECT_NE(cap.Xml().find("<sfd:BoatName></sfd:BoatName>"), std::string::npos);
    EXPECT_NE(cap.Xml().find("<sfd:AccountingMethodCode>1</sfd:AccountingMethodCode>"), std::string::npos);
    EXPECT_EQ(cap.Xml().find("<sfd:PartnerCoOwnerData>"), std::string::npos);
    EXPECT_EQ(cap.Edi().find("TIA*ACM"), std::string::npos);

    CTaxData_T2121 blanks;
    blanks.fld_boatname.m_strValue = "  ";
    EXPECT_NE(FishHeader(blanks).find("N1*DH*!"), std::string::npos);
}

TEST(FishingFiling, TextsCannotBreakTheStreams) {
    CTaxData_T2121 s;
    // The text stream drops "*" and "!", which separate its fields and end its records, and keeps
    // the rest: "AB<C>&". The XML stream keeps those two and escapes "<", ">" and "&" instead.
    // Each stream thus guards its own marks, and moving one rule to the other would break both.
    s.fld_boatname.m_strValue = "A*B!<C>&";
    s.fld_coowner_name_1.m_strValue = "D*!";
    s.fld_coowner_percent_1.m_dValue = 10;
    s.fld_percentowner.m_dValue = 90;
    NetfileCapture cap;
    s.WriteNetfile(0, cap.param);
    EXPECT_NE(cap.Edi().find("N1*DH*AB<C>&!"), std::string::npos) << cap.Edi();
    EXPECT_NE(cap.Edi().find("IN2*02*D!"), std::string::npos);
    EXPECT_NE(cap.Xml().find("<sfd:BoatName>A*B!&lt;C&gt;&amp;</sfd:BoatName>"), std::string::npos)
        << cap.Xml();
}
