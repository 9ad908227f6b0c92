// The T746 page: the unused contributions, the refund withdrawn and the deduction of line 232.
#pragma once

#include "kv_control/taxformview.h"

class CTaxForm_T746 : public CTaxFormView {
    DECLARE_DYNCREATE(CTaxForm_T746)

protected:
    CTaxForm_T746();

public:
    ~CTaxForm_T746() override;

    void DoDataExchange(CDataExchange *pDX) override;

    DECLARE_MESSAGE_MAP()
};
