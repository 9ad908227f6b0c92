// Capital cost allowance classes: the built-in table of the classes this library knows with their
// rates, the rate lookups every statement with a CCA area calls for each of its rows, and the
// CCA row kept outside a statement's registered fields.
#pragma once

#include "kv_control/fields.h"

#include <cstddef>

// One class of the built-in table: the class number and its rate in per cent.
struct CCAClassRate {
    double dClass;
    double dRate;
};

// Rows of the built-in table, in table order.
constexpr std::size_t CCA_CLASS_TABLE_ROWS = 50;
extern const CCAClassRate g_CCAClassRates[CCA_CLASS_TABLE_ROWS];

// Two class numbers are the same class when they lie less than this apart.
constexpr double CCA_CLASS_TOLERANCE = 0.009;

// The rate (per cent) of the first table row whose class lies within 0.009 of the number; 0.0
// when no row does.
double FindCCARateInTable(double dClass);

// When the class has a rate of at least 0.009 in the table, writes it into dRate and returns
// true; otherwise returns false and leaves dRate as it was (a class of rate 0 and a number that
// names no class both keep the rate the user typed).
bool GetCCARateByClass(double dClass, double &dRate);

// False for class 52 (within 0.009), true for every other number, also one naming no class.
bool IsSubjectToHalfYearRule(double dClass);

// One CCA row outside a statement's registered fields: the class as text and the nine amounts
// of columns 2 to 10, every field built with the row's file-format version. Arrays of rows are
// made with new[] (each row at version 0x10000) and freed with delete[].
class CCCAClassTable {
public:
    explicit CCCAClassTable(unsigned nVersion = 0x10000);
    virtual ~CCCAClassTable() = default;

    CStringField fld_class;       // 1: class number
    CFloatField fld_ucc_start;    // 2: UCC at the start of the year
    CFloatField fld_additions;    // 3: cost of additions
    CFloatField fld_dispositions; // 4: proceeds of dispositions
    CFloatField fld_ucc_after;    // 5: UCC after additions and dispositions
    CFloatField fld_halfyear_adj; // 6: adjustment for current-year additions
    CFloatField fld_base;         // 7: base amount for CCA
    CFloatField fld_rate;         // 8: rate in per cent
    CFloatField fld_cca;          // 9: CCA for the year
    CFloatField fld_ucc_end;      // 10: UCC at the end of the year
};
