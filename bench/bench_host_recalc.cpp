// The host's speed, as kvtax does the work: a whole-return recalculation (fresh and already calculated,
// every form the host builds, and a T1 + Schedule 1 return beside a flat hand-written function of the same
// arithmetic whose results are first checked equal to the host's), the return-file round trip, a full T1
// record stored and loaded, the T1's filing records, the year change of 10,000 returns and independent
// returns on 1 and 8 threads. Ratios are read within one run of this program.
#include "calculation.h"
#include "checks.h"
#include "commands.h"
#include "description.h"
#include "host_config.h"
#include "return_file.h"

#include "kv_federal/core/netfile.h"
#include "kv_federal/core/t1/taxdata_t1.h"
#include "kv_federal/schedules/sch1/taxdata_sch1.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// An employee with several Schedule 1 credits, a direct deposit and an adjustment request.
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

// Every form the host builds, each with amounts that make it work.
const char kEveryForm[] = R"({
  "province": "ON",
  "forms": {
    "T1": { "fld_FirstName": "Marc", "fld_LastName": "Example", "fld_DOB": "1960-03-20",
            "fld_nMaritalStatus": 0, "fld_DOBSpouse": "1946-01-01", "fld_SpouseIncomeLine236": 4000,
            "fld_101": 60000, "fld_135": 12000, "fld_127": 4000, "fld_NetCapitalLoss_LYA": 3000,
            "fld_428": 2900, "fld_ws_437_otherthan_quebec": 10500 },
    "SCH1": { "fld_308": 2425.50, "fld_312": 913.29, "fld_CAN_emp_amt": 1127 },
    "SCH2": { "fld_355": 2000, "fld_tax_inc": 12000 },
    "SCH4": { "fld_interest_1": 1000, "fld_charge_2": 400 },
    "SCH5": { "fld_303_apply": 1 },
    "SCH6": { "fld_381": 1, "fld_382": 0, "fld_391": 0 },
    "SCH7": { "fld_2": 5000, "fld_10": 15000 },
    "SCH8_14": { "fld_5549": 60000, "fld_CPPPaid": 2425.50 },
    "SCH9": { "fld_1_fromother": 1200 },
    "SCH10": { "fld_6": 1000 },
    "SCH11": { "fld_2": 3000, "fld_ColC_Edu_Month": 4 },
    "SCH12": { "fld_Amount_1": 6000 },
    "SCH13": { "fld_5478": 40000 },
    "SCH1A": { "fld_TaxInc_spouse": 4000, "fld_NonRefCredit_spouse": 1670.70, "fld_separate90": 1,
               "fld_prison90": 1, "fld_child18": 0 },
    "T1DD": { "fld_bRefund": 1, "fld_460": "12345", "fld_461": "001", "fld_462": "1234567" },
    "T1ADJ": { "fld_previousamt_1": 1000, "fld_revisedamt_1": 1250 }
  }
})";

// A T1 and Schedule 1 only: an employee in Ontario.
const char kT1AndSchedule1[] = R"({
  "province": "ON",
  "forms": {
    "T1": { "fld_FirstName": "Ann", "fld_LastName": "Example", "fld_DOB": "1985-06-15",
            "fld_nMaritalStatus": 5, "fld_101": 50000, "fld_428": 2400,
            "fld_ws_437_otherthan_quebec": 9000 },
    "SCH1": { "fld_308": 2425.50, "fld_312": 913.29, "fld_CAN_emp_amt": 1127 }
  }
})";

const kvtax::HostConfig &Config() {
    return kvtax::BuiltInConfig();
}

kvtax::TaxReturn Read(const char *json) {
    return kvtax::ReadDescription(kvtax::Json::parse(json), Config().registry, Config().onNewReturn);
}

kvtax::TaxReturn Computed(const char *json) {
    kvtax::TaxReturn r = Read(json);
    kvtax::Recalculate(r, Config().calc);
    return r;
}

// ---- The flat function: the same T1 + Schedule 1 arithmetic written out by hand ----------------------

struct FlatInput {
    double line101, line308, line312, canadaEmployment, line428, line437;
};
struct FlatResult {
    double totalIncome, netIncome, taxableIncome, basicFederalTax, netFederalTax, refund, balanceOwing;
};

FlatResult Flat(const FlatInput &in) {
    FlatResult r{};
    r.totalIncome = in.line101;
    r.netIncome = r.totalIncome;
    r.taxableIncome = r.netIncome;
    const double t = r.taxableIncome;
    double tax;
    if (t - 136270.0 >= 0.009)
        tax = 28837.0 + 0.29 * (t - 136270.0);
    else if (t - 87907.0 >= 0.009)
        tax = 16263.0 + 0.26 * (t - 87907.0);
    else if (t - 43953.0 >= 0.009)
        tax = 6593.0 + 0.22 * (t - 43953.0);
    else
        tax = 0.15 * t;
    const double credits = 0.15 * (11138.0 + in.line308 + in.line312 + in.canadaEmployment);
    r.basicFederalTax = tax - credits > 0.0 ? tax - credits : 0.0;
    r.netFederalTax = r.basicFederalTax;
    const double payable = r.netFederalTax + in.line428;
    const double balance = payable - in.line437;
    r.refund = balance < 0.0 ? -balance : 0.0;
    r.balanceOwing = balance > 0.0 ? balance : 0.0;
    return r;
}

double Amount(const kvtax::TaxReturn &r, const char *form, const char *key) {
    const kvtax::FormInstance *fi = r.Find(form);
    const CField *f = fi ? fi->Field(key) : nullptr;
    return f && f->GetKind() == FIELDKIND_FLOAT ? static_cast<const CFloatField *>(f)->m_dValue : NAN;
}

// The flat function's results against the host's on the same return; false with a message when any
// differs by a cent or more.
bool FlatAgreesWithTheHost(std::string &why) {
    kvtax::TaxReturn r = Computed(kT1AndSchedule1);
    const FlatResult f = Flat({50000, 2425.50, 913.29, 1127, 2400, 9000});
    const struct {
        const char *form, *key;
        double flat;
    } pairs[] = {
        {"T1", "fld_150", f.totalIncome},   {"T1", "fld_236", f.netIncome},
        {"T1", "fld_260", f.taxableIncome}, {"SCH1", "fld_429", f.basicFederalTax},
        {"T1", "fld_420", f.netFederalTax}, {"T1", "fld_484", f.refund},
        {"T1", "fld_485", f.balanceOwing},
    };
    for (const auto &p : pairs) {
        const double host = Amount(r, p.form, p.key);
        if (!(std::fabs(host - p.flat) < 0.01)) {
            why = std::string(p.form) + " " + p.key + ": host " + std::to_string(host) + ", flat " +
                  std::to_string(p.flat);
            return false;
        }
    }
    return true;
}

void BM_FlatT1AndSchedule1(benchmark::State &state) {
    std::string why;
    if (!FlatAgreesWithTheHost(why)) {
        state.SkipWithError(("the flat function disagrees with the host: " + why).c_str());
        return;
    }
    FlatInput in{50000, 2425.50, 913.29, 1127, 2400, 9000};
    for (auto _ : state) {
        benchmark::DoNotOptimize(in);
        FlatResult r = Flat(in);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_FlatT1AndSchedule1);

// As kvtax compute does it on returns just built from their description (the building is not timed; see
// BM_BuildAndRecalculateReturn): recalculated until settled and their summary collected. The returns are
// built and destroyed a batch at a time with the timer paused, so that pausing costs nothing per return;
// "per_return" is the time of one.
void ComputeFresh(benchmark::State &state, const char *json) {
    constexpr int kBatch = 8;
    const kvtax::Json description = kvtax::Json::parse(json);
    std::vector<std::unique_ptr<kvtax::TaxReturn>> batch;
    for (auto _ : state) {
        state.PauseTiming();
        batch.clear();
        for (int i = 0; i < kBatch; ++i)
            batch.push_back(std::make_unique<kvtax::TaxReturn>(
                kvtax::ReadDescription(description, Config().registry, Config().onNewReturn)));
        state.ResumeTiming();
        for (auto &ret : batch)
            benchmark::DoNotOptimize(kvtax::Recalculate(*ret, Config().calc));
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
    state.counters["per_return"] =
        benchmark::Counter(static_cast<double>(state.iterations() * kBatch),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// A return already calculated, recalculated again (it settles in one run).
void ComputeCalculated(benchmark::State &state, const char *json) {
    kvtax::TaxReturn ret = Computed(json);
    for (auto _ : state)
        benchmark::DoNotOptimize(kvtax::Recalculate(ret, Config().calc));
    state.SetItemsProcessed(state.iterations());
}

void BM_ComputeT1AndSchedule1Fresh(benchmark::State &state) {
    ComputeFresh(state, kT1AndSchedule1);
}
void BM_ComputeT1AndSchedule1Calculated(benchmark::State &state) {
    ComputeCalculated(state, kT1AndSchedule1);
}
void BM_ComputeEveryFormFresh(benchmark::State &state) {
    ComputeFresh(state, kEveryForm);
}
void BM_ComputeEveryFormCalculated(benchmark::State &state) {
    ComputeCalculated(state, kEveryForm);
}
BENCHMARK(BM_ComputeT1AndSchedule1Fresh);
BENCHMARK(BM_ComputeT1AndSchedule1Calculated);
BENCHMARK(BM_ComputeEveryFormFresh);
BENCHMARK(BM_ComputeEveryFormCalculated);

// One run of the plan on a calculated return.
void BM_RecalculateReturn(benchmark::State &state) {
    kvtax::TaxReturn ret = Read(kReturn);
    for (auto _ : state) {
        kvtax::RunPlanOnce(ret, Config().calc);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RecalculateReturn);

void BM_BuildAndRecalculateReturn(benchmark::State &state) {
    const kvtax::Json description = kvtax::Json::parse(kReturn);
    for (auto _ : state) {
        kvtax::TaxReturn ret = kvtax::ReadDescription(description, Config().registry, Config().onNewReturn);
        benchmark::DoNotOptimize(kvtax::Recalculate(ret, Config().calc));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BuildAndRecalculateReturn);

void BM_SaveAndLoadReturn(benchmark::State &state) {
    kvtax::TaxReturn ret = Computed(kReturn);
    for (auto _ : state) {
        std::vector<BYTE> bytes = kvtax::StoreReturn(ret);
        kvtax::TaxReturn back = kvtax::LoadReturn(bytes, Config().registry);
        benchmark::DoNotOptimize(back.Forms().size());
    }
}
BENCHMARK(BM_SaveAndLoadReturn);

// A T1 with every amount set (each line a different value), calculated.
std::unique_ptr<CTaxData_T1> FullT1(_DependantInfoStruct &deps) {
    auto t1 = std::make_unique<CTaxData_T1>();
    t1->SetDepInfo(&deps);
    double v = 100.0;
    for (CField *f : t1->GetFields())
        if (f->GetKind() == FIELDKIND_FLOAT)
            static_cast<CFloatField *>(f)->m_dValue = (v += 7.25);
    return t1;
}

void BM_StoreAndLoadFullT1Record(benchmark::State &state) {
    _DependantInfoStruct deps;
    auto t1 = FullT1(deps);
    CTaxData_T1 back;
    back.SetDepInfo(&deps);
    std::vector<BYTE> record;
    for (auto _ : state) {
        record.clear();
        {
            CArchive out(&record, CArchive::store);
            t1->Serialize(kvtax::kReturnFileVersion, CString(), out);
        }
        CArchive in(&record, CArchive::load);
        back.Serialize(kvtax::kReturnFileVersion, CString(), in);
        benchmark::DoNotOptimize(back.fld_101.m_dValue);
    }
    state.counters["bytes"] = static_cast<double>(record.size());
}
BENCHMARK(BM_StoreAndLoadFullT1Record);

void BM_FileFullT1(benchmark::State &state) {
    _DependantInfoStruct deps;
    auto t1 = FullT1(deps);
    char *buf = nullptr;
    size_t size = 0;
    FILE *text = open_memstream(&buf, &size);
    int32_t records = 0;
    for (auto _ : state) {
        std::rewind(text);
        records = 0;
        NetfileFieldMap lines;
        NetfileGenObjParamStru param;
        param.pEDIFile = text;
        param.pXMLFile = nullptr;
        param.pnRecordCount = &records;
        param.pFieldMap = &lines;
        t1->WriteNetfile(1, param);
        benchmark::DoNotOptimize(records);
    }
    std::fclose(text);
    std::free(buf);
    state.counters["records"] = records;
}
BENCHMARK(BM_FileFullT1);

// The year change of 10,000 calculated returns held in memory.
void BM_YearChangeOf10000Returns(benchmark::State &state) {
    constexpr int kReturns = 10000;
    const kvtax::TaxReturn model = Computed(kT1AndSchedule1);
    const std::vector<BYTE> bytes = kvtax::StoreReturn(model);
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<kvtax::TaxReturn> returns;
        returns.reserve(kReturns);
        for (int i = 0; i < kReturns; ++i)
            returns.push_back(kvtax::LoadReturn(bytes, Config().registry));
        state.ResumeTiming();
        size_t carried = 0;
        for (kvtax::TaxReturn &r : returns)
            carried += kvtax::RollOver(r).size();
        benchmark::DoNotOptimize(carried);
        state.PauseTiming();
        returns.clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kReturns);
}
BENCHMARK(BM_YearChangeOf10000Returns)->Unit(benchmark::kMillisecond)->Iterations(3);

// Independent returns, each on its own thread: built, computed, checked and filed as kvtax compute does.
void BM_IndependentReturns(benchmark::State &state) {
    const kvtax::Json description = kvtax::Json::parse(kEveryForm);
    for (auto _ : state) {
        kvtax::TaxReturn ret = kvtax::ReadDescription(description, Config().registry, Config().onNewReturn);
        kvtax::Recalculate(ret, Config().calc);
        kvtax::CheckResult checks = kvtax::RunChecks(ret, Config(), true);
        kvtax::FilingResult filing = kvtax::WriteFiling(ret, Config());
        benchmark::DoNotOptimize(filing.records + checks.messages.size());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_IndependentReturns)->Threads(1)->UseRealTime();
BENCHMARK(BM_IndependentReturns)->Threads(8)->UseRealTime();

} // namespace
