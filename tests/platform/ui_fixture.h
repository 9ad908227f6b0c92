// Moved to the shared test support (tests/support/ui_fixture.h); kept so test files that still include
// it by this path build. Include "ui_fixture.h" instead.
#pragma once

#include "../support/ui_fixture.h"
