// GST370: construction, the rebate calculation and the filing lines.
#include "kv_federal/rc/gst370/taxdata_gst370.h"

#include "kv_control/field_rows.h"
#include "kv_federal/core/form_lines.h"
#include "kv_federal/core/netfile.h"
#include "kv_federal/core/year_text.h"

namespace {

using C = CTaxData_GST370;
using Amount = CFloatField C::*;

// One chart row: total, non-eligible portion, eligible amount.
struct ChartRow {
    Amount total, nonEligible, eligible;
};
struct HstChart {
    ChartRow rows[21];
    Amount sum;
    ChartRow cca;
    Amount line5, line6, line7, rebate;
    double factor;
};
struct PstColumn {
    Amount line14, line15, line16, rebate;
    double factor;
};

// The insurance rows of the motor vehicle and the work space in the home never count: the
// calculation empties them.
bool IsEmptiedRow(const ChartRow &r, const ChartRow *rows) {
    return &r == &rows[13] || &r == &rows[18];
}

// Eligible = total less the non-eligible portion, never below 0.
void Clamp(C &f, const ChartRow &r) {
    const double d = (f.*r.total).m_dValue - (f.*r.nonEligible).m_dValue;
    f.*r.eligible = d < 0.0 ? 0.0 : d;
}
void Empty(C &f, const ChartRow &r) {
    f.*r.total = 0.0;
    f.*r.nonEligible = 0.0;
    f.*r.eligible = 0.0;
}
// The CCA row is not clamped: a non-eligible portion above the total lowers the rebate.
void Difference(C &f, const ChartRow &r) {
    f.*r.eligible = (f.*r.total).m_dValue - (f.*r.nonEligible).m_dValue;
}

// Rows, then their total; the emptied rows add 0.
double WorkRows(C &f, const ChartRow *rows, int n) {
    for (int i = 0; i < n; ++i) {
        if (IsEmptiedRow(rows[i], rows))
            Empty(f, rows[i]);
        else
            Clamp(f, rows[i]);
    }
    double sum = 0.0;
    for (int i = 0; i < n; ++i)
        sum += (f.*rows[i].eligible).m_dValue;
    return sum;
}

// The rows of every chart, by the part of their field names that tells them apart, in the order
// their eligible amounts are added into the chart's total (the GST chart's row 11 stands apart).
#define GST370_CHART_ROWS                                                                                    \
    1, 2, 3, 4, 5, 6, 7, 8, 9, 10, tools, apprentice, 12, 13_notused, 14, 15, 16, 17, 18_notused, 19, fuel
const ChartRow kGstRows[] = {KV_FIELD_ROWS(&C::, fld_gst_, (totalexp, nonexp, exp), , GST370_CHART_ROWS)};
const ChartRow kGstRow11 = KV_FIELD_ROWS(&C::, fld_gst_, (totalexp, nonexp, exp), , 11_notused);

// clang-format off
// The HST chart at a rate in percent: its rows (the fields fld_<column>_<row>_hst<rate>), its
// total, its CCA row, lines 5 to 7, its rebate and its rate of rebate, rate / (100 + rate).
#define GST370_HST_CHART(rate)                                                                   \
    {{KV_FIELD_ROWS(&C::, fld_, (totalexp, nonexp, exp), _hst##rate, GST370_CHART_ROWS)},        \
     &C::fld_exp_sum_hst##rate,                                                                  \
     KV_FIELD_ROWS(&C::, fld_, (totalexp, nonexp, exp), _hst##rate, cca),                        \
     &C::fld_hst##rate##_5, &C::fld_hst##rate##_6, &C::fld_hst##rate##_7,                        \
     &C::fld_hst##rate##_b4credit,                                                               \
     rate / (100.0 + rate)}
const HstChart kHstCharts[] = {GST370_HST_CHART(12), GST370_HST_CHART(13), GST370_HST_CHART(14), GST370_HST_CHART(15)};
#undef GST370_HST_CHART
#undef GST370_CHART_ROWS

// The columns A to G of the property and services brought into a participating province, by
// their rate of HST in percent (the fields fld_pst<rate>_<line>) and rate of rebate.
#define GST370_PST_COLUMN(rate)                                                                  \
    {&C::fld_pst##rate##_13, &C::fld_pst##rate##_14, &C::fld_pst##rate##_15,                     \
     &C::fld_pst##rate##_b4credit, rate / (100.0 + rate)}
const PstColumn kPstColumns[] = {GST370_PST_COLUMN(1), GST370_PST_COLUMN(2), GST370_PST_COLUMN(3), GST370_PST_COLUMN(7),
                                 GST370_PST_COLUMN(8), GST370_PST_COLUMN(9), GST370_PST_COLUMN(10)};
#undef GST370_PST_COLUMN
// clang-format on

constexpr int kRowCount = 21;
static_assert(sizeof(kGstRows) / sizeof(kGstRows[0]) == kRowCount);

} // namespace

CTaxData_GST370::CTaxData_GST370() : CTaxData_Form(FORMTYPE_GST370) {
#define KV_FIELD KV_FIELD_REGISTER
#include "kv_federal/rc/gst370/taxdata_gst370_fields.def"
}

int CTaxData_GST370::Calculate01() {
    C &f = *this;
    // Chart 1 (GST): box A and box B.
    Clamp(f, kGstRow11);
    fld_gst_exp_sum = WorkRows(f, kGstRows, kRowCount);
    fld_gst_cca = fld_gst_total_cca.m_dValue - fld_gst_nonexp_cca.m_dValue;

    // The HST charts: each total and its eligible CCA.
    for (const HstChart &h : kHstCharts) {
        f.*h.sum = WorkRows(f, h.rows, kRowCount);
        Difference(f, h.cca);
    }

    // GST rebate.
    fld_1 = fld_gst_exp_sum.m_dValue;
    fld_2 = fld_gst_cca.m_dValue;
    fld_6485 = fld_2.m_dValue + fld_1.m_dValue;
    fld_6485_credit = fld_6485 * (5.0 / 105.0);

    // HST rebate.
    for (const HstChart &h : kHstCharts) {
        f.*h.line5 = (f.*h.sum).m_dValue;
        f.*h.line6 = (f.*h.cca.eligible).m_dValue;
    }
    double total7 = 0.0;
    double rebate = 0.0;
    for (const HstChart &h : kHstCharts) {
        f.*h.line7 = (f.*h.line5).m_dValue + (f.*h.line6).m_dValue;
        total7 += (f.*h.line7).m_dValue;
    }
    fld_6487 = total7;
    for (const HstChart &h : kHstCharts) {
        f.*h.rebate = (f.*h.line7).m_dValue * h.factor;
        rebate += (f.*h.rebate).m_dValue;
    }
    fld_6487_credit = rebate;

    // Property and services brought into a participating province.
    double total16 = 0.0;
    for (const PstColumn &p : kPstColumns) {
        f.*p.line16 = (f.*p.line14).m_dValue + (f.*p.line15).m_dValue;
        total16 += (f.*p.line16).m_dValue;
    }
    fld_6486 = total16;
    double pstRebate = 0.0;
    for (const PstColumn &p : kPstColumns) {
        f.*p.rebate = (f.*p.line16).m_dValue * p.factor;
        pstRebate += (f.*p.rebate).m_dValue;
    }
    fld_6486_credit = pstRebate;

    fld_457 = fld_6486_credit.m_dValue + fld_6487_credit.m_dValue + fld_6485_credit.m_dValue;
    return 0;
}

LONG CTaxData_GST370::Validate(unsigned char byUnused, CStringList &messages) {
    (void)byUnused;
    // Nothing of the form's own to report; only an amount that cannot be filed as it stands.
    return ValidateFiledAmounts(*this, messages);
}

void CTaxData_GST370::WriteNetfile(unsigned char byUnused, NetfileGenObjParamStru &param) {
    (void)byUnused;
    FileDollars(param, {{6485, fld_6485}, {6487, fld_6487}, {6486, fld_6486}});
}

bool CTaxData_GST370::ChangeToNewYearData(bool bClearAll) {
    const bool carried = CTaxData_Form::ChangeToNewYearData(bClearAll);
    if (!bClearAll)
        year_text::MoveToNextYear(fld_taxyear);
    return carried;
}
