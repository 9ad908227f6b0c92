#include "kv_federal/schedules/sch13/taxform_sch13.h"

#include "kv_control/pagerows.h"
#include "kv_federal/schedules/sch13/taxdata_sch13.h"

IMPLEMENT_DYNCREATE(TaxForm_Sch13_tab1, CTaxFormView)
KV_PAGE_FORM(TaxForm_Sch13_tab1, TaxData_Sch13);

BEGIN_MESSAGE_MAP(TaxForm_Sch13_tab1, CTaxFormView)
END_MESSAGE_MAP()

namespace {
constexpr UINT IDD_TAXFORM_SCH13_TAB1 = 362;
constexpr UINT IDC_LINE1 = 11333;
constexpr UINT IDS_SCH13_LINE1_INFO = 62975;
const KV_INFOROW kInfo[] = {{IDC_LINE1, IDS_SCH13_LINE1_INFO}};
} // namespace

TaxForm_Sch13_tab1::TaxForm_Sch13_tab1()
    : CTaxFormView(IDD_TAXFORM_SCH13_TAB1), m_stc11330(0, m_clrBackground, 18, true, 2),
      m_stc11331(0, m_clrBackground, 18, true, 2), m_stc11332(0, m_clrBackground, 14, true, 0),
      m_stc11343(0, m_clrBackground, 14, true, 0), m_stc11350(0, m_clrBackground, 14, true, 0) {
    m_rowControls.AddInfoTexts(*this, kInfo, 1);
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

// The rows of the page's template bind themselves (CTaxFormView), the rate of line 9 shown to four
// decimals.
void TaxForm_Sch13_tab1::AssociateFormData() {}

// The forms the rows of this file's templates are keyed to.
KV_TEMPLATE_FORM(IDD_TAXFORM_SCH13_TAB1, TaxData_Sch13);
