// The record of a form checked row by row against its expected list: key, kind, line, first
// version, calculated flag, and for texts their maximum length and default.
#pragma once

#include "kv_control/taxdata_form.h"

#include <gtest/gtest.h>

#include <string>

namespace deductions_test {

struct ExpectedField {
    const char *key;
    ENUMTYPE_FIELD_KIND kind;
    int line;
    unsigned first;
    bool calculated;
    int maxLength;
    const char *defaultText;
};

template <size_t N> void ExpectRecord(const CTaxData_Form &form, const ExpectedField (&expected)[N]) {
    ASSERT_EQ(form.GetFields().size(), N);
    for (size_t i = 0; i < N; ++i) {
        const ExpectedField &e = expected[i];
        const CField *f = form.GetFields()[i];
        SCOPED_TRACE(std::string("position ") + std::to_string(i + 1) + " " + e.key);
        EXPECT_STREQ(f->m_strName.GetString(), e.key);
        EXPECT_EQ(f->GetKind(), e.kind);
        EXPECT_EQ(f->m_nLine, e.line);
        EXPECT_EQ(f->m_nVersion, e.first);
        EXPECT_EQ(f->m_nLastVersion, FIELD_VERSION_LAST);
        EXPECT_FALSE(f->m_bNonNegative);
        EXPECT_EQ(f->m_bCalculated, e.calculated);
        EXPECT_EQ(f->m_nNetfileFlags, 0);
        EXPECT_EQ(f->m_eAttr, FIELD_ATTR_NORMAL);
        if (e.kind == FIELDKIND_STRING) {
            const auto *s = static_cast<const CStringField *>(f);
            EXPECT_EQ(s->m_nMaxLength, e.maxLength);
            EXPECT_STREQ(s->m_strValue.GetString(), e.defaultText);
        } else if (e.kind == FIELDKIND_FLOAT) {
            EXPECT_EQ(static_cast<const CFloatField *>(f)->m_dValue, 0.0);
        } else if (e.kind == FIELDKIND_DATE) {
            const auto *d = static_cast<const CDateField *>(f);
            EXPECT_EQ(d->m_dtValue.m_dt, 0.0);
            EXPECT_TRUE(d->IsValid());
        } else if (e.kind == FIELDKIND_INT) {
            EXPECT_EQ(static_cast<const CIntField *>(f)->m_nValue, -1);
        }
    }
}

} // namespace deductions_test
