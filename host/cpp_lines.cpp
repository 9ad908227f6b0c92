// The lines of the return that the CPP contributions forms hand their amounts to.
#include "cpp_lines.h"

#include "kv_federal/core/t1/taxdata_t1.h"
#include "kv_federal/schedules/sch1/taxdata_sch1.h"

namespace kvtax {

CppLines BindCppLines(TaxReturn &ret) {
    CppLines lines;
    if (CTaxData_T1 *t1 = BoundT1(ret)) {
        lines.overpayment = &t1->fld_448;
        lines.deduction = &t1->fld_222;
        lines.payable = &t1->fld_421;
    }
    if (auto *s1 = ret.Get<TaxData_Sch1>("SCH1")) {
        lines.claimed = &s1->fld_308;
        lines.credit = &s1->fld_310;
    }
    return lines;
}

} // namespace kvtax
