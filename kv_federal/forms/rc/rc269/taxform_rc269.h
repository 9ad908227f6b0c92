// The two RC269 pages: Part A, the social security arrangement; Part B, the employer-sponsored
// pension plan, with the pension adjustment. They bind their controls only; the host calculates.
#pragma once

#include "kv_control/taxformview.h"

class CTaxForm_RC269_Part1 : public CTaxFormView {
    DECLARE_DYNCREATE(CTaxForm_RC269_Part1)

protected:
    CTaxForm_RC269_Part1();

public:
    ~CTaxForm_RC269_Part1() override;

    void DoDataExchange(CDataExchange *pDX) override;
    void AssociateFormData() override;

    DECLARE_MESSAGE_MAP()
};

class CTaxForm_RC269_Part2 : public CTaxFormView {
    DECLARE_DYNCREATE(CTaxForm_RC269_Part2)

protected:
    CTaxForm_RC269_Part2();

public:
    ~CTaxForm_RC269_Part2() override;

    void DoDataExchange(CDataExchange *pDX) override;
    void AssociateFormData() override;

    DECLARE_MESSAGE_MAP()
};
