// Control rows: the layout builder keeps every control inside its dialog, a page binding from
// rows keeps the faults it finds (a key that is no field, a field of the wrong kind, a bound
// control the template lacks), and heading rows become headings of pages and worksheets.
#include "kv_control/field_table.h"
#include "kv_control/pagedriver.h"
#include "kv_control/pagerows.h"
#include "kv_control/worksheetdlg.h"
#include "ui_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

namespace {

class CRowsTestForm : public CTaxData_Form {
public:
    CRowsTestForm() : CTaxData_Form(FORMTYPE_T1) {
        RegisterField(fld_amount, "fld_amount");
        RegisterField(fld_total, "fld_total");
        RegisterField(fld_name, "fld_name");
        RegisterField(fld_bFlag, "fld_bFlag");
        RegisterField(fld_iChoice, "fld_iChoice");
    }
    CFloatField fld_amount{0.0, 0};
    CFloatField fld_total{0.0, 0};
    CStringField fld_name{"", 20};
    CBoolField fld_bFlag{0};
    CIntField fld_iChoice{-1, FIELD_ATTR_NORMAL};
};

// A form of another class that registers the same keys.
class CPageTestOtherForm : public CTaxData_Form {
public:
    CPageTestOtherForm() : CTaxData_Form(FORMTYPE_T1) {
        RegisterField(fld_amount, "fld_amount");
        RegisterField(fld_total, "fld_total");
    }
    CFloatField fld_amount{0.0, 0};
    CFloatField fld_total{0.0, 0};
};

constexpr UINT IDT_ROWS_PAGE = 920001;
constexpr UINT IDT_ROWS_PLACED = 920002;

// A page template declared only as rows: no row names a place, the builder lays them out.
const KV_CTRLROW kRowsPageRows[] = {
    KvRow(65535, CTRL_STATIC, "Amount", kKvStaticStyle),
    KvRow(3001, CTRL_EDIT, "", kKvEditStyle).Bound(KvCtrl::Float, KvBind::Edit, "fld_amount"),
    KvRow(65535, CTRL_STATIC, "Total", kKvStaticStyle),
    KvRow(3002, CTRL_EDIT, "", kKvEditStyle | AFX_ES_READONLY)
        .Bound(KvCtrl::Float, KvBind::Float, "fld_total"),
    KvRow(65535, CTRL_STATIC, "Name", kKvStaticStyle),
    KvRow(3003, CTRL_EDIT, "", kKvEditStyle).Bound(KvCtrl::Flat, KvBind::Text, "fld_name"),
    KvRow(3004, CTRL_CHECKBOX, "Flag", AFX_WS_VISIBLE | AFX_WS_TABSTOP)
        .Bound(KvCtrl::None, KvBind::Check, "fld_bFlag"),
    KvRow(65535, CTRL_STATIC, "Choice", kKvStaticStyle),
    KvRow(3005, CTRL_RADIO, "Yes", AFX_WS_VISIBLE | AFX_WS_GROUP)
        .Bound(KvCtrl::None, KvBind::Radio, "fld_iChoice"),
    KvRow(3006, CTRL_RADIO, "No", AFX_WS_VISIBLE),
    KvRow(1, CTRL_BUTTON, "A button with a long text", AFX_WS_VISIBLE | AFX_WS_TABSTOP),
};
const KV_TEMPLATE_INIT kRowsPageInit(IDT_ROWS_PAGE, "", 10, 10, "Tahoma", 8, kRowsPageRows);
KV_TEMPLATE_FORM(IDT_ROWS_PAGE, CRowsTestForm);

// Rows with their own places, one of them beyond the size the template names.
const KV_CTRLROW kPlacedRows[] = {
    KvRow(4001, CTRL_EDIT, "", kKvEditStyle, {10, 10, 80, 12}),
    KvRow(4002, CTRL_EDIT, "", kKvEditStyle, {150, 300, 80, 12}),
};
const KV_TEMPLATE_INIT kPlacedInit(IDT_ROWS_PLACED, "", 200, 100, "Tahoma", 8, kPlacedRows);

// A template nothing else looks up: its controls are made on first use.
constexpr UINT IDT_ROWS_LAZY = 920003;
const KV_CTRLROW kLazyRows[] = {
    KvRow(5001, CTRL_STATIC, "Net income", AFX_WS_VISIBLE),
    KvRow(5002, CTRL_EDIT, "", kKvEditStyle),
    KvRow(5003, CTRL_EDIT, "", kKvEditStyle, {20, 400, 80, 12}),
};
const KV_TEMPLATE_INIT kLazyInit(IDT_ROWS_LAZY, "", 50, 50, "Tahoma", 8, kLazyRows);

// A template whose rows are read without its page being opened.
constexpr UINT IDT_ROWS_READ = 920005;
const KV_CTRLROW kReadRows[] = {
    KvRow(7001, CTRL_RADIO, "Yes", AFX_WS_VISIBLE | AFX_WS_GROUP)
        .Bound(KvCtrl::None, KvBind::Radio, "fld_iChoice"),
    KvRow(7002, CTRL_RADIO, "No", AFX_WS_VISIBLE),
};
const KV_TEMPLATE_INIT kReadInit(IDT_ROWS_READ, "", 50, 50, "Tahoma", 8, kReadRows);

// Headings in three looks beside a plain label and an edit.
constexpr UINT IDT_ROWS_HEADINGS = 920004;
const KV_CTRLROW kHeadingRows[] = {
    KvRow(6001, CTRL_STATIC, "Part 1", kKvStaticStyle).Heading(18),
    KvRow(6002, CTRL_STATIC, "Totals", kKvStaticStyle).Heading(14, kKvBlueRegularHeadings),
    KvRow(6003, CTRL_STATIC, "Chart", kKvStaticStyle).Heading(16, kKvCentredHeadings),
    KvRow(6004, CTRL_STATIC, "A label", kKvStaticStyle),
    KvRow(6005, CTRL_EDIT, "", kKvEditStyle).Bound(KvCtrl::Float, KvBind::Edit, "fld_amount"),
};
const KV_TEMPLATE_INIT kHeadingsInit(IDT_ROWS_HEADINGS, "", 100, 100, "Tahoma", 8, kHeadingRows);
KV_TEMPLATE_FORM(IDT_ROWS_HEADINGS, CRowsTestForm);

// Forms that templates are keyed to only for the test of which templates a form's rows bind on:
// a class derived from one that templates are keyed to, and a check of a form's state.
class CRowsTestDerivedForm : public CRowsTestForm {};
constexpr UINT IDT_KEYED_DERIVED = 920010;
constexpr UINT IDT_KEYED_OTHER = 920011;
constexpr UINT IDT_KEYED_FLAGGED = 920012;
constexpr UINT IDT_KEYED_BASE = 920013;
KV_TEMPLATE_FORM(IDT_KEYED_DERIVED, CRowsTestDerivedForm);
KV_TEMPLATE_FORM(IDT_KEYED_OTHER, CPageTestOtherForm);
const KV_TEMPLATEFORM_INIT kKeyedFlagged(IDT_KEYED_FLAGGED, [](const CTaxData_Form *p) {
    const auto *form = dynamic_cast<const CRowsTestForm *>(p);
    return form && form->fld_bFlag.m_nValue != 0;
});
KV_TEMPLATE_FORM(IDT_KEYED_BASE, CRowsTestForm);
// A final class derived from the keyed class, and templates keyed to it: a form is of a final
// class only when its own class is that class. A template registered twice is the second's.
class CRowsTestFinalForm final : public CRowsTestForm {};
constexpr UINT IDT_KEYED_FINAL = 920014;
constexpr UINT IDT_KEYED_TWICE = 920015;
KV_TEMPLATE_FORM(IDT_KEYED_FINAL, CRowsTestFinalForm);
const KV_TEMPLATEFORM_INIT kKeyedTwiceFirst(IDT_KEYED_TWICE, [](const CTaxData_Form *p) {
    return dynamic_cast<const CPageTestOtherForm *>(p) != nullptr;
});
KV_TEMPLATE_FORM(IDT_KEYED_TWICE, CRowsTestFinalForm);

// Every heading row of the window is built in its row's look and attached to its control; the
// plain label and the edit are no headings.
void ExpectHeadingRows(const CWnd &wnd, const CKvControlSet &controls) {
    EXPECT_EQ(controls.HeadingIDs(), (std::vector<UINT>{6001, 6002, 6003}));
    struct Look {
        UINT nID;
        int nHeight;
        COLORREF clrBackground;
        bool bBold;
        int nAlign;
    };
    const Look looks[] = {{6001, 18, RGB(255, 255, 255), true, 0},
                          {6002, 14, CMyStatic::s_HeadingBlue, false, 0},
                          {6003, 16, RGB(255, 255, 255), true, 1}};
    for (const Look &l : looks) {
        SCOPED_TRACE(l.nID);
        const CMyStatic *h = controls.Heading(l.nID);
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(wnd.GetDlgItem(static_cast<int>(l.nID)), h);
        EXPECT_EQ(h->m_clrText, 0u);
        EXPECT_EQ(h->m_nHeight, l.nHeight);
        EXPECT_EQ(h->m_clrBackground, l.clrBackground);
        EXPECT_EQ(h->m_bBold, l.bBold);
        EXPECT_EQ(h->m_nAlign, l.nAlign);
    }
    EXPECT_EQ(controls.Heading(6004), nullptr);
    EXPECT_EQ(controls.Heading(6005), nullptr);
    EXPECT_EQ(dynamic_cast<CMyStatic *>(wnd.GetDlgItem(6004)), nullptr);
}

void ExpectInside(const AFX_DLGTEMPLATE &t) {
    for (int i = 0; i < t.nControls; ++i) {
        const AFX_DLGCONTROL &c = t.controls[i];
        EXPECT_GE(c.x, 0) << c.nID;
        EXPECT_GE(c.y, 0) << c.nID;
        EXPECT_GT(c.cx, 0) << c.nID;
        EXPECT_GT(c.cy, 0) << c.nID;
        EXPECT_LE(c.x + c.cx, t.cx) << c.nID;
        EXPECT_LE(c.y + c.cy, t.cy) << c.nID;
    }
}

// A page whose template rows bind themselves (the page base does it), with extra rows the test
// gives it bound by the page's own code.
class CRowsPage : public CTaxFormView {
public:
    DECLARE_DYNCREATE(CRowsPage)
    CRowsPage() : CTaxFormView(IDT_ROWS_PAGE) {}
    void AssociateFormData() override {
        if (s_pExtra) {
            m_extra.Build(s_pExtra, s_nExtra);
            m_extra.Bind(*this, *m_pTaxData, s_pExtra, s_nExtra, m_vBindingErrors);
        }
    }
    CKvControlSet m_extra;
    static const KV_CTRLROW *s_pExtra;
    static int s_nExtra;
};
const KV_CTRLROW *CRowsPage::s_pExtra = nullptr;
int CRowsPage::s_nExtra = 0;
IMPLEMENT_DYNCREATE(CRowsPage, CTaxFormView)

// A page on the template with headings, with nothing of its own.
class CHeadingsPage : public CTaxFormView {
public:
    DECLARE_DYNCREATE(CHeadingsPage)
    CHeadingsPage() : CTaxFormView(IDT_ROWS_HEADINGS) {}
};
IMPLEMENT_DYNCREATE(CHeadingsPage, CTaxFormView)

class PageRowsTest : public UiTest {
protected:
    void TearDown() override {
        CRowsPage::s_pExtra = nullptr;
        CRowsPage::s_nExtra = 0;
        UiTest::TearDown();
    }
};

} // namespace

TEST_F(PageRowsTest, BuilderPlacesRowsInsideTheDialogInRowOrder) {
    const AFX_DLGTEMPLATE *t = AfxFindDialogTemplate(IDT_ROWS_PAGE);
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->nControls, static_cast<int>(std::size(kRowsPageRows)));
    for (int i = 0; i < t->nControls; ++i) {
        EXPECT_EQ(t->controls[i].nID, static_cast<int>(kRowsPageRows[i].nID));
        EXPECT_EQ(t->controls[i].kind, kRowsPageRows[i].kind);
        EXPECT_STREQ(t->controls[i].text, kRowsPageRows[i].text);
        EXPECT_EQ(t->controls[i].style, kRowsPageRows[i].style);
    }
    ExpectInside(*t);
    // A label and its edit share a line; the next label starts a new one below.
    EXPECT_EQ(t->controls[0].y, t->controls[1].y);
    EXPECT_GT(t->controls[1].x, t->controls[0].x);
    EXPECT_GT(t->controls[2].y, t->controls[1].y);
    const KV_TEMPLATEROWS *rows = KvFindTemplateRows(t);
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->rows, kRowsPageRows);
}

TEST_F(PageRowsTest, ATemplateIsLaidOutOnceOnFirstUseFromAnyThread) {
    // Eight threads ask for it at once: each sees the same whole template, grown to hold its rows.
    std::vector<const AFX_DLGTEMPLATE *> seen(8, nullptr);
    std::vector<const AFX_DLGCONTROL *> controls(8, nullptr);
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&, i] {
            seen[i] = AfxFindDialogTemplate(IDT_ROWS_LAZY);
            controls[i] = seen[i] ? seen[i]->controls : nullptr;
        });
    for (std::thread &t : threads)
        t.join();
    ASSERT_NE(seen[0], nullptr);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(seen[i], seen[0]);
        EXPECT_EQ(controls[i], controls[0]);
    }
    const AFX_DLGTEMPLATE &t = *seen[0];
    ASSERT_EQ(t.nControls, 3);
    EXPECT_EQ(t.controls[0].nID, 5001);
    EXPECT_EQ(t.controls[2].y, 400);
    EXPECT_GE(t.cy, 412);
    // The rows are known for the template once it is laid out, and Template() gives the same one.
    const KV_TEMPLATEROWS *rows = KvFindTemplateRows(&t);
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->nRows, 3);
    EXPECT_EQ(&kLazyInit.Template(), &t);
    // Every template of the chain is handed out whole.
    for (const AFX_DLGTEMPLATE *any : AfxGetChainDialogTemplates())
        EXPECT_TRUE(any->nControls == 0 || any->controls != nullptr) << any->nID;
}

TEST_F(PageRowsTest, ATemplatesRowsAreReadWithoutLayingItOut) {
    const AFX_DLGTEMPLATE *raw = AfxFindDialogTemplateUnprepared(IDT_ROWS_READ);
    ASSERT_NE(raw, nullptr);
    const AFX_DLGCONTROL *before = raw->controls;
    const KV_TEMPLATEROWS rows = KvTemplateRowsOf(IDT_ROWS_READ);
    EXPECT_EQ(rows.rows, kReadRows);
    EXPECT_EQ(rows.nRows, 2);
    // Reading the rows made no controls (a test run alone finds the template not laid out yet).
    EXPECT_EQ(raw->controls, before);
    // Laid out, the template gives the same rows both ways.
    const AFX_DLGTEMPLATE *t = AfxFindDialogTemplate(IDT_ROWS_READ);
    ASSERT_EQ(t, raw);
    EXPECT_EQ(t->nControls, 2);
    const KV_TEMPLATEROWS *found = KvFindTemplateRows(t);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->rows, KvTemplateRowsOf(IDT_ROWS_READ).rows);
    EXPECT_EQ(found->nRows, KvTemplateRowsOf(IDT_ROWS_READ).nRows);
    // An ID no module holds has no rows.
    EXPECT_EQ(KvTemplateRowsOf(920099).rows, nullptr);
    EXPECT_EQ(KvTemplateRowsOf(920099).nRows, 0);
}

TEST_F(PageRowsTest, BuilderKeepsPlacesAndGrowsTheDialogToHoldThem) {
    const AFX_DLGTEMPLATE *t = AfxFindDialogTemplate(IDT_ROWS_PLACED);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->controls[0].x, 10);
    EXPECT_EQ(t->controls[1].y, 300);
    EXPECT_EQ(t->cx, 237); // 150 + 80 and a margin
    EXPECT_GE(t->cy, 312);
    ExpectInside(*t);
    // A dialog large enough keeps its size.
    AFX_DLGTEMPLATE big{1, "", 400, 400, "Tahoma", 8, nullptr, 0};
    std::vector<AFX_DLGCONTROL> controls;
    KvLayoutTemplate(big, controls, kPlacedRows, 2);
    EXPECT_EQ(big.cx, 400);
    EXPECT_EQ(big.cy, 400);
}

TEST_F(PageRowsTest, RowsBindByKeyAndShowTheirFields) {
    CRowsTestForm form;
    form.fld_amount.m_dValue = 12;
    form.fld_name.m_strValue = "Ann";
    form.fld_bFlag.m_nValue = 1;
    form.fld_iChoice.m_nValue = 1;
    CPageDriver d("CRowsPage", &form);
    ASSERT_TRUE(d.IsOpen()) << d.GetError();
    EXPECT_TRUE(d.GetPage()->GetBindingErrors().empty());
    EXPECT_STREQ(d.ReadText(3003), "Ann");
    EXPECT_EQ(d.ReadCheck(3004), BST_CHECKED);
    EXPECT_EQ(d.ReadRadio(3005), 1);
    EXPECT_TRUE(d.Type(3001, "40"));
    EXPECT_DOUBLE_EQ(form.fld_amount.m_dValue, 40.0);
    EXPECT_FALSE(d.Type(3002, "5")); // a shown amount is read-only
}

TEST_F(PageRowsTest, HeadingRowsAreBuiltInTheirLookAndAttachedByPagesAndWorksheets) {
    CRowsTestForm form;
    CPageDriver d("CHeadingsPage", &form);
    ASSERT_TRUE(d.IsOpen()) << d.GetError();
    EXPECT_TRUE(d.GetPage()->GetBindingErrors().empty());
    ExpectHeadingRows(*d.GetPage(), d.GetPage()->m_rowControls);
    EXPECT_STREQ(d.ReadText(6001), "Part 1");

    CWorkSheetDlg dlg(&form, IDT_ROWS_HEADINGS);
    bool opened = false;
    m_ui->OnModal(IDT_ROWS_HEADINGS, [&](CDialogDriver &driver) {
        opened = true;
        EXPECT_TRUE(dlg.GetBindingErrors().empty());
        ExpectHeadingRows(dlg, dlg.m_rowControls);
        driver.PressCancel();
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(opened);
}

TEST_F(PageRowsTest, RowsBindNothingOnAFormOfAnotherClass) {
    CPageTestOtherForm other;
    CPageDriver d("CRowsPage", &other);
    ASSERT_TRUE(d.IsOpen()) << d.GetError();
    EXPECT_TRUE(d.GetPage()->m_mapIDToEdit.empty());
    EXPECT_TRUE(d.GetPage()->m_mapIDToFloatEdit.empty());
    EXPECT_TRUE(d.GetPage()->GetBindingErrors().empty());
    EXPECT_FALSE(KvTemplateFitsForm(IDT_ROWS_PAGE, &other));
    EXPECT_TRUE(KvTemplateFitsForm(IDT_ROWS_PLACED, &other)); // a template naming no form
}

// The templates a form's rows bind on are those whose check the form passes, in the order of
// their IDs, however many templates share a class: a template keyed to a class takes a form of a
// class derived from it, and a check of the form's state is asked of each form.
TEST_F(PageRowsTest, TheTemplatesOfAFormAreThoseWhoseCheckItPasses) {
    const std::vector<UINT> ours = {IDT_ROWS_PAGE,     IDT_ROWS_PLACED, IDT_ROWS_HEADINGS,
                                    IDT_KEYED_DERIVED, IDT_KEYED_OTHER, IDT_KEYED_FLAGGED,
                                    IDT_KEYED_BASE,    IDT_KEYED_FINAL, IDT_KEYED_TWICE};
    auto templatesOf = [&](const CTaxData_Form *form) {
        std::vector<UINT> found;
        for (UINT id : KvTemplatesOfForm(form))
            if (std::find(ours.begin(), ours.end(), id) != ours.end())
                found.push_back(id);
        return found;
    };
    CRowsTestForm base;
    CRowsTestForm flagged;
    flagged.fld_bFlag.m_nValue = 1;
    CRowsTestDerivedForm derived;
    CPageTestOtherForm other;
    CRowsTestFinalForm final;
    const struct {
        const char *label;
        const CTaxData_Form *form;
        std::vector<UINT> templates;
    } cases[] = {
        {"a final class",
         &final,
         {IDT_ROWS_PAGE, IDT_ROWS_HEADINGS, IDT_KEYED_BASE, IDT_KEYED_FINAL, IDT_KEYED_TWICE}},
        {"the class", &base, {IDT_ROWS_PAGE, IDT_ROWS_HEADINGS, IDT_KEYED_BASE}},
        {"the class, flagged",
         &flagged,
         {IDT_ROWS_PAGE, IDT_ROWS_HEADINGS, IDT_KEYED_FLAGGED, IDT_KEYED_BASE}},
        {"a derived class", &derived, {IDT_ROWS_PAGE, IDT_ROWS_HEADINGS, IDT_KEYED_DERIVED, IDT_KEYED_BASE}},
        {"another class", &other, {IDT_KEYED_OTHER}},
        {"no form", nullptr, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(templatesOf(c.form), c.templates);
        // One template at a time says the same (a template naming no form is no form's).
        std::vector<UINT> fitting;
        for (UINT id : ours)
            if (KvTemplateNamesForm(id) && KvTemplateFitsForm(id, c.form))
                fitting.push_back(id);
        EXPECT_EQ(fitting, c.templates);
    }
}

TEST_F(PageRowsTest, BindingFaultsAreKeptAfterThePageIsSetUp) {
    // A key the form does not register; a check box on an amount; a shown amount on a text; an
    // amount edit on a text; a bound control the template lacks.
    static const KV_CTRLROW kFaulty[] = {
        {3001, KvCtrl::Float, 0, KvBind::Edit, "fld_no_such_field"},
        {3004, KvCtrl::None, 0, KvBind::Check, "fld_amount"},
        {3002, KvCtrl::Float, 0, KvBind::Float, "fld_name"},
        {3003, KvCtrl::Float, 0, KvBind::Edit, "fld_name"},
        {3999, KvCtrl::Float, 0, KvBind::Edit, "fld_total"},
    };
    CRowsPage::s_pExtra = kFaulty;
    CRowsPage::s_nExtra = static_cast<int>(std::size(kFaulty));
    CRowsTestForm form;
    CPageDriver d("CRowsPage", &form);
    ASSERT_TRUE(d.IsOpen()) << d.GetError();
    EXPECT_EQ(d.GetPage()->GetBindingErrors(), (std::vector<UINT>{3001, 3004, 3002, 3003, 3999}));
    // Showing and storing again does not clear them.
    d.Refresh();
    d.Store();
    EXPECT_EQ(d.GetPage()->GetBindingErrors().size(), 5u);
}

TEST_F(PageRowsTest, WorksheetRowsBindTypedAndShownEntries) {
    static const KV_CTRLROW kWsRows[] = {
        {3001, KvCtrl::Float, 0, KvBind::Edit, "fld_amount"},
        {3002, KvCtrl::Float, 0, KvBind::Shown, "fld_total"},
        {3003, KvCtrl::Flat, 0, KvBind::Edit, "fld_missing"},
    };
    CRowsTestForm form;
    CWorkSheetDlg dlg(&form, IDT_ROWS_PAGE);
    CKvControlSet controls;
    controls.Build(kWsRows, 3);
    std::vector<UINT> errors;
    controls.Bind(dlg, form, kWsRows, 3, errors);
    EXPECT_EQ(errors, (std::vector<UINT>{3003}));
    EXPECT_EQ(dlg.m_mapIDToEdit.count(3001), 1u);
    EXPECT_EQ(dlg.m_mapIDToBoundEdit.count(3002), 1u);
}

namespace {

// A form with working fields answered by name from a table, the way the forms' working-field
// tables are expanded.
class CWorkingTestForm : public CRowsTestForm {
public:
    CField *FindWorkingField(const char *name) override {
        if (!name)
            return nullptr;
        KV_FIELD_FIND_WORKING(CFloatField, m_wsLine1, ())
        KV_FIELD_FIND_WORKING(CFloatField, m_wsLine2, ())
        return nullptr;
    }
    CFloatField m_wsLine1{0.0, 0};
    CFloatField m_wsLine2{0.0, 0};
};

} // namespace

TEST_F(PageRowsTest, WorkingRowsBindWorkingFieldsByNameAndOnlyThem) {
    static const KV_CTRLROW kWsRows[] = {
        KV_CTRLROW{3001, KvCtrl::NormalFloat, 0, KvBind::Shown, "m_wsLine1"}.Working(),
        KV_CTRLROW{3002, KvCtrl::WsNormalFloat, 77, KvBind::Edit, "m_wsLine2"}.Working(),
        // A registered key is no working field, and a working field is no registered key.
        KV_CTRLROW{3003, KvCtrl::NormalFloat, 0, KvBind::Shown, "fld_amount"}.Working(),
        {3004, KvCtrl::NormalFloat, 0, KvBind::Shown, "m_wsLine1"},
        // Neither does the base form answer for any working field.
        KV_CTRLROW{3005, KvCtrl::NormalFloat, 0, KvBind::Shown, "m_wsMissing"}.Working(),
    };
    CWorkingTestForm form;
    CWorkSheetDlg dlg(&form, IDT_ROWS_PAGE);
    CKvControlSet controls;
    controls.Build(kWsRows, 5);
    std::vector<UINT> errors;
    controls.Bind(dlg, form, kWsRows, 5, errors);
    EXPECT_EQ(errors, (std::vector<UINT>{3003, 3004, 3005}));
    EXPECT_EQ(dlg.m_mapEditToField.at(controls.Edit(3001)), &form.m_wsLine1);
    EXPECT_EQ(dlg.m_mapFieldToEdit.at(&form.m_wsLine2), controls.Edit(3002));
    auto *nested = dynamic_cast<CNeedWorksheetNormalFloatEdit *>(controls.Edit(3002));
    ASSERT_NE(nested, nullptr);
    EXPECT_EQ(nested->GetWorksheetNumber(), 77u);
    CRowsTestForm plain;
    EXPECT_EQ(plain.FindWorkingField("m_wsLine1"), nullptr);
}

TEST_F(PageRowsTest, RowsLimitDigitsAndSetDecimals) {
    static const KV_CTRLROW kRows[] = {
        KvRow(3001, CTRL_EDIT, "", kKvEditStyle).Bound(KvCtrl::Number, KvBind::Edit, "fld_name").Digits(5),
        KvRow(3002, CTRL_EDIT, "", kKvEditStyle).Bound(KvCtrl::Float, KvBind::Float, "fld_total").Decimals(4),
        KvRow(3003, CTRL_EDIT, "", kKvEditStyle)
            .Bound(KvCtrl::NormalFloat, KvBind::Shown, "fld_total")
            .Decimals(3),
        KvRow(3004, CTRL_EDIT, "", kKvEditStyle).Bound(KvCtrl::Float, KvBind::Float, "fld_amount"),
    };
    CKvControlSet controls;
    controls.Build(kRows, 4);
    auto *number = dynamic_cast<CNumberFlatEdit *>(controls.Edit(3001));
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->GetLength(), 5);
    auto *rate = dynamic_cast<CFloatEdit *>(controls.Edit(3002));
    auto *worksheetRate = dynamic_cast<CNormalFloatEdit *>(controls.Edit(3003));
    auto *amount = dynamic_cast<CFloatEdit *>(controls.Edit(3004));
    ASSERT_NE(rate, nullptr);
    ASSERT_NE(worksheetRate, nullptr);
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(rate->GetDecimals(), 4);
    EXPECT_EQ(worksheetRate->GetDecimals(), 3);
    EXPECT_EQ(amount->GetDecimals(), 2);
}

// A template registered after the templates were read is found in its place among them, and a
// registration of a template known already replaces its check.
TEST_F(PageRowsTest, ATemplateRegisteredLateIsFoundInTheOrderOfIDs) {
    constexpr UINT IDT_LATE = 920016;
    CRowsTestFinalForm form;
    auto oursOf = [&] {
        std::vector<UINT> found;
        for (UINT id : KvTemplatesOfForm(&form))
            if (id >= IDT_KEYED_BASE && id <= IDT_LATE)
                found.push_back(id);
        return found;
    };
    EXPECT_EQ(oursOf(), (std::vector<UINT>{IDT_KEYED_BASE, IDT_KEYED_FINAL, IDT_KEYED_TWICE}));
    KvRegisterTemplateForm(IDT_LATE, [](const CTaxData_Form *p) { return p != nullptr; });
    EXPECT_TRUE(KvTemplateNamesForm(IDT_LATE));
    EXPECT_EQ(oursOf(), (std::vector<UINT>{IDT_KEYED_BASE, IDT_KEYED_FINAL, IDT_KEYED_TWICE, IDT_LATE}));
    KvRegisterTemplateForm(IDT_LATE, [](const CTaxData_Form *) { return false; });
    EXPECT_FALSE(KvTemplateFitsForm(IDT_LATE, &form));
    EXPECT_EQ(oursOf(), (std::vector<UINT>{IDT_KEYED_BASE, IDT_KEYED_FINAL, IDT_KEYED_TWICE}));
}

// The forms pages open on, registered twice when the library loads: the second registration
// stands. One registered again after it was found replaces its entry where it was found, and
// entries added later leave those found in place.
CTaxData_Form *NewRowsTestForm() {
    return new CRowsTestForm;
}
CTaxData_Form *NewOtherForm() {
    return new CPageTestOtherForm;
}
const KV_VIEWFORM_INIT kViewTwiceFirst(KV_VIEWFORM{"CPageRowsViewTwice", &NewOtherForm, nullptr});
const KV_VIEWFORM_INIT kViewTwiceSecond(KV_VIEWFORM{"CPageRowsViewTwice", &NewRowsTestForm, nullptr});

TEST_F(PageRowsTest, AViewFormRegisteredAgainReplacesTheEntryFound) {
    const KV_VIEWFORM *twice = KvFindViewForm("CPageRowsViewTwice");
    ASSERT_NE(twice, nullptr);
    EXPECT_EQ(twice->pfnNewForm, &NewRowsTestForm);
    EXPECT_EQ(KvFindViewForm("CPageRowsViewTwic"), nullptr);
    EXPECT_EQ(KvFindViewForm(""), nullptr);
    EXPECT_EQ(KvFindViewForm(nullptr), nullptr);

    KvRegisterViewForm(KV_VIEWFORM{"CPageRowsViewLate", &NewOtherForm, nullptr});
    const KV_VIEWFORM *late = KvFindViewForm("CPageRowsViewLate");
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(late->pfnNewForm, &NewOtherForm);
    KvRegisterViewForm(KV_VIEWFORM{"CPageRowsViewLate", &NewRowsTestForm, nullptr});
    // Many more names, so that the list grows past the entries found.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (int i = 0; i < 600; ++i)
            n.push_back("CPageRowsViewMore" + std::to_string(i));
        return n;
    }();
    for (const std::string &name : names)
        KvRegisterViewForm(KV_VIEWFORM{name.c_str(), &NewOtherForm, nullptr});
    EXPECT_EQ(KvFindViewForm("CPageRowsViewLate"), late);
    EXPECT_EQ(late->pfnNewForm, &NewRowsTestForm);
    EXPECT_EQ(KvFindViewForm("CPageRowsViewTwice"), twice);
    EXPECT_EQ(twice->pfnNewForm, &NewRowsTestForm);
    for (const std::string &name : names) {
        const KV_VIEWFORM *more = KvFindViewForm(name.c_str());
        ASSERT_NE(more, nullptr) << name;
        EXPECT_STREQ(more->szClass, name.c_str());
    }
}
