/*
 * Checks what TaxData_Sch6 files through WriteNetfile and which messages Validate adds. The writer
 * tests set fields by hand, write into a NetfileCapture and compare its EDI text, XML text, map
 * and count. The validation tests start from a schedule that passes, change a few fields and
 * compare the ids of the resulting messages in order. Calculate01 runs in the last test alone, so
 * elsewhere the fields hold exactly what the test put there.
 */
#include "kv_federal/schedules/sch6/taxdata_sch6.h"

#include "netfile_capture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// In the filed records Yes becomes 1, while No and unanswered both become 2.
constexpr int Y = TaxData_Sch6::kAnswerYes;
constexpr int N = TaxData_Sch6::kAnswerNo;
constexpr int U = TaxData_Sch6::kNotAnswered;

// The text records and XML lines of one run, built line by line.
struct Expected {
    // Both texts grow together in Add, so the order of the calls is the expected filing order.
    std::string edi, xml;
    void Add(const std::string &record, int code, const std::string &value) {
        edi += record;
        xml += NetfileXmlLine(std::to_string(code), value);
    }
    // An answer leaves the amount position empty: Answer(382, 1) gives TIA*382**1!, while
    // Amount(384, 11) gives TIA*384*11!.
    void Answer(int code, int filed) {
        Add("TIA*" + std::to_string(code) + "**" + std::to_string(filed) + "!", code, std::to_string(filed));
    }
    void Amount(int code, int filed) {
        Add("TIA*" + std::to_string(code) + "*" + std::to_string(filed) + "!", code, std::to_string(filed));
    }
};

// A schedule with a benefit; the fields are set directly, as the writer reads them as they are.
TaxData_Sch6 WithBenefit(double witb = 100.0) {
    TaxData_Sch6 s;
    s.fld_WITB = witb;
    s.fld_381 = N;
    // With 382 at No the writer skips 394, so these settings file exactly four records: 381, 382,
    // 391 and 392.
    s.fld_382 = N;
    s.fld_391 = Y;
    s.fld_392 = Y;
    return s;
}

TEST(Sch6Netfile, NothingBelowTheMinimumBenefit) {
    for (double witb : {0.0089, 0.0, -5.0}) {
        TaxData_Sch6 s = WithBenefit(witb);
        s.fld_383 = 500;
        NetfileCapture cap;
        s.WriteNetfile(0, cap.param);
        EXPECT_EQ(cap.Edi(), "");
        EXPECT_EQ(cap.Xml(), "");
        EXPECT_EQ(cap.count, 0);
        EXPECT_TRUE(cap.map.empty());
    }
    TaxData_Sch6 s = WithBenefit(0.009);
    NetfileCapture cap;
    s.WriteNetfile(0, cap.param);
    EXPECT_EQ(cap.count, 4);
}

// A Yes on 382 opens the spouse lines, so twelve of the thirteen lines set here are filed and 386
// alone drops out.
TEST(Sch6Netfile, AllLinesWithEligibleSpouseByteExact) {
    TaxData_Sch6 s = WithBenefit();
    s.fld_381 = U; // unanswered files as No
    s.fld_382 = Y;
    s.fld_391 = Y;
    s.fld_392 = U;
    s.fld_394 = Y;
    s.fld_383 = 0.4;  // rounds to 0, filed as 1
    s.fld_384 = 10.5; // rounds half away from zero
    s.fld_385 = 200.49;
    s.fld_386 = 0.009;   // not above the threshold
    s.fld_387 = 1234.99; // truncated
    s.fld_388 = 300;
    s.fld_389 = 77.7;
    s.fld_390 = 4000.2;
    NetfileCapture cap;
    s.WriteNetfile(0, cap.param);

    // Records follow the line numbers, with answers and amounts mixed.
    Expected e;
    e.Answer(381, 2);
    e.Answer(382, 1);
    e.Amount(383, 1);
    e.Amount(384, 11);
    e.Amount(385, 200);
    e.Amount(387, 1234);
    e.Amount(388, 300);
    e.Amount(389, 78);
    e.Amount(390, 4000);
    e.Answer(391, 1);
    e.Answer(392, 2);
    e.Answer(394, 1);
    EXPECT_EQ(cap.Edi(), e.edi);
    EXPECT_EQ(cap.Xml(), e.xml);
    EXPECT_EQ(cap.count, 12);
    ASSERT_EQ(cap.map.size(), 12u);
    EXPECT_EQ(cap.map.count(386), 0u);
    EXPECT_EQ(cap.map[381].nType, TIA_FIELD_INTEGER);
    EXPECT_EQ(cap.map[381].nValue, 2);
    EXPECT_EQ(cap.map[383].nType, TIA_FIELD_DOLLARS);
    // The map holds the rounded dollar for 383 but keeps the cents of 387, whose text is cut to
    // 1234. Text and map therefore differ on that line.
    EXPECT_DOUBLE_EQ(cap.map[383].dValue, 1.0);
    EXPECT_EQ(cap.map[387].nType, TIA_FIELD_DOLLARS);
    EXPECT_DOUBLE_EQ(cap.map[387].dValue, 1234.99);
}

TEST(Sch6Netfile, SpouseWorkingIncomeBelowOneDollarIsFiledAsOne) {
    for (double v : {0.0, 0.5}) {
        TaxData_Sch6 s = WithBenefit();
        s.fld_382 = Y;
        s.fld_394 = N;
        s.fld_387 = v;
        NetfileCapture cap;
        s.WriteNetfile(0, cap.param);
        EXPECT_NE(cap.Edi().find("TIA*387*1!"), std::string::npos) << v;
        EXPECT_NE(cap.Xml().find(NetfileXmlLine("387", "1")), std::string::npos);
        EXPECT_DOUBLE_EQ(cap.map[387].dValue, 1.0);
        EXPECT_NE(cap.Edi().find("TIA*394**2!"), std::string::npos);
    }
}

// Without a Yes on 382 the spouse lines stay out even when they hold values. An unanswered 382 is
// itself filed as 2, so both rounds expect the same text.
TEST(Sch6Netfile, WithoutEligibleSpouseLines387To394Absent) {
    for (int q382 : {N, U}) {
        TaxData_Sch6 s = WithBenefit();
        s.fld_382 = q382;
        s.fld_387 = 5000;
        s.fld_390 = 6000;
        s.fld_394 = Y;
        s.fld_383 = 0.009; // not filed
        NetfileCapture cap;
        s.WriteNetfile(0, cap.param);
        EXPECT_EQ(cap.Edi(), "TIA*381**2!TIA*382**2!TIA*391**1!TIA*392**1!");
        EXPECT_EQ(cap.count, 4);
        EXPECT_EQ(cap.map.count(387) + cap.map.count(390) + cap.map.count(394), 0u);
    }
}

TEST(Sch6Netfile, WithoutStreamsTheMapAndCountAreStillMade) {
    TaxData_Sch6 s = WithBenefit();
    s.fld_385 = 12;
    NetfileCapture cap(false);
    s.WriteNetfile(0, cap.param);
    EXPECT_EQ(cap.count, 5);
    EXPECT_EQ(cap.map.size(), 5u);
    EXPECT_DOUBLE_EQ(cap.map[385].dValue, 12.0);
}

TEST(Sch6Netfile, WriterChangesNoField) {
    TaxData_Sch6 s = WithBenefit();
    s.fld_382 = Y;
    s.fld_387 = 0.4;
    NetfileCapture cap;
    s.WriteNetfile(0, cap.param);
    EXPECT_DOUBLE_EQ(s.fld_387, 0.4);
    EXPECT_EQ(s.fld_394.m_nValue, U);
}

// ---------------------------------------------------------------------------------------------

CString Msg(UINT id) {
    // Taking the text from the string table lets the tests compare ids instead of wording;
    // MessagesTexts pins three of the texts literally.
    CString s;
    s.LoadString(id);
    return s;
}

// A schedule that passes every check.
TaxData_Sch6 Clean() {
    TaxData_Sch6 s;
    s.m_nMaritalStatus = 0;
    s.fld_381 = N;
    // This Yes makes the marital status matter and requires an answer on 394, so the three
    // settings have to be changed with each other in mind.
    s.fld_382 = Y;
    s.fld_394 = N;
    s.fld_391 = Y;
    s.fld_392 = N;
    s.fld_student_13weeks = N;
    s.fld_inprison = N;
    return s;
}

// Turns the messages back into ids, in the order Validate gave them. The list begins with a
// foreign entry, which must stay first and is not part of the returned number: two new messages
// mean a list of three and a result of 2.
std::vector<UINT> ValidateIds(TaxData_Sch6 &s) {
    CStringList messages;
    messages.AddTail("earlier");
    const LONG n = s.Validate(0, messages);
    EXPECT_EQ(n, messages.GetCount() - 1);
    std::vector<UINT> ids;
    bool first = true;
    for (const CString &m : messages) {
        if (first) {
            EXPECT_EQ(m, CString("earlier"));
            first = false;
            continue;
        }
        // Zero means that the text matches none of the ids below, which fails the test. An id
        // expected by a new case has to be in this list too.
        UINT found = 0;
        for (UINT id : {62818u, 62857u, 62858u, 62828u, 62829u, 62830u, 62833u, 62878u})
            if (m == Msg(id))
                found = id;
        EXPECT_NE(found, 0u) << m.GetString();
        ids.push_back(found);
    }
    return ids;
}

TEST(Sch6Validate, MessagesTexts) {
    EXPECT_EQ(Msg(62818), CString("Select the option for field 381 and/or 382 on page 1."));
    EXPECT_EQ(Msg(62833), CString("Field 385 can NOT be greater than field 388."));
    EXPECT_EQ(Msg(62858), CString("To claim spousal amount at field 382, tax payer must be married or living "
                                  "common-law at any time from July 1st to December 31st in the tax year."));
}

TEST(Sch6Validate, Checks) {
    struct Case {
        const char *name;
        // A plain function pointer, so the lambdas cannot capture and must write out their values.
        void (*setup)(TaxData_Sch6 &);
        std::vector<UINT> expected;
    } cases[] = {
        {"clean", [](TaxData_Sch6 &) {}, {}},
        {"381 unanswered", [](TaxData_Sch6 &s) { s.fld_381 = U; }, {62818}},
        {"382 unanswered", [](TaxData_Sch6 &s) { s.fld_382 = U; }, {62818}},
        {"single with 382 Yes", [](TaxData_Sch6 &s) { s.m_nMaritalStatus = 5; }, {62857}},
        {"divorced with 394 Yes",
         [](TaxData_Sch6 &s) {
             // A Yes on 394 is enough for 62857, even though 382 is No.
             s.m_nMaritalStatus = 3;
             s.fld_382 = N;
             s.fld_394 = Y;
         },
         {62857}},
        {"separated, both No",
         [](TaxData_Sch6 &s) {
             s.m_nMaritalStatus = 4;
             s.fld_382 = N;
         },
         {}},
        {"widowed, box clear", [](TaxData_Sch6 &s) { s.m_nMaritalStatus = 2; }, {62858}},
        {"widowed, box set",
         [](TaxData_Sch6 &s) {
             s.m_nMaritalStatus = 2;
             // For status 2 this flag decides whether a Yes on 382 is accepted; with both answers
             // No, as in the next case, it is not needed.
             s.fld_bEverMarriedAfterJune30 = 1;
         },
         {}},
        {"widowed, box clear, both No",
         [](TaxData_Sch6 &s) {
             s.m_nMaritalStatus = 2;
             s.fld_382 = N;
         },
         {}},
        {"common-law", [](TaxData_Sch6 &s) { s.m_nMaritalStatus = 1; }, {}},
        {"status out of range", [](TaxData_Sch6 &s) { s.m_nMaritalStatus = 9; }, {}},
        {"student unanswered", [](TaxData_Sch6 &s) { s.fld_student_13weeks = U; }, {62828}},
        {"prison unanswered", [](TaxData_Sch6 &s) { s.fld_inprison = U; }, {62828}},
        {"student without dependant", [](TaxData_Sch6 &s) { s.fld_student_13weeks = Y; }, {62829}},
        {"student with dependant",
         [](TaxData_Sch6 &s) {
             s.fld_student_13weeks = Y;
             s.fld_381 = Y;
         },
         {}},
        {"prison", [](TaxData_Sch6 &s) { s.fld_inprison = Y; }, {62830}},
        {"385 above 388",
         [](TaxData_Sch6 &s) {
             // An excess of 0.01 is reported, while the 0.005 of the next case is tolerated.
             s.fld_385 = 100.0;
             s.fld_388 = 99.99;
         },
         {62833}},
        {"385 above 388 by less than the tolerance",
         [](TaxData_Sch6 &s) {
             s.fld_385 = 100.0;
             s.fld_388 = 99.995;
         },
         {}},
        {"spouse columns not compared", [](TaxData_Sch6 &s) { s.fld_386 = 500.0; }, {}},
        {"391 unanswered", [](TaxData_Sch6 &s) { s.fld_391 = U; }, {62878}},
        {"392 unanswered", [](TaxData_Sch6 &s) { s.fld_392 = U; }, {62878}},
        {"394 unanswered", [](TaxData_Sch6 &s) { s.fld_394 = U; }, {62878}},
        {"everything at once",
         [](TaxData_Sch6 &s) {
             // A new schedule drops the answers given by Clean. Then 62818 comes from 382, 62857
             // from the Yes on 394, and 62878 from 391 or 392, as 394 is answered.
             TaxData_Sch6 fresh;
             s = fresh;
             s.m_nMaritalStatus = 5;
             s.fld_382 = U;
             s.fld_394 = Y;
             s.fld_381 = N;
             s.fld_student_13weeks = Y;
             s.fld_inprison = Y;
             s.fld_385 = 10;
         },
         {62818, 62857, 62829, 62830, 62833, 62878}},
    };
    // Starting from a new Clean each time keeps one case's changes out of the next; the trace
    // names the failing case.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TaxData_Sch6 s = Clean();
        c.setup(s);
        EXPECT_EQ(ValidateIds(s), c.expected);
    }
}

TEST(Sch6Validate, Question394UnansweredOnlyWhen382NotNoAfterCalculation) {
    TaxData_Sch6 s = Clean();
    s.fld_394 = U;
    s.fld_382 = N;
    s.Calculate01();
    EXPECT_EQ(ValidateIds(s), std::vector<UINT>{});
    // The same schedule is used again, so 394 is reset as well and the result does not rest on
    // what the first calculation left there.
    s.fld_382 = Y;
    s.fld_394 = U;
    s.Calculate01();
    EXPECT_EQ(ValidateIds(s), std::vector<UINT>{62878});
}

} // namespace
