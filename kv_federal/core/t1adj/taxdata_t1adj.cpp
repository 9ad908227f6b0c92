#include "kv_federal/core/t1adj/taxdata_t1adj.h"
#include "kv_control/amounts.h"

#include <cmath>

namespace {
// A change smaller than this counts as no change.
constexpr double kNoChange = amounts::ZERO_TOLERANCE;
} // namespace

CTaxData_T1ADJ::CTaxData_T1ADJ() : CTaxData_Form(FORMTYPE_T1ADJ) {
    RegisterFields();
}

CTaxData_T1ADJ::CTaxData_T1ADJ(const CTaxData_T1ADJ &o)
    : CTaxData_Form(o), fld_SIN(o.fld_SIN), fld_year(o.fld_year), fld_name(o.fld_name),
      fld_bSameAddr(o.fld_bSameAddr), fld_addr_1(o.fld_addr_1), fld_addr_2(o.fld_addr_2),
      fld_PreparerName(o.fld_PreparerName), fld_PreparerAddr_1(o.fld_PreparerAddr_1),
      fld_PreparerAddr_2(o.fld_PreparerAddr_2), fld_T1013Before(o.fld_T1013Before),
      fld_linenum_1(o.fld_linenum_1), fld_linename_1(o.fld_linename_1),
      fld_previousamt_1(o.fld_previousamt_1), fld_diffsign_1(o.fld_diffsign_1),
      fld_diffamt_1(o.fld_diffamt_1), fld_revisedamt_1(o.fld_revisedamt_1), fld_linenum_2(o.fld_linenum_2),
      fld_linename_2(o.fld_linename_2), fld_previousamt_2(o.fld_previousamt_2),
      fld_diffsign_2(o.fld_diffsign_2), fld_diffamt_2(o.fld_diffamt_2), fld_revisedamt_2(o.fld_revisedamt_2),
      fld_linenum_3(o.fld_linenum_3), fld_linename_3(o.fld_linename_3),
      fld_previousamt_3(o.fld_previousamt_3), fld_diffsign_3(o.fld_diffsign_3),
      fld_diffamt_3(o.fld_diffamt_3), fld_revisedamt_3(o.fld_revisedamt_3), fld_linenum_4(o.fld_linenum_4),
      fld_linename_4(o.fld_linename_4), fld_previousamt_4(o.fld_previousamt_4),
      fld_diffsign_4(o.fld_diffsign_4), fld_diffamt_4(o.fld_diffamt_4), fld_revisedamt_4(o.fld_revisedamt_4),
      fld_linenum_5(o.fld_linenum_5), fld_linename_5(o.fld_linename_5),
      fld_previousamt_5(o.fld_previousamt_5), fld_diffsign_5(o.fld_diffsign_5),
      fld_diffamt_5(o.fld_diffamt_5), fld_revisedamt_5(o.fld_revisedamt_5), fld_linenum_6(o.fld_linenum_6),
      fld_linename_6(o.fld_linename_6), fld_previousamt_6(o.fld_previousamt_6),
      fld_diffsign_6(o.fld_diffsign_6), fld_diffamt_6(o.fld_diffamt_6), fld_revisedamt_6(o.fld_revisedamt_6),
      fld_explain_1(o.fld_explain_1), fld_explain_2(o.fld_explain_2), fld_explain_3(o.fld_explain_3),
      fld_date(o.fld_date), fld_homephone(o.fld_homephone), fld_busiphone(o.fld_busiphone) {
    RegisterFields();
}

CTaxData_T1ADJ &CTaxData_T1ADJ::operator=(const CTaxData_T1ADJ &o) {
    if (this == &o)
        return *this;
    CTaxData_Form::operator=(o);
    fld_SIN = o.fld_SIN;
    fld_year = o.fld_year;
    fld_name = o.fld_name;
    fld_bSameAddr = o.fld_bSameAddr;
    fld_addr_1 = o.fld_addr_1;
    fld_addr_2 = o.fld_addr_2;
    fld_PreparerName = o.fld_PreparerName;
    fld_PreparerAddr_1 = o.fld_PreparerAddr_1;
    fld_PreparerAddr_2 = o.fld_PreparerAddr_2;
    fld_T1013Before = o.fld_T1013Before;
    fld_linenum_1 = o.fld_linenum_1;
    fld_linename_1 = o.fld_linename_1;
    fld_previousamt_1 = o.fld_previousamt_1;
    fld_diffsign_1 = o.fld_diffsign_1;
    fld_diffamt_1 = o.fld_diffamt_1;
    fld_revisedamt_1 = o.fld_revisedamt_1;
    fld_linenum_2 = o.fld_linenum_2;
    fld_linename_2 = o.fld_linename_2;
    fld_previousamt_2 = o.fld_previousamt_2;
    fld_diffsign_2 = o.fld_diffsign_2;
    fld_diffamt_2 = o.fld_diffamt_2;
    fld_revisedamt_2 = o.fld_revisedamt_2;
    fld_linenum_3 = o.fld_linenum_3;
    fld_linename_3 = o.fld_linename_3;
    fld_previousamt_3 = o.fld_previousamt_3;
    fld_diffsign_3 = o.fld_diffsign_3;
    fld_diffamt_3 = o.fld_diffamt_3;
    fld_revisedamt_3 = o.fld_revisedamt_3;
    fld_linenum_4 = o.fld_linenum_4;
    fld_linename_4 = o.fld_linename_4;
    fld_previousamt_4 = o.fld_previousamt_4;
    fld_diffsign_4 = o.fld_diffsign_4;
    fld_diffamt_4 = o.fld_diffamt_4;
    fld_revisedamt_4 = o.fld_revisedamt_4;
    fld_linenum_5 = o.fld_linenum_5;
    fld_linename_5 = o.fld_linename_5;
    fld_previousamt_5 = o.fld_previousamt_5;
    fld_diffsign_5 = o.fld_diffsign_5;
    fld_diffamt_5 = o.fld_diffamt_5;
    fld_revisedamt_5 = o.fld_revisedamt_5;
    fld_linenum_6 = o.fld_linenum_6;
    fld_linename_6 = o.fld_linename_6;
    fld_previousamt_6 = o.fld_previousamt_6;
    fld_diffsign_6 = o.fld_diffsign_6;
    fld_diffamt_6 = o.fld_diffamt_6;
    fld_revisedamt_6 = o.fld_revisedamt_6;
    fld_explain_1 = o.fld_explain_1;
    fld_explain_2 = o.fld_explain_2;
    fld_explain_3 = o.fld_explain_3;
    fld_date = o.fld_date;
    fld_homephone = o.fld_homephone;
    fld_busiphone = o.fld_busiphone;
    return *this;
}

CTaxData_T1ADJ::~CTaxData_T1ADJ() = default;

void CTaxData_T1ADJ::RegisterFields() {
    RegisterField(fld_SIN, "fld_SIN");
    RegisterField(fld_year, "fld_year");
    RegisterField(fld_name, "fld_name");
    RegisterField(fld_bSameAddr, "fld_bSameAddr");
    RegisterField(fld_addr_1, "fld_addr_1");
    RegisterField(fld_addr_2, "fld_addr_2");
    RegisterField(fld_PreparerName, "fld_PreparerName");
    RegisterField(fld_PreparerAddr_1, "fld_PreparerAddr_1");
    RegisterField(fld_PreparerAddr_2, "fld_PreparerAddr_2");
    RegisterField(fld_T1013Before, "fld_T1013Before");
    RegisterField(fld_linenum_1, "fld_linenum_1");
    RegisterField(fld_linename_1, "fld_linename_1");
    RegisterField(fld_previousamt_1, "fld_previousamt_1");
    RegisterField(fld_diffsign_1, "fld_diffsign_1");
    RegisterField(fld_diffamt_1, "fld_diffamt_1");
    RegisterField(fld_revisedamt_1, "fld_revisedamt_1");
    RegisterField(fld_linenum_2, "fld_linenum_2");
    RegisterField(fld_linename_2, "fld_linename_2");
    RegisterField(fld_previousamt_2, "fld_previousamt_2");
    RegisterField(fld_diffsign_2, "fld_diffsign_2");
    RegisterField(fld_diffamt_2, "fld_diffamt_2");
    RegisterField(fld_revisedamt_2, "fld_revisedamt_2");
    RegisterField(fld_linenum_3, "fld_linenum_3");
    RegisterField(fld_linename_3, "fld_linename_3");
    RegisterField(fld_previousamt_3, "fld_previousamt_3");
    RegisterField(fld_diffsign_3, "fld_diffsign_3");
    RegisterField(fld_diffamt_3, "fld_diffamt_3");
    RegisterField(fld_revisedamt_3, "fld_revisedamt_3");
    RegisterField(fld_linenum_4, "fld_linenum_4");
    RegisterField(fld_linename_4, "fld_linename_4");
    RegisterField(fld_previousamt_4, "fld_previousamt_4");
    RegisterField(fld_diffsign_4, "fld_diffsign_4");
    RegisterField(fld_diffamt_4, "fld_diffamt_4");
    RegisterField(fld_revisedamt_4, "fld_revisedamt_4");
    RegisterField(fld_linenum_5, "fld_linenum_5");
    RegisterField(fld_linename_5, "fld_linename_5");
    RegisterField(fld_previousamt_5, "fld_previousamt_5");
    RegisterField(fld_diffsign_5, "fld_diffsign_5");
    RegisterField(fld_diffamt_5, "fld_diffamt_5");
    RegisterField(fld_revisedamt_5, "fld_revisedamt_5");
    RegisterField(fld_linenum_6, "fld_linenum_6");
    RegisterField(fld_linename_6, "fld_linename_6");
    RegisterField(fld_previousamt_6, "fld_previousamt_6");
    RegisterField(fld_diffsign_6, "fld_diffsign_6");
    RegisterField(fld_diffamt_6, "fld_diffamt_6");
    RegisterField(fld_revisedamt_6, "fld_revisedamt_6");
    RegisterField(fld_explain_1, "fld_explain_1");
    RegisterField(fld_explain_2, "fld_explain_2");
    RegisterField(fld_explain_3, "fld_explain_3");
    RegisterField(fld_date, "fld_date");
    RegisterField(fld_homephone, "fld_homephone");
    RegisterField(fld_busiphone, "fld_busiphone");
}

int CTaxData_T1ADJ::Calculate01() {
    struct Row {
        CFloatField &previous;
        CStringField &sign;
        CFloatField &change;
        CFloatField &revised;
    };
    const Row rows[kRows] = {
        {fld_previousamt_1, fld_diffsign_1, fld_diffamt_1, fld_revisedamt_1},
        {fld_previousamt_2, fld_diffsign_2, fld_diffamt_2, fld_revisedamt_2},
        {fld_previousamt_3, fld_diffsign_3, fld_diffamt_3, fld_revisedamt_3},
        {fld_previousamt_4, fld_diffsign_4, fld_diffamt_4, fld_revisedamt_4},
        {fld_previousamt_5, fld_diffsign_5, fld_diffamt_5, fld_revisedamt_5},
        {fld_previousamt_6, fld_diffsign_6, fld_diffamt_6, fld_revisedamt_6},
    };
    for (const Row &row : rows) {
        row.change = row.revised.m_dValue - row.previous.m_dValue;
        const double diff = row.change.m_dValue;
        if (std::fabs(diff) < kNoChange) {
            row.sign.m_strValue.Empty();
            row.change = 0.0;
        } else if (diff <= -kNoChange) {
            row.sign = "-";
            row.change = diff * -1;
        } else {
            row.sign = "+";
        }
    }
    return 0;
}
