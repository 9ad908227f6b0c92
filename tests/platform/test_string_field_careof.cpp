// The care-of marker taken off an address line.
#include "kv_control/fields.h"

#include <gtest/gtest.h>

TEST(StringFieldCareOf, MarkerAtTheStartIsRemoved) {
    struct Case {
        const char *in;
        const char *out;
    };
    const Case cases[] = {
        {"C/O Jean Roy", "Jean Roy"},
        {"c/o   Jean Roy", "Jean Roy"},
        {"  C/o Jean", "Jean"},
        {"C/O", ""},
        {"C/Ottawa Street", "C/Ottawa Street"}, // not a marker
        {"12 Main St", "12 Main St"},
        {"Apt 3 C/O Paul", "Apt 3 C/O Paul"}, // only at the start
        {"", ""},
        {"C/", "C/"},
    };
    for (const Case &c : cases) {
        CStringField f("", 80);
        f = c.in;
        f.removeCOInAddr();
        EXPECT_STREQ(f.m_strValue.GetString(), c.out) << c.in;
    }
}
