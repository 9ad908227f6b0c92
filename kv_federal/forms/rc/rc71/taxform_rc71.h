// The RC71 page: the discounter's identification and lines A to F with the certification date.
// Line 6505 opens its worksheet; the page base moves the values and the host recalculates.
#pragma once

#include "kv_control/taxformview.h"

class CTaxForm_RC71 : public CTaxFormView {
    DECLARE_DYNCREATE(CTaxForm_RC71)

protected:
    CTaxForm_RC71();

public:
    ~CTaxForm_RC71() override;

    void DoDataExchange(CDataExchange *pDX) override;
    void AssociateFormData() override;
    // Worksheet 6505 (the estimated refund): 6505 after OK, else 0; any other number opens nothing.
    int ShowWorksheetEditDlg(UINT nWorksheet, LONG lParam) override;

    DECLARE_MESSAGE_MAP()
};
