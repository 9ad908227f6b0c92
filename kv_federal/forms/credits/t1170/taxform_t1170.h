// The T1170 page: the two grids of gifts of capital property with their totals. It binds controls
// only; the host recalculates after a change.
#pragma once

#include "kv_control/taxformview.h"

class CTaxForm_T1170 : public CTaxFormView {
    DECLARE_DYNCREATE(CTaxForm_T1170)

protected:
    CTaxForm_T1170();

public:
    ~CTaxForm_T1170() override;

    CMyStatic m_stc10850;
    CMyStatic m_stc10851;
    CMyStatic m_stc10852;

    void DoDataExchange(CDataExchange *pDX) override;
    void AssociateFormData() override;

    DECLARE_MESSAGE_MAP()
};
