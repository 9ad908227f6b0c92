#include "fake_forms.h"

using namespace kvtax;

HostConfig MakeFakeConfig() {
    HostConfig c;
    FormDef main;
    main.name = "MAIN";
    main.type = FORMTYPE_T1;
    main.always = true;
    main.create = [] { return std::make_unique<FakeMainForm>(); };
    main.members = {Member("m_dRate", &FakeMainForm::m_dRate), Member("m_bFlag", &FakeMainForm::m_bFlag),
                    Member("m_nCount", &FakeMainForm::m_nCount),
                    Member("m_anCounts", &FakeMainForm::m_anCounts),
                    Member("m_wsLine", &FakeMainForm::m_wsLine)};
    main.members[2].minValue = 0;
    main.members[2].maxValue = 10;
    c.registry.Add(std::move(main));

    FormDef copy;
    copy.name = "COPY";
    copy.type = FORMTYPE_SCH2;
    copy.maxCopies = 3;
    copy.create = [] { return std::make_unique<FakeCopyForm>(); };
    copy.members = {Member("m_dShare", &FakeCopyForm::m_dShare)};
    c.registry.Add(std::move(copy));

    FormDef summary;
    summary.name = "SUMMARY";
    summary.type = FORMTYPE_T1KS;
    summary.always = true;
    summary.create = [] { return std::make_unique<FakeSummaryForm>(); };
    c.registry.Add(std::move(summary));

    FormDef slip;
    slip.name = "T4";
    slip.family = FormFamily::Slip;
    slip.type = SLIPTYPE_T4;
    slip.maxCopies = 5;
    slip.create = [] { return std::make_unique<FakeSlip>(); };
    c.registry.Add(std::move(slip));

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
