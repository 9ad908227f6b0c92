/*
 * Checks which confirmation questions CTaxData_T1::Warning asks, and that it stops at the first
 * one not confirmed. Each row prepares a return and queues answers in a scripted host UI, which
 * stands in for the user and records the calls. Warning is then expected to return 100 when
 * nothing was refused and 0 otherwise, and to leave the return unchanged.
 */
#include "kv_control/hostui.h"
#include "kv_federal/core/t1/taxdata_t1.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Without a first name, question 62966 would come first in every row.
void WithFirstName(CTaxData_T1 &t) {
    t.fld_FirstName = "Marie";
}
void Immigrant(CTaxData_T1 &t) {
    t.fld_DOEntry = COleDateTime(2014, 5, 1);
}
void Emigrant(CTaxData_T1 &t) {
    t.fld_DODepart = COleDateTime(2014, 9, 1);
}
void Spouse(CTaxData_T1 &t) {
    t.fld_nMaritalStatus.m_nValue = 1;
}
// Fills the two amounts whose absence makes Warning ask a newcomer 62021 and 62022.
void NonResidentIncome(CTaxData_T1 &t) {
    t.fld_5292.m_dValue = 100;
    t.fld_5293.m_dValue = 200;
}

struct WarningCase {
    const char *name;
    std::function<void(CTaxData_T1 &)> setup;
    // Fewer answers than questions means that the last question goes unanswered.
    std::vector<int> answers; // the user's answers, in order; IDOK confirms
    std::vector<UINT> asked;  // the questions asked, in order
    LONG result;
};

void PrintTo(const WarningCase &c, std::ostream *os) {
    *os << c.name;
}

class T1Warning : public ::testing::TestWithParam<WarningCase> {};

TEST_P(T1Warning, AsksInOrderAndStopsAtTheFirstRefusal) {
    const WarningCase &c = GetParam();
    CTaxData_T1 t1;
    c.setup(t1);
    const CTaxData_T1 before(t1);
    CScriptedHostUI ui;
    // The answers must be queued before Warning runs, since it asks during the call.
    for (int a : c.answers)
        ui.AnswerConfirm(a);
    EXPECT_EQ(t1.Warning(), c.result);
    std::vector<UINT> asked;
    for (const auto &call : ui.GetCalls(CScriptedHostUI::Call::confirm))
        asked.push_back(call.nID);
    EXPECT_EQ(asked, c.asked);
    // A question the script did not answer counts as not confirmed.
    const int unanswered = static_cast<int>(c.asked.size()) - static_cast<int>(c.answers.size());
    // In unanswered_question_stops two questions meet one answer, so the count is 2 - 1 = 1.
    EXPECT_EQ(ui.GetUnansweredCount(), unanswered > 0 ? unanswered : 0);
    EXPECT_FALSE(t1 != before);
}

// The rows hold ids, not loaded texts, so this array can be built at static initialisation without
// needing the string table.
const WarningCase kCases[] = {
    {"nothing_to_ask", WithFirstName, {}, {}, 100},
    {"no_first_name", [](CTaxData_T1 &) {}, {IDOK}, {62966}, 100},
    {"blank_first_name_declined", [](CTaxData_T1 &t) { t.fld_FirstName = "   "; }, {IDCANCEL}, {62966}, 0},
    {"newcomer_one_question",
     [](CTaxData_T1 &t) {
         WithFirstName(t);
         Immigrant(t);
         NonResidentIncome(t);
     },
     {IDOK},
     {62545},
     100},
    {"newcomer_declined_stops",
     [](CTaxData_T1 &t) {
         WithFirstName(t);
         Immigrant(t);
         Emigrant(t);
         Spouse(t);
         t.fld_113.m_dValue = 500;
     },
     {IDNO},
     {62545},
     0},
    {"newcomer_every_question",
     [](CTaxData_T1 &t) {
         WithFirstName(t);
         Immigrant(t);
         Spouse(t);
         // Less than a cent of income is enough to bring up 62982.
         t.fld_129.m_dValue = 0.009;
     },
     {IDOK, IDOK, IDOK, IDOK, IDOK, IDOK},
     {62545, 62982, 62021, 62022, 62023, 62024},
     100},
    {"newcomer_and_emigrant",
     [](CTaxData_T1 &t) {
         WithFirstName(t);
         Immigrant(t);
         Emigrant(t);
         // The 0.009 counts as filled, so 62021 is dropped while 62022, for the empty 5293,
         // remains.
         t.fld_5292.m_dValue = 0.009;
     },
     {IDOK, IDOK, IDOK},
     {62545, 62022, 62547},
     100},
    {"income_question_declined",
     [](CTaxData_T1 &t) {
         WithFirstName(t);
         Immigrant(t);
         t.fld_119.m_dValue = -40;
     },
     {IDOK, IDCANCEL},
     {62545, 62982},
     0},
    {"emigrant_only",
     [](CTaxData_T1 &t) {
         WithFirstName(t);
         Emigrant(t);
     },
     {IDOK},
     {62547},
     100},
    {"emigrant_declined",
     [](CTaxData_T1 &t) {
         WithFirstName(t);
         Emigrant(t);
     },
     {IDCANCEL},
     {62547},
     0},
    {"spouse_without_own_entry",
     [](CTaxData_T1 &t) {
         // The spouse questions depend on the taxpayer's entry date, not the spouse's.
         WithFirstName(t);
         Spouse(t);
         t.fld_SpouseDOEntry = COleDateTime(2014, 5, 1);
     },
     {},
     {},
     100},
    {"spouse_questions_after_newcomer",
     [](CTaxData_T1 &t) {
         WithFirstName(t);
         Immigrant(t);
         NonResidentIncome(t);
         Spouse(t);
         // An amount in 5263 removes 62023 and leaves 62024.
         t.fld_5263.m_dValue = 10;
     },
     {IDOK, IDCANCEL},
     {62545, 62024},
     0},
    {"unanswered_question_stops", [](CTaxData_T1 &t) { Emigrant(t); }, {IDOK}, {62966, 62547}, 0},
};

INSTANTIATE_TEST_SUITE_P(T1, T1Warning, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<WarningCase> &i) {
                             return std::string(i.param.name);
                         });

TEST(T1WarningText, QuestionsShowTheStringTableText) {
    CTaxData_T1 t1;
    t1.fld_FirstName = "Marie";
    t1.fld_DODepart = COleDateTime(2014, 9, 1);
    CScriptedHostUI ui;
    ui.AnswerConfirm(IDOK);
    EXPECT_EQ(t1.Warning(), 100);
    const auto calls = ui.GetCalls(CScriptedHostUI::Call::confirm);
    // Stops here if no call was recorded, since calls[0] is read next.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].text, "Please confirm this is a return for a departure emmigrant in the tax year.");
}

} // namespace
