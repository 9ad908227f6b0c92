// The rules the subsystems give their forms' definitions: the ranges of the plain members the host
// may set (day counts, provinces, other ranges) and when a form carries into next year's return.
#pragma once

#include "form_registry.h"

namespace kvtax {

// A day count: every proration divides by the days of the year, so none may be 0.
MemberDef Days(MemberDef m);
MemberDef Range(MemberDef m, double minValue, double maxValue);
// A form's province member m_nProvince: PROV_NONE or one of the province table's indexes.
template <class F, class T> MemberDef ProvinceMember(T F::*province) {
    return Range(Member("m_nProvince", province), PROV_NONE, PROV_COUNT - 1);
}
// A FormDef::carriesForward for a form that carries into next year's return when it says it should
// be imported.
bool CarriesForwardWhenImported(const CTaxData_Form &form);

} // namespace kvtax
