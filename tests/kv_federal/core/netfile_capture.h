// Moved to the shared test support (tests/support/netfile_capture.h); kept so test files that still include
// it by this path build. Include "netfile_capture.h" instead.
#pragma once

#include "../../support/netfile_capture.h"
