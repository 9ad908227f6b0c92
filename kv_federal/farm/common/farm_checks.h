// Checks the farming and fishing statements share: the fiscal period and the partner rows.
#pragma once

#include "afx/afx.h"
#include "kv_control/fields.h"

namespace farm_checks {

// Appends the text of string id.
void Append(CStringList &messages, UINT id);
// Appends the text of string id formatted with one number.
void AppendFormatted(CStringList &messages, UINT id, int n);
// Characters of a text: code points of valid UTF-8, else bytes.
long TextLength(const CString &text);
// True when the period is refused: a start before 2013, an end after 2015, an end that is not a
// valid date, or a start not strictly before the end.
bool PeriodRefused(const CDateField &begin, const CDateField &end);
// True when any of the texts holds "*" or "!".
bool AnyHoldsRecordDelimiter(const CStringField *const *texts, int n);

// The partner rows' checks after the delimiter test, in the statements' order: the total of
// the percentages (message totalId, formatted, so "100%%" reads "100%"), a named row at 0 % and a zero own
// percentage (zeroId), a row with a percentage but no last name (missingId with the row number).
struct PartnerRows {
    const CStringField *first[4];
    const CStringField *last[4];
    const CFloatField *percent[4];
};
void CheckPartnerPercentages(const PartnerRows &rows, double own, CStringList &messages, UINT totalId,
                             UINT zeroId, UINT missingId);

} // namespace farm_checks
