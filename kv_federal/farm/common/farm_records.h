// The parts of the farming and fishing statements' filing headers that both write alike, on the
// shared statement record toolkit.
#pragma once

#include "kv_federal/core/statement_records.h"

#include "kv_control/fields.h"

namespace farm_records {

// "N1*DH*<name trimmed>!" when the name holds any character as entered (a name of blanks files
// an empty text), else "N1*DH* !".
void NameAsEntered(CStatementRecords &rec, const CStringField &name);

// The co-owner rows of a statement.
struct CoOwners {
    const CStringField *first[4];
    const CStringField *last[4];
    const CFloatField *percent[4];
};
// The text groups: one for each row whose first name holds any character as entered, with the
// names as entered and the row's percentage.
void CoOwnerGroups(CStatementRecords &rec, const CoOwners &rows);
// The XML groups, only on a statement owned in part: one for each row whose percentage is at
// least 0.009 in size, whatever its names.
void XmlCoOwners(CStatementRecords &rec, const CoOwners &rows, double ownPercent);

} // namespace farm_records
