// Splits any bytes as comma-separated text, with and without the bounds the import uses, and reads
// every kept cell as a number. The bounded split must be the unbounded one cut to its bounds.
#include "kv_control/textimport.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size < 2)
        return 0;
    // The first two bytes choose the bounds; the rest is the text.
    const std::size_t maxRows = 1 + data[0] % 16, maxCells = 1 + data[1] % 8;
    const std::string text(reinterpret_cast<const char *>(data) + 2, size - 2);

    std::vector<std::vector<std::string>> all, bounded;
    SplitCSVText(text, all);
    SplitCSVText(text, bounded, maxRows, maxCells);

    if (bounded.size() != std::min(all.size(), maxRows))
        std::abort();
    for (std::size_t r = 0; r < bounded.size(); ++r) {
        if (bounded[r].empty() || bounded[r].size() != std::min(all[r].size(), maxCells))
            std::abort();
        for (std::size_t c = 0; c < bounded[r].size(); ++c) {
            if (bounded[r][c] != all[r][c])
                std::abort();
            volatile double d = myStringToDouble(bounded[r][c]);
            (void)d;
        }
    }
    return 0;
}
