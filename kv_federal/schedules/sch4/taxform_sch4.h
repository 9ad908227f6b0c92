// The page of Schedule 4 (template 338): the dividend rows with the totals of lines 180 and 120,
// the interest rows with the total of line 121, the carrying charges and interest expenses with
// the total of line 221, the review check box and the four coded amounts. Other interest, income
// from foreign sources and carrying charges open their worksheets. The page never calculates.
#pragma once

#include "kv_control/taxformview.h"

class TaxData_Sch4;

class TaxForm_Sch4_tab1 : public CTaxFormView {
    DECLARE_DYNCREATE(TaxForm_Sch4_tab1)

protected:
    TaxForm_Sch4_tab1();

public:
    ~TaxForm_Sch4_tab1() override;

    // A dividend row: amount, then description.
    struct AmountTextRow {
        CFloatEdit edtAmount{true};
        CFlatEdit edtText{true};
    };
    // A described interest row: description, then amount.
    struct TextAmountRow {
        CFlatEdit edtText{true};
        CFloatEdit edtAmount{true};
    };
    static constexpr int kNonEligibleRows = 6;
    // Ten rows, the row for other tax slips and the row of other dividend income.
    static constexpr int kEligibleRows = 12;

    CMyStatic m_stc11329;
    CMyStatic m_stc11330;
    AmountTextRow m_nonEligible[kNonEligibleRows];
    CMyStatic m_stc11344;
    AmountTextRow m_eligible[kEligibleRows];
    CMyStatic m_stc11370;
    TextAmountRow m_described[2];
    CMyStatic m_stc11385;
    CFloatEdit m_edtCoded[4];

    void DoDataExchange(CDataExchange *pDX) override;
    void AssociateFormData() override;
    // 121, 800 or 900 open their worksheet on the page's Schedule 4; the number is returned when
    // the worksheet is confirmed, else 0.
    int ShowWorksheetEditDlg(UINT nWorksheet, LONG lParam) override;

    DECLARE_MESSAGE_MAP()

private:
    TaxData_Sch4 *Record() const;
};
