#include "kv_federal/core/t1adj/taxform_t1adj.h"

#include "kv_federal/core/t1adj/taxdata_t1adj.h"
#include "kv_control/pagerows.h"

IMPLEMENT_DYNCREATE(CTaxForm_T1ADJ, CTaxFormView)
KV_PAGE_FORM(CTaxForm_T1ADJ, CTaxData_T1ADJ);

BEGIN_MESSAGE_MAP(CTaxForm_T1ADJ, CTaxFormView)
END_MESSAGE_MAP()

namespace {
constexpr UINT IDD_TAXFORM_T1ADJ = 278;
constexpr COLORREF kHeadingBackground = RGB(197, 225, 255);
constexpr int kHeadingHeight = 14;

// Control IDs of each changed line: line number, line name, previous, revised, sign, change.
struct RowIDs {
    UINT lineNum, lineName, previous, revised, sign, change;
};
constexpr RowIDs kRowIDs[CTaxForm_T1ADJ::kRows] = {
    {10519, 10522, 10523, 10524, 10525, 10526}, {10527, 10528, 10529, 10530, 10531, 10532},
    {10533, 10534, 10535, 10536, 10537, 10538}, {10539, 10540, 10541, 10542, 10543, 10544},
    {10545, 10546, 10547, 10548, 10549, 10550}, {10551, 10552, 10553, 10554, 10555, 10556},
};
} // namespace

CTaxForm_T1ADJ::CTaxForm_T1ADJ()
    : CTaxFormView(IDD_TAXFORM_T1ADJ), m_stcPartA(0, kHeadingBackground, kHeadingHeight, true, 0),
      m_stcPartB(0, kHeadingBackground, kHeadingHeight, true, 0),
      m_stcPartC(0, kHeadingBackground, kHeadingHeight, true, 0),
      m_stcPartD(0, kHeadingBackground, kHeadingHeight, true, 0) {}

CTaxForm_T1ADJ::~CTaxForm_T1ADJ() = default;

CTaxData_T1ADJ *CTaxForm_T1ADJ::Record() const {
    return dynamic_cast<CTaxData_T1ADJ *>(m_pTaxData);
}

void CTaxForm_T1ADJ::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
    DDX_Control(pDX, 10506, m_stcPartA);
    DDX_Control(pDX, 10514, m_stcPartB);
    DDX_Control(pDX, 10518, m_stcPartC);
    DDX_Control(pDX, 10560, m_stcPartD);
}

void CTaxForm_T1ADJ::AssociateFormData() {
    CTaxData_T1ADJ *adj = Record();
    if (!adj)
        return;

    struct RowFields {
        CStringField &lineNum, &lineName;
        CFloatField &previous;
        CStringField &sign;
        CFloatField &change, &revised;
    };
    const RowFields fields[kRows] = {
        {adj->fld_linenum_1, adj->fld_linename_1, adj->fld_previousamt_1, adj->fld_diffsign_1,
         adj->fld_diffamt_1, adj->fld_revisedamt_1},
        {adj->fld_linenum_2, adj->fld_linename_2, adj->fld_previousamt_2, adj->fld_diffsign_2,
         adj->fld_diffamt_2, adj->fld_revisedamt_2},
        {adj->fld_linenum_3, adj->fld_linename_3, adj->fld_previousamt_3, adj->fld_diffsign_3,
         adj->fld_diffamt_3, adj->fld_revisedamt_3},
        {adj->fld_linenum_4, adj->fld_linename_4, adj->fld_previousamt_4, adj->fld_diffsign_4,
         adj->fld_diffamt_4, adj->fld_revisedamt_4},
        {adj->fld_linenum_5, adj->fld_linename_5, adj->fld_previousamt_5, adj->fld_diffsign_5,
         adj->fld_diffamt_5, adj->fld_revisedamt_5},
        {adj->fld_linenum_6, adj->fld_linename_6, adj->fld_previousamt_6, adj->fld_diffsign_6,
         adj->fld_diffamt_6, adj->fld_revisedamt_6},
    };
    for (int n = 0; n < kRows; ++n) {
        RowControls &c = m_rows[n];
        const RowFields &f = fields[n];
        const RowIDs &id = kRowIDs[n];
        BindTyped(id.lineNum, c.edtLineNum, f.lineNum);
        BindTyped(id.lineName, c.edtLineName, f.lineName);
        BindTyped(id.previous, c.edtPrevious, f.previous);
        BindText(id.sign, c.edtSign, f.sign);
        BindShown(id.change, c.edtChange, f.change);
        BindTyped(id.revised, c.edtRevised, f.revised);
    }

}

// The forms the rows of this file's templates are keyed to.
KV_TEMPLATE_FORM(IDD_TAXFORM_T1ADJ, CTaxData_T1ADJ);
