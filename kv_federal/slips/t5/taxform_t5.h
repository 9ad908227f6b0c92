// The T5 slip page: it shows and takes the slip's boxes; the host recalculates the slip after every change.
#pragma once

#include "kv_control/controls.h"
#include "kv_control/taxformview.h"

class CTaxSlip_T5 : public CTaxFormView {
    DECLARE_DYNCREATE(CTaxSlip_T5)

protected:
    CTaxSlip_T5();

public:
    ~CTaxSlip_T5() override;

    void DoDataExchange(CDataExchange *pDX) override;

    DECLARE_MESSAGE_MAP()
};
