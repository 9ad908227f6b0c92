// The one correction both T5006 classes make: an assistance amount is never above the
// consideration it goes with (plain comparisons; a negative consideration pulls it down too).
#pragma once

#include "kv_control/fields.h"

namespace slips {

template <class Slip> int CapT5006Assistance(Slip &s) {
    if (s.box_8_assis.m_dValue > s.box_8.m_dValue)
        s.box_8_assis = s.box_8.m_dValue;
    if (s.box_10_assis.m_dValue > s.box_10.m_dValue)
        s.box_10_assis = s.box_10.m_dValue;
    return 0;
}

} // namespace slips
