#include "kv_federal/farm/common/farm_checks.h"

#include "kv_control/amounts.h"
#include "kv_control/checks.h"

#include <cmath>

namespace farm_checks {

namespace {
constexpr int kEarliestStartYear = 2013;
constexpr int kLatestEndYear = 2015;
constexpr double kTolerance = 0.009;
} // namespace

void Append(CStringList &messages, UINT id) {
    CString s;
    s.LoadString(id);
    messages.AddTail(s);
}

void AppendFormatted(CStringList &messages, UINT id, int n) {
    CString s;
    s.Format(id, n);
    messages.AddTail(s);
}

long TextLength(const CString &text) {
    const long n = Utf8Length(text.GetString(), static_cast<size_t>(text.GetLength()));
    return n >= 0 ? n : text.GetLength();
}

bool PeriodRefused(const CDateField &begin, const CDateField &end) {
    // A date that is not valid reads its year as -1.
    return begin.GetYear() < kEarliestStartYear || end.GetYear() > kLatestEndYear || !end.IsValid() ||
           !(begin.m_dtValue < end.m_dtValue);
}

bool AnyHoldsRecordDelimiter(const CStringField *const *texts, int n) {
    for (int i = 0; i < n; ++i)
        if (!CheckRecordText(texts[i]->m_strValue))
            return true;
    return false;
}

void CheckPartnerPercentages(const PartnerRows &rows, double own, CStringList &messages, UINT totalId,
                             UINT zeroId, UINT missingId) {
    double total = own;
    for (const CFloatField *p : rows.percent)
        total += p->m_dValue;
    // The table's text is a format ("100%%"): formatted, it reads "100%", as the business
    // statement's does.
    if (total - 100.0 >= kTolerance) {
        CString text;
        text.Format(totalId);
        messages.AddTail(text);
    }
    for (int i = 0; i < 4; ++i) {
        const bool named = !rows.first[i]->IsEmptyIfRemoveBlank() || !rows.last[i]->IsEmptyIfRemoveBlank();
        if (named && std::fabs(rows.percent[i]->m_dValue) < kTolerance)
            Append(messages, zeroId);
    }
    if (std::fabs(own) < kTolerance)
        Append(messages, zeroId);
    for (int i = 0; i < 4; ++i)
        if (rows.percent[i]->m_dValue >= kTolerance && rows.last[i]->IsEmptyIfRemoveBlank())
            AppendFormatted(messages, missingId, i + 1);
}

} // namespace farm_checks
