#include "kv_federal/schedules/sch4/taxform_sch4.h"

#include "kv_control/pagerows.h"
#include "kv_federal/core/t1/t1_page_run.h"
#include "kv_federal/schedules/sch4/sch4_worksheets.h"
#include "kv_federal/schedules/sch4/taxdata_sch4.h"

IMPLEMENT_DYNCREATE(TaxForm_Sch4_tab1, CTaxFormView)
KV_PAGE_FORM(TaxForm_Sch4_tab1, TaxData_Sch4);

BEGIN_MESSAGE_MAP(TaxForm_Sch4_tab1, CTaxFormView)
END_MESSAGE_MAP()

namespace {
constexpr UINT IDD_TAXFORM_SCH4_TAB1 = 338;
} // namespace

TaxForm_Sch4_tab1::TaxForm_Sch4_tab1()
    : CTaxFormView(IDD_TAXFORM_SCH4_TAB1), m_stc11329(0, m_clrBackground, 18, true, 0),
      m_stc11330(0, m_clrBackground, 14, true, 0), m_stc11344(0, m_clrBackground, 14, true, 0),
      m_stc11370(0, m_clrBackground, 18, true, 0), m_stc11385(0, m_clrBackground, 18, true, 0) {}

TaxForm_Sch4_tab1::~TaxForm_Sch4_tab1() = default;

void TaxForm_Sch4_tab1::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
    DDX_Control(pDX, 11329, m_stc11329);
    DDX_Control(pDX, 11330, m_stc11330);
    DDX_Control(pDX, 11344, m_stc11344);
    DDX_Control(pDX, 11370, m_stc11370);
    DDX_Control(pDX, 11385, m_stc11385);
}

void TaxForm_Sch4_tab1::AssociateFormData() {
    // The rows of the page's template bind themselves on its own form (CTaxFormView).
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
