// Everything the host knows about the library's forms, in one place: the registry, the copy
// table and calculation plan, and the summary it prints.
#pragma once

#include "calculation.h"
#include "form_registry.h"
#include "tax_return.h"

#include <functional>

#include <string>
#include <vector>

namespace kvtax {

struct HostConfig {
    FormRegistry registry;
    Calculation calc;
    // The summary, in order. Lines that share a non-empty group are alternatives: only the first
    // that is not zero is printed (the first of the group when all are zero).
    struct Line {
        std::string label;
        std::string form;
        std::string key;
        std::string group;
    };
    std::vector<Line> summary;
    // Hooks around the forms' own work: a new return once its forms exist and before the
    // description's values, a return file once loaded (with its version), the host's own checks
    // after every form's validation, and the last word before filing (false: do not file).
    std::function<void(TaxReturn &)> onNewReturn;
    std::function<void(TaxReturn &, unsigned)> onLoaded;
    std::function<void(TaxReturn &, CStringList &)> onValidate;
    std::function<bool(TaxReturn &)> beforeFiling;
    // Rolling a return into next year: called with this year's return before the forms' year
    // change, each returns what it writes into next year's forms after the change.
    std::vector<std::function<std::function<void(TaxReturn &)>(TaxReturn &)>> beforeYearChange;
    // The mode byte given to every form's Validate (bit 0: report unanswered questions that are
    // only asked before filing).
    unsigned char validateMode = 1;
    // The byte given to every form's WriteNetfile for a filing run.
    unsigned char filingRun = 1;
};

// The library's forms as this host drives them.
const HostConfig &BuiltInConfig();

} // namespace kvtax
