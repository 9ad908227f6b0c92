// The sweep over every page and worksheet dialog on the module chain, run in this program (it
// links the whole library, so the sweep reaches the credit forms' pages with all the others').
#include "kv_federal/test_page_sweep.cpp"
