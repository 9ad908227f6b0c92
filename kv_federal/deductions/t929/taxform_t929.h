// The T929 page: five rows of expenses and the deduction of line 215.
#pragma once

#include "kv_control/taxformview.h"

class CTaxForm_T929 : public CTaxFormView {
    DECLARE_DYNCREATE(CTaxForm_T929)

protected:
    CTaxForm_T929();

public:
    ~CTaxForm_T929() override;

    CMyStatic m_stc10265;
    CMyStatic m_stc10266;

    void DoDataExchange(CDataExchange *pDX) override;

    DECLARE_MESSAGE_MAP()
};
