#include "kv_federal/forms/credits/t1219/taxform_t1219.h"

#include "kv_control/pagerows.h"
#include "kv_federal/forms/credits/t1219/taxdata_t1219.h"

namespace {
// The province headings' background.
constexpr COLORREF kHeadingBackground = RGB(197, 225, 255);
} // namespace

namespace {
constexpr UINT IDD_TAXFORM_T1219_PART1 = 258;
} // namespace

IMPLEMENT_DYNCREATE(CTaxForm_T1219_Part1, CTaxFormView)
KV_PAGE_FORM(CTaxForm_T1219_Part1, CTaxData_T1219);
KV_TEMPLATE_FORM(IDD_TAXFORM_T1219_PART1, CTaxData_T1219);
BEGIN_MESSAGE_MAP(CTaxForm_T1219_Part1, CTaxFormView)
END_MESSAGE_MAP()

CTaxForm_T1219_Part1::CTaxForm_T1219_Part1()
    : CTaxFormView(IDD_TAXFORM_T1219_PART1), m_stc10026(0, kHeadingBackground, 16, true, 0),
      m_stc10029(0, kHeadingBackground, 16, true, 0), m_stc10031(0, kHeadingBackground, 16, true, 0),
      m_stc10046(0, kHeadingBackground, 16, true, 0), m_stc10047(0, kHeadingBackground, 16, true, 0),
      m_stc10048(0, kHeadingBackground, 16, true, 0), m_edt10052(4, true), m_edt10059(4, true) {}

CTaxForm_T1219_Part1::~CTaxForm_T1219_Part1() = default;

void CTaxForm_T1219_Part1::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
    DDX_Control(pDX, 10026, m_stc10026);
    DDX_Control(pDX, 10029, m_stc10029);
    DDX_Control(pDX, 10031, m_stc10031);
    DDX_Control(pDX, 10046, m_stc10046);
    DDX_Control(pDX, 10047, m_stc10047);
    DDX_Control(pDX, 10048, m_stc10048);
}

void CTaxForm_T1219_Part1::AssociateFormData() {
    auto *t1219 = dynamic_cast<CTaxData_T1219 *>(m_pTaxData);
    if (t1219 == nullptr)
        return;
    BindShown(10052, m_edt10052, t1219->fld_nb_4);
    BindShown(10059, m_edt10059, t1219->fld_mb_4);
}

namespace {
constexpr UINT IDD_TAXFORM_T1219_PART2 = 259;
} // namespace

IMPLEMENT_DYNCREATE(CTaxForm_T1219_Part2, CTaxFormView)
KV_PAGE_FORM(CTaxForm_T1219_Part2, CTaxData_T1219);
KV_TEMPLATE_FORM(IDD_TAXFORM_T1219_PART2, CTaxData_T1219);
BEGIN_MESSAGE_MAP(CTaxForm_T1219_Part2, CTaxFormView)
END_MESSAGE_MAP()

CTaxForm_T1219_Part2::CTaxForm_T1219_Part2()
    : CTaxFormView(IDD_TAXFORM_T1219_PART2), m_stc10047(0, kHeadingBackground, 16, true, 0),
      m_stc10033(0, kHeadingBackground, 16, true, 0), m_stc10041(0, kHeadingBackground, 16, true, 0),
      m_stc10039(0, kHeadingBackground, 16, true, 0), m_stc10053(0, kHeadingBackground, 16, true, 0),
      m_stc10055(0, kHeadingBackground, 16, true, 0), m_edt10050(4, true), m_edt10036(4, true),
      m_edt10044(4, true) {}

CTaxForm_T1219_Part2::~CTaxForm_T1219_Part2() = default;

void CTaxForm_T1219_Part2::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
    DDX_Control(pDX, 10047, m_stc10047);
    DDX_Control(pDX, 10033, m_stc10033);
    DDX_Control(pDX, 10041, m_stc10041);
    DDX_Control(pDX, 10039, m_stc10039);
    DDX_Control(pDX, 10053, m_stc10053);
    DDX_Control(pDX, 10055, m_stc10055);
}

void CTaxForm_T1219_Part2::AssociateFormData() {
    auto *t1219 = dynamic_cast<CTaxData_T1219 *>(m_pTaxData);
    if (t1219 == nullptr)
        return;
    BindShown(10050, m_edt10050, t1219->fld_sk_4);
    BindShown(10036, m_edt10036, t1219->fld_ab_4);
    BindShown(10044, m_edt10044, t1219->fld_bc_4);
}
