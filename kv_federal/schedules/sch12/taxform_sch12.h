// The two pages of Schedule 12: expenses 1 to 16 on the first, expenses 17 to 32 and lines 1 to 7
// of the calculation on the second. They bind controls to fields only.
#pragma once

#include "kv_control/taxformview.h"

class CTaxData_Schedule_12;

// One expense row: date, supplier or contractor, GST/HST number, description, amount paid.
struct CSchedule12ExpenseRow {
    CDateFlatEdit date{1};
    CFlatEdit name{true};
    CFlatEdit gstNumber{true};
    CFlatEdit description{true};
    CFloatEdit amount{true};
};

class CTaxForm_Schedule12_Part1 : public CTaxFormView {
    DECLARE_DYNCREATE(CTaxForm_Schedule12_Part1)

protected:
    CTaxForm_Schedule12_Part1();

public:
    static constexpr int kRowCount = 16;
    ~CTaxForm_Schedule12_Part1() override;

    CSchedule12ExpenseRow m_rows[kRowCount];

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
    CSchedule12ExpenseRow m_rows[kRowCount];
    CFloatEdit m_edLine1{true};
    CFloatEdit m_edLine2{true};
    CFloatEdit m_edLine3{true};
    CFloatEdit m_edLine4{true};
    CFloatEdit m_edLine5{true};
    CFloatEdit m_edLine6{true};
    CFloatEdit m_edLine7{true};

    void DoDataExchange(CDataExchange *pDX) override;
    void AssociateFormData() override;

    DECLARE_MESSAGE_MAP()
};
