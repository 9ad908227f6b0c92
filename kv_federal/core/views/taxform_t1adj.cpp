#include "kv_federal/core/views/taxform_t1adj.h"

#include "kv_federal/core/taxdata_t1adj.h"

IMPLEMENT_DYNCREATE(CTaxForm_T1ADJ, CTaxFormView)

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
      m_stcPartD(0, kHeadingBackground, kHeadingHeight, true, 0), m_edtSIN(true), m_edtYear(true),
      m_edtName(true), m_edtAddr1(true), m_edtAddr2(true), m_edtPreparerName(true), m_edtPreparerAddr1(true),
      m_edtPreparerAddr2(true), m_edtExplain1(true), m_edtExplain2(true), m_edtExplain3(true), m_edtDate(1) {}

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
    auto text = [this](UINT id, CFlatEdit &edit, CStringField &field) {
        m_mapIDToStringEdit.SetAt(id, &edit);
        m_mapStringEditToField.SetAt(&edit, &field);
    };
    auto typed = [this](UINT id, CFlatEdit &edit, CField &field) {
        m_mapIDToEdit.SetAt(id, &edit);
        m_mapFieldToEdit.SetAt(&field, &edit);
    };
    auto radio = [this](UINT id, int &state, CIntField &field) {
        m_mapIDToRadio.SetAt(id, &state);
        m_mapIntFieldToRadio.SetAt(&field, &state);
    };
    auto shown = [this](UINT id, CFloatEdit &edit, CFloatField &field) {
        m_mapIDToFloatEdit.SetAt(id, &edit);
        m_mapFloatEditToField.SetAt(&edit, &field);
    };

    text(10513, m_edtSIN, adj->fld_SIN);
    typed(1229, m_edtYear, adj->fld_year);
    text(10512, m_edtName, adj->fld_name);
    radio(10509, m_nSameAddr, adj->fld_bSameAddr);
    typed(10507, m_edtAddr1, adj->fld_addr_1);
    typed(10508, m_edtAddr2, adj->fld_addr_2);
    typed(10515, m_edtPreparerName, adj->fld_PreparerName);
    typed(10516, m_edtPreparerAddr1, adj->fld_PreparerAddr_1);
    typed(10517, m_edtPreparerAddr2, adj->fld_PreparerAddr_2);
    radio(10520, m_nT1013Before, adj->fld_T1013Before);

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
        typed(id.lineNum, c.edtLineNum, f.lineNum);
        typed(id.lineName, c.edtLineName, f.lineName);
        typed(id.previous, c.edtPrevious, f.previous);
        text(id.sign, c.edtSign, f.sign);
        shown(id.change, c.edtChange, f.change);
        typed(id.revised, c.edtRevised, f.revised);
    }

    typed(10557, m_edtExplain1, adj->fld_explain_1);
    typed(10558, m_edtExplain2, adj->fld_explain_2);
    typed(10559, m_edtExplain3, adj->fld_explain_3);
    m_mapIDToDateEdit.SetAt(10561, &m_edtDate);
    m_mapDateFieldToDateEdit.SetAt(&adj->fld_date, &m_edtDate);
    typed(10565, m_edtHomePhone, adj->fld_homephone);
    typed(10566, m_edtBusiPhone, adj->fld_busiphone);
}
