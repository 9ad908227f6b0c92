// CPP for part of a year: the record a form keeps for a part-year basic exemption, and the table
// of monthly limits (maximum pensionable earnings and basic exemption for 0 to 12 months).
#pragma once

#include "kv_control/year2014.h"

// One row per count of months, 0 to 12.
constexpr int kCPPMonthLimitRows = 13;
// [months][0]: maximum pensionable earnings for that many months; [months][1]: basic exemption.
extern const double Global_CPP_Month_Limits[kCPPMonthLimitRows][2];

// A count of months kept within 0 to 12 (below 0 gives 0, above 12 gives 12).
int ClampMonthCount(int nMonths);
// Row of Global_CPP_Month_Limits for a month count, kept within 0 to 12.
const double *CPPMonthLimitsRow(int nMonths);

struct _CPPPartYearInfoStru {
    bool bPartYear = false;        // the part-year calculation applies (read by the owner)
    int nMonthEnd = 0;             // month that closes the prorated period
    int nMonthStart = 0;           // month from which the period counts
    double dFraction = 0.0;        // result: the period as a fraction of the year
    double dOtherEarnings = 0.0;   // pensionable earnings other than self-employment
    double dSelfEmpEarnings = 0.0; // self-employment pensionable earnings
    double dMaxPensionable = year2014::CPP_MAX_PENSIONABLE_EARNINGS;
    int nMonthsAfterEnd = 0; // result: 12 - nMonthEnd
    int nStopMonths = 0;     // months after a stop election at the end of the year
    int nExcludedMonths = 0; // further months at the end of the year without exemption

    // The basic exemption for the period; writes dFraction and nMonthsAfterEnd. The four month
    // counts it reads are taken within 0 to 12 (the members keep what the caller set).
    double CalcPartYearBasicExemption();
};
