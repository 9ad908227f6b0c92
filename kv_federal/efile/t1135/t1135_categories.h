// The seven categories of specified foreign property of T1135, as the calculation, the checks,
// the XML document and the pages see them: each a table of fixed rows of columns, registered row
// by row with the category's totals after its last row.
#pragma once

#include <cstddef>

enum class T1135Column { Name, Country, Max, End, Income, Capital, Gain };

struct T1135CategoryColumn {
    const char *word;    // the column word of the field keys ("BankName", "Country", ...)
    T1135Column column;  // what the column holds
    const char *element; // the record element of the XML document, without "t1135:"
};

struct T1135CategoryTotal {
    const char *key;     // the total's field key
    T1135Column column;  // the column it sums
    const char *element; // its element in the XML document, without "t1135:"
};

struct T1135Category {
    const char *prefix; // key prefix after "fld_" ("Fund", "Share", ...)
    int rows;
    size_t firstField; // index in the field list of row 1's first column
    const T1135CategoryColumn *columns;
    int nColumns;
    const T1135CategoryTotal *totals;
    int nTotals;
    const char *container; // the container element, without "t1135:"
    const char *record;    // the record element, without "t1135:"
};

constexpr int kT1135Categories = 7;
// The seven categories, in the order of the form and of the document.
const T1135Category *T1135CategoryTable();
// The field-list index of a row's column (row from 1), and of a category's total.
inline size_t T1135FieldIndex(const T1135Category &c, int row, int column) {
    return c.firstField + static_cast<size_t>(row - 1) * static_cast<size_t>(c.nColumns) +
           static_cast<size_t>(column);
}
inline size_t T1135TotalIndex(const T1135Category &c, int total) {
    return c.firstField + static_cast<size_t>(c.rows) * static_cast<size_t>(c.nColumns) +
           static_cast<size_t>(total);
}
