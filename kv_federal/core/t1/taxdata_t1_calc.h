// Small rules shared by the T1 General's calculation steps.
#pragma once

#include "kv_control/fields.h"

namespace t1calc {

// An amount whose size is below this counts as zero where a step compares amounts.
constexpr double ZERO_TOLERANCE = 0.009;

// Replaces a negative value by 0; no tolerance: -0.001 becomes 0.
inline void FloorAtZero(CFloatField &f) {
    if (f.m_dValue < 0.0)
        f.m_dValue = 0.0;
}

// Replaces the value by the limit when it is above it.
inline void CapAt(CFloatField &f, double limit) {
    if (f.m_dValue > limit)
        f.m_dValue = limit;
}

} // namespace t1calc
