// The information slips in kvtax: each slip type a repeating form of the return, its boxes added
// up over the slips of a type and copied into the lines of the T1 and of the schedules and forms
// the 2014 return puts them on.
#pragma once

#include "tax_return.h"

#include <span>
#include <string>
#include <vector>

namespace kvtax {

// How a row takes its amount from one slip.
enum class SlipAmount {
    Box,          // the box as it stands
    Negated,      // minus the box (a loss box that the line takes as a negative amount)
    PositivePart, // the box when above zero (a negative box is a deduction, on another row)
    NegativePart, // minus the box when below zero: the deduction a negative box gives
    LessOther,    // the box less the slip's box `other`, at least zero (a grant less its expenses)
    // The box counts toward the exemption of the row's group, which the line takes off the
    // amounts of the group's other rows (the death benefit and scholarship exemptions); the row
    // adds nothing itself.
    ExemptionBase,
};

// The exemptions the line takes off the amounts of a group of rows: the group's exempt boxes up to
// a cap that applies to all slips of the return together.
enum class SlipExemption { None, DeathBenefit, Scholarship };

// The returns a row applies to, by whether the return holds Schedule 4. Where it does, the slips'
// dividends, interest, foreign income and carrying charges go into Schedule 4's own input lines
// instead of the T1's (Schedule 4 works out lines 120, 121, 180 and 221 from them), so that
// Schedule 4 and the T1 agree: such a box has a row to its T1 line for a return without Schedule 4
// and a row to Schedule 4's line for a return with it. The host decides it when it binds the slip
// lines to the return.
enum class SlipReturns { All, WithoutSchedule4, WithSchedule4 };

// One box of a slip type that feeds a line: the box's key (or, for a share the slip computes
// without saving, its member name) and the form and field of the line: the line itself, or,
// where the form computes the line from its parts, the part that holds the slips' amounts. A
// field that starts with "m_" is a plain member of the form (the T1's code 5363 amount).
struct SlipLineRow {
    const char *slip;    // the slip's registry name
    const char *box;     // field key, or "m_..." member of the slip
    const char *toForm;  // the form of the line (its first copy where it repeats)
    const char *toField; // the line's field key or member
    SlipReturns returns = SlipReturns::All;
    // Where the box feeds this line only in some returns (a RRIF payment is pension income at 65
    // or after a spouse's death, other income otherwise): whether it does for this slip.
    bool (*when)(const TaxReturn &, const FormInstance &) = nullptr;
    SlipAmount amount = SlipAmount::Box;
    const char *other = nullptr; // LessOther: the box taken off
    SlipExemption exemption = SlipExemption::None;
};

// The rows, in the order the host adds them.
std::span<const SlipLineRow> SlipLineRows();

// The slip rows' exemption cap: the most the line takes off for the group, over every slip of the
// return.
double SlipExemptionCap(SlipExemption exemption);

// Fills every line a slip box feeds: the total of its boxes over every slip of the types that feed it
// joins what the line holds (a run of the plan starts it from its typed part), when the return holds
// at least one slip of those types. A line that a statement of the return fills (rental, business,
// farming or fishing income) is left to the recalculation, which adds the slips' amounts to it after
// the statement.
void FillLinesFromSlips(TaxReturn &ret);

// A slip total that the slip works out from its boxes again: the box the total is, the boxes it is
// worked out from, and where a total given without them goes (the box its page fills by default,
// or the check box that keeps a typed total), so that a slip copied from paper with the total only
// counts the total.
struct SlipTotal {
    const char *slip;
    const char *total;
    std::vector<const char *> parts;
    const char *alone;
};
// The typed totals each slip recomputes (the slip's Calculate02 replaces them).
const std::vector<SlipTotal> &RecomputedSlipTotals();

} // namespace kvtax
