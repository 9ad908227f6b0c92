// The Schedule 13 page: self-employment earnings, the insurable amount and the premium.
#pragma once

#include "kv_control/taxformview.h"

class TaxForm_Sch13_tab1 : public CTaxFormView {
    DECLARE_DYNCREATE(TaxForm_Sch13_tab1)

protected:
    TaxForm_Sch13_tab1();

public:
    ~TaxForm_Sch13_tab1() override;

    CMyStatic m_stc11330;
    CMyStatic m_stc11331;
    CMyStatic m_stc11332;
    CMyStatic m_stc11343;
    CMyStatic m_stc11350;

    void DoDataExchange(CDataExchange *pDX) override;
    void AssociateFormData() override;

    DECLARE_MESSAGE_MAP()
};
