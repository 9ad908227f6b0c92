// The 2014 federal tax brackets, shared by the Schedule 1 tax chart and the Schedule 1A charts.
#pragma once

namespace federal_brackets {

// One bracket: where it starts, its rate and the tax on the income up to its start.
struct Bracket {
    double threshold, rate, baseTax;
};

inline constexpr Bracket k2014[4] = {
    {0.0, 0.15, 0.0},
    {43953.0, 0.22, 6593.0},
    {87907.0, 0.26, 16263.0},
    {136270.0, 0.29, 28837.0},
};

} // namespace federal_brackets
