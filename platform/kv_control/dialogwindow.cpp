// A page inside a modal frame.
#include "kv_control/dialogwindow.h"

#include "kv_control/bindings.h"

IMPLEMENT_DYNAMIC(CFormViewInDlg, CFormView)

BEGIN_MESSAGE_MAP(CFormViewInDlg, CFormView)
END_MESSAGE_MAP()

CFormViewInDlg::~CFormViewInDlg() = default;

bool CFormViewInDlg::Create(CWnd *pParent) {
    return CFormView::Create(pParent);
}

void CFormViewInDlg::DoDataExchange(CDataExchange *pDX) {
    CFormView::DoDataExchange(pDX);
}

void CFormViewInDlg::OnInitialUpdate() {
    CDataExchange dx(this, FALSE);
    if (m_hWnd)
        DoDataExchange(&dx);
    AssociateData();
    kv_bind::AttachControls(*this, m_mapIDToEdit, false, m_vBindingErrors);
    kv_bind::AttachControls(*this, m_mapIDToFloatEdit, true, m_vBindingErrors);
    kv_bind::AddBindingErrors(m_vBindingErrors, dx.m_failedIDs);
    kv_bind::KeepEachErrorOnce(m_vBindingErrors);
    GetDataFromDoc();
}

void CFormViewInDlg::GetDataFromDoc() {
    kv_bind::ClearUserModified(*this);
    kv_bind::ShowFieldToEdit(m_mapFieldToEdit);
    kv_bind::ShowEditToField(m_mapFloatEditToField);
}

void CFormViewInDlg::PutDataToDoc() {
    kv_bind::StoreFieldToEdit(m_mapFieldToEdit);
}

void CFormViewInDlg::CalcViewData() {}
void CFormViewInDlg::AssociateData() {}

BOOL CFormViewInDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT nID = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if (CFormView::OnCommand(wParam, lParam))
        return TRUE;
    CFlatEdit *e = nullptr;
    if (code == EN_KILLFOCUS && m_mapIDToEdit.Lookup(nID, e)) {
        PutDataToDoc();
        CalcViewData();
        GetDataFromDoc();
        return TRUE;
    }
    if (code == BN_CLICKED && (nID == IDOK || nID == IDCANCEL)) {
        if (nID == IDOK) {
            PutDataToDoc();
            CalcViewData();
        }
        if (CWnd *frame = GetParent())
            frame->PostMessage(WM_CLOSE_DIALOG_WINDOW, nID, 0);
        return TRUE;
    }
    return FALSE;
}

IMPLEMENT_DYNAMIC(CDialogWindow, CDialog)

CDialogWindow::CDialogWindow(CRuntimeClass *pPageClass, CWnd *pParent, CTaxData_Form *pData,
                             const CString &strCaption)
    : CDialog(0, pParent), m_pPageClass(pPageClass), m_pData(pData), m_strCaption(strCaption) {}

CDialogWindow::~CDialogWindow() {
    if (m_pPage) {
        m_pPage->DestroyWindow();
        delete m_pPage;
    }
}

LRESULT CDialogWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CLOSE_DIALOG_WINDOW) {
        if (m_bModalRunning)
            EndDialog(wParam == IDOK ? IDOK : IDCANCEL);
        return 0;
    }
    return CDialog::WindowProc(message, wParam, lParam);
}

int CDialogWindow::DoDialog(bool bDeleteWhenClosed) {
    int result = -1;
    CObject *obj = m_pPageClass && m_pPageClass->IsDerivedFrom(RUNTIME_CLASS(CFormViewInDlg))
                       ? m_pPageClass->CreateObject()
                       : nullptr;
    m_pPage = dynamic_cast<CFormViewInDlg *>(obj);
    if (!m_pPage)
        delete obj;
    if (m_pPage && !m_hWnd && CreateEmpty(m_strCaption, m_pParentWnd)) {
        m_pPage->m_pTaxData = m_pData;
        if (m_pPage->Create(this)) {
            m_nIDTemplate = m_pPage->GetTemplateID();
            m_bModalRunning = true;
            m_nModalResult = IDCANCEL;
            m_pPage->OnInitialUpdate();
            CDialogDriver driver(this, m_pPage);
            AfxGetHostUI()->RunModal(driver);
            AfxPumpMessages(); // what the frame's loop has still to deliver
            if (m_bModalRunning) {
                AfxRecordUnanswered(AfxUnansweredCall::modal, m_strCaption, m_nIDTemplate);
                EndDialog(IDCANCEL);
            }
            result = m_nModalResult;
        }
    }
    if (m_pPage) {
        m_pPage->DestroyWindow();
        delete m_pPage;
        m_pPage = nullptr;
    }
    DestroyWindow();
    if (bDeleteWhenClosed)
        delete this;
    return result;
}
