// Store and load of a form of 600 mixed fields through CArchive, time per form.
#include "kv_control/taxdata_form.h"

#include <benchmark/benchmark.h>
#include <deque>

namespace {

// Measures form serialization in memory. The constructor registers 120 fields of each of five
// kinds, interleaved, and gives them values. The store benchmark rewrites one buffer on each pass,
// while the load benchmark fills a buffer once, untimed, and reads it repeatedly into a second
// form built the same way.
class CWideForm : public CTaxData_Form {
public:
    CWideForm() : CTaxData_Form(FORMTYPE_T1) {
        char key[32];
        for (int i = 0; i < 600; ++i) {
            std::snprintf(key, sizeof key, "fld_%03d", i);
            switch (i % 5) {
            case 0:
                RegisterField(m_floats.emplace_back(0.0, i), key);
                m_floats.back() = i * 1.25;
                break;
            case 1:
                RegisterField(m_ints.emplace_back(i, 0, FIELD_ATTR_NORMAL), key);
                m_ints.back() = i;
                break;
            case 2:
                RegisterField(m_bools.emplace_back(i, 0), key);
                m_bools.back() = i & 1;
                break;
            case 3:
                RegisterField(m_strings.emplace_back("", 60), key);
                m_strings.back() = "Some text of a typical length";
                break;
            default:
                RegisterField(m_dates.emplace_back(FIELD_ATTR_NORMAL), key);
                // Taking the remainder by 28 keeps the day within 1 to 28, valid in any month: i =
                // 599 gives month 12, day 12.
                m_dates.back() = COleDateTime(2014, 1 + i % 12, 1 + i % 28);
                break;
            }
        }
    }

private:
    // A deque leaves existing elements in place when it grows at the end, so the references given
    // to RegisterField stay valid; a vector could move them.
    std::deque<CFloatField> m_floats;
    std::deque<CIntField> m_ints;
    std::deque<CBoolField> m_bools;
    std::deque<CStringField> m_strings;
    std::deque<CDateField> m_dates;
};

constexpr unsigned kVersion = 0x10010;

void BM_StoreForm(benchmark::State &state) {
    CWideForm form;
    std::vector<BYTE> buf;
    buf.reserve(16384);
    for (auto _ : state) {
        // Clearing keeps the reserved capacity, so passes reuse the same memory, and the size read
        // after the loop is one record's.
        buf.clear();
        CArchive ar(&buf, CArchive::store);
        form.Serialize(kVersion, CString(), ar);
        benchmark::DoNotOptimize(buf.data());
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["bytes"] = static_cast<double>(buf.size());
}
BENCHMARK(BM_StoreForm);

void BM_LoadForm(benchmark::State &state) {
    CWideForm form;
    std::vector<BYTE> buf;
    {
        // The inner scope destroys the storing archive before a loading one opens the buffer.
        CArchive ar(&buf, CArchive::store);
        form.Serialize(kVersion, CString(), ar);
    }
    CWideForm target;
    for (auto _ : state) {
        CArchive ar(&buf, CArchive::load);
        target.Serialize(kVersion, CString(), ar);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LoadForm);

} // namespace
