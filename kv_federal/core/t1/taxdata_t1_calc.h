// Small rules shared by the T1 General's calculation steps.
#pragma once

#include "kv_control/amounts.h"
#include "kv_control/fields.h"
#include "kv_control/year2014.h"

namespace t1calc {

// The shared amount rules: the tolerance below which an amount counts as zero, the floor at 0
// (no tolerance: -0.001 becomes 0) and the cap at a limit (a tie leaves the value).
using amounts::CapAt;
using amounts::FloorAtZero;
using amounts::ZERO_TOLERANCE;

} // namespace t1calc
