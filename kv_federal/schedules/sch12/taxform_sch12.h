// The two pages of Schedule 12: expenses 1 to 16 on the first, expenses 17 to 32 and lines 1 to 7
// of the calculation on the second. The rows of their templates bind the controls to the fields
// (dialogs_sch12.cpp).
#pragma once

#include "kv_control/taxformview.h"

class CTaxData_Schedule_12;

class CTaxForm_Schedule12_Part1 : public CTaxFormView {
    DECLARE_DYNCREATE(CTaxForm_Schedule12_Part1)

protected:
    CTaxForm_Schedule12_Part1();

public:
    static constexpr int kRowCount = 16;
    ~CTaxForm_Schedule12_Part1() override;

    void DoDataExchange(CDataExchange *pDX) override;
    void AssociateFormData() override;

    DECLARE_MESSAGE_MAP()
};

class CTaxForm_Schedule12_Part2 : public CTaxFormView {
    DECLARE_DYNCREATE(CTaxForm_Schedule12_Part2)

protected:
    CTaxForm_Schedule12_Part2();

public:
    static constexpr int kRowCount = 16;
    static constexpr int kFirstEntry = 17;
    ~CTaxForm_Schedule12_Part2() override;

    CMyStatic m_stcHomeRenovation; // the label of line 7
    CMyStatic m_stcTotalExpenses;  // the label of line 1

    void DoDataExchange(CDataExchange *pDX) override;
    void AssociateFormData() override;

    DECLARE_MESSAGE_MAP()
};
