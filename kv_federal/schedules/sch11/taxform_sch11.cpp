#include "kv_federal/schedules/sch11/taxform_sch11.h"

#include "kv_control/pagerows.h"
#include "kv_federal/schedules/sch11/taxdata_sch11.h"

IMPLEMENT_DYNCREATE(TaxForm_Sch11_tab1, CTaxFormView)
KV_PAGE_FORM(TaxForm_Sch11_tab1, TaxData_Sch11);

BEGIN_MESSAGE_MAP(TaxForm_Sch11_tab1, CTaxFormView)
END_MESSAGE_MAP()

TaxForm_Sch11_tab1::TaxForm_Sch11_tab1()
    : CTaxFormView(314), m_stc11330(0, m_clrBackground, 18, true, 0),
      m_stc11333(0, m_clrBackground, 14, true, 0), m_stc11334(0, m_clrBackground, 14, true, 0),
      m_stc11337(0, m_clrBackground, 14, true, 0), m_stc11342(0, m_clrBackground, 14, true, 0),
      m_stc11345(0, m_clrBackground, 14, true, 0), m_stc11350(0, m_clrBackground, 14, true, 0),
      m_stc11351(0, m_clrBackground, 14, true, 0), m_stc11362(0, m_clrBackground, 14, true, 0),
      m_stc11364(0, m_clrBackground, 18, true, 0), m_stc11367(0, m_clrBackground, 14, true, 1),
      m_stc11371(0, m_clrBackground, 14, true, 0), m_stc11374(0, m_clrBackground, 14, true, 0) {
    static const KV_INFOROW kInfo[] = {{11338, 62826}, {11346, 62827}};
    m_rowControls.AddInfoTexts(*this, kInfo, 2);
}

TaxForm_Sch11_tab1::~TaxForm_Sch11_tab1() = default;

TaxData_Sch11 *TaxForm_Sch11_tab1::Record() const {
    return dynamic_cast<TaxData_Sch11 *>(m_pTaxData);
}

void TaxForm_Sch11_tab1::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
    DDX_Control(pDX, 11330, m_stc11330);
    DDX_Control(pDX, 11333, m_stc11333);
    DDX_Control(pDX, 11334, m_stc11334);
    DDX_Control(pDX, 11337, m_stc11337);
    DDX_Control(pDX, 11342, m_stc11342);
    DDX_Control(pDX, 11345, m_stc11345);
    DDX_Control(pDX, 11350, m_stc11350);
    DDX_Control(pDX, 11351, m_stc11351);
    DDX_Control(pDX, 11362, m_stc11362);
    DDX_Control(pDX, 11364, m_stc11364);
    DDX_Control(pDX, 11367, m_stc11367);
    DDX_Control(pDX, 11371, m_stc11371);
    DDX_Control(pDX, 11374, m_stc11374);
}

void TaxForm_Sch11_tab1::AssociateFormData() {
    TaxData_Sch11 *d = Record();
    if (!d)
        return;
}

// The forms the rows of this file's templates are keyed to.
KV_TEMPLATE_FORM(314, TaxData_Sch11);
