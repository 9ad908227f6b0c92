// The RC210 slip page: it shows and takes the slip's boxes; the host recalculates the slip after every
// change.
#pragma once

#include "kv_control/controls.h"
#include "kv_control/taxformview.h"

class CTaxSlip_RC210 : public CTaxFormView {
    DECLARE_DYNCREATE(CTaxSlip_RC210)

protected:
    CTaxSlip_RC210();

public:
    ~CTaxSlip_RC210() override;

    void DoDataExchange(CDataExchange *pDX) override;

    DECLARE_MESSAGE_MAP()
};
