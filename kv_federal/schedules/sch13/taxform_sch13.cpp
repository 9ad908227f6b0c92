#include "kv_federal/schedules/sch13/taxform_sch13.h"

#include "kv_federal/schedules/sch13/taxdata_sch13.h"
#include "kv_control/pagerows.h"

IMPLEMENT_DYNCREATE(TaxForm_Sch13_tab1, CTaxFormView)
KV_PAGE_FORM(TaxForm_Sch13_tab1, TaxData_Sch13);

BEGIN_MESSAGE_MAP(TaxForm_Sch13_tab1, CTaxFormView)
END_MESSAGE_MAP()

namespace {
constexpr UINT IDD_TAXFORM_SCH13_TAB1 = 362;
constexpr UINT IDC_LINE1 = 11333;
constexpr UINT IDS_SCH13_LINE1_INFO = 62975;
constexpr int kRateDecimals = 4;
} // namespace

TaxForm_Sch13_tab1::TaxForm_Sch13_tab1()
    : CTaxFormView(IDD_TAXFORM_SCH13_TAB1), m_stc11330(0, m_clrBackground, 18, true, 2),
      m_stc11331(0, m_clrBackground, 18, true, 2), m_stc11332(0, m_clrBackground, 14, true, 0),
      m_stc11343(0, m_clrBackground, 14, true, 0),
      m_ed9(kRateDecimals, true), m_stc11350(0, m_clrBackground, 14, true, 0) {
    m_ed1.m_nCtrlID = IDC_LINE1;
    m_mapInfoMsgID.SetAt(IDC_LINE1, IDS_SCH13_LINE1_INFO);
}

TaxForm_Sch13_tab1::~TaxForm_Sch13_tab1() = default;

void TaxForm_Sch13_tab1::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
    DDX_Control(pDX, 11330, m_stc11330);
    DDX_Control(pDX, 11331, m_stc11331);
    DDX_Control(pDX, 11332, m_stc11332);
    DDX_Control(pDX, 11343, m_stc11343);
    DDX_Control(pDX, 11350, m_stc11350);
}

void TaxForm_Sch13_tab1::AssociateFormData() {
    TaxData_Sch13 *s13 = dynamic_cast<TaxData_Sch13 *>(m_pTaxData);
    if (s13 == nullptr)
        return;
    BindTyped(IDC_LINE1, m_ed1, s13->fld_1);
    BindShown(11349, m_ed9, s13->fld_9);
}

// The forms the rows of this file's templates are keyed to.
KV_TEMPLATE_FORM(IDD_TAXFORM_SCH13_TAB1, TaxData_Sch13);
