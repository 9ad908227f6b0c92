// The T1135 XML document: the two templates with their key maps, the seven categories with the
// named rows and their totals, truncated amounts, and a well-formed document whatever the texts.
#include "kv_federal/efile/t1135/taxdata_t1135.h"

#include "efile_test_util.h"
#include "kv_control/templatefill.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Templates that show which keys they were given: "name=value;" for the present ones.
constexpr const char *kPart2 =
    "P2[{{#currency}}currency={{currency}};{{/currency}}{{#amended}}amended={{amended}};"
    "{{/amended}}sin={{sin}};first={{firstname}};last={{lastname}};selfemp={{selfemp}};"
    "street={{street}};city={{city}};prov={{prov}};post={{postcode}};country={{country}};"
    "start={{startdate}};end={{enddate}}]\n";
constexpr const char *kPart3 =
    "P3[first={{firstname}};last={{lastname}};{{#certpos}}pos={{certpos}};{{/certpos}}"
    "{{#certphone}}phone={{certphone}};{{/certphone}}date={{certdate}}]\n";

struct Doc {
    int result = -1;
    std::string text;
};

Doc Write(TaxData_T1135New &f, const std::string &folder) {
    efile_test::MemStream out;
    Doc d;
    d.result = f.getT1135XMLContent(CString(folder.c_str()), out.f);
    d.text = out.Text();
    return d;
}

struct T1135Xml : ::testing::Test {
    efile_test::TempFolder dir;
    void SetUp() override {
        dir.Write("t1135part2.xmt", kPart2);
        dir.Write("t1135part3.xmt", kPart3);
    }
};

const char *const kEmptyCategories =
    "<t1135:ForeignFunds>\n</t1135:ForeignFunds>\n"
    "<t1135:NonResidentCorporationShare>\n</t1135:NonResidentCorporationShare>\n"
    "<t1135:NonResidentIndebtedness>\n</t1135:NonResidentIndebtedness>\n"
    "<t1135:NonResidentTrustInterest>\n</t1135:NonResidentTrustInterest>\n"
    "<t1135:ForeignRealProperty>\n</t1135:ForeignRealProperty>\n"
    "<t1135:OtherForeignProperty>\n</t1135:OtherForeignProperty>\n"
    "<t1135:CanadianHeldForeignProperty>\n</t1135:CanadianHeldForeignProperty>\n";

} // namespace

TEST_F(T1135Xml, ANewStatement) {
    TaxData_T1135New f;
    const Doc d = Write(f, dir.path);
    EXPECT_EQ(d.result, 0);
    EXPECT_EQ(d.text, std::string("P2[sin=;first=;last=;selfemp=0;street=;city=;prov=;post=;country=;"
                                  "start=2014-01-01;end=2014-12-31]\n") +
                          kEmptyCategories + "P3[first=;last=;date=1899-12-30]\n");
}

TEST_F(T1135Xml, KeyMaps) {
    TaxData_T1135New f;
    f.fld_Currency = "  USD ";
    f.fld_Amended = 1;
    f.fld_SIN = "046454286";
    f.fld_firstname = " Ann";
    f.fld_lastname = "Lee";
    f.fld_IndividualCode = 1;
    f.fld_addr = "1 Main St";
    f.fld_city = "Ottawa";
    f.fld_iProv = 9;
    f.fld_postcode = "k1a 0b1";
    f.fld_country = "CAN";
    f.fld_Position = "Owner";
    f.fld_Phone = "  ";
    f.fld_date = COleDateTime(2015, 4, 30);
    f.fld_PrintName = "Not Written";
    f.fld_PreparerName = "Not Written";
    const Doc d = Write(f, dir.path);
    EXPECT_EQ(d.text, std::string("P2[currency=USD;amended=1;sin=046454286;first= Ann;last=Lee;selfemp=2;"
                                  "street=1 Main St;city=Ottawa;prov=ON;post=K1A0B1;country=CAN;"
                                  "start=2014-01-01;end=2014-12-31]\n") +
                          kEmptyCategories + "P3[first= Ann;last=Lee;pos=Owner;date=2015-04-30]\n");
    // A province number the table lacks has no code.
    for (int prov : {-1, 14}) {
        f.fld_iProv = prov;
        EXPECT_NE(Write(f, dir.path).text.find(";prov=;"), std::string::npos) << prov;
    }
}

TEST_F(T1135Xml, NamedRowsTheirAmountsAndTotals) {
    TaxData_T1135New f;
    f.fld_FundBankName_3 = " Bank ";
    f.fld_FundMax_3 = 1234.99;
    f.fld_FundEnd_3 = -1234.99;
    f.fld_FundIncome_3 = -0.5;
    f.fld_FundBankName_4 = "   "; // only blanks: no record
    f.fld_FundEnd_4 = 500;
    f.fld_FundEnd_5 = 100; // no name: counted in the totals, not written
    f.fld_FundCountry_5 = "USA";
    f.fld_ShareCorpName_32 = "Corp";
    f.fld_ShareCountry_32 = "GBR";
    f.fld_ShareGain_32 = 7.9;
    f.Calculate01();
    const Doc d = Write(f, dir.path);
    ASSERT_EQ(d.result, 0);
    const std::string funds =
        "<t1135:ForeignFunds>\n"
        "<t1135:ForeignFundsRecord>\n"
        "<t1135:ForeignFundsBankEntityName> Bank </t1135:ForeignFundsBankEntityName>\n"
        "<t1135:ForeignFundsMaximumYearlyHeldAmount>1234</t1135:ForeignFundsMaximumYearlyHeldAmount>\n"
        "<t1135:ForeignFundsHeldYearEndAmount>-1234</t1135:ForeignFundsHeldYearEndAmount>\n"
        "<t1135:ForeignFundsIncomeLossAmount>0</t1135:ForeignFundsIncomeLossAmount>\n"
        "</t1135:ForeignFundsRecord>\n"
        "<t1135:ForeignFundsTotalHeldYearEndAmount>-634</t1135:ForeignFundsTotalHeldYearEndAmount>\n"
        "<t1135:ForeignFundsTotalIncomeLossAmount>0</t1135:ForeignFundsTotalIncomeLossAmount>\n"
        "</t1135:ForeignFunds>\n";
    EXPECT_NE(d.text.find(funds), std::string::npos) << d.text;
    const std::string shares =
        "<t1135:NonResidentCorporationShare>\n"
        "<t1135:NonResidentCorporationShareRecord>\n"
        "<t1135:NonResidentCorporationName>Corp</t1135:NonResidentCorporationName>\n"
        "<t1135:NonResidentCorporationCountryCode>GBR</t1135:NonResidentCorporationCountryCode>\n"
        "<t1135:NonResidentCorporationShareMaximumYearlyCostAmount>0</"
        "t1135:NonResidentCorporationShareMaximumYearlyCostAmount>\n"
        "<t1135:NonResidentCorporationShareYearEndCostAmount>0</"
        "t1135:NonResidentCorporationShareYearEndCostAmount>\n"
        "<t1135:NonResidentCorporationShareIncomeLossAmount>0</"
        "t1135:NonResidentCorporationShareIncomeLossAmount>\n"
        "<t1135:NonResidentCorporationShareDispositionGainLossAmount>7</"
        "t1135:NonResidentCorporationShareDispositionGainLossAmount>\n"
        "</t1135:NonResidentCorporationShareRecord>\n"
        "<t1135:NonResidentCorporationShareTotalYearEndCostAmount>0</"
        "t1135:NonResidentCorporationShareTotalYearEndCostAmount>\n"
        "<t1135:NonResidentCorporationShareTotalIncomeLossAmount>0</"
        "t1135:NonResidentCorporationShareTotalIncomeLossAmount>\n"
        "<t1135:NonResidentCorporationShareTotalDispositionGainLossAmount>7</"
        "t1135:NonResidentCorporationShareTotalDispositionGainLossAmount>\n"
        "</t1135:NonResidentCorporationShare>\n";
    EXPECT_NE(d.text.find(shares), std::string::npos) << d.text;
    // The categories without a named row stay empty; the last thing written is the certification.
    EXPECT_NE(d.text.find("<t1135:NonResidentTrustInterest>\n</t1135:NonResidentTrustInterest>\n"),
              std::string::npos);
    EXPECT_EQ(d.text.rfind("P3[", std::string::npos),
              d.text.size() - std::string("P3[first=;last=;date=1899-12-30]\n").size());
    // The record of the named row carries no row number; the unnamed rows leave no trace.
    EXPECT_EQ(d.text.find("USA"), std::string::npos);
    EXPECT_EQ(d.text.find("500"), std::string::npos);
}

TEST_F(T1135Xml, ATemplateThatFails) {
    TaxData_T1135New f;
    f.fld_FundBankName_1 = "Bank";
    // The first template: nothing else is written.
    efile_test::TempFolder none;
    Doc d = Write(f, none.path);
    EXPECT_EQ(d.result, TEMPLATE_ERR_READ);
    EXPECT_EQ(d.text, "");
    // The second: the first part and the categories stay on the stream.
    none.Write("t1135part2.xmt", "P2\n");
    d = Write(f, none.path);
    EXPECT_EQ(d.result, TEMPLATE_ERR_READ);
    EXPECT_EQ(d.text.rfind("P2\n<t1135:ForeignFunds>\n", 0), 0u);
    EXPECT_NE(d.text.find("</t1135:CanadianHeldForeignProperty>\n"), std::string::npos);
    none.Write("t1135part3.xmt", "{{#open}}");
    EXPECT_EQ(Write(f, none.path).result, TEMPLATE_ERR_SYNTAX);
}

TEST(T1135XmlShipped, WellFormedWhateverTheTexts) {
    for (const char *hostile : efile_test::kHostileTexts) {
        SCOPED_TRACE(hostile);
        TaxData_T1135New f;
        for (CField *field : f.GetFields())
            if (auto *s = dynamic_cast<CStringField *>(field))
                s->m_strValue = hostile;
        f.fld_Amended = 1;
        f.fld_FundEnd_1 = 1e15;
        f.fld_FundIncome_2 = -1e15;
        f.fld_iProv = -1;
        f.Calculate01();
        const Doc d = Write(f, efile_test::ShippedTemplates());
        ASSERT_EQ(d.result, 0);
        EXPECT_TRUE(efile_test::WellFormed(d.text)) << d.text;
        EXPECT_NE(d.text.find("<t1135:ForeignFundsHeldYearEndAmount>2147483647<"), std::string::npos);
    }
    // With named rows and without.
    TaxData_T1135New plain;
    const Doc d = Write(plain, efile_test::ShippedTemplates());
    ASSERT_EQ(d.result, 0);
    EXPECT_TRUE(efile_test::WellFormed(d.text)) << d.text;
}
