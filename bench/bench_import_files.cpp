// Reading 1,000 dispositions from the two kinds of import file: comma-separated text (file read,
// split, five values per row) and an .xls workbook (load, first sheet, five cells per row). The
// import itself must take at most 1 ms for the text and 5 ms for the workbook; these readers are
// only a part of it.
#include "kv_control/basicexcel.h"
#include "kv_control/textimport.h"
#include "kv_federal/capital_gains/sch3/import_sch3.h"
#include "kv_federal/capital_gains/sch3/taxdata_sch3.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kRows = 1000;

struct Files {
    std::string dir, csv, xls;
    std::string csvText;
    bool xlsReady = false;

    Files() {
        char tmpl[] = "/tmp/kvbench_import_XXXXXX";
        if (!mkdtemp(tmpl))
            return;
        dir = tmpl;
        csv = dir + "/sales.csv";
        xls = dir + "/sales.xls";
        for (int i = 0; i < kRows; ++i)
            csvText += std::to_string(i + 1) + ",\"Stock " + std::to_string(i) + ", Inc\",\"$1," +
                       std::to_string(100 + i % 900) + ".50\"," + std::to_string(i * 7.25) + "," +
                       std::to_string(i % 10) + "\r\n";
        std::ofstream(csv, std::ios::binary) << csvText;

        // The workbook is written by python3 with xlwt; the system's interpreter is tried too,
        // since a per-user python3 first on the PATH may lack the system's modules.
        const std::string script =
            "import sys, xlwt\n"
            "b = xlwt.Workbook(); s = b.add_sheet('Sales')\n"
            "for i in range(" +
            std::to_string(kRows) +
            "):\n"
            "    s.write(i, 0, i + 1); s.write(i, 1, 'Stock %d, Inc' % i)\n"
            "    s.write(i, 2, 1100.5 + i % 900); s.write(i, 3, i * 7.25); s.write(i, 4, i % 10)\n"
            "b.save(sys.argv[1])\n";
        const std::string scriptPath = dir + "/make.py";
        std::ofstream(scriptPath) << script;
        for (const char *py : {"python3", "/usr/bin/python3"}) {
            const std::string cmd = std::string(py) + " '" + scriptPath + "' '" + xls + "' >/dev/null 2>&1";
            if (std::system(cmd.c_str()) == 0) {
                xlsReady = true;
                break;
            }
        }
    }
    ~Files() {
        if (!dir.empty())
            std::filesystem::remove_all(dir);
    }
};

const Files &TheFiles() {
    static const Files files; // built once, before the first benchmark runs
    return files;
}

// The five values of one row, as the import takes them.
struct Row {
    double shares, proceeds, costBase, outlays;
    std::string name;
};

void BM_SplitCSV1000Rows(benchmark::State &state) {
    const std::string &text = TheFiles().csvText;
    std::vector<std::vector<std::string>> rows;
    std::vector<Row> out(kRows);
    for (auto _ : state) {
        SplitCSVText(text, rows, kRows, 5);
        for (size_t i = 0; i < rows.size(); ++i) {
            const auto &r = rows[i];
            out[i] = Row{myStringToDouble(r[0]), myStringToDouble(r[2]), myStringToDouble(r[3]),
                         myStringToDouble(r[4]), r[1]};
        }
        benchmark::DoNotOptimize(out.data());
    }
    if (rows.size() != kRows)
        state.SkipWithError("the text did not split into 1,000 rows");
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_SplitCSV1000Rows)->Unit(benchmark::kMicrosecond);

void BM_LoadAndSplitCSVFile1000Rows(benchmark::State &state) {
    const CString path(TheFiles().csv);
    std::string text;
    std::vector<std::vector<std::string>> rows;
    std::vector<Row> out(kRows);
    for (auto _ : state) {
        if (loadFileToString(path, text) != KV_LOAD_OK) {
            state.SkipWithError("the file could not be read");
            break;
        }
        SplitCSVText(text, rows, kRows, 5);
        for (size_t i = 0; i < rows.size(); ++i) {
            const auto &r = rows[i];
            out[i] = Row{myStringToDouble(r[0]), myStringToDouble(r[2]), myStringToDouble(r[3]),
                         myStringToDouble(r[4]), r[1]};
        }
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_LoadAndSplitCSVFile1000Rows)->Unit(benchmark::kMicrosecond);

void BM_ReadXls1000Rows(benchmark::State &state) {
    const Files &files = TheFiles();
    if (!files.xlsReady) {
        state.SkipWithError("python3 with xlwt is needed to write the workbook");
        return;
    }
    std::vector<Row> out(kRows);
    for (auto _ : state) {
        YExcel::BasicExcel book;
        book.Load(files.xls.c_str());
        YExcel::BasicExcelWorksheet *sheet = book.GetWorksheet(0);
        if (!sheet || sheet->GetTotalRows() != kRows || sheet->GetTotalCols() != 5) {
            state.SkipWithError("the workbook did not read as 1,000 rows of 5 columns");
            break;
        }
        for (unsigned i = 0; i < kRows; ++i) {
            const char *name = sheet->Cell(i, 1)->GetString();
            out[i] = Row{sheet->Cell(i, 0)->GetDouble(), sheet->Cell(i, 2)->GetDouble(),
                         sheet->Cell(i, 3)->GetDouble(), sheet->Cell(i, 4)->GetDouble(), name ? name : ""};
        }
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_ReadXls1000Rows)->Unit(benchmark::kMicrosecond);

// The whole import into Schedule 3, as the page's button and kvtax run it: the file read, its
// rows taken, and 1,000 extra entries written in place of those held (goals: 1 ms for the
// text, 5 ms for the workbook).
void ImportIntoSchedule3(benchmark::State &state, const std::string &path) {
    const Sch3ImportColumns columns{1, 2, 3, 4, 5};
    CTaxData_Schedule_3 s;
    for (auto _ : state) {
        const Sch3ImportResult r = ImportSch3Dispositions(s, CString(path), false, columns);
        if (!r.bOK || r.nEntries != kRows) {
            state.SkipWithError(("the import did not give 1,000 entries: " + r.strError).c_str());
            break;
        }
        benchmark::DoNotOptimize(s.GetMoreEquityEntry(kRows - 1));
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_ImportSch3FromCSV1000Rows(benchmark::State &state) {
    ImportIntoSchedule3(state, TheFiles().csv);
}
BENCHMARK(BM_ImportSch3FromCSV1000Rows)->Unit(benchmark::kMicrosecond);

void BM_ImportSch3FromXls1000Rows(benchmark::State &state) {
    if (!TheFiles().xlsReady) {
        state.SkipWithError("python3 with xlwt is needed to write the workbook");
        return;
    }
    ImportIntoSchedule3(state, TheFiles().xls);
}
BENCHMARK(BM_ImportSch3FromXls1000Rows)->Unit(benchmark::kMicrosecond);

} // namespace
