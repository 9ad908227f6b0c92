// The two T936 pages: parts 1 and 2, then part 3 and chart A. They bind controls only.
#pragma once

#include "kv_control/taxformview.h"

class CTaxForm_T936_Part1 : public CTaxFormView {
    DECLARE_DYNCREATE(CTaxForm_T936_Part1)

protected:
    CTaxForm_T936_Part1();

public:
    ~CTaxForm_T936_Part1() override;
    CMyStatic m_stc5203;
    CMyStatic m_stc5565;
    void DoDataExchange(CDataExchange *pDX) override;
    void AssociateFormData() override;
    DECLARE_MESSAGE_MAP()
};

class CTaxForm_T936_Part2 : public CTaxFormView {
    DECLARE_DYNCREATE(CTaxForm_T936_Part2)

protected:
    CTaxForm_T936_Part2();

public:
    ~CTaxForm_T936_Part2() override;
    CMyStatic m_stc5218;
    CMyStatic m_stc5582;
    void DoDataExchange(CDataExchange *pDX) override;
    void AssociateFormData() override;
    DECLARE_MESSAGE_MAP()
};
