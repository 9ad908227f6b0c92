// The two T2091 pages: the designation with the counts and amounts entered, and the calculation
// of parts 1 to 4. They bind controls only; the host recalculates after a change.
#pragma once

#include "kv_control/taxformview.h"

class TaxForm_T2091_tab1 : public CTaxFormView {
    DECLARE_DYNCREATE(TaxForm_T2091_tab1)

protected:
    TaxForm_T2091_tab1();

public:
    ~TaxForm_T2091_tab1() override;

    CMyStatic m_stc11329;
    CMyStatic m_stc11335;

    void DoDataExchange(CDataExchange *pDX) override;
    void AssociateFormData() override;

    DECLARE_MESSAGE_MAP()
};

class TaxForm_T2091_tab2 : public CTaxFormView {
    DECLARE_DYNCREATE(TaxForm_T2091_tab2)

protected:
    TaxForm_T2091_tab2();

public:
    ~TaxForm_T2091_tab2() override;

    CMyStatic m_stc11329;
    CMyStatic m_stc11344;
    CMyStatic m_stc11380;
    CMyStatic m_stc11382;
    CMyStatic m_stc11335; // the label of line 17

    void DoDataExchange(CDataExchange *pDX) override;
    void AssociateFormData() override;

    DECLARE_MESSAGE_MAP()
};
