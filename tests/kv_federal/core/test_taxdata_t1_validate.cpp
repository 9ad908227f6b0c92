/*
 * Table-driven checks of CTaxData_T1::Validate. Each row starts from a return that passes, applies
 * one small change, runs Validate with a given mode and compares the messages it appends, in
 * order, with the expected ones. The fixture holds the clock at 1 March 2015 while a row runs,
 * because the accepted dates depend on it. Two plain tests at the end cover what the rows cannot:
 * the wording behind the message ids, and the messages of a return nobody has filled in.
 */
#include "kv_federal/core/t1/taxdata_t1.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A return that passes every check: an Ontario resident, single, with a full identification.
void MakeClean(CTaxData_T1 &t1) {
    // The province is set twice, here and in fld_iProvResidence, and the two are checked apart:
    // the provincial rows change only this member, while no_province_of_residence clears only the
    // other one.
    t1.m_eProvince = PROV_ON;
    t1.fld_FirstName = "Marie";
    t1.fld_LastName = "Tremblay";
    t1.fld_Addr = "12 Main St";
    t1.fld_LargerCity = "Ottawa";
    t1.fld_PostCode = "K1A 0B1";
    t1.fld_Phone = "(613)-5551234";
    // The last digit makes the SIN pass the Luhn check: doubling every second digit and adding the
    // digits gives 0+8+6+8+5+8+2+7+6 = 50, a multiple of 10. sin_changed_digit ends in 7 instead,
    // which gives 51 and message 62603.
    t1.fld_SinNum = "046454286";
    t1.fld_DOB = COleDateTime(1970, 4, 1);
    t1.fld_iProvResidence.m_nValue = PROV_ON;
    // Zero counts as an answer in these fields; the rows that want an unanswered question store
    // -1.
    t1.fld_nLanguage.m_nValue = 0;
    t1.fld_nForeignProperty.m_nValue = 1;
    t1.fld_m_iSameNameAddrAsLastYear.m_nValue = 0;
    t1.fld_nMaritalStatus.m_nValue = 5; // single
}

// A spouse who can be claimed, with a valid identification.
void AddSpouse(CTaxData_T1 &t1) {
    // The status has to change along with the spouse fields. With the single status from MakeClean
    // the spouse checks stay silent, as spouse_rows_need_claimable_spouse shows. The spouse's SIN
    // must also pass the check digit and differ from the taxpayer's.
    t1.fld_nMaritalStatus.m_nValue = 0; // married
    t1.fld_FirstNameOfSpouse = "Paul";
    t1.fld_SinNumOfSpouse = "130692544";
    t1.fld_DOBSpouse = COleDateTime(1968, 2, 3);
}

// Looks a message up by its id, so the rows need not repeat the wording. A wrong text in the
// string table would therefore go unnoticed by the rows; TextsAreTheStringTableTexts pins a few of
// the texts literally.
CString Msg(UINT id) {
    CString s;
    s.LoadString(id);
    return s;
}

// Message 62774 is a template shared by several date checks, and the argument fills its gap: "date
// of move" gives "The date of move is not entered as in the tax year." The argument's capitals
// have to match as well, as in "date of Death".
CString Dated(const char *what) {
    CString s;
    s.Format(62774, what);
    return s;
}

struct ValidateCase {
    const char *name;
    // Passed to Validate unchanged. Mode 1 brings up the last-name question, while 0 and 2 do not.
    unsigned char mode;
    // Runs on a return already filled by MakeClean, so a row states only how it differs from a
    // passing return.
    std::function<void(CTaxData_T1 &)> change;
    std::vector<CString> expected; // the messages appended, in order
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the same
// namespace as ValidateCase. Without it a failure would show the raw bytes of the row instead of
// its name.
void PrintTo(const ValidateCase &c, std::ostream *os) {
    *os << c.name;
}

class T1Validate : public ::testing::TestWithParam<ValidateCase> {
protected:
    // With this clock a move on 15 January 2015 is past and accepted, while one on 30 June 2015 is
    // in the future and gets 62936. Under the real clock the June date would no longer be in the
    // future and that row would fail.
    void SetUp() override { COleDateTime::SetCurrentTimeForTesting(COleDateTime(2015, 3, 1, 10, 0, 0)); }
    // The override is static and outlives the fixture object, so it is undone here to keep the
    // fixed time from leaking into tests that run later in the same process.
    void TearDown() override { COleDateTime::ResetCurrentTime(); }
};

TEST_P(T1Validate, AppendsExactlyTheFailedRows) {
    const ValidateCase &c = GetParam();
    CTaxData_T1 t1;
    MakeClean(t1);
    c.change(t1);
    // Copied after the row's change, so the comparison at the end can only pick up what Validate
    // itself altered.
    const CTaxData_T1 before(t1);
    CStringList messages;
    // A message already in the list shows that Validate appends to it and neither clears nor
    // reorders it.
    messages.push_back("earlier form's message");
    const LONG n = t1.Validate(c.mode, messages);
    // This has to be an ASSERT: the loop below indexes c.expected by position and would run past
    // its end if Validate had appended more messages than expected. The extra one is the earlier
    // form's message.
    ASSERT_EQ(messages.size(), c.expected.size() + 1);
    EXPECT_EQ(messages.front(), "earlier form's message");
    // The return value counts the messages added by this call, not the length of the list.
    EXPECT_EQ(n, static_cast<LONG>(c.expected.size()));
    size_t i = 0;
    // Skips the earlier form's message, so i and the iterator stay in step.
    for (auto it = std::next(messages.begin()); it != messages.end(); ++it, ++i)
        EXPECT_EQ(*it, c.expected[i]) << "message " << i;
    EXPECT_FALSE(t1 != before) << "Validate changed the form";
}

using V = std::vector<CString>;
// Leaves the clean return untouched, for rows in which only the mode matters.
auto None = [](CTaxData_T1 &) {};

// Built on first use, not at static initialisation: the expected messages come from the string
// table, which a static link of the library registers in no fixed order with this file's statics.
const std::vector<ValidateCase> &Cases() {
    // The order within an expected list is the order in which Validate reports, which is not
    // always the order of the ids, so do not sort these lists.
    static const std::vector<ValidateCase> cases = {
    {"clean", 0, None, {}},
    // Mode bit 0 and the last-name question.
    {"lastname_question_mode1", 1, None, {Msg(62695)}},
    {"lastname_question_mode2", 2, None, {}},
    {"lastname_question_answered", 1, [](CTaxData_T1 &t) { t.fld_iLastnameChanged.m_nValue = 1; }, {}},
    // Names.
    {"no_first_name", 0, [](CTaxData_T1 &t) { t.fld_FirstName = ""; }, {}},
    {"blank_last_name", 0, [](CTaxData_T1 &t) { t.fld_LastName = "  "; }, {Msg(62614)}},
    {"bad_first_name", 0, [](CTaxData_T1 &t) { t.fld_FirstName = "J."; }, {Msg(62611)}},
    {"bad_both_names_once", 0, [](CTaxData_T1 &t) { t.fld_FirstName = "J."; t.fld_LastName = "T2"; }, {Msg(62611)}},
    // Address and phone.
    {"no_street_rr_or_box", 0, [](CTaxData_T1 &t) { t.fld_Addr = " "; }, {Msg(62813)}},
    {"rr_only", 0, [](CTaxData_T1 &t) { t.fld_Addr = ""; t.fld_Addr_RR = "RR 3"; }, {}},
    {"no_city", 0, [](CTaxData_T1 &t) { t.fld_LargerCity = ""; }, {Msg(62776)}},
    {"area_code_zero", 0, [](CTaxData_T1 &t) { t.fld_Phone = "(012)-5551234"; }, {Msg(62968)}},
    {"phone_default", 0, [](CTaxData_T1 &t) { t.fld_Phone = "(000)-0000000"; }, {}},
    {"phone_short", 0, [](CTaxData_T1 &t) { t.fld_Phone = "(613)-555123"; }, {Msg(62694)}},
    {"post_code_blank", 0, [](CTaxData_T1 &t) { t.fld_PostCode = "   "; }, {Msg(62610)}},
    {"post_code_empty", 0, [](CTaxData_T1 &t) { t.fld_PostCode = ""; }, {Msg(62610)}},
    {"care_of_bad", 0, [](CTaxData_T1 &t) { t.fld_AddrCareOf = "*Jane"; }, {Msg(62957)}},
    {"street_bad", 0, [](CTaxData_T1 &t) { t.fld_Addr = "12 Main St."; }, {Msg(62956)}},
    {"po_box_bad", 0, [](CTaxData_T1 &t) { t.fld_LargerPOBox = "Box 4!"; }, {Msg(62959)}},
    {"rr_bad", 0, [](CTaxData_T1 &t) { t.fld_Addr_RR = "-RR 3"; }, {Msg(62960)}},
    {"city_bad", 0, [](CTaxData_T1 &t) { t.fld_LargerCity = "Ottawa&"; }, {Msg(62958)}},
    // The filing records' delimiters "*" and "!" in a name or an address line are reported before
    // filing (the writer would drop them).
    {"first_name_star", 0, [](CTaxData_T1 &t) { t.fld_FirstName = "Jo*hn"; }, {Msg(62611)}},
    {"last_name_bang", 0, [](CTaxData_T1 &t) { t.fld_LastName = "Tremblay!"; }, {Msg(62611)}},
    {"street_star", 0, [](CTaxData_T1 &t) { t.fld_Addr = "12 Main*St"; }, {Msg(62956)}},
    {"rr_bang", 0, [](CTaxData_T1 &t) { t.fld_Addr_RR = "RR 3!"; }, {Msg(62960)}},
    {"care_of_bang", 0, [](CTaxData_T1 &t) { t.fld_AddrCareOf = "C/O Jane!"; }, {Msg(62957)}},
    {"city_star", 0, [](CTaxData_T1 &t) { t.fld_LargerCity = "Ott*awa"; }, {Msg(62958)}},
    {"email_star", 0, [](CTaxData_T1 &t) { t.fld_TPEmail = "marie*x@example.ca"; }, {Msg(62041)}},
    {"email_bang", 0, [](CTaxData_T1 &t) { t.fld_TPEmail = "marie!x@example.ca"; }, {Msg(62041)}},
    {"no_province_of_residence", 0, [](CTaxData_T1 &t) { t.fld_iProvResidence.m_nValue = 0; }, {Msg(62738)}},
    {"no_language", 0, [](CTaxData_T1 &t) { t.fld_nLanguage.m_nValue = -1; }, {Msg(62465)}},
    {"email_bad", 0, [](CTaxData_T1 &t) { t.fld_TPEmail = "marie@"; }, {Msg(62041)}},
    {"email_blank", 0, [](CTaxData_T1 &t) { t.fld_TPEmail = "  "; }, {}},
    {"foreign_property_unanswered", 0, [](CTaxData_T1 &t) { t.fld_nForeignProperty.m_nValue = -1; }, {Msg(62468)}},
    {"same_name_unanswered", 0, [](CTaxData_T1 &t) { t.fld_m_iSameNameAddrAsLastYear.m_nValue = -1; }, {Msg(62481)}},
    // Provinces with questions of their own.
    {"bc_nisga_unanswered", 0, [](CTaxData_T1 &t) { t.m_eProvince = PROV_BC; }, {Msg(62971)}},
    {"bc_nisga_yes", 0, [](CTaxData_T1 &t) { t.m_eProvince = PROV_BC; t.fld_iIsBCNisga.m_nValue = 0; }, {Msg(62972)}},
    {"bc_nisga_no", 0, [](CTaxData_T1 &t) { t.m_eProvince = PROV_BC; t.fld_iIsBCNisga.m_nValue = 1; }, {}},
    {"nl_inuit_unanswered", 0, [](CTaxData_T1 &t) { t.m_eProvince = PROV_NL; }, {Msg(62737)}},
    {"nt_tlicho_unanswered", 0, [](CTaxData_T1 &t) { t.m_eProvince = PROV_NT; }, {Msg(62697)}},
    {"nt_tlicho_yes", 0, [](CTaxData_T1 &t) { t.m_eProvince = PROV_NT; t.fld_iTlicho.m_nValue = 0; }, {Msg(62973)}},
    {"nt_tlicho_yes_part", 0,
     [](CTaxData_T1 &t) { t.m_eProvince = PROV_NT; t.fld_iTlicho.m_nValue = 0; t.fld_iThchoPart.m_nValue = 2; }, {}},
    {"yt_unanswered", 0, [](CTaxData_T1 &t) { t.m_eProvince = PROV_YT; }, {Msg(62789)}},
    {"yt_yes", 0, [](CTaxData_T1 &t) { t.m_eProvince = PROV_YT; t.fld_iIsYTFirstNation.m_nValue = 0; },
     {Msg(62790), Msg(62944)}},
    {"yt_yes_named", 0,
     [](CTaxData_T1 &t) {
         // A yes, stored as 0, opens two further questions: yt_yes leaves both open and gets 62790
         // and 62944. Answering both here silences them.
         t.m_eProvince = PROV_YT;
         t.fld_iIsYTFirstNation.m_nValue = 0;
         t.fld_iFirstNation.m_nValue = 3;
         t.fld_iCitizenSelfGov.m_nValue = 1;
     },
     {}},
    {"yt_no", 0, [](CTaxData_T1 &t) { t.m_eProvince = PROV_YT; t.fld_iIsYTFirstNation.m_nValue = 1; }, {}},
    {"on_ignores_other_answers", 0,
     [](CTaxData_T1 &t) {
         // Under BC an open fld_iIsBCNisga or an amount in 5308 above 5335 is reported. The return
         // stays in Ontario here, so the same kind of values must pass without a message.
         t.fld_iIsBCNisga.m_nValue = -1;
         t.fld_iTlicho.m_nValue = -1;
         t.fld_440_qc_nobusioutsideqc.m_nValue = -1;
         t.fld_ws_5308.m_dValue = 500;
     },
     {}},
    // Dates against the clock (1 March 2015).
    {"move_2015_past", 0, [](CTaxData_T1 &t) { t.fld_DateOfMove = COleDateTime(2015, 1, 15); }, {}},
    {"move_2015_future", 0, [](CTaxData_T1 &t) { t.fld_DateOfMove = COleDateTime(2015, 6, 30); }, {Msg(62936)}},
    {"move_2013", 0, [](CTaxData_T1 &t) { t.fld_DateOfMove = COleDateTime(2013, 6, 30); }, {Dated("date of move")}},
    {"move_2014", 0, [](CTaxData_T1 &t) { t.fld_DateOfMove = COleDateTime(2014, 6, 30); }, {}},
    {"move_zero_date", 0, [](CTaxData_T1 &t) { t.fld_DateOfMove = ZeroDate(); }, {}},
    {"death_2015", 0, [](CTaxData_T1 &t) { t.fld_DOD = COleDateTime(2015, 2, 1); }, {}},
    {"death_2013", 0, [](CTaxData_T1 &t) { t.fld_DOD = COleDateTime(2013, 2, 1); }, {Dated("date of Death")}},
    {"entry_and_departure_outside", 0,
     [](CTaxData_T1 &t) {
         // Both dates fall outside 2014, yet one message is expected, since entry and departure
         // share a single check.
         t.fld_DOEntry = COleDateTime(2013, 5, 1);
         t.fld_DODepart = COleDateTime(2016, 5, 1);
     },
     {Dated("date of Entry or Departure")}},
    {"bankrupt_without_date", 0, [](CTaxData_T1 &t) { t.fld_bBankrupt.m_nValue = 1; }, {Dated("date of Bankruptcy")}},
    {"bankrupt_2014", 0,
     [](CTaxData_T1 &t) {
         t.fld_bBankrupt.m_nValue = 1;
         t.fld_BankruptDate = COleDateTime(2014, 8, 1);
         t.fld_448.m_dValue = 10;
         t.fld_450.m_dValue = 0.009;
         t.fld_452.m_dValue = 50;
     },
     {Msg(62847), Msg(62848), Msg(62855)}},
    {"bankrupt_2015_no_gate", 0,
     [](CTaxData_T1 &t) {
         t.fld_bBankrupt.m_nValue = 1;
         t.fld_BankruptDate = COleDateTime(2015, 1, 10);
         t.fld_448.m_dValue = 10;
     },
     {Dated("date of Bankruptcy")}},
    {"overpayment_not_bankrupt", 0, [](CTaxData_T1 &t) { t.fld_448.m_dValue = 10; }, {}},
    // Age.
    {"born_1884", 0, [](CTaxData_T1 &t) { t.fld_DOB = COleDateTime(1884, 1, 1); }, {Msg(62580)}},
    {"born_1885", 0, [](CTaxData_T1 &t) { t.fld_DOB = COleDateTime(1885, 1, 1); }, {}},
    {"no_birth_date", 0, [](CTaxData_T1 &t) { t.fld_DOB.SetNotEntered(); }, {Msg(62580)}},
    // SINs and the spouse.
    {"sin_zeros", 0, [](CTaxData_T1 &t) { t.fld_SinNum = "000000000"; }, {Msg(62603)}},
    {"sin_changed_digit", 0, [](CTaxData_T1 &t) { t.fld_SinNum = "046454287"; }, {Msg(62603)}},
    {"spouse_clean", 0, AddSpouse, {}},
    {"both_sins_zeros", 0,
     [](CTaxData_T1 &t) {
         // The taxpayer's SIN gets 62603 and the spouse's gets 62613, the id that spouse_sin_same
         // also expects. An empty spouse SIN is a different case with its own message, 62604.
         AddSpouse(t);
         t.fld_SinNum = "000000000";
         t.fld_SinNumOfSpouse = "000000000";
     },
     {Msg(62603), Msg(62613)}},
    {"spouse_sin_empty", 0, [](CTaxData_T1 &t) { AddSpouse(t); t.fld_SinNumOfSpouse = ""; }, {Msg(62604)}},
    {"spouse_sin_same", 0, [](CTaxData_T1 &t) { AddSpouse(t); t.fld_SinNumOfSpouse = "046454286"; }, {Msg(62613)}},
    {"spouse_name_missing", 0, [](CTaxData_T1 &t) { AddSpouse(t); t.fld_FirstNameOfSpouse = ""; }, {Msg(62612)}},
    {"spouse_name_bang", 0, [](CTaxData_T1 &t) { AddSpouse(t); t.fld_FirstNameOfSpouse = "Lu!c"; }, {Msg(62612)}},
    {"spouse_birth_missing", 0, [](CTaxData_T1 &t) { AddSpouse(t); t.fld_DOBSpouse.SetNotEntered(); }, {Msg(62775)}},
    {"spouse_taxable_above_net", 0,
     [](CTaxData_T1 &t) {
         AddSpouse(t);
         t.fld_SpouseIncomeLine236.m_dValue = 100;
         t.fld_SpouseIncomeLine260.m_dValue = 100.01;
     },
     {Msg(62986)}},
    {"spouse_rows_need_claimable_spouse", 0,
     [](CTaxData_T1 &t) {
         t.fld_SinNumOfSpouse = "";
         t.fld_FirstNameOfSpouse = "";
         t.fld_SpouseDOEntry = COleDateTime(2010, 1, 1);
         t.fld_SpouseIncomeLine260.m_dValue = 100;
     },
     {}},
    {"immigrant_spouse_income_mismatch", 0,
     [](CTaxData_T1 &t) {
         AddSpouse(t);
         t.fld_DOEntry = COleDateTime(2014, 5, 1);
         t.fld_SpouseIncomeLine236.m_dValue = 1000;
         t.fld_5263.m_dValue = 400;
         t.fld_5267.m_dValue = 500;
     },
     {Msg(62028)}},
    {"spouse_entry_alone_no_sum_check", 0,
     [](CTaxData_T1 &t) {
         // The spouse's income is again 1000 with no parts entered, but only the spouse has an
         // entry date. The sum is checked when the taxpayer entered in the year, so nothing is
         // reported.
         AddSpouse(t);
         t.fld_SpouseDOEntry = COleDateTime(2014, 5, 1);
         t.fld_SpouseIncomeLine236.m_dValue = 1000;
     },
     {}},
    {"spouse_entry_outside", 0,
     [](CTaxData_T1 &t) {
         AddSpouse(t);
         t.fld_SpouseDOEntry = COleDateTime(2012, 5, 1);
     },
     {Dated("date of Spouse's Entry")}},
    // Income lines.
    {"line103_above_101", 0, [](CTaxData_T1 &t) { t.fld_101.m_dValue = 100; t.fld_103.m_dValue = 100.01; }, {Msg(62029)}},
    {"oas_under_65", 0, [](CTaxData_T1 &t) { t.fld_113.m_dValue = 0.009; }, {Msg(62744)}},
    {"oas_at_65", 0, [](CTaxData_T1 &t) { t.fld_DOB = COleDateTime(1949, 12, 31); t.fld_113.m_dValue = 6000; }, {}},
    {"benefit_months_without_114", 0,
     [](CTaxData_T1 &t) {
         t.fld_ws_5555.m_dValue = 3;
         t.fld_ws_5540.m_dValue = 3;
     },
     {Msg(62508), Msg(62919)}},
    {"benefit_months_12", 0,
     [](CTaxData_T1 &t) {
         // 6 + 6 = 12 months is the highest total accepted; the next row adds half a month, and
         // 12.5 is reported.
         t.fld_114.m_dValue = 5000;
         t.fld_ws_5555.m_dValue = 6;
         t.fld_ws_5540.m_dValue = 6;
     },
     {}},
    {"benefit_months_12_5", 0,
     [](CTaxData_T1 &t) {
         t.fld_114.m_dValue = 5000;
         t.fld_ws_5555.m_dValue = 6;
         t.fld_ws_5540.m_dValue = 6.5;
     },
     {Msg(62937)}},
    {"retirement_and_152_above_114", 0,
     [](CTaxData_T1 &t) {
         t.fld_114.m_dValue = 100;
         t.fld_ws_5566.m_dValue = 200;
         t.fld_152.m_dValue = 200;
     },
     {Msg(62510), Msg(62509)}},
    {"uccb_both", 0, [](CTaxData_T1 &t) { t.fld_UUCB.m_dValue = 100; t.fld_SpouseUUCB.m_dValue = 100; }, {Msg(62792)}},
    {"line185_with_uccb_and_spouse", 0,
     [](CTaxData_T1 &t) {
         AddSpouse(t);
         t.fld_UUCB.m_dValue = 100;
         t.fld_185.m_dValue = 50;
     },
     {Msg(62887), Msg(62888)}},
    {"line122_unreviewed_unanswered", 0, [](CTaxData_T1 &t) { t.fld_122.m_dValue = -500; }, {Msg(62729), Msg(62788)}},
    {"line122_reviewed", 0,
     [](CTaxData_T1 &t) {
         t.fld_122.m_dValue = 500;
         t.fld_review_122.m_nValue = 1;
         t.fld_5330.m_nValue = 1;
     },
     {}},
    {"lp_loss_without_122_or_126", 0, [](CTaxData_T1 &t) { t.m_dLPLossCarryForward = 300; }, {Msg(62640)}},
    {"lp_loss_with_126", 0, [](CTaxData_T1 &t) { t.m_dLPLossCarryForward = 300; t.fld_126.m_dValue = 10; }, {}},
    {"line146_under_60", 0, [](CTaxData_T1 &t) { t.fld_146.m_dValue = 100; }, {Msg(62745)}},
    {"line146_at_60", 0, [](CTaxData_T1 &t) { t.fld_DOB = COleDateTime(1954, 1, 1); t.fld_146.m_dValue = 100; }, {}},
    // Deductions.
    {"line217_without_228", 0, [](CTaxData_T1 &t) { t.fld_217.m_dValue = 100; }, {Msg(62522), Msg(62594)}},
    {"line228_without_217", 0, [](CTaxData_T1 &t) { t.fld_228.m_dValue = 100; }, {}},
    {"line232_supports_above", 0,
     [](CTaxData_T1 &t) {
         t.fld_232.m_dValue = 100;
         t.fld_ws_232_6765.m_dValue = 150;
         t.fld_ws_232_5337.m_dValue = 150;
     },
     {Msg(62527), Msg(62528)}},
    {"split_income_deduction_adult", 0, [](CTaxData_T1 &t) { t.fld_ws_232_6836.m_dValue = 10; }, {Msg(62650)}},
    {"split_income_deduction_minor", 0,
     [](CTaxData_T1 &t) {
         // Born in 2000, the taxpayer is 14 at the end of 2014, so the amount that is reported for
         // the adult in the row above is accepted.
         t.fld_DOB = COleDateTime(2000, 1, 1);
         t.fld_ws_232_6836.m_dValue = 10;
     },
     {}},
    {"line250_above_147", 0, [](CTaxData_T1 &t) { t.fld_250.m_dValue = 10; }, {Msg(62491)}},
    {"farm_loss_without_farm_income", 0, [](CTaxData_T1 &t) { t.fld_ws_5496.m_dValue = 100; }, {Msg(62531)}},
    {"farm_loss_with_farm_loss", 0,
     [](CTaxData_T1 &t) {
         t.fld_ws_5496.m_dValue = 100;
         t.fld_141.m_dValue = -50;
     },
     {Msg(62531)}},
    {"farm_loss_within_income", 0,
     [](CTaxData_T1 &t) {
         t.fld_ws_5496.m_dValue = 100;
         t.fld_141.m_dValue = 500;
     },
     {}},
    {"farm_loss_above_last_year", 0,
     [](CTaxData_T1 &t) {
         // The 100 fits within the farm income of 500 but exceeds last year's 50. In
         // farm_loss_within_income last year's amount is not entered and does not limit anything.
         t.fld_ws_5496.m_dValue = 100;
         t.fld_141.m_dValue = 500;
         t.fld_Section31FarmLoss_LYA.m_dValue = 50;
     },
     {Msg(62030)}},
    {"quebec_tax_without_income", 0, [](CTaxData_T1 &t) { t.fld_ws_5349.m_dValue = 100; }, {Msg(62562)}},
    {"quebec_income_without_tax", 0, [](CTaxData_T1 &t) { t.fld_ws_5350.m_dValue = 100; }, {Msg(62562)}},
    {"quebec_both", 0, [](CTaxData_T1 &t) { t.fld_ws_5349.m_dValue = 10; t.fld_ws_5350.m_dValue = 100; }, {}},
    {"lines_253_254_above_127", 0,
     [](CTaxData_T1 &t) {
         t.fld_253.m_dValue = 10;
         t.fld_254.m_dValue = 10;
     },
     {Msg(62569), Msg(62746)}},
    {"lines_253_254_deceased", 0,
     [](CTaxData_T1 &t) {
         // The same amounts as in the row above pass once a date of death is entered.
         t.fld_DOD = COleDateTime(2014, 10, 1);
         t.fld_253.m_dValue = 10;
         t.fld_254.m_dValue = 10;
     },
     {}},
    {"line220_above_230", 0, [](CTaxData_T1 &t) { t.fld_220.m_dValue = 10; }, {Msg(62595)}},
    {"line244_without_101", 0, [](CTaxData_T1 &t) { t.fld_244.m_dValue = 10; }, {Msg(62703), Msg(62794)}},
    {"line244_tiny_without_101", 0, [](CTaxData_T1 &t) { t.fld_244.m_dValue = 0.009; t.fld_101.m_dValue = 0.001; },
     {Msg(62703)}},
    {"quebec_abatement_unanswered", 0, [](CTaxData_T1 &t) { t.m_eProvince = PROV_QC; }, {Msg(62690)}},
    {"bc_logging_tax_above_income", 0,
     [](CTaxData_T1 &t) {
         t.m_eProvince = PROV_BC;
         // Answered no, so that the BC question does not add 62971 and only the 100 in 5308
         // against the 50 in 5335 is reported.
         t.fld_iIsBCNisga.m_nValue = 1;
         t.fld_ws_5308.m_dValue = 100;
         t.fld_ws_5335.m_dValue = 50;
     },
     {Msg(62599)}},
    };
    return cases;
}

// GoogleTest calls the generator while it is being initialised in main, after the static objects
// have been built, which is what lets Cases() load its messages.
INSTANTIATE_TEST_SUITE_P(T1, T1Validate, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<ValidateCase> &i) {
                             // Test names must be unique within the suite and use only letters,
                             // digits and underscores, so the row names have to follow that rule.
                             return std::string(i.param.name);
                         });

// Compares with literal texts because Msg and Dated both read the table and could not reveal a
// change in it. The last pair covers a Dated argument with an apostrophe.
TEST(T1ValidateMessages, TextsAreTheStringTableTexts) {
    EXPECT_EQ(Msg(62614), "Please enter the firstname and lastname.");
    EXPECT_EQ(Dated("date of move"), "The date of move is not entered as in the tax year.");
    EXPECT_EQ(Dated("date of Spouse's Entry"),
              "The date of Spouse's Entry is not entered as in the tax year.");
    EXPECT_EQ(Msg(62847),
              "Pre-bankrupt tax return cannot claim CPP overpayment at filed 448 on page 4 of T1.");
    EXPECT_EQ(Msg(62737), "Answer the question \"Did you reside on Labrador Inuit lands or in an Inuit "
                          "community?\" on page 1.");
}

// Mode 1 is used so that the last-name question, 62695, joins the missing fields. An untouched
// phone number draws no message.
TEST(T1ValidateMessages, EmptyReturnReportsItsMissingIdentification) {
    // A plain TEST has no fixture, so the clock is set and reset by hand.
    COleDateTime::SetCurrentTimeForTesting(COleDateTime(2015, 3, 1));
    CTaxData_T1 t1;
    CStringList messages;
    const LONG n = t1.Validate(1, messages);
    // Reset before the checks, so that the later statements cannot leave the fixed time in place
    // whatever their outcome.
    COleDateTime::ResetCurrentTime();
    // The order differs from the grouping of the rows above: the post code comes after the SIN and
    // the birth date, not with the street and city.
    const std::vector<CString> expected = {Msg(62614), Msg(62695), Msg(62813), Msg(62776),
                                           Msg(62603), Msg(62580), Msg(62610), Msg(62738),
                                           Msg(62465), Msg(62468), Msg(62481)};
    EXPECT_EQ(n, static_cast<LONG>(expected.size()));
    // Copies the list into a vector so that one comparison covers both the texts and their order.
    EXPECT_EQ(std::vector<CString>(messages.begin(), messages.end()), expected);
}

} // namespace
