// A small host of the installed library: builds a T1 General and a Schedule 1 for an Ontario
// employee, runs the T1's income steps, hands taxable income to Schedule 1, computes federal tax,
// hands it back as line 420 and prints that line. It also checks that the library's string table
// and runtime classes are there (they must be in a static link too), and exits 1 when not.
#include "afx/afx.h"
#include "kv_federal/core/t1/taxdata_t1.h"
#include "kv_federal/schedules/sch1/taxdata_sch1.h"

#include <cstdio>
#include <cstring>

int main() {
    CTaxData_T1 t1;
    t1.m_eProvince = PROV_ON;
    t1.fld_DOB = COleDateTime(1975, 4, 1);
    t1.fld_101 = 50000.0;
    t1.CalculateTotalIncome();
    t1.CalculateNetIncomeBeforeCCT();
    t1.CalculateNetIncomeAfterCCT();
    t1.CalculateTaxableIncome();

    TaxData_Sch1 s1;
    s1.m_nProvince = PROV_ON;
    s1.fld_T1F260 = t1.fld_260.m_dValue;
    s1.m_dNetIncome = t1.fld_236.m_dValue;
    s1.m_ws301Line2 = t1.getNetIncForAgeAmt();
    s1.CalculateField350AndField410_414();
    s1.CalculateField404();
    s1.CalculateField429();
    s1.CalculateField406();
    s1.CalculateField417(false);
    s1.CalculateFedTax();

    t1.fld_420 = s1.fld_fedtax.m_dValue;
    t1.m_dBasicFederalTax = s1.fld_429.m_dValue;
    t1.CalculateBeforeLine437();
    t1.CalculateBalance();
    std::printf("taxable income (line 260): %.2f\n", t1.fld_260.m_dValue);
    std::printf("net federal tax (line 420): %.2f\n", t1.fld_420.m_dValue);

    int faults = 0;
    const char *message = AfxFindString(62014);
    if (!message || !*message) {
        std::printf("string table missing: message 62014 not found\n");
        ++faults;
    }
    if (!CRuntimeClass::FromName("TaxForm_Sch1_tab1")) {
        std::printf("runtime class TaxForm_Sch1_tab1 not registered\n");
        ++faults;
    }
    if (t1.fld_420.m_dValue <= 0.0) {
        std::printf("line 420 not computed\n");
        ++faults;
    }
    return faults ? 1 : 0;
}
