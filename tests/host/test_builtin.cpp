// The host's wiring of the library's forms: registry, members, copy table, file version, and a
// whole return calculated in the host's order.
#include "commands.h"
#include "description.h"
#include "host_config.h"
#include "return_file.h"

#include "kv_federal/core/taxdata_t1ks.h"
#include "kv_federal/schedules/taxdata_sch1.h"

#include <gtest/gtest.h>

using namespace kvtax;

namespace {

const HostConfig &Config() {
    return BuiltInConfig();
}

double Value(const TaxReturn &r, const char *form, const char *key) {
    const FormInstance *fi = r.Find(form);
    if (!fi)
        throw HostError(std::string("no form ") + form);
    const CField *f = fi->form->FindField(key);
    if (!f || f->GetKind() != FIELDKIND_FLOAT)
        throw HostError(std::string("no amount ") + key);
    return static_cast<const CFloatField *>(f)->m_dValue;
}

TEST(BuiltIn, CopyTableNamesRealFieldsAndMembersOfMatchingKinds) {
    EXPECT_NO_THROW(CheckCopyTable(Config().registry, Config().calc));
}

TEST(BuiltIn, FileVersionIsTheNewestVersionOfAnyField) {
    unsigned newest = 0;
    for (const auto &spec : Config().registry.Specs()) {
        auto form = spec->create();
        EXPECT_EQ(form->m_wFormType, spec->type) << spec->name;
        for (const CField *f : form->GetFields()) {
            EXPECT_LE(f->m_nVersion, kReturnFileVersion) << spec->name << " " << f->m_strName.str();
            newest = std::max(newest, f->m_nVersion);
        }
    }
    EXPECT_EQ(newest, kReturnFileVersion);
}

TEST(BuiltIn, EveryMemberSetsAndReadsBack) {
    for (const auto &spec : Config().registry.Specs()) {
        auto form = spec->create();
        for (const MemberSpec &m : spec->members) {
            double v = m.kind == MemberKind::Bool ? 1.0 : std::min(std::max(3.0, m.minValue), m.maxValue);
            for (int i = 0; i < m.count; ++i) {
                m.set(*form, i, v);
                EXPECT_DOUBLE_EQ(m.get(*form, i), v) << spec->name << " " << m.name << "[" << i << "]";
            }
        }
    }
}

TEST(BuiltIn, ScheduleOneAloneFromTheAmountsGiven) {
    // Without the T1 General, taxable income is given to Schedule 1 directly.
    TaxReturn r = ReadDescription(Json::parse(R"({"province": "ON", "forms": {"SCH1": {
        "fld_T1F260": 50000, "fld_308": 2425.50, "fld_312": 913.29, "fld_CAN_emp_amt": 1500}}})"),
                                  Config().registry);
    Recalculate(r, Config().calc);
    EXPECT_EQ(r.Get<TaxData_Sch1>("SCH1")->m_nProvince, PROV_ON);
    // The employment amount is capped at 1127.
    const double credits = 11138 + 2425.50 + 913.29 + 1127;
    EXPECT_NEAR(Value(r, "SCH1", "fld_335"), credits, 1e-6);
    const double fedTax = 6593 + 0.22 * (50000 - 43953) - 0.15 * credits;
    EXPECT_NEAR(Value(r, "SCH1", "fld_fedtax"), fedTax, 1e-6);
    // The summary record holds Schedule 1's lines under their keys.
    EXPECT_NEAR(Value(r, "T1KS", "fld_350"), 0.15 * credits, 1e-6);
    EXPECT_EQ(Recalculate(r, Config().calc), 1);

    TaxReturn back = LoadReturn(StoreReturn(r), Config().registry);
    Recalculate(back, Config().calc);
    EXPECT_EQ(DumpReturn(back), DumpReturn(r));
}

} // namespace
