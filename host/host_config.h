// Everything the host knows about the library's forms, in one place: the registry, the copy
// table and calculation plan, and the summary it prints.
#pragma once

#include "calculation.h"
#include "form_registry.h"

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
    // The mode byte given to every form's Validate (bit 0: report unanswered questions that are
    // only asked before filing).
    unsigned char validateMode = 1;
    // The byte given to every form's WriteNetfile for a filing run.
    unsigned char filingRun = 1;
};

// The library's forms as this host drives them.
const HostConfig &BuiltInConfig();

} // namespace kvtax
