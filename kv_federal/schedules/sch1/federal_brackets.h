// The 2014 federal tax brackets, shared by the Schedule 1 tax chart and the Schedule 1A charts.
#pragma once

#include "kv_control/year2014.h"

namespace federal_brackets {

// One bracket: where it starts, its rate and the tax on the income up to its start.
using Bracket = year2014::FederalBracket;

inline constexpr const Bracket (&k2014)[4] = year2014::FEDERAL_BRACKETS;

} // namespace federal_brackets
