#include "fake_forms.h"

using namespace kvtax;

HostConfig MakeFakeConfig() {
    HostConfig c;
    FormDef main = MakeFormDef<FakeMainForm>("MAIN", FormFamily::Form, FORMTYPE_T1, true);
    main.members = {Member("m_dRate", &FakeMainForm::m_dRate), Member("m_bFlag", &FakeMainForm::m_bFlag),
                    Member("m_nCount", &FakeMainForm::m_nCount),
                    Member("m_anCounts", &FakeMainForm::m_anCounts),
                    Member("m_wsLine", &FakeMainForm::m_wsLine)};
    main.members[2].minValue = 0;
    main.members[2].maxValue = 10;
    c.registry.Add(std::move(main));

    FormDef copy = MakeFormDef<FakeCopyForm>("COPY", FormFamily::Form, FORMTYPE_SCH2, false, 3);
    copy.members = {Member("m_dShare", &FakeCopyForm::m_dShare)};
    c.registry.Add(std::move(copy));
    c.registry.Add(MakeFormDef<FakeSummaryForm>("SUMMARY", FormFamily::Form, FORMTYPE_T1KS, true));
    c.registry.Add(MakeFormDef<FakeSlip>("T4", FormFamily::Slip, SLIPTYPE_T4, false, 5));

    c.calc.copies = {
        {"before", "T4", "box_14", "MAIN", "m_wsLine"},
        {"before", "COPY", "fld_value", "MAIN", "fld_fromCopies"},
        {"before", "MAIN", "m_dRate", "MAIN", "fld_rate"},
        {"after", "MAIN", "*", "SUMMARY", "*"},
        {"after", "MAIN", "fld_*", "SUMMARY", "field_*"},
        {"after", "MAIN", "fld_total", "COPY", "m_dShare"},
    };
    CalcStep before;
    before.kind = CalcStep::Copy;
    before.name = "before";
    CalcStep calc;
    calc.kind = CalcStep::Call;
    calc.form = "MAIN";
    calc.name = "Calculate";
    calc.call = [](TaxReturn &, FormInstance &fi) { static_cast<FakeMainForm &>(*fi.form).Calculate(); };
    CalcStep after;
    after.kind = CalcStep::Copy;
    after.name = "after";
    c.calc.plan = {before, calc, after};
    c.summary = {{"Total", "MAIN", "fld_total", ""},
                 {"Refund", "MAIN", "fld_amount", "r"},
                 {"Owing", "MAIN", "fld_rate", "r"}};
    return c;
}
