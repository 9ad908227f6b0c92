// String table of Schedule 8: the messages of its CPT30 and election-box checks and warnings.
#include "afx/afx.h"

namespace {

const AFX_STRING_ENTRY kSch8Strings[] = {
    {62026, "Field 372 and 374 cannot be claimed at the same time."},
    {62027,
     "Field 374 could only be earlier than the month elected in form CPT30; if same, there is no need to "
     "claim it."},
    {62938,
     "Please answer whether you filed form CPT30 and its elected month in the tax year to stop/revoke CPP "
     "contribution."},
    {62945, "Answer whether CPT30 is filed with effective month in this form, or from form T2204."},
    {62946,
     "Field 372 can only be earlier than the month elected in form CPT30; if same, no need to claim field "
     "372."},
    {62947, "Field 372 is not allowed."},
    {62950,
     "Please confirm you don't elect an ealier month at field 372 than the elected month from CPT30, to "
     "stop CPP contribution for self-employment income."},
    {62951,
     "Please confirm you don't elect to stop CPP contribution for self-employment income at field 372."},
    {62977, "Field 374 is not allowed."},
};

AFX_RESOURCE_INIT g_sch8Strings(kSch8Strings,
                                static_cast<int>(sizeof(kSch8Strings) / sizeof(kSch8Strings[0])));

} // namespace
