#include "kv_federal/schedules/sch7/taxform_sch7.h"

#include "kv_control/pagerows.h"
#include "kv_federal/schedules/sch7/taxdata_sch7.h"

IMPLEMENT_DYNCREATE(TaxForm_Sch7_tab1, CTaxFormView)
KV_PAGE_FORM(TaxForm_Sch7_tab1, TaxData_Sch7);

BEGIN_MESSAGE_MAP(TaxForm_Sch7_tab1, CTaxFormView)
END_MESSAGE_MAP()

TaxForm_Sch7_tab1::TaxForm_Sch7_tab1()
    : CTaxFormView(339), m_stc11330(0, m_clrBackground, 18, true, 0),
      m_stc11332(0, m_clrBackground, 14, true, 0), m_stc11339(0, m_clrBackground, 14, true, 0),
      m_stc11341(0, m_clrBackground, 18, true, 0), m_stc11342(0, m_clrBackground, 14, true, 0),
      m_stc11344(0, m_clrBackground, 14, true, 0) {}

TaxForm_Sch7_tab1::~TaxForm_Sch7_tab1() = default;

TaxData_Sch7 *TaxForm_Sch7_tab1::Record() const {
    return dynamic_cast<TaxData_Sch7 *>(m_pTaxData);
}

void TaxForm_Sch7_tab1::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
    DDX_Control(pDX, 11330, m_stc11330);
    DDX_Control(pDX, 11332, m_stc11332);
    DDX_Control(pDX, 11339, m_stc11339);
    DDX_Control(pDX, 11341, m_stc11341);
    DDX_Control(pDX, 11342, m_stc11342);
    DDX_Control(pDX, 11344, m_stc11344);
}

void TaxForm_Sch7_tab1::AssociateFormData() {
    TaxData_Sch7 *d = Record();
    if (!d)
        return;
}

IMPLEMENT_DYNCREATE(TaxForm_Sch7_tab2, CTaxFormView)
KV_PAGE_FORM(TaxForm_Sch7_tab2, TaxData_Sch7);

BEGIN_MESSAGE_MAP(TaxForm_Sch7_tab2, CTaxFormView)
END_MESSAGE_MAP()

TaxForm_Sch7_tab2::TaxForm_Sch7_tab2()
    : CTaxFormView(340), m_stc11348(0, m_clrBackground, 18, true, 0),
      m_stc11349(0, m_clrBackground, 14, true, 1), m_stc11351(0, m_clrBackground, 14, true, 0),
      m_stc11353(0, m_clrBackground, 14, true, 0), m_stc11361(0, m_clrBackground, 14, true, 0),
      m_stc11362(0, m_clrBackground, 14, true, 0), m_stc11364(0, m_clrBackground, 18, true, 0),
      m_stc11366(0, m_clrBackground, 18, true, 0), m_stc11373(0, m_clrBackground, 18, true, 0) {
    static const KV_INFOROW kInfo[] = {{11354, 62034}};
    m_rowControls.AddInfoTexts(*this, kInfo, 1);
}

TaxForm_Sch7_tab2::~TaxForm_Sch7_tab2() = default;

TaxData_Sch7 *TaxForm_Sch7_tab2::Record() const {
    return dynamic_cast<TaxData_Sch7 *>(m_pTaxData);
}

void TaxForm_Sch7_tab2::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
    DDX_Control(pDX, 11348, m_stc11348);
    DDX_Control(pDX, 11349, m_stc11349);
    DDX_Control(pDX, 11351, m_stc11351);
    DDX_Control(pDX, 11353, m_stc11353);
    DDX_Control(pDX, 11361, m_stc11361);
    DDX_Control(pDX, 11362, m_stc11362);
    DDX_Control(pDX, 11364, m_stc11364);
    DDX_Control(pDX, 11366, m_stc11366);
    DDX_Control(pDX, 11373, m_stc11373);
}

void TaxForm_Sch7_tab2::AssociateFormData() {
    TaxData_Sch7 *d = Record();
    if (!d)
        return;
}

// The forms the rows of this file's templates are keyed to.
KV_TEMPLATE_FORM(339, TaxData_Sch7);
KV_TEMPLATE_FORM(340, TaxData_Sch7);
