// The rules the subsystems give their forms' definitions.
#include "member_policy.h"

#include <utility>

namespace kvtax {

MemberDef Days(MemberDef m) {
    return Range(std::move(m), 0, 366);
}

MemberDef Range(MemberDef m, double minValue, double maxValue) {
    m.minValue = minValue;
    m.maxValue = maxValue;
    return m;
}

bool CarriesForwardWhenImported(const CTaxData_Form &form) {
    return form.ShouldBeImported();
}

} // namespace kvtax
