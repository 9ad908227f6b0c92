// Moved to the shared test support (tests/support/forms_test_util.h); kept so test files that still include
// it by this path build. Include "forms_test_util.h" instead.
#pragma once

#include "../../support/forms_test_util.h"
