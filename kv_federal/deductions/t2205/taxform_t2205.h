// The T2205 page: Part 1 (RRSPs) and Part 2 (RRIFs); the labels tell where the results go.
#pragma once

#include "kv_control/taxformview.h"

class CTaxForm_T2205 : public CTaxFormView {
    DECLARE_DYNCREATE(CTaxForm_T2205)

protected:
    CTaxForm_T2205();

public:
    ~CTaxForm_T2205() override;

    CMyStatic m_stc10678;
    CMyStatic m_stc10698;

    void DoDataExchange(CDataExchange *pDX) override;

    DECLARE_MESSAGE_MAP()
};
