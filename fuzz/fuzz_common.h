// What the fuzz targets share: the host's registry of built-in forms, and the form a selector byte
// picks.
#pragma once

#include "host_config.h"

#include <cstdint>

namespace kvfuzz {

const kvtax::HostConfig &Config();
// Every registered form and slip, in the registry's order.
size_t FormCount();
const kvtax::FormDef &FormAt(size_t index);
// Stops the run: a property the code promises did not hold.
[[noreturn]] void Fail(const char *what, const char *detail);

} // namespace kvfuzz
