// Time to recalculate one full T1 return: the six steps in the host's order, with the worksheet
// lines the host runs itself between them.
#include "kv_federal/core/t1/taxdata_t1.h"

#include <benchmark/benchmark.h>

namespace {

// Every amount of the return gets a value, so no step takes a shortcut on zeros.
void FillReturn(CTaxData_T1 &t1) {
    int i = 0;
    for (CField *f : t1.m_vFields) {
        ++i;
        if (f->GetKind() == FIELDKIND_FLOAT)
            static_cast<CFloatField *>(f)->m_dValue = 10.0 + (i % 97) * 13.25;
    }
    t1.fld_DOB = COleDateTime(1950, 7, 15);
    t1.fld_nMaritalStatus = 0;
    t1.fld_ws_ei_repay_rate = 30.0;
    t1.m_eProvince = PROV_ON;
    t1.m_dEIRepayableBenefits = 9000.0;
    t1.m_dSch1Line332 = 2500.0;
    t1.m_dBasicFederalTax = 4000.0;
}

void RecalculateReturn(CTaxData_T1 &t1) {
    t1.CalculateLine101ByWorkSheet();
    t1.CalculateLine104ByWorkSheet();
    t1.CalculateLine114ByWorkSheet();
    t1.CalculateLine115ByWorkSheet();
    t1.CalculateLine119ByWorkSheet();
    t1.CalculateLine129ByWorkSheet();
    t1.CalculateLine130ByWorkSheet();
    t1.CalculateTotalIncome();
    t1.CalculateLine213ByWorkSheet();
    t1.CalculateLine217ByWorkSheet();
    t1.CalculateLine229ByWorkSheet();
    t1.CalculateNetIncomeBeforeCCT();
    t1.CalculateLine235ByWorkSheet();
    t1.CalculateNetIncomeAfterCCT();
    t1.CalculateTaxableIncome();
    t1.CalculateBeforeLine437();
    t1.CalculateLine440ByWorkSheet();
    t1.CalculateBalance();
}

void BM_T1RecalculateFullReturn(benchmark::State &state) {
    CTaxData_T1 t1;
    FillReturn(t1);
    for (auto _ : state) {
        RecalculateReturn(t1);
        benchmark::DoNotOptimize(t1.fld_484.m_dValue);
        benchmark::DoNotOptimize(t1.fld_485.m_dValue);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_T1RecalculateFullReturn);

// Building, copying and recalculating a fresh return, as the host does when it opens one.
void BM_T1BuildAndRecalculate(benchmark::State &state) {
    CTaxData_T1 source;
    FillReturn(source);
    for (auto _ : state) {
        CTaxData_T1 t1(source);
        RecalculateReturn(t1);
        benchmark::DoNotOptimize(t1.fld_260.m_dValue);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_T1BuildAndRecalculate);

} // namespace
