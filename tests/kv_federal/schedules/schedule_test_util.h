// Moved to the shared test support (tests/support/schedule_test_util.h); kept so test files that still
// include it by this path build. Include "schedule_test_util.h" instead.
#pragma once

#include "../../support/schedule_test_util.h"
