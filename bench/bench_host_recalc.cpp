// A whole-return recalculation in the host's order (every built form, copy table included), per
// return; and the return-file round trip.
#include "calculation.h"
#include "description.h"
#include "host_config.h"
#include "return_file.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// An employee with several Schedule 1 credits, a direct deposit and an adjustment request: every
// form the host builds.
const char kReturn[] = R"({
  "province": "AB",
  "forms": {
    "T1": { "fld_FirstName": "Chantal", "fld_LastName": "Tremblay", "fld_DOB": "1988-11-02",
            "fld_nMaritalStatus": 5, "fld_101": 72000, "fld_121": 850, "fld_208": 4000,
            "fld_428": 5100, "fld_ws_437_otherthan_quebec": 15500 },
    "SCH1": { "fld_308": 2425.50, "fld_312": 913.29, "fld_CAN_emp_amt": 1127,
              "fld_other_transit_amt": 1200, "fld_319": 600, "fld_323": 5000, "fld_349": 350,
              "fld_362_claimed": 1, "fld_Adopt_ExpAmt_1": 20000, "fld_409": 900 },
    "T1DD": { "fld_bRefund": 1, "fld_460": " 12345 ", "fld_461": "001", "fld_462": "1234567" },
    "T1ADJ": { "fld_previousamt_1": 1000, "fld_revisedamt_1": 1250 }
  }
})";

kvtax::TaxReturn Load() {
    return kvtax::ReadDescription(kvtax::Json::parse(kReturn), kvtax::BuiltInConfig().registry);
}

void BM_RecalculateReturn(benchmark::State &state) {
    const kvtax::HostConfig &config = kvtax::BuiltInConfig();
    kvtax::TaxReturn ret = Load();
    for (auto _ : state) {
        kvtax::RunPlanOnce(ret, config.calc);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RecalculateReturn);

void BM_BuildAndRecalculateReturn(benchmark::State &state) {
    const kvtax::HostConfig &config = kvtax::BuiltInConfig();
    const kvtax::Json description = kvtax::Json::parse(kReturn);
    for (auto _ : state) {
        kvtax::TaxReturn ret = kvtax::ReadDescription(description, config.registry);
        benchmark::DoNotOptimize(kvtax::Recalculate(ret, config.calc));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BuildAndRecalculateReturn);

void BM_SaveAndLoadReturn(benchmark::State &state) {
    const kvtax::HostConfig &config = kvtax::BuiltInConfig();
    kvtax::TaxReturn ret = Load();
    kvtax::Recalculate(ret, config.calc);
    for (auto _ : state) {
        std::vector<BYTE> bytes = kvtax::StoreReturn(ret);
        kvtax::TaxReturn back = kvtax::LoadReturn(bytes, config.registry);
        benchmark::DoNotOptimize(back.Forms().size());
    }
}
BENCHMARK(BM_SaveAndLoadReturn);

} // namespace
