// The RC267 page: the deduction and the prescribed amount. It binds its controls only; the host
// calculates.
#pragma once

#include "kv_control/taxformview.h"

class CTaxForm_RC267 : public CTaxFormView {
    DECLARE_DYNCREATE(CTaxForm_RC267)

protected:
    CTaxForm_RC267();

public:
    ~CTaxForm_RC267() override;

    void DoDataExchange(CDataExchange *pDX) override;
    void AssociateFormData() override;

    DECLARE_MESSAGE_MAP()
};
