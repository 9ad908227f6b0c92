// The sweep over every page and worksheet dialog of the library, run in this program so that the
// interview pages, the note and the medical-expense worksheet are opened with the rest: the sweep's
// own source sits beside the subsystem folders, where no test program builds it.
#include "kv_federal/test_page_sweep.cpp"
