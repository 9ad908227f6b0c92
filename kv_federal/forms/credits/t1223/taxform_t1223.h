// The two pages of form T1223: Parts A and B (the employee and the conditions of qualifying
// employment), and the employer certification with Part C. They only bind controls to fields.
#pragma once

#include "kv_control/taxformview.h"

enum : UINT {
    IDD_TAXFORM_T1223_PART1 = 269,
    IDD_TAXFORM_T1223_PART2 = 270,
};

class CTaxForm_T1223_Part1 : public CTaxFormView {
    DECLARE_DYNCREATE(CTaxForm_T1223_Part1)

protected:
    CTaxForm_T1223_Part1();

public:
    ~CTaxForm_T1223_Part1() override;

    // Headings.
    CMyStatic m_stc11289;

    void DoDataExchange(CDataExchange *pDX) override;
    void AssociateFormData() override;
    void GetDataFromDoc() override;
    void PutDataToDoc() override;

    DECLARE_MESSAGE_MAP()
};

class CTaxForm_T1223_Part2 : public CTaxFormView {
    DECLARE_DYNCREATE(CTaxForm_T1223_Part2)

protected:
    CTaxForm_T1223_Part2();

public:
    ~CTaxForm_T1223_Part2() override;

    // Headings.
    CMyStatic m_stc11290;

    void DoDataExchange(CDataExchange *pDX) override;
    void AssociateFormData() override;
    void GetDataFromDoc() override;
    void PutDataToDoc() override;

    DECLARE_MESSAGE_MAP()
};
