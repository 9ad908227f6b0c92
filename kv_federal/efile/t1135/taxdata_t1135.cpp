#include "kv_federal/efile/t1135/taxdata_t1135.h"

#include "kv_control/provinces.h"
#include "kv_federal/efile/t1135/t1135_categories.h"

namespace {

constexpr UINT IDS_T1135_ROW_WITHOUT_NAME = 63135;

constexpr int kTaxYear = 2014;
constexpr int kDecember = 12;
constexpr int kLastDay = 31;

CFloatField &Amount(TaxData_T1135New &f, size_t index) {
    return static_cast<CFloatField &>(*f.m_vFields[index]);
}
CStringField &Text(TaxData_T1135New &f, size_t index) {
    return static_cast<CStringField &>(*f.m_vFields[index]);
}

// The column of a category that holds what a total sums (-1: none).
int ColumnOf(const T1135Category &c, T1135Column what) {
    for (int k = 0; k < c.nColumns; ++k)
        if (c.columns[k].column == what)
            return k;
    return -1;
}

} // namespace

TaxData_T1135New::TaxData_T1135New() : CTaxData_Form(FORMTYPE_T1135) {
    fld_fromdate = COleDateTime(kTaxYear, 1, 1, 0, 0, 0);
    fld_todate = COleDateTime(kTaxYear, kDecember, kLastDay, 0, 0, 0);
#define KV_FIELD KV_FIELD_REGISTER
#include "kv_federal/efile/t1135/taxdata_t1135_fields.def"
}

TaxData_T1135New::~TaxData_T1135New() = default;

int TaxData_T1135New::Calculate01() {
    fld_todate = COleDateTime(kTaxYear, kDecember, kLastDay, 0, 0, 0);
    // The province table has no record above 13: such a number, like 0 and none chosen, has no
    // name.
    fld_prov = fld_iProv.m_nValue > 0 ? GetProvinceName(fld_iProv.m_nValue) : "";
    const T1135Category *cats = T1135CategoryTable();
    for (int c = 0; c < kT1135Categories; ++c) {
        const T1135Category &cat = cats[c];
        for (int t = 0; t < cat.nTotals; ++t) {
            const int column = ColumnOf(cat, cat.totals[t].column);
            double sum = 0.0;
            for (int r = 1; r <= cat.rows; ++r)
                sum += Amount(*this, T1135FieldIndex(cat, r, column)).m_dValue;
            Amount(*this, T1135TotalIndex(cat, t)) = sum;
        }
    }
    return 0;
}

LONG TaxData_T1135New::Validate(unsigned char, CStringList &messages) {
    LONG count = 0;
    const T1135Category *cats = T1135CategoryTable();
    for (int c = 0; c < kT1135Categories; ++c) {
        const T1135Category &cat = cats[c];
        const int name = ColumnOf(cat, T1135Column::Name);
        for (int r = 1; r <= cat.rows; ++r) {
            if (!Text(*this, T1135FieldIndex(cat, r, name)).IsEmptyIfRemoveBlank())
                continue;
            bool amounts = false;
            for (int k = 0; k < cat.nColumns; ++k) {
                const T1135Column what = cat.columns[k].column;
                if (what != T1135Column::Name && what != T1135Column::Country &&
                    !Amount(*this, T1135FieldIndex(cat, r, k)).IsZero())
                    amounts = true;
            }
            if (!amounts)
                continue;
            CString s;
            s.Format(IDS_T1135_ROW_WITHOUT_NAME, r, c + 1);
            messages.AddTail(s);
            ++count;
        }
    }
    return count;
}

void TaxData_T1135New::WriteNetfile(unsigned char, NetfileGenObjParamStru &) {}
