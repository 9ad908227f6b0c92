// What the host derives for the forms of CPP contributions and EI premiums (Schedule 8, RC381 and
// T2204): the totals of the return's T4 slips, the months of the year in which the CPP applies,
// and the benefits of the T4E slips that the EI repayment applies to.
#pragma once

#include "tax_return.h"

#include <cstdint>
#include <string>
#include <vector>

class CTaxData_T1;
class CSlipData_T4;
class CSlipData_T4E;

namespace kvtax {

// The boxes of the T4 slips that the CPP and EI forms take, added over the slips.
struct T4Totals {
    double cppDeducted = 0.0;              // box 16
    double qppDeducted = 0.0;              // box 17
    double eiDeducted = 0.0;               // box 18
    double insurable = 0.0;                // box 24
    double pensionable = 0.0;              // box 26 of every slip
    double pensionableOutsideQuebec = 0.0; // box 26 of the slips of employment outside Quebec (CPP)
    double pensionableQuebec = 0.0;        // box 26 of the slips of employment in Quebec (QPP)
    double ppipDeducted = 0.0;             // box 55
};

// The return's slips of class S, found once when a step is bound (cpp_facts.cpp makes those of
// T4Slips and T4ESlips).
template <class S> class FoundSlips {
public:
    FoundSlips(TaxReturn &ret, const char *name);
    // The slips at `positions` in the return's forms, where SlipPositions found them.
    FoundSlips(TaxReturn &ret, const std::vector<uint32_t> &positions);
    // The positions in the return's forms of the slips the first constructor finds, in order: what a
    // bind works out from the forms alone (OfReturnForms), for every return of the same forms.
    static std::vector<uint32_t> SlipPositions(const TaxReturn &ret, const char *name);
    // Whether the return holds such a slip.
    bool Any() const { return !m_slips.empty(); }

protected:
    std::vector<const S *> m_slips;
};

// The return's T4 slips; their totals at each run. Only when the return holds one (Any) do the
// slips replace what the forms hold.
class T4Slips : public FoundSlips<CSlipData_T4> {
public:
    explicit T4Slips(TaxReturn &ret);
    T4Slips(TaxReturn &ret, const std::vector<uint32_t> &positions) : FoundSlips(ret, positions) {}
    static std::vector<uint32_t> Positions(const TaxReturn &ret) { return SlipPositions(ret, "T4"); }
    T4Totals Totals() const;
};

// The boxes the totals read, as a step's reads.
std::vector<std::string> T4TotalsReads();

// The months of 2014 in which the CPP applies to the taxpayer: from the month after the 18th
// birthday to the month of the 70th birthday, and to the month of death for a taxpayer who died in
// the year (0 for one who died before it), less the months of a CPP or QPP disability pension (the
// T1's count from box 21 of the T4A(P) slips), for which no contribution is required. 12 without a
// birth date or without a T1.
int CppMonths(const CTaxData_T1 *t1);
// What CppMonths reads of the T1, as a step's reads.
std::vector<std::string> CppMonthsReads();

// The T4 slip's own calculation, keeping the CPP and QPP contributions, EI premiums and parental
// insurance premiums the slip shows as withheld: the calculation limits them to the earnings boxes,
// which would leave nothing of what an employer withheld on a slip without earnings, all of which
// the overpayment form refunds. What the slip's province excludes it still clears.
void CalculateT4(CSlipData_T4 &slip);

// The EI benefits of the T4E slips that the repayment rate applies to: on each slip with a
// repayment rate (box 7), its regular and other benefits (box 15) less what was repaid (box 30),
// at least 0.
class T4ESlips : public FoundSlips<CSlipData_T4E> {
public:
    explicit T4ESlips(TaxReturn &ret);
    double RepayableBenefits() const;
};

} // namespace kvtax
