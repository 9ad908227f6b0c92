#include "kv_federal/efile/t1153/taxform_t1153.h"

#include "kv_control/pagerows.h"
#include "kv_federal/efile/t1153/taxdata_t1153.h"

namespace {
constexpr UINT IDD_TAXFORM_T1153 = 265;
constexpr UINT IDC_T1153_BIRTH_DATE = 5340;
const COLORREF kHeadingBackground = RGB(197, 225, 255);
constexpr int kHeading = 14;
} // namespace

IMPLEMENT_DYNCREATE(CTaxForm_T1153, CTaxFormView)
KV_PAGE_FORM(CTaxForm_T1153, CTaxData_T1153);
BEGIN_MESSAGE_MAP(CTaxForm_T1153, CTaxFormView)
END_MESSAGE_MAP()

CTaxForm_T1153::CTaxForm_T1153()
    : CTaxFormView(IDD_TAXFORM_T1153), m_stc10246(0, kHeadingBackground, kHeading, true, 0),
      m_stc10247(0, kHeadingBackground, kHeading, true, 0),
      m_stc10248(0, kHeadingBackground, kHeading, true, 0), m_dtBirth(1) {}

CTaxForm_T1153::~CTaxForm_T1153() = default;

void CTaxForm_T1153::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
    DDX_Control(pDX, 10246, m_stc10246);
    DDX_Control(pDX, 10247, m_stc10247);
    DDX_Control(pDX, 10248, m_stc10248);
}

void CTaxForm_T1153::AssociateFormData() {
    // The rows of the page's template bind themselves (CTaxFormView); the date of birth is in the
    // second date pair.
    auto *form = dynamic_cast<CTaxData_T1153 *>(m_pTaxData);
    if (!form)
        return;
    m_mapIDToDateEdit2.SetAt(IDC_T1153_BIRTH_DATE, &m_dtBirth);
    m_mapDateFieldToDateEdit2.SetAt(&form->fld_DOB, &m_dtBirth);
}

KV_TEMPLATE_FORM(IDD_TAXFORM_T1153, CTaxData_T1153);
