#include "fuzz_common.h"

#include <cstdio>
#include <cstdlib>

namespace kvfuzz {

const kvtax::HostConfig &Config() {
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
