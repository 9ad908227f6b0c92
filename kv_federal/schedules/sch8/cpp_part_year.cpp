// Part-year CPP basic exemption and the monthly limits table.
#include "kv_federal/schedules/sch8/cpp_part_year.h"
#include "kv_control/year2014.h"

namespace {

constexpr double kMonthlyPensionable = year2014::CPP_MONTHLY_PENSIONABLE_EARNINGS;
// The basic exemption of one month in the table: the double nearest 3500 / 12.
constexpr double kTableMonthlyExemption = year2014::CPP_TABLE_MONTHLY_EXEMPTION;
// The monthly exemption the calculations multiply by (one unit in the last place below the
// table's).
constexpr double kMonthlyExemption = year2014::CPP_MONTHLY_EXEMPTION;
constexpr double kOneTwelfth = 0.08333333333333333;
constexpr double kYearlyExemption = year2014::CPP_BASIC_EXEMPTION;

#define CPP_ROW(m)                                                                                           \
    { (m) * kMonthlyPensionable, (m)*kTableMonthlyExemption }

} // namespace

const double Global_CPP_Month_Limits[kCPPMonthLimitRows][2] = {
    CPP_ROW(0), CPP_ROW(1), CPP_ROW(2), CPP_ROW(3),  CPP_ROW(4),  CPP_ROW(5),  CPP_ROW(6),
    CPP_ROW(7), CPP_ROW(8), CPP_ROW(9), CPP_ROW(10), CPP_ROW(11), CPP_ROW(12),
};
#undef CPP_ROW

const double *CPPMonthLimitsRow(int nMonths) {
    return Global_CPP_Month_Limits[ClampMonthCount(nMonths)];
}

int ClampMonthCount(int nMonths) {
    return nMonths < 0 ? 0 : (nMonths > kCPPMonthLimitRows - 1 ? kCPPMonthLimitRows - 1 : nMonths);
}

double _CPPPartYearInfoStru::CalcPartYearBasicExemption() {
    // The months come from the host or a loaded file: any count outside 0 to 12 is taken at the
    // nearer end before it enters the arithmetic.
    const int monthEnd = ClampMonthCount(nMonthEnd);
    const int monthStart = ClampMonthCount(nMonthStart);
    const int stopMonths = ClampMonthCount(nStopMonths);
    const int excludedMonths = ClampMonthCount(nExcludedMonths);
    nMonthsAfterEnd = 12 - monthEnd;
    dFraction = (monthEnd - monthStart) * kOneTwelfth;
    if (dFraction < 0)
        dFraction = 0;
    const double earnings = dSelfEmpEarnings + dOtherEarnings;
    const double limit = dMaxPensionable * dFraction;
    const double base = dFraction * kYearlyExemption;
    if (earnings < limit)
        return base;
    const double excess = earnings - limit;
    const int endMonths = stopMonths > excludedMonths ? stopMonths : excludedMonths;
    double extra = (nMonthsAfterEnd - endMonths) * kMonthlyExemption;
    if (extra < 0)
        extra = 0;
    return extra > excess ? base + excess : base + extra;
}
