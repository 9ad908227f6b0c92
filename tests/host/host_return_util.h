// Small helpers of the host tests: a return read from a description and calculated, one of its
// amounts, and the check that a calculated return is steady.
#pragma once

#include "commands.h"
#include "description.h"
#include "host_config.h"
#include "host_entries.h"
#include "return_file.h"

#include <gtest/gtest.h>

#include <string>

namespace kvtax::test {

inline const HostConfig &Config() {
    return BuiltInConfig();
}

// The return a description gives, calculated.
inline TaxReturn Read(const std::string &json) {
    TaxReturn r = ReadDescription(Json::parse(json), Config().registry, Config().onNewReturn);
    Recalculate(r, Config().calc);
    return r;
}

// The return a description gives, calculated.
inline TaxReturn FromDescription(const Json &d) {
    TaxReturn r = ReadDescription(d, Config().registry, Config().onNewReturn);
    Recalculate(r, Config().calc);
    return r;
}

// The description of one of the examples.
inline Json ExampleJson(const std::string &name) {
    return ParseJsonFile(std::string(KV_SOURCE_DIR) + "/examples/" + name);
}

// An amount of the first form of that name; a form the return lacks is an error.
inline double Line(TaxReturn &r, const char *form, const char *key) {
    const FormInstance *fi = r.Find(form);
    if (!fi)
        throw HostError(std::string("no ") + form);
    return Amount(*fi, key);
}

// Runs the plan again, and stores, loads and runs the plan on the copy: both must keep every line.
inline void ExpectSteady(TaxReturn &r) {
    const Json once = DumpReturn(r);
    Recalculate(r, Config().calc);
    EXPECT_EQ(DumpReturn(r), once);
    TaxReturn back = LoadReturn(StoreReturn(r), Config().registry);
    Recalculate(back, Config().calc);
    EXPECT_EQ(DumpReturn(back), once);
}

} // namespace kvtax::test
