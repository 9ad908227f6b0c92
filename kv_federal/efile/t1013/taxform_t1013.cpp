#include "kv_federal/efile/t1013/taxform_t1013.h"

#include "kv_control/pagerows.h"
#include "kv_federal/efile/t1013/taxdata_t1013.h"

namespace {
constexpr UINT IDD_TAXFORM_T1013_TAB1 = 363;
constexpr int kHeading = 18;
constexpr int kLabel = 14;

// The masked edits: the ID, its mask (one 'A' per letter or digit) and the literal shown.
struct MaskRow {
    UINT nID;
    const char *mask;
    const char *literal;
};
const MaskRow kMasks[] = {
    {11340, "AAAAAAA", "_______"}, {11344, "AAAAA", "______"}, {11347, "AAAAAAAAA", "_________"},
    {11387, "AAAAAAA", "_______"}, {11391, "AAAAA", "______"}, {11394, "AAAAAAAAA", "_________"},
};
} // namespace

IMPLEMENT_DYNCREATE(TaxForm_T1013New_tab1, CTaxFormView)
KV_PAGE_FORM(TaxForm_T1013New_tab1, TaxData_T1013New);
BEGIN_MESSAGE_MAP(TaxForm_T1013New_tab1, CTaxFormView)
END_MESSAGE_MAP()

TaxForm_T1013New_tab1::TaxForm_T1013New_tab1()
    : CTaxFormView(IDD_TAXFORM_T1013_TAB1), m_stc11330(0, m_clrBackground, kHeading, true, 0),
      m_stc11331(0, m_clrBackground, kLabel, true, 0), m_stc11335(0, m_clrBackground, kHeading, true, 0),
      m_stc11337(0, m_clrBackground, kLabel, true, 0), m_stc11339(0, m_clrBackground, kLabel, true, 0),
      m_stc11343(0, m_clrBackground, kLabel, true, 0), m_stc11346(0, m_clrBackground, kLabel, true, 0),
      m_stc11349(0, m_clrBackground, kLabel, true, 0), m_stc11357(0, m_clrBackground, kLabel, true, 0),
      m_stc11381(0, m_clrBackground, kHeading, true, 0), m_stc11383(0, m_clrBackground, kHeading, true, 0),
      m_stc11386(0, m_clrBackground, kLabel, true, 0), m_stc11390(0, m_clrBackground, kLabel, true, 0),
      m_stc11393(0, m_clrBackground, kLabel, true, 0), m_stc11397(0, m_clrBackground, kHeading, true, 0) {
    for (const MaskRow &m : kMasks)
        if (auto *edit = dynamic_cast<CSpecificFlatEdit *>(m_rowControls.Edit(m.nID)))
            edit->SetMask(m.mask, m.literal, m.literal, nullptr, m.literal);
}

TaxForm_T1013New_tab1::~TaxForm_T1013New_tab1() = default;

void TaxForm_T1013New_tab1::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
    DDX_Control(pDX, 11330, m_stc11330);
    DDX_Control(pDX, 11331, m_stc11331);
    DDX_Control(pDX, 11335, m_stc11335);
    DDX_Control(pDX, 11337, m_stc11337);
    DDX_Control(pDX, 11339, m_stc11339);
    DDX_Control(pDX, 11343, m_stc11343);
    DDX_Control(pDX, 11346, m_stc11346);
    DDX_Control(pDX, 11349, m_stc11349);
    DDX_Control(pDX, 11357, m_stc11357);
    DDX_Control(pDX, 11381, m_stc11381);
    DDX_Control(pDX, 11383, m_stc11383);
    DDX_Control(pDX, 11386, m_stc11386);
    DDX_Control(pDX, 11390, m_stc11390);
    DDX_Control(pDX, 11393, m_stc11393);
    DDX_Control(pDX, 11397, m_stc11397);
}

void TaxForm_T1013New_tab1::AssociateFormData() {
    // The rows of the page's template bind themselves on its own form (CTaxFormView).
}

KV_TEMPLATE_FORM(IDD_TAXFORM_T1013_TAB1, TaxData_T1013New);
