// The RC268 page: the deduction and the prescribed amount of the benefit-plan option. It binds its controls
// only; the host calculates.
#pragma once

#include "kv_control/taxformview.h"

class CTaxForm_RC268 : public CTaxFormView {
    DECLARE_DYNCREATE(CTaxForm_RC268)

protected:
    CTaxForm_RC268();

public:
    ~CTaxForm_RC268() override;

    void DoDataExchange(CDataExchange *pDX) override;
    void AssociateFormData() override;

    DECLARE_MESSAGE_MAP()
};
