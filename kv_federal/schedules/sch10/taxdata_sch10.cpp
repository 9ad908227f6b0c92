// Schedule 10: construction, copy and the calculation.
#include "kv_federal/schedules/sch10/taxdata_sch10.h"
#include "kv_federal/schedules/common/amount_limits.h"

namespace {
using schedule_amounts::FloorAtZero;

constexpr double kLine1Rate = year2014::SCH10_BASE_RATE;
constexpr double kLine2Limit = year2014::SCH10_LIMIT;
constexpr double kLine7Rate = year2014::SCH10_EXCESS_RATE;

// Every field alike: not negative, default 0, no line, calculated, not filed.
CFloatField MakeField() {
    return CFloatField(true, 0.0, 0, true, FIELD_ATTR_NORMAL, 0, 0x10000);
}

} // namespace

CTaxData_Schedule_10::CTaxData_Schedule_10()
    : CTaxData_Form(FORMTYPE_SCH10), m_fldLine1Base(MakeField()), fld_1(MakeField()), fld_2(MakeField()),
      m_fldLine3(MakeField()), m_fldLine4(MakeField()), fld_5(MakeField()), fld_6(MakeField()),
      fld_7_a(MakeField()), fld_7(MakeField()), fld_8(MakeField()) {
    RegisterFields();
}

CTaxData_Schedule_10::CTaxData_Schedule_10(const CTaxData_Schedule_10 &other)
    : CTaxData_Form(other), m_fldLine1Base(other.m_fldLine1Base), fld_1(other.fld_1), fld_2(other.fld_2),
      m_fldLine3(other.m_fldLine3), m_fldLine4(other.m_fldLine4), fld_5(other.fld_5), fld_6(other.fld_6),
      fld_7_a(other.fld_7_a), fld_7(other.fld_7), fld_8(other.fld_8) {
    // The base copy leaves the field list empty: the copy lists its own fields.
    RegisterFields();
}

CTaxData_Schedule_10 &CTaxData_Schedule_10::operator=(const CTaxData_Schedule_10 &other) {
    if (this == &other)
        return *this;
    CTaxData_Form::operator=(other);
#define SCH10_ASSIGN(name) name = other.name;
    SCH10_FIELDS(SCH10_ASSIGN)
#undef SCH10_ASSIGN
    return *this;
}

CTaxData_Schedule_10::~CTaxData_Schedule_10() = default;

void CTaxData_Schedule_10::RegisterFields() {
    RegisterField(fld_1, "fld_1");
    RegisterField(fld_2, "fld_2");
    RegisterField(fld_5, "fld_5");
    RegisterField(fld_6, "fld_6");
    RegisterField(fld_7_a, "fld_7_a");
    RegisterField(fld_7, "fld_7");
    RegisterField(fld_8, "fld_8");
}

int CTaxData_Schedule_10::Calculate01() {
    fld_1 = m_fldLine1Base * kLine1Rate;
    fld_2.m_dValue = kLine2Limit;
    if (fld_1.m_dValue < kLine2Limit)
        fld_2.m_dValue = fld_1.m_dValue;
    fld_5 = m_fldLine4 + m_fldLine3;
    fld_7_a = fld_5 - fld_6;
    FloorAtZero(fld_7_a);
    fld_7 = fld_7_a * kLine7Rate;
    fld_8 = fld_2 - fld_7;
    FloorAtZero(fld_8);
    return 0;
}

void CTaxData_Schedule_10::WriteNetfile(unsigned char byUnused, NetfileGenObjParamStru &param) {
    (void)byUnused;
    (void)param;
}
