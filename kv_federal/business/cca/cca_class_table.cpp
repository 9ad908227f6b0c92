#include "kv_federal/business/cca/cca_class_table.h"

#include <cmath>

// Class 43.1 stands after class 45, as the table has always been ordered; each number matches at
// most one row, so the order changes no answer.
// clang-format off
const CCAClassRate g_CCAClassRates[CCA_CLASS_TABLE_ROWS] = {
    {1.0, 4.0},
    {2.0, 6.0},
    {3.0, 5.0},
    {4.0, 6.0},
    {5.0, 10.0},
    {6.0, 10.0},
    {7.0, 15.0},
    {8.0, 20.0},
    {9.0, 25.0},
    {10.0, 30.0},
    {10.1, 30.0},
    {11.0, 35.0},
    {12.0, 100.0},
    {13.0, 0.0},
    {14.0, 0.0},
    {15.0, 0.0},
    {16.0, 40.0},
    {17.0, 8.0},
    {18.0, 60.0},
    {19.0, 20.0},
    {20.0, 0.0},
    {21.0, 0.0},
    {22.0, 50.0},
    {23.0, 100.0},
    {24.0, 0.0},
    {25.0, 100.0},
    {26.0, 5.0},
    {27.0, 0.0},
    {28.0, 30.0},
    {29.0, 0.0},
    {30.0, 40.0},
    {31.0, 5.0},
    {32.0, 10.0},
    {33.0, 15.0},
    {34.0, 0.0},
    {35.0, 7.0},
    {36.0, 0.0},
    {37.0, 15.0},
    {38.0, 30.0},
    {39.0, 25.0},
    {40.0, 30.0},
    {41.0, 25.0},
    {42.0, 12.0},
    {43.0, 30.0},
    {44.0, 25.0},
    {45.0, 45.0},
    {43.1, 30.0},
    {46.0, 30.0},
    {50.0, 55.0},
    {52.0, 100.0},
};
// clang-format on

double FindCCARateInTable(double dClass) {
    for (const CCAClassRate &row : g_CCAClassRates)
        if (std::fabs(dClass - row.dClass) < CCA_CLASS_TOLERANCE)
            return row.dRate;
    return 0.0;
}

bool GetCCARateByClass(double dClass, double &dRate) {
    const double dFound = FindCCARateInTable(dClass);
    if (std::fabs(dFound) < CCA_CLASS_TOLERANCE)
        return false;
    dRate = dFound;
    return true;
}

bool IsSubjectToHalfYearRule(double dClass) {
    return !(std::fabs(dClass - 52.0) < CCA_CLASS_TOLERANCE);
}

CCCAClassTable::CCCAClassTable(unsigned nVersion)
    : fld_class(0, "", 10, nVersion), fld_ucc_start(0.0, 0, false, nVersion, FIELD_ATTR_NORMAL),
      fld_additions(0.0, 0, false, nVersion, FIELD_ATTR_NORMAL),
      fld_dispositions(0.0, 0, false, nVersion, FIELD_ATTR_NORMAL),
      fld_ucc_after(0.0, 0, false, nVersion, FIELD_ATTR_NORMAL),
      fld_halfyear_adj(0.0, 0, false, nVersion, FIELD_ATTR_NORMAL),
      fld_base(0.0, 0, false, nVersion, FIELD_ATTR_NORMAL),
      fld_rate(0.0, 0, false, nVersion, FIELD_ATTR_NORMAL),
      fld_cca(0.0, 0, false, nVersion, FIELD_ATTR_NORMAL),
      fld_ucc_end(0.0, 0, false, nVersion, FIELD_ATTR_NORMAL) {}
