#include "kv_federal/schedules/provincial/provincial_tax_manager.h"

#include "kv_federal/core/t1/taxdata_t1.h"
#include "kv_federal/schedules/sch1/taxdata_sch1.h"
#include "kv_federal/schedules/sch5/taxdata_sch5.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {

// A province that overrides a few operations, as a provincial module would.
class TestProvince : public CProvincialTaxManager {
public:
    int m_nInitCalls = 0;
    CTaxData_T1 *m_pSeenT1 = nullptr;

    double SpouseIncome(double d) { return CalcSpouseTaxIncForS2(d); }

protected:
    void initTaxStairs() override {
        ++m_nInitCalls;
        if (!m_provTaxStairs.IsEmpty())
            return;
        m_provTaxStairs.addLevel(0, 0.10, 0);
        m_provTaxStairs.addLevel(40000, 0.20, 4000);
    }

public:
    ENUMTYPE_FORM FindRelatedForm1(ENUMTYPE_FORM eForm) override {
        return eForm == FORMTYPE_SCH1 ? FORMTYPE_YT432 : FORMTYPE_NONE;
    }
    void CalcProvCredit(CTaxData_T1 *pT1, TaxData_Sch1 *pSch1, const T2209List &list) override {
        CProvincialTaxManager::CalcProvCredit(pT1, pSch1, list);
        pT1->fld_479.m_dValue += pSch1 ? pSch1->fld_350.m_dValue * 0.5 : 0.0;
        m_pSeenT1 = pT1;
    }
    LONG IsEligibleForElectronicFile() override { return 1; }
    void Validate(CStringList &messages, CTaxData_T1 *, TaxData_Sch1 *, TaxData_Sch2 *, TaxData_Sch5 *,
                  TaxData_Sch9 *, TaxData_Sch11 *, TaxData_T691New *, CTaxData_T1206 *) override {
        messages.AddTail("provincial check");
    }
};

TEST(ProvincialTaxManager, DefaultsChangeNothingAndReportNothing) {
    CProvincialTaxManager m;
    _DependantInfoStruct deps;
    m.setDepInfo(&deps);
    EXPECT_EQ(m.getDepInfo(), &deps);
    EXPECT_TRUE(m.getProvTaxStairs().IsEmpty());

    std::list<double> thresholds{1.0};
    m.GetIncomeThresholds(thresholds);
    EXPECT_EQ(thresholds, std::list<double>{1.0});

    CTaxData_T1 t1;
    t1.fld_479 = 321.0;
    TaxData_Sch1 sch1;
    sch1.fld_350 = 77;
    t1.fld_101 = 40000;
    CTaxData_T1 expected(t1);
    expected.fld_479 = 0.0;
    T2209List none;
    m.CalcProvCredit(&t1, &sch1, none);
    EXPECT_EQ(t1.fld_479.m_dValue, 0.0);
    EXPECT_FALSE(t1 != expected); // nothing else of the return changes
    EXPECT_EQ(sch1.fld_350.m_dValue, 77);
    m.CalcProvCredit(nullptr, nullptr, none); // nothing to write

    EXPECT_EQ(m.FindRelatedForm(FORMTYPE_SCH1), FORMTYPE_NONE);
    EXPECT_EQ(m.NewFormData(FORMTYPE_T1, true), nullptr);
    EXPECT_FALSE(m.FreeFormData(&t1, true));
    EXPECT_EQ(m.ActivateForm(FORMTYPE_T1, nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(m.NewWizardData(), nullptr);
    EXPECT_FALSE(m.FreeWizardData());
    EXPECT_EQ(m.ActivateWizard(nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(m.IsEligibleForElectronicFile(), 0);
    EXPECT_TRUE(m.AnyMsgBeforeNetfile(&t1, &sch1, nullptr));
    EXPECT_TRUE(m.IsNonRefTaxCreditAllUsed());
    EXPECT_FALSE(m.existsOneDepNetIncLessThanAnAmountAndNotClaimedForF305(nullptr, 30000));

    double amount = 12.5;
    EXPECT_FALSE(m.getProvAmountClaimed(1, amount));
    EXPECT_EQ(amount, 12.5);
    EXPECT_FALSE(m.setProvAmountClaimed(1, 99));

    CStringList messages;
    m.Validate(messages, &t1, &sch1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    m.ValidateWithCoupled(messages, &m);
    EXPECT_TRUE(messages.IsEmpty());
}

TEST(ProvincialTaxManager, DerivedProvinceIsCalledThroughTheBase) {
    TestProvince province;
    CProvincialTaxManager &base = province;
    _DependantInfoStruct deps, other;
    base.setDepInfo(&deps);
    EXPECT_EQ(province.m_nInitCalls, 1);
    EXPECT_EQ(base.getProvTaxStairs().GetLevelCount(), 2);
    base.setDepInfo(&other); // replaces the list and asks the province again
    EXPECT_EQ(province.m_nInitCalls, 2);
    EXPECT_EQ(base.getDepInfo(), &other);
    EXPECT_EQ(base.getProvTaxStairs().GetLevelCount(), 2);

    std::list<double> thresholds;
    base.GetIncomeThresholds(thresholds);
    EXPECT_EQ(thresholds, (std::list<double>{0, 40000}));
    EXPECT_EQ(base.FindRelatedForm(FORMTYPE_SCH1), FORMTYPE_YT432);
    EXPECT_EQ(base.FindRelatedForm(FORMTYPE_T1), FORMTYPE_NONE);
    EXPECT_EQ(base.IsEligibleForElectronicFile(), 1);

    CTaxData_T1 t1;
    t1.fld_479 = 5;
    TaxData_Sch1 sch1;
    sch1.fld_350 = 100;
    base.CalcProvCredit(&t1, &sch1, T2209List{});
    EXPECT_EQ(t1.fld_479.m_dValue, 50);
    EXPECT_EQ(province.m_pSeenT1, &t1);

    CStringList messages;
    base.Validate(messages, &t1, &sch1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    ASSERT_EQ(messages.GetCount(), 1);
    EXPECT_EQ(messages.front(), CString("provincial check"));

    // The table default of the spouse's income uses the province's levels.
    EXPECT_DOUBLE_EQ(province.SpouseIncome(30000), 30000);
    EXPECT_DOUBLE_EQ(province.SpouseIncome(50000), (4000 + 0.2 * 10000) / 0.10);
}

TEST(ProvincialTaxManager, CopyHasItsOwnTableAndTheSameDependants) {
    TestProvince province;
    _DependantInfoStruct deps;
    province.setDepInfo(&deps);
    CProvincialTaxManager copy(province);
    EXPECT_EQ(copy.getDepInfo(), &deps);
    EXPECT_EQ(copy.getProvTaxStairs().GetLevelCount(), 2);
    CProvincialTaxManager assigned;
    assigned = province;
    EXPECT_EQ(assigned.getProvTaxStairs().GetLevelCount(), 2);
    EXPECT_EQ(assigned.getDepInfo(), &deps);
    EXPECT_NE(&assigned.getProvTaxStairs(), &province.getProvTaxStairs());
}

void AddDependant(_DependantInfoStruct &d, double netIncome) {
    _OneDependantInfoStru &r = d.aDependants[d.nCount++];
    std::strcpy(r.szFirstName, "Dep");
    r.dtBirth = COleDateTime(1940, 1, 1);
    r.nRelationship = 3;
    r.dNetIncome = netIncome;
}

TEST(ProvincialTaxManager, NetIncomeQueryGoesToScheduleFive) {
    _DependantInfoStruct deps;
    AddDependant(deps, 19000);
    AddDependant(deps, 20001.995);
    TaxData_Sch5 sch5;
    sch5.SetDepInfo(&deps);
    CProvincialTaxManager m;

    sch5.fld_idxCaregiverDep_1 = 1;
    EXPECT_TRUE(m.existsOneDepNetIncLessThanAnAmountAndNotClaimedForF305(&sch5, 30000)); // limit 20002
    EXPECT_FALSE(m.existsOneDepNetIncLessThanAnAmountAndNotClaimedForF305(&sch5, 19000.005));
    sch5.fld_idxDep = 1; // the line 305 dependant is not considered
    EXPECT_FALSE(m.existsOneDepNetIncLessThanAnAmountAndNotClaimedForF305(&sch5, 30000));

    sch5.fld_idxDep = 0;
    sch5.fld_idxCaregiverDep_1 = 2; // below the limit by less than 0.009
    EXPECT_FALSE(m.existsOneDepNetIncLessThanAnAmountAndNotClaimedForF305(&sch5, 30000));
    sch5.fld_idxCaregiverDep_1 = 0;
    sch5.fld_idxCaregiverDep_4 = 1; // slot 4 is never looked at
    EXPECT_FALSE(m.existsOneDepNetIncLessThanAnAmountAndNotClaimedForF305(&sch5, 30000));
    sch5.fld_idxCaregiverDep_3 = 7; // beyond the list: no dependant
    EXPECT_FALSE(m.existsOneDepNetIncLessThanAnAmountAndNotClaimedForF305(&sch5, 30000));
    sch5.fld_idxCaregiverDep_2 = 1;
    EXPECT_TRUE(m.existsOneDepNetIncLessThanAnAmountAndNotClaimedForF305(&sch5, 30000));
}

} // namespace
