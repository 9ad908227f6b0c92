// The check of a form that checks nothing. Many forms, slips and interviews add no message before
// filing; their Validate returns this one body, so that "no checks" is written once.
#pragma once

#include "afx/afx.h"

// Adds no message to the list and returns 0; the mode byte is not read.
inline LONG ValidateNothing(unsigned char byUnused, CStringList &messages) {
    (void)byUnused;
    (void)messages;
    return 0;
}
