// The capital gains schedule's own host operations beyond its registration.
#pragma once

#include "kv_federal/capital_gains/sch3/import_sch3.h"
#include "tax_return.h"

#include <string>

namespace kvtax {

struct Sch3ImportOutcome {
    bool bOK = false;
    int nRowsRead = 0;
    int nEntries = 0;
    std::string strError;
    std::string entries; // the extra entries after the import, one line each
};

// Imports the rows of `file` into the return's Schedule 3 through the library's import (the same
// code as the schedule page's import button); a refused file leaves the schedule as it was.
Sch3ImportOutcome ImportIntoSchedule3(TaxReturn &ret, const std::string &file, bool append,
                                      const Sch3ImportColumns &columns);

} // namespace kvtax
