// A page shown inside a modal frame: the frame CDialogWindow hosts one CFormViewInDlg page,
// created from its runtime class on a data object, and runs until the page posts
// WM_CLOSE_DIALOG_WINDOW to it (the page does so when its OK or Cancel button is clicked).
#pragma once

#include "afx/afxwin.h"
#include "kv_control/controls.h"
#include "kv_control/taxdata_form.h"
#include "kv_control/taxformview.h"

#ifndef MM_TEXT
#define MM_TEXT 1
#endif

// The scroll sizes of a framed page, in the units of its mapping mode (MM_TEXT: pixels).
struct KvScrollSizes {
    int nMapMode = MM_TEXT;
    int totalCx = 0, totalCy = 0; // the scrollable area
    int pageCx = 0, pageCy = 0;   // one page scroll
    int lineCx = 0, lineCy = 0;   // one line scroll
    bool operator==(const KvScrollSizes &) const = default;
};

class CFormViewInDlg : public CFormView {
public:
    DECLARE_DYNAMIC(CFormViewInDlg)
    ~CFormViewInDlg() override;

    CTaxData_Form *m_pTaxData = nullptr; // the frame sets it

    // Typed entries (ID to edit, field to edit) and shown amounts (ID to edit, edit to field).
    CKvMap<UINT, CFlatEdit *> m_mapIDToEdit;
    CKvMap<CField *, CFlatEdit *> m_mapFieldToEdit;
    CKvMap<UINT, CFloatEdit *> m_mapIDToFloatEdit;
    CKvMap<CFloatEdit *, CFloatField *> m_mapFloatEditToField;

    bool Create(CWnd *pParent) override;
    // Data exchange, AssociateData, attaching the mapped controls, GetDataFromDoc.
    void OnInitialUpdate() override;
    // A committed entry: PutDataToDoc, CalcViewData, GetDataFromDoc. OK: the same, then the
    // close request to the frame; Cancel: the close request alone.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void DoDataExchange(CDataExchange *pDX) override;

    // Virtual operations of the page, in slot order.
    virtual void GetDataFromDoc();
    virtual void PutDataToDoc();  // stores the entries the user changed
    virtual void CalcViewData();  // base: nothing to recalculate
    virtual void AssociateData(); // base: nothing to bind

    const std::vector<UINT> &GetBindingErrors() const { return m_vBindingErrors; }

    // A page taller than its frame scrolls: what it set last.
    void SetScrollSizes(const KvScrollSizes &sizes) { m_scrollSizes = sizes; }
    const KvScrollSizes &GetScrollSizes() const { return m_scrollSizes; }

    static const AFX_MSGMAP *GetThisMessageMap();
    const AFX_MSGMAP *GetMessageMap() const override;

protected:
    explicit CFormViewInDlg(UINT nIDTemplate) : CFormView(nIDTemplate) {}
    std::vector<UINT> m_vBindingErrors;
    KvScrollSizes m_scrollSizes;
};

class CDialogWindow : public CDialog {
public:
    DECLARE_DYNAMIC(CDialogWindow)
    // (the page class to host, the parent window, the data object, the caption)
    CDialogWindow(CRuntimeClass *pPageClass, CWnd *pParent, CTaxData_Form *pData, const CString &strCaption);
    ~CDialogWindow() override;

    // Shows the frame with the page and runs it through the host interface until the page asks
    // it to close. Returns IDOK when the page closed it with its OK button, IDCANCEL when it was
    // cancelled or left unanswered (recorded), -1 when the page cannot be created. With
    // bDeleteWhenClosed the frame frees itself before returning (a frame made with new), so the
    // caller must not use it afterwards.
    int DoDialog(bool bDeleteWhenClosed);

    CFormViewInDlg *GetPage() const { return m_pPage; }
    const CString &GetCaption() const { return m_strCaption; }
    CTaxData_Form *GetData() const { return m_pData; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    CRuntimeClass *m_pPageClass;
    CTaxData_Form *m_pData;
    CString m_strCaption;
    CFormViewInDlg *m_pPage = nullptr;
};
