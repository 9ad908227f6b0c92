// Input rules and display formats of the edits, and the fixed lists of the combo boxes.
#include "kv_control/controls.h"
#include "kv_control/provinces.h"
#include "ui_fixture.h"

#include <functional>
#include <memory>

namespace {

// ID_E is the slot for edits and ID_C the slot for combo boxes; the tests attach one control
// object after another to them.
enum : int { IDT_CTRLS = 910060, ID_E = 5001, ID_C = 5002 };
const AFX_DLGCONTROL kCtrlControls[] = {
    {ID_E, CTRL_EDIT, "", 0, 0, 50, 10, AFX_WS_VISIBLE, nullptr},
    {ID_C, CTRL_COMBOBOX, "", 0, 10, 50, 40, AFX_WS_VISIBLE, nullptr},
};
// The closing 2 is the number of entries in kCtrlControls, so it has to change together with that
// array.
const AFX_DLGTEMPLATE kCtrls = {IDT_CTRLS, "Controls", 100, 60, "Tahoma", 8, kCtrlControls, 2};
// This static object makes the template known during static initialisation, so CreateFromTemplate
// can find it by IDT_CTRLS once the tests run.
const AFX_RESOURCE_INIT kCtrlsInit(&kCtrls);

// A window holding one edit of the class under test.
class ControlTest : public UiTest {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test goes on to subclass
    // controls of a window that was not created.
    void SetUp() override {
        UiTest::SetUp();
        ASSERT_TRUE(m_wnd.CreateFromTemplate(IDT_CTRLS, nullptr));
    }
    // Binds a control object to the real child window with this id. A test that reuses an id calls
    // Detach on the earlier object first. The assertion leaves only this helper when it fails, not
    // the test that called it.
    void Use(CWnd &ctrl, int id = ID_E) { ASSERT_TRUE(ctrl.SubclassDlgItem(id, &m_wnd)); }
    // Belongs to the fixture and so outlives the control objects, which are locals of the test
    // bodies.
    CWnd m_wnd;
};

// One typed text and its expected outcome. Rows that expect a refusal leave the last two members
// empty, because RunTextRows stops before reading them.
struct InputRow {
    const char *typed;
    bool accepted;
    const char *shown;  // the control's text after typing (when accepted)
    const char *stored; // what a text field holds after StoreField (when accepted)
};

// Takes each row through the whole round trip: typed text, displayed text, stored value, displayed
// text again. The default maxLength of 40 is longer than any text in the tables, so no stored
// value is shortened by the field itself.
void RunTextRows(CFlatEdit &edit, const InputRow *rows, size_t n, int maxLength = 40) {
    for (size_t i = 0; i < n; ++i) {
        const InputRow &r = rows[i];
        // A known starting text makes a refusal visible: the edit must still read "before",
        // neither emptied nor partly overwritten.
        edit.SetWindowText("before");
        EXPECT_EQ(edit.AcceptUserText(r.typed), r.accepted) << r.typed;
        if (!r.accepted) {
            EXPECT_EQ(edit.GetWindowText(), "before") << r.typed;
            continue;
        }
        EXPECT_EQ(edit.GetWindowText(), r.shown) << r.typed;
        // A fresh field for each row keeps a value stored by an earlier row from satisfying the
        // check.
        CStringField f("", maxLength);
        EXPECT_TRUE(edit.StoreField(f)) << r.typed;
        EXPECT_EQ(f.m_strValue, r.stored) << r.typed;
        // Shown again from the field, the value reads as the control showed it.
        edit.ShowField(f);
        EXPECT_EQ(edit.GetWindowText(), r.shown) << r.typed;
    }
}

} // namespace

// Blank text counts as zero, and parentheses mean a negative amount but may not be combined with a
// minus sign. A comma needs a digit on both sides, which rules out ",100", "100," and "1,,000".
// Exponents are refused, and so is the row of sixteen digits.
TEST(AmountText, ParsesWhatAUserTypes) {
    struct Row {
        const char *text;
        bool ok;
        double value;
    } rows[] = {
        {"", true, 0.0},
        {"  ", true, 0.0},
        {"12", true, 12.0},
        {"-12.5", true, -12.5},
        {"+3", true, 3.0},
        {"1,234.56", true, 1234.56},
        {"$1,000", true, 1000.0},
        {"-$5", true, -5.0},
        {"(250.10)", true, -250.10},
        {".5", true, 0.5},
        {"7.", true, 7.0},
        {" 42 ", true, 42.0},
        {"abc", false, 0},
        {"1.2.3", false, 0},
        {"12a", false, 0},
        {"-", false, 0},
        {",100", false, 0},
        {"1,,000", false, 0},
        {"100,", false, 0},
        {"(-5)", false, 0},
        {"1e5", false, 0},
        {"1234567890123456", false, 0},
        {"--1", false, 0},
    };
    for (const Row &r : rows) {
        // No row expects -99, so a parser that reports success without writing the value fails,
        // even on the rows that expect zero.
        double v = -99.0;
        EXPECT_EQ(CFloatEdit::ParseAmount(r.text, v), r.ok) << r.text;
        if (r.ok) {
            EXPECT_DOUBLE_EQ(v, r.value) << r.text;
        }
    }
}

// Rounding comes before the separators are placed, so 999.999 becomes "1,000.00". A half goes away
// from zero, as 12.5 gives "13", and a negative amount that rounds to zero loses its sign, as
// -0.001 gives "0.00".
TEST(AmountText, FormatsWithSeparatorsAndDecimals) {
    struct Row {
        double d;
        int decimals;
        const char *text;
    } rows[] = {
        {0.0, 2, "0.00"},         {1234.5, 2, "1,234.50"}, {-1234567.891, 2, "-1,234,567.89"},
        {999.999, 2, "1,000.00"}, {-0.001, 2, "0.00"},     {12.5, 0, "13"},
        {0.12345, 4, "0.1235"},   {100.0, 0, "100"},       {-100000.0, 0, "-100,000"},
    };
    for (const Row &r : rows)
        EXPECT_EQ(CFloatEdit::FormatAmount(r.d, r.decimals), r.text) << r.d;
}

// SetWindowText puts the text in place without the typing check, so it is StoreField alone that
// has to cut or refuse it.
TEST_F(ControlTest, TextsAreCutAtCharactersAndRefusedWhenBroken) {
    CFlatEdit e(true);
    Use(e);
    CStringField f("", 3);
    // Four characters of two UTF-8 bytes each. The field limit of 3 counts characters, so six of
    // the eight bytes are kept and no character is split.
    e.SetWindowText("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9");
    EXPECT_TRUE(e.StoreField(f));
    EXPECT_EQ(f.m_strValue, "\xC3\xA9\xC3\xA9\xC3\xA9");
    // The three cases are a control character, a UTF-8 lead byte with nothing after it, and the
    // noncharacter U+FFFE. Each refusal must leave the value stored earlier in the field.
    for (const char *bad : {"a\x01", "A\xC3", "x\xEF\xBF\xBE"}) {
        e.SetWindowText(bad);
        EXPECT_FALSE(e.StoreField(f)) << bad;
        EXPECT_EQ(f.m_strValue, "\xC3\xA9\xC3\xA9\xC3\xA9") << bad;
    }
}

TEST_F(ControlTest, AmountEditsStoreTheTypedAmount) {
    CFloatEdit e(true);
    Use(e);
    EXPECT_TRUE(e.AcceptUserText("1,234.56"));
    EXPECT_DOUBLE_EQ(e.GetValue(), 1234.56);
    EXPECT_FALSE(e.AcceptUserText("12x"));
    // The refused "12x" must not disturb the amount accepted before it, because the stores below
    // read this text.
    EXPECT_EQ(e.GetWindowText(), "1,234.56");
    CFloatField f(0.0, 0);
    EXPECT_TRUE(e.StoreField(f));
    EXPECT_DOUBLE_EQ(f.m_dValue, 1234.56);
    CIntField n(0, FIELD_ATTR_NORMAL);
    EXPECT_TRUE(e.StoreField(n));
    // An integer field receives the rounded amount, not the truncated one: 1234.56 becomes 1235.
    EXPECT_EQ(n.m_nValue, 1235);
    e.SetWindowText("garbage");
    // A new value, different from the 1234.56 stored above, shows that the failed store leaves the
    // field alone instead of writing zero or the old amount.
    f = 5.0;
    EXPECT_FALSE(e.StoreField(f));
    EXPECT_DOUBLE_EQ(f.m_dValue, 5.0);
    // A read-only or disabled edit takes nothing.
    e.SetReadOnly(TRUE);
    EXPECT_FALSE(e.AcceptUserText("1"));
    e.SetReadOnly(FALSE);
    e.EnableWindow(FALSE);
    EXPECT_FALSE(e.AcceptUserText("1"));
}

// The number of decimals belongs to the edit, not to the field: the same CFloatField is shown with
// four decimals by one edit and with none by the other.
TEST_F(ControlTest, DecimalsAndWholeNumbers) {
    CFloatEdit four(4, true);
    Use(four);
    CFloatField f(0.0, 0);
    f = 1.23456;
    four.ShowField(f);
    EXPECT_EQ(four.GetWindowText(), "1.2346");
    // Gives up the child window so that the next edit object can take over ID_E.
    four.Detach();

    CIntFloatEdit whole;
    Use(whole);
    EXPECT_TRUE(whole.AcceptUserText("12"));
    EXPECT_TRUE(whole.AcceptUserText("-3"));
    EXPECT_FALSE(whole.AcceptUserText("1.5"));
    // Eleven digits do not fit a 32-bit int, so the text is refused on entry and never reaches the
    // integer field.
    EXPECT_FALSE(whole.AcceptUserText("99999999999"));
    CIntField n(0, FIELD_ATTR_NORMAL);
    EXPECT_TRUE(whole.StoreField(n));
    // The value is -3 because the two refused texts left the last accepted one in the edit.
    EXPECT_EQ(n.m_nValue, -3);
    n = 42;
    whole.ShowField(n);
    EXPECT_EQ(whole.GetWindowText(), "42");
    f = 7.6;
    whole.ShowField(f);
    EXPECT_EQ(whole.GetWindowText(), "8");
}

// Nothing here calls SetReadOnly, so the refusal has to come from the classes themselves. The text
// "1" is a plain amount, which rules out its format as the reason.
TEST_F(ControlTest, ReadOnlyAmountEditsRefuseTyping) {
    CForwardEdit fwd;
    Use(fwd);
    EXPECT_FALSE(fwd.AcceptUserText("1"));
    fwd.Detach();
    CInfoEdit info;
    Use(info);
    EXPECT_FALSE(info.AcceptUserText("1"));
}

// Spaces and hyphens may be typed but are not stored. The grouping appears only once all nine
// digits are there, so the partial "0464" is shown without a space. A tenth digit or a letter
// refuses the whole text.
TEST_F(ControlTest, SocialInsuranceNumberMask) {
    CSINFlatEdit e;
    Use(e);
    const InputRow rows[] = {
        {"046454286", true, "046 454 286", "046454286"},
        {"046 454 286", true, "046 454 286", "046454286"},
        {"046-454-286", true, "046 454 286", "046454286"},
        {"0464", true, "0464", "0464"},
        {"", true, "", ""},
        {"0464542861", false, "", ""},
        {"04645428a", false, "", ""},
    };
    RunTextRows(e, rows, sizeof rows / sizeof rows[0]);
}

// Letters and digits must alternate, starting with a letter, and lower case is raised. "1KA0B1"
// breaks the order at once, "K1A-0BB" has a letter where the last digit belongs, and "K1A0B1X" is
// one character too long.
TEST_F(ControlTest, PostalCodeMask) {
    CPostcodeFlatEdit e;
    Use(e);
    const InputRow rows[] = {
        {"k1a0b1", true, "K1A 0B1", "K1A0B1"},
        {"K1A 0B1", true, "K1A 0B1", "K1A0B1"},
        {"K1A", true, "K1A", "K1A"},
        {"1KA0B1", false, "", ""},
        {"K1A0B1X", false, "", ""},
        {"K1A-0BB", false, "", ""},
    };
    RunTextRows(e, rows, sizeof rows / sizeof rows[0]);
}

// Punctuation is dropped before the digits are counted. Ten digits get the full layout, while the
// incomplete "555" is accepted and shown bare. Letters are refused, not translated to digits.
TEST_F(ControlTest, PhoneMask) {
    CAreaCodePhoneFlatEdit e;
    Use(e);
    const InputRow rows[] = {
        {"6135551234", true, "(613) 555-1234", "6135551234"},
        {"(613) 555-1234", true, "(613) 555-1234", "6135551234"},
        {"613.555.1234", true, "(613) 555-1234", "6135551234"},
        {"555", true, "555", "555"},
        {"61355512345", false, "", ""},
        {"613-CALL-NOW", false, "", ""},
    };
    RunTextRows(e, rows, sizeof rows / sizeof rows[0]);
}

// A date needs a four-digit year and two digits each for month and day, with two equal separators
// or none at all. "2014/1/5" and "2014/02-28" fail on form, "2014/02/29" because 2014 is not a
// leap year. Year 999 is refused although COleDateTime itself reaches back to year 100.
TEST_F(ControlTest, DateEditAcceptsCompleteRealDates) {
    CDateFlatEdit e(1);
    Use(e);
    struct Row {
        const char *typed;
        bool ok;
        const char *shown;
    } rows[] = {
        {"2014/02/28", true, "2014/02/28"},
        {"2014-12-31", true, "2014/12/31"},
        {"20120229", true, "2012/02/29"},
        {"", true, ""},
        {"2014/02/29", false, ""},
        {"2014/13/01", false, ""},
        {"2014/1/5", false, ""},
        {"0999/01/01", false, ""},
        {"2014/02/2x", false, ""},
        {"2014/02-28", false, ""},
    };
    for (const Row &r : rows) {
        e.SetWindowText("keep");
        EXPECT_EQ(e.AcceptUserText(r.typed), r.ok) << r.typed;
        EXPECT_EQ(e.GetWindowText(), r.ok ? r.shown : "keep") << r.typed;
    }
    // Day numbers outside the calendar, as a damaged file may hold, show as no date.
    EXPECT_EQ(CDateFlatEdit::FormatDate(COleDateTime(1e300)), "");
    EXPECT_EQ(CDateFlatEdit::FormatDate(COleDateTime(-1e9)), "");
    EXPECT_EQ(CDateFlatEdit::FormatDate(COleDateTime(41640.0)), "2014/01/01");
    CDateField d(FIELD_ATTR_NORMAL);
    // A date that was never entered shows as empty text, and storing empty text brings the field
    // back to that state at the end of the test.
    d.SetNotEntered();
    e.ShowField(d);
    EXPECT_EQ(e.GetWindowText(), "");
    EXPECT_TRUE(e.AcceptUserText("2014/07/01"));
    EXPECT_TRUE(e.StoreField(d));
    EXPECT_TRUE(d.IsValid());
    EXPECT_EQ(d.GetMonth(), 7);
    EXPECT_TRUE(e.AcceptUserText(""));
    EXPECT_TRUE(e.StoreField(d));
    EXPECT_FALSE(d.IsValid()); // back to never entered
}

TEST_F(ControlTest, NumberAndLengthLimitedEdits) {
    CNumberFlatEdit year(4);
    Use(year);
    EXPECT_TRUE(year.AcceptUserText("2013"));
    EXPECT_FALSE(year.AcceptUserText("20131"));
    EXPECT_FALSE(year.AcceptUserText("20a3"));
    year.Detach();
    CMaxLengthFlatEdit code(3);
    Use(code);
    EXPECT_TRUE(code.AcceptUserText("CAN"));
    EXPECT_FALSE(code.AcceptUserText("CANA"));
    code.Detach();
    // A text field keeps at most its own length.
    CFlatEdit text(true);
    Use(text);
    // The edit has no limit that stops eight characters; the cut to five happens in StoreField, in
    // contrast to CMaxLengthFlatEdit, which refuses the excess while typing.
    EXPECT_TRUE(text.AcceptUserText("abcdefgh"));
    CStringField f("", 5);
    EXPECT_TRUE(text.StoreField(f));
    EXPECT_EQ(f.m_strValue, "abcde");
}

// The account number is nine digits, the letters RT and four digits. Typing the thirteen digits
// alone is enough, as the letters are put in: "1234567890001" becomes "123456789RT0001". Other
// letters are refused, and an incomplete "12345" stays as typed.
TEST_F(ControlTest, BusinessNumberMasks) {
    CGSTAcctNumberFlatEdit gst;
    Use(gst);
    const InputRow gstRows[] = {
        {"123456789RT0001", true, "123456789RT0001", "123456789RT0001"},
        {"123456789 rt 0001", true, "123456789RT0001", "123456789RT0001"},
        {"1234567890001", true, "123456789RT0001", "123456789RT0001"},
        {"12345", true, "12345", "12345"},
        {"123456789RX0001", false, "", ""},
        {"12345678ART0001", false, "", ""},
        {"123456789RT00012", false, "", ""},
    };
    RunTextRows(gst, gstRows, sizeof gstRows / sizeof gstRows[0]);
    gst.Detach();
    CPartnershipNumberFlatEdit part;
    Use(part);
    // Same layout as above with RZ as the fixed letters, so a number valid for the other edit is
    // refused here.
    const InputRow partRows[] = {{"123456789RZ0001", true, "123456789RZ0001", "123456789RZ0001"},
                                 {"123456789RT0001", false, "", ""}};
    RunTextRows(part, partRows, 2);
    part.Detach();
    CTaxShelterNumberFlatEdit ts;
    Use(ts);
    // The prefix TS is raised to upper case or supplied when only the six digits are typed.
    const InputRow tsRows[] = {{"TS123456", true, "TS123456", "TS123456"},
                               {"ts123456", true, "TS123456", "TS123456"},
                               {"123456", true, "TS123456", "TS123456"},
                               {"TS12345A", false, "", ""}};
    RunTextRows(ts, tsRows, 4);
}

TEST_F(ControlTest, MaskWithSeparators) {
    CSpecificFlatEdit e;
    Use(e);
    // In this mask A takes a letter or a digit and raises letters, 9 takes a digit, and the hyphen
    // is shown but not stored. "ab123" therefore shows as "AB1-23" and stores "AB123", while "ab"
    // shows no hyphen yet.
    e.SetMask("AAA-99", "_", "_______", nullptr, "_");
    const InputRow rows[] = {
        {"ab1-23", true, "AB1-23", "AB123"}, {"ab123", true, "AB1-23", "AB123"}, {"ab", true, "AB", "AB"},
        {"ab1-2x", false, "", ""},           {"ab1-234", false, "", ""},
    };
    RunTextRows(e, rows, sizeof rows / sizeof rows[0]);
    // Without a mask any text goes.
    CString raw;
    EXPECT_TRUE(CSpecificFlatEdit::ApplyMask("", "free text", raw));
    EXPECT_EQ(raw, "free text");
}

// The lookup works from the object alone, without any window attached. Zero means no worksheet,
// both for an ordinary edit and for a null pointer.
TEST_F(ControlTest, WorksheetNumbersOfTheWorksheetEdits) {
    CNeedWorksheetFloatEdit a(236);
    CNeedWorksheetFlatEdit b(1001);
    CNeedWorksheetNormalFloatEdit c(3142);
    CFloatEdit d(true);
    EXPECT_EQ(GetWorksheetNumberOf(&a), 236u);
    EXPECT_EQ(GetWorksheetNumberOf(&b), 1001u);
    EXPECT_EQ(GetWorksheetNumberOf(&c), 3142u);
    EXPECT_EQ(GetWorksheetNumberOf(&d), 0u);
    EXPECT_EQ(GetWorksheetNumberOf(nullptr), 0u);
}

TEST_F(ControlTest, ComboBoxesLoadTheirFixedLists) {
    MyComboBox provs;
    Use(provs, ID_C);
    // Loading must replace the contents; if it appended, the count would be one too high and every
    // name shifted.
    provs.AddString("stale");
    provs.LoadProvs();
    ASSERT_EQ(provs.GetCount(), PROV_COUNT);
    // The position in the list is the index into Global_Provs_Info, which is why a PROV_ constant
    // can be used directly as a selection.
    for (int i = 0; i < PROV_COUNT; ++i) {
        CString s;
        provs.GetLBText(i, s);
        EXPECT_EQ(s, Global_Provs_Info[i].szName);
    }
    EXPECT_EQ(provs.SetCurSel(PROV_QC), PROV_QC);
    EXPECT_EQ(provs.GetCurSel(), PROV_QC);
    // An index past the end does not merely fail: it also clears the earlier selection, as the
    // next check shows.
    EXPECT_EQ(provs.SetCurSel(14), CB_ERR);
    EXPECT_EQ(provs.GetCurSel(), CB_ERR);
    EXPECT_TRUE(provs.AcceptUserText("Yukon"));
    EXPECT_EQ(provs.GetCurSel(), PROV_YT);
    EXPECT_FALSE(provs.AcceptUserText("Atlantis"));
    provs.Detach();

    CRelationshipCombBox rel;
    Use(rel, ID_C);
    rel.Load();
    ASSERT_EQ(rel.GetCount(), globalRelationshipsCount);
    CString first;
    rel.GetLBText(0, first);
    EXPECT_EQ(first, globalRelationships[0].szName);
    rel.Detach();

    CInfirmCombBox infirm;
    Use(infirm, ID_C);
    infirm.Load();
    // The second load shows that the list is rebuilt, giving three items and not six.
    infirm.Load();
    EXPECT_EQ(infirm.GetCount(), 3);
}

TEST_F(ControlTest, HeadingsAndLinks) {
    CMyStatic h(RGB(1, 2, 3), RGB(255, 255, 255), 18, true, 2);
    EXPECT_EQ(h.m_clrText, RGB(1, 2, 3));
    EXPECT_EQ(h.m_nHeight, 18);
    EXPECT_TRUE(h.m_bBold);
    EXPECT_EQ(h.m_nAlign, 2);
    CMyStatic onDialog(0, CMyStatic::s_3DFaceColor, 18, true, 0);
    // s_3DFaceColor is turned into a concrete colour by the constructor, so the member already
    // holds the grey value before anything is painted.
    EXPECT_EQ(onDialog.m_clrBackground, RGB(240, 240, 240));
    CHyperLink link;
    Use(link);
    link.SetWindowText("get the code here");
    // Sets the target without touching the visible text, so caption and address can differ.
    link.SetURLOnly("https://example.org/codes");
    link.SetUnderline(1);
    EXPECT_EQ(link.GetURL(), "https://example.org/codes");
    EXPECT_EQ(link.GetWindowText(), "get the code here");
    EXPECT_EQ(link.GetUnderline(), 1);
    link.Detach();
    CFileEditCtrl file(0);
    // FALSE selects the direction from variables to controls, so the exchange attaches and fills
    // the control and does not read it back.
    CDataExchange dx(&m_wnd, FALSE);
    DDX_FileEditCtrl(&dx, ID_E, file, 1);
    EXPECT_FALSE(dx.m_bFailed);
    file.SetFilter("All Files (*.csv,*.xls)|*.csv;*.xls||");
    file.ChooseFile("/tmp/stocks.csv");
    EXPECT_EQ(file.GetWindowText(), "/tmp/stocks.csv");
}
