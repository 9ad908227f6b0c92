// The pages of AgriStability and AgriInvest Statement A.
#include "kv_federal/agri/t1163/taxform_t1163.h"

#include "kv_control/pagerows.h"
#include "kv_federal/agri/t1163/taxdata_t1163.h"

IMPLEMENT_DYNCREATE(CTaxForm_T1163_Part1, CTaxFormView)
KV_PAGE_FORM(CTaxForm_T1163_Part1, CTaxData_T1163);

BEGIN_MESSAGE_MAP(CTaxForm_T1163_Part1, CTaxFormView)
END_MESSAGE_MAP()

namespace {
constexpr UINT IDD_TAXFORM_T1163_PART1 = 113;
constexpr int IDC_CONTACT_PROV = 8778;
constexpr int IDC_FARMSTEAD_PROV = 8777;
} // namespace

CTaxForm_T1163_Part1::CTaxForm_T1163_Part1() : CTaxFormView(IDD_TAXFORM_T1163_PART1) {}

CTaxForm_T1163_Part1::~CTaxForm_T1163_Part1() = default;

CTaxData_T1163 *CTaxForm_T1163_Part1::Statement() const {
    return dynamic_cast<CTaxData_T1163 *>(m_pTaxData);
}

void CTaxForm_T1163_Part1::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CONTACT_PROV, m_cmbContactProv);
    DDX_Control(pDX, IDC_FARMSTEAD_PROV, m_cmbFarmsteadProv);
}

void CTaxForm_T1163_Part1::AssociateFormData() {
    m_cmbContactProv.LoadProvs();
    m_cmbFarmsteadProv.LoadProvs();
}

void CTaxForm_T1163_Part1::GetDataFromDoc() {
    CTaxFormView::GetDataFromDoc();
    if (CTaxData_T1163 *s = Statement()) {
        m_cmbContactProv.SendMessage(CB_SETCURSEL, static_cast<WPARAM>(s->fld_iContactProv.m_nValue), 0);
        m_cmbFarmsteadProv.SendMessage(CB_SETCURSEL, static_cast<WPARAM>(s->fld_farmsteadprov.m_nValue), 0);
    }
}

void CTaxForm_T1163_Part1::PutDataToDoc() {
    CTaxFormView::PutDataToDoc();
    if (CTaxData_T1163 *s = Statement()) {
        s->fld_iContactProv = static_cast<int>(m_cmbContactProv.SendMessage(CB_GETCURSEL, 0, 0));
        s->fld_farmsteadprov = static_cast<int>(m_cmbFarmsteadProv.SendMessage(CB_GETCURSEL, 0, 0));
    }
}

// The form the rows of the pages' templates are keyed to.
KV_TEMPLATE_FORM(IDD_TAXFORM_T1163_PART1, CTaxData_T1163);
