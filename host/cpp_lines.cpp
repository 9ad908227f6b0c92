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

std::vector<std::string> CppFormWrites(const std::string &form, std::initializer_list<const char *> members,
                                       std::initializer_list<const char *> keys) {
    std::vector<std::string> writes;
    for (std::initializer_list<const char *> names : {members, keys})
        for (const char *name : names)
            writes.push_back(form + "." + name);
    for (const char *line : {"SCH1.fld_308", "T1.fld_448", "T1.fld_222", "SCH1.fld_310", "T1.fld_421"})
        writes.push_back(line);
    return writes;
}

} // namespace kvtax
