// AgriStability and AgriInvest Statement A: the header records of the text stream and the
// statement element of the XML stream, byte for byte, and the dispatch of the whole statement.
#include "kv_federal/agri/t1163/taxdata_t1163.h"
#include "netfile_capture.h"
#include "xml_check.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using S = CTaxData_T1163;

// The lines and closing records of a statement whose amounts are all 0.
const std::string kLinesText = "TIA*9959*1!TIA*9969*1!TIA*9944*1!TIA*9946*1!FGS*PP!TIA*FPO**2!";
const std::string kLinesXml = NetfileXmlLine("9959", "1") + NetfileXmlLine("9969", "1") +
                              NetfileXmlLine("9944", "1") + NetfileXmlLine("9946", "1");

// The whole text stream of a statement; the header is what comes before its lines.
std::string Header(S &s, int *count = nullptr) {
    NetfileCapture cap;
    s.WriteNetfile(0, cap.param);
    const std::string edi = cap.Edi();
    const size_t at = edi.find("TIA*9959*");
    if (count)
        *count = cap.count - 6;
    return at == std::string::npos ? edi : edi.substr(0, at);
}

std::string XmlOf(S &s) {
    NetfileCapture cap;
    s.WriteNetfile(0, cap.param);
    return cap.Xml();
}

std::string Between(const std::string &xml, const std::string &from, const std::string &to) {
    const size_t a = xml.find(from);
    const size_t b = xml.find(to, a == std::string::npos ? 0 : a);
    if (a == std::string::npos || b == std::string::npos)
        return "";
    return xml.substr(a, b + to.size() - a);
}

} // namespace

TEST(T1163Netfile, ANewStatement) {
    S s;
    int count = 0;
    EXPECT_EQ(Header(s, &count), "DTM*193*18991230!DTM*194*18991230!N1*DH* !N3**      !TIA*BTC**6!FGS*CA!"
                                 "TIA*BCT**2!TIA*CNI**2!TIA*PIN**00000000!TIA*YRF**00!TIA*LAN**0!TIA*TEN**0!"
                                 "TIA*FEE**0!TIA*PMF**  !TIA*CPC**2!TIA*DCP**2!FGS*F2!");
    EXPECT_EQ(count, 17);

    const std::string xml = XmlOf(s);
    EXPECT_EQ(xml, "<sfd:AgriStabilityAgriInvestProgramFarmingData>\n"
                   "<sfd:AccountingMethodCode>2</sfd:AccountingMethodCode>\n"
                   "<sfd:NAICSCode></sfd:NAICSCode>\n"
                   "<sfd:FarmAddress>\n<comm:BusinessAddressStreetText></comm:BusinessAddressStreetText>\n"
                   "<comm:AddressPostalCode></comm:AddressPostalCode>\n</sfd:FarmAddress>\n"
                   "<sfd:FeederAssociationMemberIndicator>0</sfd:FeederAssociationMemberIndicator>\n"
                   "<sfd:LandlordCropShareIndicator>0</sfd:LandlordCropShareIndicator>\n"
                   "<sfd:TenantCropShareIndicator>0</sfd:TenantCropShareIndicator>\n"
                   "<sfd:FiscalPeriodStartDate>1899-12-30</sfd:FiscalPeriodStartDate>\n"
                   "<sfd:FiscalPeriodEndDate>1899-12-30</sfd:FiscalPeriodEndDate>\n"
                   "<sfd:AgriStabilityAgriInvestProgramBusinessTypeCode>0"
                   "</sfd:AgriStabilityAgriInvestProgramBusinessTypeCode>\n"
                   "<sfd:ContactData>\n<sfd:ContactPersonIndicator>2</sfd:ContactPersonIndicator>\n"
                   "</sfd:ContactData>\n"
                   "<sfd:FarmedYearCount>0</sfd:FarmedYearCount>\n"
                   "<sfd:AgriStabilityAgriInvestProgramParticipantIDNumber>00000000"
                   "</sfd:AgriStabilityAgriInvestProgramParticipantIDNumber>\n"
                   "<sfd:PublicOfficeAAFCEmployeeIndicator>2</sfd:PublicOfficeAAFCEmployeeIndicator>\n"
                   "<sfd:ProductionCycleCompletionIndicator>2</sfd:ProductionCycleCompletionIndicator>\n"
                   "<sfd:ProductionCycleDisasterIndicator>2</sfd:ProductionCycleDisasterIndicator>\n" +
                       kLinesXml + "</sfd:AgriStabilityAgriInvestProgramFarmingData>\n");
    EXPECT_TRUE(IsWellFormedXmlFragment(xml));
}

TEST(T1163Netfile, APartnershipWithPartnersAndAContact) {
    S s;
    s.fld_GSTNumber.m_strValue = "123456789RC0001";
    s.fld_industry_code.m_strValue = "111110";
    s.fld_soleowner.m_nValue = 1;
    s.fld_partnernumber.m_strValue = "123456789";
    s.fld_beginperiod.m_dtValue = COleDateTime(2014, 1, 1);
    s.fld_endperiod.m_dtValue = COleDateTime(2014, 12, 31);
    s.fld_farmname.m_strValue = "  Prairie Farm ";
    s.fld_addr.m_strValue = " RR 1 ";
    s.fld_postcode.m_strValue = "r0a 0a0";
    s.fld_accountmethod.m_nValue = 0;
    s.fld_lastyear.m_nValue = 1;
    s.fld_yourshare.m_dValue = 50.0;
    // Row 1 has no share: skipped. Row 2 a business with no PIN; row 4 a person with a PIN of 9.
    s.fld_partner_firstname_1.m_strValue = "Skipped";
    s.fld_partner_businame_2.m_strValue = "Holdings Ltd";
    s.fld_partner_firstname_2.m_strValue = "Ignored";
    s.fld_partnershare_2.m_dValue = 40.0;
    s.fld_partner_firstname_4.m_strValue = "Ann";
    s.fld_partnershare_4.m_dValue = 10.0;
    s.fld_partner_PIN_4.m_strValue = "123456789";
    s.fld_partnershare_7.m_dValue = 5.0; // rows 6 to 8 are never filed
    s.fld_hasContact.m_nValue = 1;
    s.fld_contact_ln.m_strValue = "Ray";
    s.fld_contact_addr.m_strValue = "123456789012345678901234567890123456789012345"; // 45
    s.fld_contact_city.m_strValue = "Brandon";
    s.fld_iContactProv.m_nValue = PROV_MB;
    s.fld_contact_postcode.m_strValue = "R7A 1A1";
    s.fld_contact_tel.m_strValue = "(204)-5551234";
    s.fld_contact_fax.m_strValue = "(204)-5554321";
    s.fld_NISA_number.m_strValue = "12345678";
    s.fld_years.m_dValue = 7.9;
    s.fld_landlord.m_nValue = 1;
    s.fld_farmsteadprov.m_nValue = PROV_MB;
    s.fld_CompleteCycle.m_nValue = 0;
    s.fld_UnableDisaster.m_nValue = 0;
    int count = 0;
    EXPECT_EQ(
        Header(s, &count),
        "REF*GT*123456789RC0001!REF*IJ*111110!REF*M8*123456789!DTM*193*20140101!DTM*194*20141231!"
        "N1*DH*Prairie Farm!N3*RR 1*R0A0A0!TIA*ACM**1!TIA*BTC**6!TIA*FYB**1!TIA*PSB*****5000!"
        "FGS*P1!N1*2K**50*00000000!IN2*02* !IN2*05*Holdings Ltd!TIA*POP*****400000!"
        "FGS*P2!N1*2K**50*12345678!IN2*02*Ann!IN2*05* !TIA*POP*****100000!"
        "FGS*CA!N1*N2*CI!IN2*05*Ray!IN2*11* !N3*123456789012345678901234567890*123456789012345!"
        "N4*Brandon*MB*R7A1A1!TIA*BCT**2!TIA*CNI**1!TIA*FAX**2045554321!TIA*PHO**2045551234!"
        "TIA*PIN**12345678!TIA*YRF**07!TIA*LAN**1!TIA*TEN**0!TIA*FEE**0!TIA*PMF**MB!TIA*CPC**1!FGS*F2!");
    EXPECT_EQ(count, 39);

    const std::string xml = XmlOf(s);
    EXPECT_TRUE(IsWellFormedXmlFragment(xml));
    EXPECT_NE(
        xml.find("<sfd:MainFarmsteadProvinceCode>MB</sfd:MainFarmsteadProvinceCode>\n"
                 "<sfd:AccountingMethodCode>1</sfd:AccountingMethodCode>\n"
                 "<sfd:NAICSCode>111110</sfd:NAICSCode>\n<sfd:FarmName>Prairie Farm</sfd:FarmName>\n"
                 "<sfd:PartnershipNumber>123456789</sfd:PartnershipNumber>\n"
                 "<sfd:FarmAddress>\n<comm:BusinessAddressStreetText>RR 1</comm:BusinessAddressStreetText>\n"
                 "<comm:AddressPostalCode>R0A0A0</comm:AddressPostalCode>\n</sfd:FarmAddress>\n"),
        std::string::npos);
    EXPECT_EQ(
        Between(xml, "<sfd:AgriStabilityAgriInvestProgramBusinessTypeCode>", "</sfd:ContactData>\n"),
        "<sfd:AgriStabilityAgriInvestProgramBusinessTypeCode>2"
        "</sfd:AgriStabilityAgriInvestProgramBusinessTypeCode>\n"
        "<sfd:BusinessOwnershipPercent>5000</sfd:BusinessOwnershipPercent>\n"
        "<sfd:FinalBusinessYearIndicator>1</sfd:FinalBusinessYearIndicator>\n"
        "<sfd:PartnerCoOwnerData>\n<sfd:PartnerName>\n<comm:FamilyName>Holdings Ltd</comm:FamilyName>\n"
        "</sfd:PartnerName>\n"
        "<sfd:PartnerBusinessOwnershipPercent>400000</sfd:PartnerBusinessOwnershipPercent>\n"
        "</sfd:PartnerCoOwnerData>\n"
        "<sfd:PartnerCoOwnerData>\n<sfd:PartnerName>\n<comm:GivenName>Ann</comm:GivenName>\n"
        "<comm:FamilyName></comm:FamilyName>\n</sfd:PartnerName>\n"
        "<sfd:PartnerPIN>123456789</sfd:PartnerPIN>\n"
        "<sfd:PartnerBusinessOwnershipPercent>100000</sfd:PartnerBusinessOwnershipPercent>\n"
        "</sfd:PartnerCoOwnerData>\n"
        "<sfd:ContactData>\n<sfd:ContactPersonIndicator>1</sfd:ContactPersonIndicator>\n"
        "<sfd:ContactName>\n<comm:GivenName></comm:GivenName>\n<comm:FamilyName>Ray</comm:FamilyName>\n"
        "</sfd:ContactName>\n<sfd:ContactAddress>\n"
        "<comm:BusinessAddressStreetText>123456789012345678901234567890123456789012345"
        "</comm:BusinessAddressStreetText>\n"
        "<comm:AddressMunicipalityName>Brandon</comm:AddressMunicipalityName>\n"
        "<comm:AddressProvinceCode>MB</comm:AddressProvinceCode>\n"
        "<comm:AddressPostalCode>R7A1A1</comm:AddressPostalCode>\n</sfd:ContactAddress>\n"
        "<sfd:ContactTelephoneNumber>\n<comm:TelephoneAreaCode>204</comm:TelephoneAreaCode>\n"
        "<comm:TelephoneLocalNumber>5551234</comm:TelephoneLocalNumber>\n</sfd:ContactTelephoneNumber>\n"
        "<sfd:ContactFaxNumber>\n<comm:TelephoneAreaCode>204</comm:TelephoneAreaCode>\n"
        "<comm:TelephoneLocalNumber>5554321</comm:TelephoneLocalNumber>\n</sfd:ContactFaxNumber>\n"
        "</sfd:ContactData>\n");
    EXPECT_NE(xml.find("<sfd:FarmedYearCount>7</sfd:FarmedYearCount>\n"), std::string::npos);
    EXPECT_NE(xml.find("<sfd:ProductionCycleCompletionIndicator>1</sfd:ProductionCycleCompletionIndicator>\n"
                       "<comm:ReturnLine>"),
              std::string::npos);
}

TEST(T1163Netfile, OwnPercentRecord) {
    const struct {
        int owner;
        double share;
        bool text;
        bool xml;
    } cases[] = {{1, 100.0, false, false}, {1, 99.995, false, false}, {1, 99.99, true, true},
                 {1, 150.0, false, false}, {0, 50.0, false, true},    {-1, 50.0, true, true}};
    for (const auto &c : cases) {
        S s;
        s.fld_soleowner.m_nValue = c.owner;
        s.fld_yourshare.m_dValue = c.share;
        SCOPED_TRACE(testing::Message() << c.owner << " " << c.share);
        EXPECT_EQ(Header(s).find("TIA*PSB*****") != std::string::npos, c.text);
        EXPECT_EQ(XmlOf(s).find("<sfd:BusinessOwnershipPercent>") != std::string::npos, c.xml);
    }
    S s;
    s.fld_soleowner.m_nValue = 1;
    s.fld_yourshare.m_dValue = 99.99;
    EXPECT_NE(Header(s).find("TIA*PSB*****9999!"), std::string::npos);
}

TEST(T1163Netfile, PartnershipNumberAndPartnerRows) {
    for (const char *number : {"000000000", "   "}) {
        S s;
        s.fld_soleowner.m_nValue = 1;
        s.fld_partnernumber.m_strValue = number;
        EXPECT_EQ(Header(s).find("REF*M8"), std::string::npos) << number;
    }
    S sole;
    sole.fld_soleowner.m_nValue = 0;
    sole.fld_partnernumber.m_strValue = "123456789";
    sole.fld_partnershare_1.m_dValue = 40.0;
    const std::string h = Header(sole);
    EXPECT_EQ(h.find("REF*M8"), std::string::npos);
    EXPECT_EQ(h.find("FGS*P1"), std::string::npos);
    EXPECT_NE(h.find("TIA*BCT**1!"), std::string::npos);

    // A PIN of 7 characters, or of blanks, files zeros.
    for (const char *pin : {"1234567", "        "}) {
        S s;
        s.fld_soleowner.m_nValue = 1;
        s.fld_partnershare_1.m_dValue = 40.0;
        s.fld_partner_PIN_1.m_strValue = pin;
        EXPECT_NE(Header(s).find("FGS*P1!N1*2K**50*00000000!IN2*02* !IN2*05* !TIA*POP*****400000!"),
                  std::string::npos)
            << pin;
    }
}

// One partner row of a partnership, each way its group can take its identification number and
// name: the PIN's stored text decides (8 characters or more and not blank), and the record takes
// its first 8 characters with the record delimiters dropped, blanks before a shorter result; a
// blank business name leaves the names, a blank name files as one blank.
TEST(T1163Netfile, APartnerGroupTakesItsPinAndNamesByTheStoredTexts) {
    const struct {
        const char *pin, *first, *last, *business, *group;
    } cases[] = {
        {"12345678", "Ann", "Lee", "", "N1*2K**50*12345678!IN2*02*Ann!IN2*05*Lee!"},
        {"12*45678", "   ", "Roy", "  ", "N1*2K**50* 1245678!IN2*02* !IN2*05*Roy!"},
        {"        1", "Ann", "  ", "", "N1*2K**50*        !IN2*02*Ann!IN2*05* !"},
        {"1234567", "A*n", "L!e", "", "N1*2K**50*00000000!IN2*02*An!IN2*05*Le!"},
        {"", "Ann", "Lee", " Co ", "N1*2K**50*00000000!IN2*02* !IN2*05* Co !"},
    };
    for (const auto &c : cases) {
        S s;
        s.fld_soleowner.m_nValue = 1;
        s.fld_partnershare_1.m_dValue = 0.005; // below 0.009: no group
        s.fld_partnershare_2.m_dValue = 33.3333;
        s.fld_partner_PIN_2.m_strValue = c.pin;
        s.fld_partner_firstname_2.m_strValue = c.first;
        s.fld_partner_lastname_2.m_strValue = c.last;
        s.fld_partner_businame_2.m_strValue = c.business;
        int count = 0;
        const std::string h = Header(s, &count);
        // 33.3333 x 10000 = 333333.
        EXPECT_NE(h.find(std::string("TIA*BTC**6!FGS*P1!") + c.group + "TIA*POP*****333333!FGS*CA!"),
                  std::string::npos)
            << c.pin << "\n"
            << h;
        EXPECT_EQ(count, 17 + 5) << c.pin;
    }
}

TEST(T1163Netfile, ContactVariants) {
    {
        // Neither name: the fixed records only; a 70-character address files its first and last 30.
        S s;
        s.fld_hasContact.m_nValue = 1;
        s.fld_contact_addr.m_strValue = std::string(30, 'a').append(10, 'b').append(30, 'c').c_str();
        const std::string h = Header(s);
        EXPECT_NE(h.find("FGS*CA!N1*N2*CI!IN2*11* !N3*" + std::string(30, 'a') + "*" + std::string(30, 'c') +
                         "!N4**  *      !TIA*BCT"),
                  std::string::npos)
            << h;
    }
    {
        // Telephones filled without the box: CNI 2 then FAX and PHO; no contact element numbers.
        S s;
        s.fld_contact_tel.m_strValue = "(204)-5551234";
        s.fld_contact_fax.m_strValue = "(204)-5554321";
        EXPECT_NE(Header(s).find("TIA*CNI**2!TIA*FAX**2045554321!TIA*PHO**2045551234!"), std::string::npos);
        EXPECT_EQ(XmlOf(s).find("ContactTelephoneNumber"), std::string::npos);
    }
    {
        // A contact with a business name; an address of blanks.
        S s;
        s.fld_hasContact.m_nValue = 1;
        s.fld_contact_businessname.m_strValue = " Agri Services ";
        s.fld_contact_addr.m_strValue = "  ";
        EXPECT_NE(Header(s).find("IN2*11* Agri Services !N3* !"), std::string::npos);
        const std::string xml = XmlOf(s);
        EXPECT_NE(xml.find("<sfd:ContactBusinessName>Agri Services</sfd:ContactBusinessName>\n"),
                  std::string::npos);
        EXPECT_EQ(xml.find("sfd:ContactName"), std::string::npos);
    }
}

TEST(T1163Netfile, ParticipantTelephonesInTheXmlOnly) {
    S s;
    s.fld_Tel_Eve.m_strValue = "(613)-5551234";
    s.fld_fax.m_strValue = "(613)-5554321";
    EXPECT_EQ(Header(s).find("6135551234"), std::string::npos);
    // The digits are the elements' whole values: nothing stands between a tag and its text.
    EXPECT_NE(XmlOf(s).find("<sfd:ClientEveningTelephoneNumber>\n<comm:TelephoneAreaCode>613"
                            "</comm:TelephoneAreaCode>\n<comm:TelephoneLocalNumber>5551234"
                            "</comm:TelephoneLocalNumber>\n</sfd:ClientEveningTelephoneNumber>\n"
                            "<sfd:ClientFaxNumber>\n<comm:TelephoneAreaCode>613</comm:TelephoneAreaCode>\n"
                            "<comm:TelephoneLocalNumber>5554321</comm:TelephoneLocalNumber>\n"
                            "</sfd:ClientFaxNumber>\n"),
              std::string::npos)
        << XmlOf(s);
}

TEST(T1163Netfile, ProductionCycleAnswers) {
    const struct {
        int complete, disaster;
        const char *text;
        const char *xml;
    } cases[] = {
        {0, 1, "TIA*CPC**1!FGS*F2!",
         "<sfd:ProductionCycleCompletionIndicator>1</sfd:ProductionCycleCompletionIndicator>\n<comm"},
        {1, 0, "TIA*CPC**2!TIA*DCP**1!FGS*F2!",
         "<sfd:ProductionCycleDisasterIndicator>1</sfd:ProductionCycleDisasterIndicator>"},
        {1, 1, "TIA*CPC**2!TIA*DCP**2!FGS*F2!",
         "<sfd:ProductionCycleDisasterIndicator>2</sfd:ProductionCycleDisasterIndicator>"},
    };
    for (const auto &c : cases) {
        S s;
        s.fld_CompleteCycle.m_nValue = c.complete;
        s.fld_UnableDisaster.m_nValue = c.disaster;
        EXPECT_NE(Header(s).find(c.text), std::string::npos);
        EXPECT_NE(XmlOf(s).find(c.xml), std::string::npos);
    }
    S s;
    s.fld_bPublicOfficer.m_nValue = 0;
    EXPECT_NE(XmlOf(s).find("<sfd:PublicOfficeAAFCEmployeeIndicator>1<"), std::string::npos);
}

// A province index a page or a file left outside the province table is no province: nothing is
// filed for it, and the streams stay whole.
TEST(T1163Netfile, AProvinceOutsideTheTableIsNoProvince) {
    for (int p : {-1, 14, 1000}) {
        S s;
        s.fld_farmsteadprov.m_nValue = p;
        s.fld_hasContact.m_nValue = 1;
        s.fld_iContactProv.m_nValue = p;
        const std::string h = Header(s);
        EXPECT_EQ(h.find("TIA*PMF"), std::string::npos) << p;
        EXPECT_NE(h.find("N4**  *      !"), std::string::npos) << p;
        const std::string xml = XmlOf(s);
        EXPECT_EQ(xml.find("ProvinceCode"), std::string::npos) << p;
        EXPECT_TRUE(IsWellFormedXmlFragment(xml));
    }
}

TEST(T1163Netfile, TextsCannotBreakTheRecordsOrTheDocument) {
    S s;
    s.fld_farmname.m_strValue = "A*B!<Farm>&";
    s.fld_GSTNumber.m_strValue = "12*34";
    s.fld_soleowner.m_nValue = 1;
    s.fld_partnershare_1.m_dValue = 50.0;
    s.fld_yourshare.m_dValue = 50.0;
    s.fld_partner_businame_1.m_strValue = "Co!*";
    s.fld_hasContact.m_nValue = 1;
    s.fld_contact_businessname.m_strValue = "x*y";
    const std::string h = Header(s);
    EXPECT_NE(h.find("REF*GT*1234!"), std::string::npos);
    EXPECT_NE(h.find("N1*DH*AB<Farm>&!"), std::string::npos);
    EXPECT_NE(h.find("IN2*05*Co!"), std::string::npos);
    EXPECT_NE(h.find("IN2*11*xy!"), std::string::npos);
    const std::string xml = XmlOf(s);
    EXPECT_TRUE(IsWellFormedXmlFragment(xml));
    EXPECT_NE(xml.find("<sfd:FarmName>A*B!&lt;Farm&gt;&amp;</sfd:FarmName>"), std::string::npos);
}

TEST(T1163Netfile, DispatchWithEitherStream) {
    S s;
    {
        NetfileCapture cap;
        std::fclose(cap.param.pXMLFile);
        cap.param.pXMLFile = nullptr;
        s.WriteNetfile(0, cap.param);
        EXPECT_EQ(cap.Edi().substr(cap.Edi().size() - kLinesText.size()), kLinesText);
        EXPECT_EQ(cap.count, 17 + 6);
    }
    {
        NetfileCapture cap;
        std::fclose(cap.param.pEDIFile);
        cap.param.pEDIFile = nullptr;
        s.WriteNetfile(0, cap.param);
        // No header records and no closing records: the four present lines only are counted.
        EXPECT_EQ(cap.count, 4);
        EXPECT_EQ(cap.Xml().rfind("<sfd:AgriStabilityAgriInvestProgramFarmingData>\n", 0), 0u);
    }
    {
        NetfileCapture cap(false);
        s.WriteNetfile(0, cap.param);
        EXPECT_EQ(cap.count, 4);
        EXPECT_EQ(cap.map.size(), 4u);
    }
}
