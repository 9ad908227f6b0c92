// A page inside the modal frame, with controls built at run time, and run-time control creation.
#include "kv_control/dialogwindow.h"
#include "ui_fixture.h"

#include <memory>
#include <vector>

namespace {

enum : int { IDT_GRID = 910070, kRows = 3 };

class CGridForm : public CTaxData_Form {
public:
    CGridForm() : CTaxData_Form(FORMTYPE_SCH3) {}
    CFloatField m_fldAmount[kRows];
    CFloatField m_fldTotal{0.0, 0};
};

const AFX_DLGCONTROL kGridControls[] = {
    {65535, CTRL_STATIC, "More entries", 5, 5, 100, 8, AFX_WS_VISIBLE, nullptr},
    {IDOK, CTRL_DEFPUSHBUTTON, "Close", 5, 100, 40, 14, AFX_WS_VISIBLE, nullptr},
    {IDCANCEL, CTRL_BUTTON, "Cancel", 50, 100, 40, 14, AFX_WS_VISIBLE, nullptr},
};
const AFX_DLGTEMPLATE kGrid = {IDT_GRID, nullptr, 200, 120, "Tahoma", 8, kGridControls, 3};
const AFX_RESOURCE_INIT kGridInit(&kGrid);

// One edit per row built at run time, and the total shown below them.
class CGridPage : public CFormViewInDlg {
public:
    DECLARE_DYNCREATE(CGridPage)
    CGridPage() : CFormViewInDlg(IDT_GRID) {}
    ~CGridPage() override {
        for (auto &e : m_edits)
            e->DestroyWindow();
    }
    void AssociateData() override {
        auto *f = static_cast<CGridForm *>(m_pTaxData);
        const DWORD style = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
        for (int r = 0; r < kRows; ++r) {
            m_edits.push_back(std::make_unique<CNormalFloatEdit>());
            CRect rc(10, 20 + 21 * r, 100, 36 + 21 * r);
            ASSERT_TRUE(m_edits.back()->Create(style, rc, this, 100 + r));
            m_mapIDToEdit[100 + r] = m_edits.back().get();
            m_mapFieldToEdit[&f->m_fldAmount[r]] = m_edits.back().get();
        }
        ASSERT_TRUE(m_total.Create(style, CRect(10, 90, 100, 106), this, 200));
        m_mapIDToFloatEdit[200] = &m_total;
        m_mapFloatEditToField[&m_total] = &f->m_fldTotal;
        CFormViewInDlg::AssociateData();
    }
    void CalcViewData() override {
        auto *f = static_cast<CGridForm *>(m_pTaxData);
        double t = 0;
        for (auto &a : f->m_fldAmount)
            t += a.m_dValue;
        f->m_fldTotal = t;
    }
    std::vector<std::unique_ptr<CNormalFloatEdit>> m_edits;
    CNormalFloatEdit m_total;
};
IMPLEMENT_DYNCREATE(CGridPage, CFormViewInDlg)

} // namespace

TEST_F(UiTest, FramedPageRunsUntilItAsksToClose) {
    CGridForm form;
    form.m_fldAmount[1] = 5.0;
    m_ui->OnModal(IDT_GRID, [](CDialogDriver &d) {
        EXPECT_EQ(d.GetCaption(), "More Entries");
        EXPECT_EQ(d.ReadText(101), "5.00");
        EXPECT_TRUE(d.Type(100, "10"));
        EXPECT_TRUE(d.Type(102, "2.5"));
        EXPECT_EQ(d.ReadText(200), "17.50");
        EXPECT_FALSE(d.Type(200, "1")); // shown only
        EXPECT_TRUE(d.PressOK());
        EXPECT_FALSE(d.IsRunning());
    });
    auto *frame = new CDialogWindow(RUNTIME_CLASS(CGridPage), nullptr, &form, "More Entries");
    EXPECT_EQ(frame->DoDialog(true), IDOK); // frees itself
    EXPECT_DOUBLE_EQ(form.m_fldAmount[0].m_dValue, 10.0);
    EXPECT_DOUBLE_EQ(form.m_fldAmount[2].m_dValue, 2.5);
    EXPECT_DOUBLE_EQ(form.m_fldTotal.m_dValue, 17.5);
}

TEST_F(UiTest, FramedPageCancelledOrUnanswered) {
    CGridForm form;
    m_ui->OnModal(IDT_GRID, [](CDialogDriver &d) { EXPECT_TRUE(d.PressCancel()); });
    CDialogWindow frame(RUNTIME_CLASS(CGridPage), nullptr, &form, "More Entries");
    EXPECT_EQ(frame.DoDialog(false), IDCANCEL);
    EXPECT_TRUE(AfxGetUnansweredCalls().empty());
    EXPECT_EQ(frame.DoDialog(false), IDCANCEL); // nobody answers this time
    ASSERT_EQ(AfxGetUnansweredCalls().size(), 1u);
    EXPECT_EQ(AfxGetUnansweredCalls()[0].nID, static_cast<UINT>(IDT_GRID));
    // A class that is no framed page opens nothing.
    CDialogWindow wrong(RUNTIME_CLASS(CWnd), nullptr, &form, "x");
    EXPECT_EQ(wrong.DoDialog(false), -1);
    CDialogWindow none(nullptr, nullptr, &form, "x");
    EXPECT_EQ(none.DoDialog(false), -1);
}

TEST_F(UiTest, ControlsCreatedAtRunTime) {
    CWnd parent;
    ASSERT_TRUE(parent.CreateEmpty("Parent"));
    CEdit a, b, c;
    EXPECT_TRUE(a.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &parent, 7));
    EXPECT_FALSE(b.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &parent, 7)); // ID taken
    EXPECT_FALSE(a.Create(WS_CHILD, CRect(), &parent, 8));                          // already created
    CWnd none;
    EXPECT_FALSE(c.Create(WS_CHILD, CRect(), &none, 9)); // parent without a window
    CWnd custom;
    EXPECT_FALSE(custom.Create("KvNoSuchClass", "", WS_CHILD, CRect(), &parent, 10));
    EXPECT_TRUE(c.Create(WS_CHILD | ES_READONLY, CRect(1, 2, 3, 4), &parent, 9));
    EXPECT_EQ(parent.GetDlgItem(7), &a);
    EXPECT_TRUE(a.IsWindowVisible());
    EXPECT_FALSE(c.IsWindowVisible());
    EXPECT_TRUE(c.IsReadOnly());
    CRect rc;
    c.GetWindowRect(&rc);
    EXPECT_EQ(rc, CRect(1, 2, 3, 4));
    // Destroying a control takes it out of its parent.
    CWnd *temp = parent.GetDlgItem(9);
    EXPECT_EQ(temp, &c);
    c.DestroyWindow();
    EXPECT_EQ(c.m_hWnd, nullptr);
    EXPECT_EQ(parent.GetDlgItem(9), nullptr);
    EXPECT_EQ(parent.GetChildNodes().size(), 1u);
    // A control the framework made for GetDlgItem stays a valid (detached) object.
    CStatic label;
    ASSERT_TRUE(label.Create("L", WS_CHILD, CRect(), &parent, 11));
    label.Detach();
    CWnd *owned = parent.GetDlgItem(11);
    ASSERT_NE(owned, nullptr);
    owned->DestroyWindow();
    EXPECT_EQ(owned->m_hWnd, nullptr);
    EXPECT_EQ(parent.GetDlgItem(11), nullptr);
}
