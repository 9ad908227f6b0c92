// The information slips in kvtax: each slip type a repeating form of the return, its boxes added
// up over the slips of a type and copied into the lines of the T1 and the schedules the slip
// prints beside them.
#pragma once

#include "host_entries.h"

#include <string>
#include <utility>
#include <vector>

namespace kvtax {

// One box of a slip type that feeds a line: the box's key (or, for a share the slip computes
// without saving, its member name) and the form and field of the line: the line itself, or,
// where the form computes the line from its parts, the part that holds the slips' amounts.
struct SlipLineRow {
    const char *slip;    // the slip's registry name
    const char *box;     // field key, or "m_..." member of the slip
    const char *toForm;  // the form of the line
    const char *toField; // the line's field key
    // Where the box feeds this line only in some returns (a RRIF payment is pension income at 65
    // or after a spouse's death, other income otherwise): whether it does for this slip.
    bool (*when)(const TaxReturn &, const FormInstance &) = nullptr;
};

// The target of a row in this return: where the return holds Schedule 4, the slips' dividends
// and interest go into its own input lines (it computes lines 120, 121 and 180 from them), so that
// Schedule 4 and the T1 agree; otherwise the row's own line. An empty form means the row feeds
// nothing here (its amount already reaches Schedule 4 through another row).
std::pair<std::string, std::string> SlipRowTarget(const TaxReturn &ret, const SlipLineRow &row);

// The rows, in the order the host adds them.
const std::vector<SlipLineRow> &SlipLineRows();

// Fills every line a slip box feeds: the line becomes the total of its boxes over every slip of
// the types that feed it, but only when the return holds at least one slip of those types; a
// line no slip feeds keeps what was typed.
void FillLinesFromSlips(TaxReturn &ret);

} // namespace kvtax
