// The registered record of a form against an expected table extracted independently: keys in
// order, kind, line, versions, sign rule, calculated flag, filing flags and the value each field
// holds after construction (dates: the zero date with a valid status).
#pragma once

#include "kv_control/taxdata_form.h"

#include <gtest/gtest.h>

#include <string>

namespace form_record_test {

struct ExpectedField {
    const char *key;
    ENUMTYPE_FIELD_KIND kind;
    int line;
    unsigned first;
    unsigned last;
    bool nonNegative;
    bool calculated;
    int netfileFlags;
    double defaultNumber;
    const char *defaultText;
    int maxLength;
};

template <size_t N> void ExpectRecord(const CTaxData_Form &form, const ExpectedField (&expected)[N]) {
    const auto &fields = form.GetFields();
    ASSERT_EQ(fields.size(), N);
    for (size_t i = 0; i < N; ++i) {
        const ExpectedField &e = expected[i];
        const CField *f = fields[i];
        SCOPED_TRACE(std::string("position ") + std::to_string(i + 1) + " " + e.key);
        EXPECT_STREQ(f->m_strName.GetString(), e.key);
        EXPECT_EQ(f->GetKind(), e.kind);
        EXPECT_EQ(f->m_nLine, e.line);
        EXPECT_EQ(f->m_nVersion, e.first);
        EXPECT_EQ(f->m_nLastVersion, e.last);
        EXPECT_EQ(f->m_bNonNegative, e.nonNegative);
        EXPECT_EQ(f->m_bCalculated, e.calculated);
        EXPECT_EQ(f->m_eAttr, FIELD_ATTR_NORMAL);
        EXPECT_EQ(f->m_nNetfileFlags, e.netfileFlags);
        switch (f->GetKind()) {
        case FIELDKIND_FLOAT:
        case FIELDKIND_PERCENT:
            EXPECT_EQ(static_cast<const CFloatField *>(f)->m_dValue, e.defaultNumber);
            break;
        case FIELDKIND_INT:
        case FIELDKIND_BOOL:
            EXPECT_EQ(static_cast<const CIntField *>(f)->m_nValue, static_cast<int>(e.defaultNumber));
            break;
        case FIELDKIND_STRING:
            EXPECT_STREQ(static_cast<const CStringField *>(f)->m_strValue.GetString(), e.defaultText);
            EXPECT_EQ(static_cast<const CStringField *>(f)->m_nMaxLength, e.maxLength);
            break;
        case FIELDKIND_DATE: {
            const auto *d = static_cast<const CDateField *>(f);
            EXPECT_EQ(d->m_dtValue.m_dt, e.defaultNumber);
            EXPECT_TRUE(d->IsValid());
            break;
        }
        }
    }
}

} // namespace form_record_test
