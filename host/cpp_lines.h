// The CPP arithmetic the CPP contributions forms (Schedule 8, RC381) share: the lines of the
// return they hand their amounts to, and the calculation of a form into them.
#pragma once

#include "return_lookups.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace kvtax {

// The lines a CPP contributions form (Schedule 8, RC381) hands the return: CPP claimed (Schedule 1
// line 308), the overpayment (line 448), the deduction (line 222), the credit (Schedule 1 line 310)
// and the contributions payable (line 421); nullptr for a line of a form the return lacks.
struct CppLines {
    CFloatField *claimed = nullptr, *overpayment = nullptr, *deduction = nullptr, *credit = nullptr,
                *payable = nullptr;
};
// The lines of the return's T1 and Schedule 1.
CppLines BindCppLines(TaxReturn &ret);
// What a step that works out a CPP contributions form writes: the form's `members` and the fields
// of its own calculation (`keys`), each named "FORM.key", then the lines it hands the return.
std::vector<std::string> CppFormWrites(const std::string &form, std::initializer_list<const char *> members,
                                       std::initializer_list<const char *> keys);

// Works out the CPP form and gives its amounts to the lines. The deduction, the credit and the
// contributions payable start from the lines' own values, which the form keeps when it has none of
// them. `deducted` is the form's line of the employee contributions deducted (read once the form
// is worked out): a form that holds none knows nothing of them, and leaves the contributions
// claimed (Schedule 1 line 308) and the overpayment (line 448) as they are.
template <class F> void CalculateCppForm(F &form, const CppLines &lines, const CFloatField &deducted) {
    form.mockCPPQPPMonthIfNeeded();
    form.Calculate01();
    double claimed = 0.0, overpayment = 0.0;
    double deduction = lines.deduction ? lines.deduction->m_dValue : 0.0;
    double credit = lines.credit ? lines.credit->m_dValue : 0.0;
    double payable = lines.payable ? lines.payable->m_dValue : 0.0;
    form.getCPPRelatedAmounts(claimed, overpayment, deduction, credit, payable);
    const bool employed = !IsZeroAmount(deducted.m_dValue);
    for (auto [field, value] : {std::pair{employed ? lines.claimed : nullptr, claimed},
                                std::pair{employed ? lines.overpayment : nullptr, overpayment},
                                std::pair{lines.deduction, deduction}, std::pair{lines.credit, credit},
                                std::pair{lines.payable, payable}})
        if (field)
            field->m_dValue = value;
}

} // namespace kvtax
