#include "kv_federal/schedules/sch5/taxdata_sch5.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

_OneDependantInfoStru Dep(int birthYear, int relationship, double netIncome, int infirm = 0) {
    _OneDependantInfoStru d;
    std::strcpy(d.szFirstName, "Dep");
    std::strcpy(d.szLastName, "Name");
    d.dtBirth = COleDateTime(birthYear, 3, 1);
    d.nRelationship = relationship;
    d.dNetIncome = netIncome;
    d.nInfirm = infirm;
    return d;
}

class Sch5Calc : public ::testing::Test {
protected:
    void SetUp() override {
        s.m_dAmountNumerator = s.m_dClaimNumerator = s.m_dDenominator = 365.0;
        s.m_bMaritalStatusChanged = false;
        s.m_bMarriedOrCommonLaw = false;
        s.m_bSpouseAmountAllowed = true;
        s.SetDepInfo(&deps);
    }
    int Add(const _OneDependantInfoStru &d) {
        deps.aDependants[deps.nCount++] = d;
        return deps.nCount;
    }
    _DependantInfoStruct deps;
    TaxData_Sch5 s;
};

struct Line303Case {
    bool supplement;
    double spouseIncome;
    double after5109, claim;
};

TEST_F(Sch5Calc, Line303) {
    const Line303Case cases[] = {
        {false, 5000, 11138, 6138},
        {true, 5000, 13196, 8196},
        {false, 12000, 11138, 0},
    };
    for (const Line303Case &c : cases) {
        s.fld_303_apply = 1;
        s.fld_5109_apply = c.supplement ? 1 : 0;
        s.fld_SpouseIncomeLine236 = c.spouseIncome;
        s.Calculate01();
        EXPECT_DOUBLE_EQ(s.fld_after_5109.m_dValue, c.after5109);
        EXPECT_DOUBLE_EQ(s.fld_303_claim.m_dValue, c.claim);
        EXPECT_DOUBLE_EQ(s.fld_5109.m_dValue, c.supplement ? 2058 : 0);
        EXPECT_DOUBLE_EQ(s.fld_303_BaseAmt.m_dValue, 11138);
    }
}

TEST_F(Sch5Calc, Line303NotAllowedClearsBothFlags) {
    s.m_bSpouseAmountAllowed = false;
    s.fld_303_apply = 1;
    s.fld_5109_apply = 1;
    s.fld_303_claim = 99;
    s.Calculate01();
    EXPECT_EQ(s.fld_303_apply.m_nValue, 0);
    EXPECT_EQ(s.fld_5109_apply.m_nValue, 0);
    EXPECT_EQ(s.fld_303_claim.m_dValue, 0.0);
    EXPECT_EQ(s.fld_after_5109.m_dValue, 0.0);
    EXPECT_EQ(s.fld_5109.m_dValue, 0.0);
}

TEST_F(Sch5Calc, HalfYearProration) {
    s.m_dAmountNumerator = s.m_dClaimNumerator = 182.5;
    s.fld_303_apply = 1;
    s.Calculate01();
    EXPECT_DOUBLE_EQ(s.fld_after_5109.m_dValue, 5569);
    EXPECT_DOUBLE_EQ(s.fld_303_claim.m_dValue, 2784.5);
    EXPECT_DOUBLE_EQ(s.fld_eqspouse_baseamount_print.m_dValue, 5569);
    EXPECT_DOUBLE_EQ(s.fld_Caregiver_BaseAmount_print.m_dValue, 20002); // never prorated
    EXPECT_DOUBLE_EQ(s.fld_InfirmDep_BaseAmount_print.m_dValue, 6598);
}

TEST_F(Sch5Calc, Line305NeedsTheBoxWhenMarried) {
    const int k = Add(Dep(2005, 0, 3000));
    s.m_bMarriedOrCommonLaw = true;
    s.fld_idxDep = k;
    s.Calculate01();
    EXPECT_EQ(s.fld_idxDep.m_nValue, 0);
    EXPECT_EQ(s.fld_eqspouse_claim.m_dValue, 0.0);
    // The copy made before the selection was dropped stays until the next calculation.
    EXPECT_EQ(s.fld_eqspouse_netincome.m_dValue, 3000.0);

    s.fld_idxDep = k;
    s.fld_5529 = 1;
    s.Calculate01();
    EXPECT_DOUBLE_EQ(s.fld_eqspouse_claim.m_dValue, 8138);
    s.fld_bF305FamCaregiverAmt = 1;
    s.Calculate01();
    EXPECT_DOUBLE_EQ(s.fld_5110.m_dValue, 2058);
    EXPECT_DOUBLE_EQ(s.fld_5110_after_print.m_dValue, 13196);
    EXPECT_DOUBLE_EQ(s.fld_eqspouse_claim.m_dValue, 10196);
}

TEST_F(Sch5Calc, Line305ClaimNotBelowZeroAndBoxClearedAfterStatusChange) {
    const int k = Add(Dep(1990, 1, 20000));
    s.m_bMarriedOrCommonLaw = true;
    s.m_bMaritalStatusChanged = true;
    s.fld_5529 = 1;
    s.fld_idxDep = k;
    s.Calculate01();
    EXPECT_EQ(s.fld_5529.m_nValue, 0);
    EXPECT_EQ(s.fld_idxDep.m_nValue, k);
    EXPECT_EQ(s.fld_eqspouse_claim.m_dValue, 0.0); // ineligible, but still computed
}

struct InfirmCase {
    double netIncome;
    bool overwrite;
    double typed;
    double claim;
};

TEST_F(Sch5Calc, Line306Slot) {
    const InfirmCase cases[] = {
        {8000, false, 0, 5196},   {5000, false, 0, 6589},   {14000, false, 0, 0},
        {5000, true, 3000, 3000}, {5000, true, 9000, 6589},
    };
    for (const InfirmCase &c : cases) {
        deps.nCount = 0;
        s.fld_idxInfirmDep2 = Add(Dep(1960, 8, c.netIncome, 1));
        s.fld_InfirmDep_overwrite_2 = c.overwrite ? 1 : 0;
        s.fld_InfirmDep_claim_2 = c.typed;
        s.Calculate01();
        EXPECT_DOUBLE_EQ(s.fld_InfirmDep_claim_2.m_dValue, c.claim) << c.netIncome;
        EXPECT_DOUBLE_EQ(s.fld_InfirmDep_claim.m_dValue, c.claim);
    }
}

TEST_F(Sch5Calc, Line306TotalScaledSlotsNot) {
    s.fld_idxInfirmDep1 = Add(Dep(1960, 8, 5000, 1));
    s.fld_idxInfirmDep2 = Add(Dep(1960, 8, 8000, 1));
    s.fld_idxInfirmDep3 = Add(Dep(1960, 8, 14000, 1));
    s.Calculate01();
    EXPECT_DOUBLE_EQ(s.fld_InfirmDep_claim.m_dValue, 11785);
    s.m_dClaimNumerator = 182.5;
    s.Calculate01();
    EXPECT_DOUBLE_EQ(s.fld_InfirmDep_claim_1.m_dValue, 6589);
    EXPECT_DOUBLE_EQ(s.fld_InfirmDep_claim.m_dValue, 5892.5);
    s.fld_idxInfirmDep1 = -1;
    s.Calculate01();
    EXPECT_EQ(s.fld_InfirmDep_claim_1.m_dValue, 0.0);
}

struct CaregiverCase {
    double netIncome;
    bool supplement;
    double afterFca, line5, claim;
};

TEST_F(Sch5Calc, Line315Slot) {
    const CaregiverCase cases[] = {
        {16000, false, 20002, 4002, 4002},
        {10000, false, 20002, 4530, 4530},
        {10000, true, 22060, 6588, 6588},
        {25000, false, 20002, 0, 0},
    };
    for (const CaregiverCase &c : cases) {
        deps.nCount = 0;
        s.fld_idxCaregiverDep_1 = Add(Dep(1940, 3, c.netIncome));
        s.fld_bF315FamCaregiverAmt_1 = c.supplement ? 1 : 0;
        s.Calculate01();
        EXPECT_DOUBLE_EQ(s.fld_caregive_after_FCA_print_1.m_dValue, c.afterFca);
        EXPECT_DOUBLE_EQ(s.fld_caregive_line5_print_1.m_dValue, c.line5);
        EXPECT_DOUBLE_EQ(s.fld_caregive_claim_1.m_dValue, c.claim);
        EXPECT_DOUBLE_EQ(s.fld_caregive_claim.m_dValue, c.claim);
        EXPECT_DOUBLE_EQ(s.fld_5112.m_dValue, c.supplement ? 1 : 0);
        EXPECT_DOUBLE_EQ(s.fld_caregive_FCA_print_1.m_dValue, c.supplement ? 2058 : 0);
    }
}

TEST_F(Sch5Calc, Line315LessTheLine305ClaimForTheSameDependant) {
    const int k = Add(Dep(1940, 3, 0));
    s.fld_idxDep = k;
    s.fld_idxCaregiverDep_1 = k;
    s.fld_caregive_line6_print_2 = 42; // a slot of another dependant keeps its line 6
    s.fld_idxCaregiverDep_2 = Add(Dep(1940, 4, 0));
    s.Calculate01();
    EXPECT_DOUBLE_EQ(s.fld_eqspouse_claim.m_dValue, 11138);
    EXPECT_DOUBLE_EQ(s.fld_caregive_line5_print_1.m_dValue, 4530);
    EXPECT_DOUBLE_EQ(s.fld_caregive_line6_print_1.m_dValue, 11138);
    EXPECT_EQ(s.fld_caregive_claim_1.m_dValue, 0.0);
    EXPECT_EQ(s.fld_caregive_line6_print_2.m_dValue, 42.0);
    EXPECT_DOUBLE_EQ(s.fld_caregive_claim.m_dValue, 4530);
}

TEST_F(Sch5Calc, Line315OverwriteSlotFourAndUnpickedSlots) {
    s.fld_idxCaregiverDep_4 = Add(Dep(1940, 3, 16000, 1));
    s.fld_bF315FamCaregiverAmt_4 = 1;
    s.fld_caregive_overwrite_4 = 1;
    s.fld_caregive_claim_4 = 1000;
    s.fld_caregive_line5_print_3 = 7; // an unpicked slot keeps its print amounts
    s.fld_caregive_claim_3 = 500;
    s.Calculate01();
    EXPECT_DOUBLE_EQ(s.fld_caregive_claim_4.m_dValue, 1000);
    EXPECT_DOUBLE_EQ(s.fld_5112.m_dValue, 1);
    EXPECT_EQ(s.fld_caregive_claim_3.m_dValue, 0.0);
    EXPECT_EQ(s.fld_caregive_line5_print_3.m_dValue, 7.0);
    s.fld_caregive_claim_4 = 9000;
    s.Calculate01();
    EXPECT_DOUBLE_EQ(s.fld_caregive_claim_4.m_dValue, 6060); // 22060 - 16000
    s.m_dClaimNumerator = 73;
    s.Calculate01();
    EXPECT_DOUBLE_EQ(s.fld_caregive_claim.m_dValue, 6060 * 73 / 365.0);
}

TEST_F(Sch5Calc, OlderLayoutFieldsUntouched) {
    s.fld_idxCaregiverDep_5 = 1;
    s.fld_caregive_claim_5 = 12.0;
    s.fld_caregive1_claim_notused = 3.0;
    Add(Dep(1940, 3, 0));
    s.Calculate01();
    EXPECT_EQ(s.fld_caregive_claim_5.m_dValue, 12.0);
    EXPECT_EQ(s.fld_caregive1_claim_notused.m_dValue, 3.0);
    EXPECT_TRUE(s.fld_caregive_last_name_5.IsEmpty());
}

} // namespace
