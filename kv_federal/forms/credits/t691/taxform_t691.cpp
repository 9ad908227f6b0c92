#include "kv_federal/forms/credits/t691/taxform_t691.h"

#include "kv_control/pagerows.h"
#include "kv_federal/forms/credits/t691/taxdata_t691.h"

namespace {
constexpr UINT IDD_TAXFORM_T691NEW_TAB1 = 381;
} // namespace

IMPLEMENT_DYNCREATE(TaxForm_T691New_tab1, CTaxFormView)
KV_PAGE_FORM(TaxForm_T691New_tab1, TaxData_T691New);
KV_TEMPLATE_FORM(IDD_TAXFORM_T691NEW_TAB1, TaxData_T691New);
BEGIN_MESSAGE_MAP(TaxForm_T691New_tab1, CTaxFormView)
END_MESSAGE_MAP()

TaxForm_T691New_tab1::TaxForm_T691New_tab1()
    : CTaxFormView(IDD_TAXFORM_T691NEW_TAB1), m_stc11330(0, m_clrBackground, 18, true, 0),
      m_stc11332(0, m_clrBackground, 14, true, 0), m_stc11337(0, m_clrBackground, 14, true, 0),
      m_stc11342(0, m_clrBackground, 14, true, 0), m_stc11356(0, m_clrBackground, 14, true, 0) {}

TaxForm_T691New_tab1::~TaxForm_T691New_tab1() = default;

void TaxForm_T691New_tab1::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
    DDX_Control(pDX, 11330, m_stc11330);
    DDX_Control(pDX, 11332, m_stc11332);
    DDX_Control(pDX, 11337, m_stc11337);
    DDX_Control(pDX, 11342, m_stc11342);
    DDX_Control(pDX, 11356, m_stc11356);
}

void TaxForm_T691New_tab1::AssociateFormData() {}

void TaxForm_T691New_tab1::GetDataFromDoc() {
    CTaxFormView::GetDataFromDoc();
}

void TaxForm_T691New_tab1::PutDataToDoc() {
    CTaxFormView::PutDataToDoc();
}

namespace {
constexpr UINT IDD_TAXFORM_T691NEW_TAB2 = 382;
} // namespace

IMPLEMENT_DYNCREATE(TaxForm_T691New_tab2, CTaxFormView)
KV_PAGE_FORM(TaxForm_T691New_tab2, TaxData_T691New);
KV_TEMPLATE_FORM(IDD_TAXFORM_T691NEW_TAB2, TaxData_T691New);
BEGIN_MESSAGE_MAP(TaxForm_T691New_tab2, CTaxFormView)
END_MESSAGE_MAP()

TaxForm_T691New_tab2::TaxForm_T691New_tab2()
    : CTaxFormView(IDD_TAXFORM_T691NEW_TAB2), m_stc11371(0, m_clrBackground, 18, true, 0),
      m_stc11388(0, m_clrBackground, 14, true, 0), m_stc11408(0, m_clrBackground, 14, true, 1),
      m_stc11411(0, m_clrBackground, 14, true, 1) {}

TaxForm_T691New_tab2::~TaxForm_T691New_tab2() = default;

void TaxForm_T691New_tab2::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
    DDX_Control(pDX, 11371, m_stc11371);
    DDX_Control(pDX, 11388, m_stc11388);
    DDX_Control(pDX, 11408, m_stc11408);
    DDX_Control(pDX, 11411, m_stc11411);
}

void TaxForm_T691New_tab2::AssociateFormData() {}

void TaxForm_T691New_tab2::GetDataFromDoc() {
    CTaxFormView::GetDataFromDoc();
}

void TaxForm_T691New_tab2::PutDataToDoc() {
    CTaxFormView::PutDataToDoc();
}

namespace {
constexpr UINT IDD_TAXFORM_T691NEW_TAB3 = 383;
} // namespace

IMPLEMENT_DYNCREATE(TaxForm_T691New_tab3, CTaxFormView)
KV_PAGE_FORM(TaxForm_T691New_tab3, TaxData_T691New);
KV_TEMPLATE_FORM(IDD_TAXFORM_T691NEW_TAB3, TaxData_T691New);
BEGIN_MESSAGE_MAP(TaxForm_T691New_tab3, CTaxFormView)
END_MESSAGE_MAP()

TaxForm_T691New_tab3::TaxForm_T691New_tab3()
    : CTaxFormView(IDD_TAXFORM_T691NEW_TAB3), m_stc11413(0, m_clrBackground, 18, true, 0),
      m_stc11424(0, m_clrBackground, 14, true, 1), m_stc11426(0, m_clrBackground, 18, true, 0),
      m_stc11437(0, m_clrBackground, 18, true, 0), m_stc11454(0, m_clrBackground, 14, true, 1),
      m_stc11456(0, m_clrBackground, 18, true, 0), m_stc11467(0, m_clrBackground, 14, true, 1),
      m_edt11440(4, true) {}

TaxForm_T691New_tab3::~TaxForm_T691New_tab3() = default;

void TaxForm_T691New_tab3::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
    DDX_Control(pDX, 11413, m_stc11413);
    DDX_Control(pDX, 11424, m_stc11424);
    DDX_Control(pDX, 11426, m_stc11426);
    DDX_Control(pDX, 11437, m_stc11437);
    DDX_Control(pDX, 11454, m_stc11454);
    DDX_Control(pDX, 11456, m_stc11456);
    DDX_Control(pDX, 11467, m_stc11467);
}

void TaxForm_T691New_tab3::AssociateFormData() {
    auto *t691 = dynamic_cast<TaxData_T691New *>(m_pTaxData);
    if (t691 == nullptr)
        return;
    BindTyped(11440, m_edt11440, t691->fld_66ratefor67);
}

void TaxForm_T691New_tab3::GetDataFromDoc() {
    CTaxFormView::GetDataFromDoc();
}

void TaxForm_T691New_tab3::PutDataToDoc() {
    CTaxFormView::PutDataToDoc();
}

namespace {
constexpr UINT IDD_TAXFORM_T691NEW_TAB4 = 384;
} // namespace

IMPLEMENT_DYNCREATE(TaxForm_T691New_tab4, CTaxFormView)
KV_PAGE_FORM(TaxForm_T691New_tab4, TaxData_T691New);
KV_TEMPLATE_FORM(IDD_TAXFORM_T691NEW_TAB4, TaxData_T691New);
BEGIN_MESSAGE_MAP(TaxForm_T691New_tab4, CTaxFormView)
END_MESSAGE_MAP()

TaxForm_T691New_tab4::TaxForm_T691New_tab4()
    : CTaxFormView(IDD_TAXFORM_T691NEW_TAB4), m_stc11469(0, m_clrBackground, 18, true, 0),
      m_stc11478(0, m_clrBackground, 18, true, 0), m_stc11494(0, m_clrBackground, 18, true, 0),
      m_stc11505(0, m_clrBackground, 14, true, 1), m_edt11489(4, true) {}

TaxForm_T691New_tab4::~TaxForm_T691New_tab4() = default;

void TaxForm_T691New_tab4::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
    DDX_Control(pDX, 11469, m_stc11469);
    DDX_Control(pDX, 11478, m_stc11478);
    DDX_Control(pDX, 11494, m_stc11494);
    DDX_Control(pDX, 11505, m_stc11505);
}

void TaxForm_T691New_tab4::AssociateFormData() {
    auto *t691 = dynamic_cast<TaxData_T691New *>(m_pTaxData);
    if (t691 == nullptr)
        return;
    BindTyped(11489, m_edt11489, t691->fld_102ratefor104);
}

void TaxForm_T691New_tab4::GetDataFromDoc() {
    CTaxFormView::GetDataFromDoc();
}

void TaxForm_T691New_tab4::PutDataToDoc() {
    CTaxFormView::PutDataToDoc();
}

namespace {
constexpr UINT IDD_TAXFORM_T691NEW_TAB5 = 385;
} // namespace

IMPLEMENT_DYNCREATE(TaxForm_T691New_tab5, CTaxFormView)
KV_PAGE_FORM(TaxForm_T691New_tab5, TaxData_T691New);
KV_TEMPLATE_FORM(IDD_TAXFORM_T691NEW_TAB5, TaxData_T691New);
BEGIN_MESSAGE_MAP(TaxForm_T691New_tab5, CTaxFormView)
END_MESSAGE_MAP()

TaxForm_T691New_tab5::TaxForm_T691New_tab5()
    : CTaxFormView(IDD_TAXFORM_T691NEW_TAB5), m_stc11507(0, m_clrBackground, 18, true, 0),
      m_stc11520(0, m_clrBackground, 18, true, 0), m_stc11560(0, m_clrBackground, 14, true, 1) {}

TaxForm_T691New_tab5::~TaxForm_T691New_tab5() = default;

void TaxForm_T691New_tab5::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
    DDX_Control(pDX, 11507, m_stc11507);
    DDX_Control(pDX, 11520, m_stc11520);
    DDX_Control(pDX, 11560, m_stc11560);
}

void TaxForm_T691New_tab5::AssociateFormData() {}

void TaxForm_T691New_tab5::GetDataFromDoc() {
    CTaxFormView::GetDataFromDoc();
}

void TaxForm_T691New_tab5::PutDataToDoc() {
    CTaxFormView::PutDataToDoc();
}
