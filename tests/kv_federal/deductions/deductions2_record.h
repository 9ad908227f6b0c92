// The registered record of a form against an expected table extracted on its own: keys in order,
// kind, line, versions, sign rule, calculated flag, filing flags, text length; and the record
// saved and read back in file versions old and new, the fields a version lacks left alone.
#pragma once

#include "kv_control/taxdata_form.h"

#include "form_archive.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace deductions2_test {

struct ExpectedField {
    const char *key;
    ENUMTYPE_FIELD_KIND kind;
    int line;
    unsigned first;
    unsigned last;
    bool nonNegative;
    bool calculated;
    int netfileFlags;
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
            EXPECT_EQ(static_cast<const CFloatField *>(f)->m_dValue, 0.0);
            break;
        case FIELDKIND_INT:
        case FIELDKIND_BOOL:
            EXPECT_EQ(static_cast<const CIntField *>(f)->m_nValue, 0);
            break;
        case FIELDKIND_STRING:
            EXPECT_EQ(static_cast<const CStringField *>(f)->m_nMaxLength, e.maxLength);
            break;
        case FIELDKIND_DATE: {
            // The zero date, valid.
            const auto *d = static_cast<const CDateField *>(f);
            EXPECT_EQ(d->m_dtValue.m_dt, 0.0);
            EXPECT_EQ(d->m_dtValue.GetStatus(), COleDateTime::valid);
            break;
        }
        default:
            ADD_FAILURE() << "unexpected kind";
        }
    }
}

// Every field saved and read back in each version; a field the version lacks is not carried.
template <class F> void ExpectRoundTrips(std::initializer_list<unsigned> versions) {
    for (unsigned version : versions) {
        F src;
        forms_test::FillDistinct(src);
        std::vector<BYTE> buf = forms_test::Store(src, version);
        F back;
        forms_test::Load(back, version, buf);
        for (size_t i = 0; i < src.GetFields().size(); ++i) {
            const CField *a = src.GetFields()[i];
            const CField *b = back.GetFields()[i];
            if (a->ExistsInVersion(version))
                EXPECT_TRUE(a->SameValue(*b)) << a->m_strName.GetString() << " " << std::hex << version;
            else
                EXPECT_FALSE(a->SameValue(*b)) << a->m_strName.GetString() << " " << std::hex << version;
        }
        // A record cut short is refused without reading past its end.
        if (buf.size() > 4) {
            std::vector<BYTE> cut(buf.begin(), buf.end() - 3);
            F partial;
            EXPECT_ANY_THROW(forms_test::Load(partial, version, cut)) << std::hex << version;
        }
    }
}

} // namespace deductions2_test
