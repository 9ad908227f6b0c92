// The T5004 page: the investor, nine tax shelters and the total claimed (line 6765).
#pragma once

#include "kv_control/taxformview.h"

class CTaxForm_T5004 : public CTaxFormView {
    DECLARE_DYNCREATE(CTaxForm_T5004)

protected:
    CTaxForm_T5004();

public:
    ~CTaxForm_T5004() override;

    void DoDataExchange(CDataExchange *pDX) override;

    DECLARE_MESSAGE_MAP()
};
