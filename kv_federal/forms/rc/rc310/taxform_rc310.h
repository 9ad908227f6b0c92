// The RC310 page: the home address and Part B. It binds its controls only; the host calculates.
#pragma once

#include "kv_control/taxformview.h"

class CTaxForm_RC310 : public CTaxFormView {
    DECLARE_DYNCREATE(CTaxForm_RC310)

protected:
    CTaxForm_RC310();

public:
    ~CTaxForm_RC310() override;

    CMyStatic m_stc11313;
    CMyStatic m_stc11314;
    CMyStatic m_stc11315;
    CMyStatic m_stc11316;

    // Calls the base, then subclasses the headings.
    void DoDataExchange(CDataExchange *pDX) override;
    void AssociateFormData() override;

    DECLARE_MESSAGE_MAP()
};
