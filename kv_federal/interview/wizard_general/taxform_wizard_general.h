// The general interview page: the five questions as radio groups and the four amounts.
// Every control binds one field through the rows of its template; the page adds its headings.
#pragma once

#include "kv_control/taxformview.h"

class TaxForm_Wizard_General_tab1 : public CTaxFormView {
    DECLARE_DYNCREATE(TaxForm_Wizard_General_tab1)

protected:
    TaxForm_Wizard_General_tab1();

public:
    ~TaxForm_Wizard_General_tab1() override;

    // Headings.
    CMyStatic m_stc5445;
    CMyStatic m_stc5456;
    CMyStatic m_stc5459;

    void DoDataExchange(CDataExchange *pDX) override;
    void AssociateFormData() override;
    void GetDataFromDoc() override;
    void PutDataToDoc() override;

    DECLARE_MESSAGE_MAP()
};
