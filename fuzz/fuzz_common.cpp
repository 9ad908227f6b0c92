#include "fuzz_common.h"

#include <cstdio>
#include <cstdlib>

namespace kvfuzz {

const kvtax::HostConfig &Config() {
    // Some records hold the time they were saved (the T1013's barcode, to the second): a fixed
    // clock keeps two saves of one input byte-identical, whenever the second ticks between them.
    static const bool clockFixed = [] {
        COleDateTime::SetCurrentTimeForTesting(COleDateTime(2015, 4, 1, 10, 0, 0));
        return true;
    }();
    (void)clockFixed;
    return kvtax::BuiltInConfig();
}

size_t FormCount() {
    return Config().registry.Defs().size();
}

const kvtax::FormDef &FormAt(size_t index) {
    return *Config().registry.Defs()[index % FormCount()];
}

void Fail(const char *what, const char *detail) {
    std::fprintf(stderr, "fuzz property broken: %s: %s\n", what, detail);
    std::abort();
}

} // namespace kvfuzz
