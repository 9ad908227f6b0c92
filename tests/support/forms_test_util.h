// Helpers shared by the tests of the summary, direct-deposit and adjustment records: distinct
// values per field, value comparison, archive round trips and captured filing streams.
#pragma once

#include "form_archive.h"
#include "netfile_capture.h"

namespace forms_test {

// Both filing streams captured in memory, with the counter and map of one run.
using CapturedRun = ::NetfileCapture;

} // namespace forms_test
