// The rules every form applies to amounts: the cent-rounding tolerance below which an amount
// counts as zero, the size from which a line is filed, the comparisons that allow for the
// tolerance, and the floors and caps of calculated lines. Forms, the control library and the
// host all read them from here, so a rule is written once.
#pragma once

#include <cmath>

namespace amounts {

// An amount whose size is below this counts as zero wherever amounts are compared.
inline constexpr double ZERO_TOLERANCE = 0.009;

// The filing writers file an amount line only when its size is above this (exactly this much is
// not filed); a few lines that are filed from this size on compare with >= instead.
inline constexpr double FILING_THRESHOLD = 0.009;

// An amount whose size is below the tolerance.
inline bool IsZeroAmount(double v) {
    return std::fabs(v) < ZERO_TOLERANCE;
}
// An amount whose size reaches the tolerance.
inline bool IsNonZeroAmount(double v) {
    return std::fabs(v) >= ZERO_TOLERANCE;
}
// An amount of at least the tolerance (negative amounts are not positive).
inline bool IsPositiveAmount(double v) {
    return v >= ZERO_TOLERANCE;
}
// A value above the limit by at least the tolerance.
inline bool Exceeds(double value, double limit) {
    return value - limit >= ZERO_TOLERANCE;
}

// A negative value becomes 0 (an exact comparison with 0: -0.001 becomes 0).
constexpr double ClampAtZero(double d) {
    return d < 0 ? 0.0 : d;
}
// A value above the cap becomes the cap; a tie (or a value that does not compare) stays.
constexpr double Cap(double d, double cap) {
    return d > cap ? cap : d;
}

// The same floor and cap applied to a field's amount in place (any field holding m_dValue).
template <class Field> inline void FloorAtZero(Field &f) {
    if (f.m_dValue < 0.0)
        f.m_dValue = 0.0;
}
template <class Field> inline void CapAt(Field &f, double limit) {
    if (f.m_dValue > limit)
        f.m_dValue = limit;
}

// a / b, or the fallback when the divisor is zero (an exact test: any other divisor divides).
constexpr double div(double a, double b, double fallback) {
    return b == 0.0 ? fallback : a / b;
}

} // namespace amounts

// The forms that divide a rate of a total that may be empty call it unqualified.
using amounts::div;
