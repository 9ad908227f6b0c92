#include "kv_federal/schedules/sch4/taxform_sch4.h"

#include "kv_federal/core/t1/t1_page_run.h"
#include "kv_federal/schedules/sch4/taxdata_sch4.h"
#include "kv_federal/schedules/sch4/sch4_worksheets.h"
#include "kv_control/pagerows.h"

IMPLEMENT_DYNCREATE(TaxForm_Sch4_tab1, CTaxFormView)
KV_PAGE_FORM(TaxForm_Sch4_tab1, TaxData_Sch4);

BEGIN_MESSAGE_MAP(TaxForm_Sch4_tab1, CTaxFormView)
END_MESSAGE_MAP()

namespace {

constexpr UINT IDD_TAXFORM_SCH4_TAB1 = 338;

using Amount = CFloatField TaxData_Sch4::*;
using Text = CStringField TaxData_Sch4::*;
struct RowFields {
    Amount amount;
    Text text;
};

const RowFields kNonEligibleFields[TaxForm_Sch4_tab1::kNonEligibleRows] = {
    {&TaxData_Sch4::fld_noneligible_dividend_1, &TaxData_Sch4::fld_noneligible_dividend_specify_1},
    {&TaxData_Sch4::fld_noneligible_dividend_2, &TaxData_Sch4::fld_noneligible_dividend_specify_2},
    {&TaxData_Sch4::fld_noneligible_dividend_3, &TaxData_Sch4::fld_noneligible_dividend_specify_3},
    {&TaxData_Sch4::fld_noneligible_dividend_4, &TaxData_Sch4::fld_noneligible_dividend_specify_4},
    {&TaxData_Sch4::fld_noneligible_dividend_5, &TaxData_Sch4::fld_noneligible_dividend_specify_5},
    {&TaxData_Sch4::fld_noneligible_dividend_6, &TaxData_Sch4::fld_noneligible_dividend_specify_6},
};
constexpr UINT kFirstNonEligibleID = 11331; // amounts odd, descriptions even

const RowFields kEligibleFields[TaxForm_Sch4_tab1::kEligibleRows] = {
    {&TaxData_Sch4::fld_dividend_1, &TaxData_Sch4::fld_dividend_specify_1},
    {&TaxData_Sch4::fld_dividend_2, &TaxData_Sch4::fld_dividend_specify_2},
    {&TaxData_Sch4::fld_dividend_3, &TaxData_Sch4::fld_dividend_specify_3},
    {&TaxData_Sch4::fld_dividend_4, &TaxData_Sch4::fld_dividend_specify_4},
    {&TaxData_Sch4::fld_dividend_5, &TaxData_Sch4::fld_dividend_specify_5},
    {&TaxData_Sch4::fld_dividend_6, &TaxData_Sch4::fld_dividend_specify_6},
    {&TaxData_Sch4::fld_dividend_7, &TaxData_Sch4::fld_dividend_specify_7},
    {&TaxData_Sch4::fld_dividend_8, &TaxData_Sch4::fld_dividend_specify_8},
    {&TaxData_Sch4::fld_dividend_9, &TaxData_Sch4::fld_dividend_specify_9},
    {&TaxData_Sch4::fld_dividend_10, &TaxData_Sch4::fld_dividend_specify_10},
    {&TaxData_Sch4::fld_dividend_11, &TaxData_Sch4::fld_dividend_specify_11},
    {&TaxData_Sch4::fld_dividend_other, &TaxData_Sch4::fld_dividend_specify_other},
};
constexpr UINT kFirstEligibleID = 11345; // amounts odd, descriptions even

const Amount kCodedFields[4] = {&TaxData_Sch4::fld_221_6782, &TaxData_Sch4::fld_221_6784,
                                &TaxData_Sch4::fld_221_6786, &TaxData_Sch4::fld_221_6765};
constexpr UINT kFirstCodedID = 11393;

} // namespace

TaxForm_Sch4_tab1::TaxForm_Sch4_tab1()
    : CTaxFormView(IDD_TAXFORM_SCH4_TAB1), m_stc11329(0, m_clrBackground, 18, true, 0),
      m_stc11330(0, m_clrBackground, 14, true, 0), m_stc11344(0, m_clrBackground, 14, true, 0),
      m_stc11370(0, m_clrBackground, 18, true, 0), m_stc11385(0, m_clrBackground, 18, true, 0) {}

TaxForm_Sch4_tab1::~TaxForm_Sch4_tab1() = default;

TaxData_Sch4 *TaxForm_Sch4_tab1::Record() const {
    return dynamic_cast<TaxData_Sch4 *>(m_pTaxData);
}

void TaxForm_Sch4_tab1::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
    DDX_Control(pDX, 11329, m_stc11329);
    DDX_Control(pDX, 11330, m_stc11330);
    DDX_Control(pDX, 11344, m_stc11344);
    DDX_Control(pDX, 11370, m_stc11370);
    DDX_Control(pDX, 11385, m_stc11385);
}

void TaxForm_Sch4_tab1::AssociateFormData() {
    TaxData_Sch4 *d = Record();
    if (!d)
        return;
    for (int n = 0; n < kNonEligibleRows; ++n) {
        const UINT id = kFirstNonEligibleID + 2 * n;
        BindTyped(id, m_nonEligible[n].edtAmount, d->*kNonEligibleFields[n].amount);
        BindTyped(id + 1, m_nonEligible[n].edtText, d->*kNonEligibleFields[n].text);
    }
    for (int n = 0; n < kEligibleRows; ++n) {
        const UINT id = kFirstEligibleID + 2 * n;
        BindTyped(id, m_eligible[n].edtAmount, d->*kEligibleFields[n].amount);
        BindTyped(id + 1, m_eligible[n].edtText, d->*kEligibleFields[n].text);
    }

    BindTyped(11375, m_described[0].edtText, d->fld_interest_spec_3);
    BindTyped(11376, m_described[0].edtAmount, d->fld_interest_3);
    BindTyped(11377, m_described[1].edtText, d->fld_interest_spec_4);
    BindTyped(11378, m_described[1].edtAmount, d->fld_interest_4);

    for (int n = 0; n < 4; ++n)
        BindTyped(kFirstCodedID + n, m_edtCoded[n], d->*kCodedFields[n]);
}

int TaxForm_Sch4_tab1::ShowWorksheetEditDlg(UINT nWorksheet, LONG) {
    const int n = static_cast<int>(nWorksheet);
    switch (nWorksheet) {
    case 121:
        return t1pages::RunWorksheet<CWorkSheet_S4_F121>(m_pTaxData, n);
    case 800:
        return t1pages::RunWorksheet<CWorkSheet_S4_ForeignSource>(m_pTaxData, n);
    case 900:
        return t1pages::RunWorksheet<CWorkSheet_S4_F221_CarryingCharge>(m_pTaxData, n);
    default:
        return 0;
    }
}

// The forms the rows of this file's templates are keyed to.
KV_TEMPLATE_FORM(IDD_TAXFORM_SCH4_TAB1, TaxData_Sch4);
