// The code-list parser behind the industry-code and farm code lists: any bytes give a list of
// codes or nothing, never a read outside the buffer or a code holding a line end.
#include "kv_control/codelist.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    return FuzzParseCodeList(data, size);
}
