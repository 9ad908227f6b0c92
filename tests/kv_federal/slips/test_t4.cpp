// The T4 slip: boxes 24 and 26 from box 14 and the year's maximums, the Quebec boxes, the box 29
// employment codes, the floors, the checks and the Indian-income query.
#include "slip_test_util.h"

#include "kv_control/year2014.h"

#include <gtest/gtest.h>

TEST(T4Slip, ANewSlipHoldsItsDefaultsAndStaysEmpty) {
    CSlipData_T4 t4;
    EXPECT_EQ(t4.box_29.m_nValue, -1);
    EXPECT_EQ(t4.box_31_iForZoneAorB.m_nValue, -1);
    EXPECT_EQ(t4.prov.m_nValue, 0);
    EXPECT_EQ(t4.Calculate02(), 0);
    for (const CField *f : t4.GetFields()) {
        if (f->GetKind() == FIELDKIND_FLOAT) {
            EXPECT_EQ(static_cast<const CFloatField *>(f)->m_dValue, 0.0) << f->m_strName.GetString();
        }
    }
    CStringList messages;
    EXPECT_EQ(t4.Validate(0, messages), 0);
    EXPECT_TRUE(messages.IsEmpty());
}

TEST(T4Slip, Boxes24And26FollowBox14UpToTheMaximums) {
    struct Case {
        double box14, want24, want26;
    } cases[] = {
        {50000.0, year2014::EI_MAX_INSURABLE_EARNINGS, 50000.0},
        {60000.0, 48600.0, year2014::CPP_MAX_PENSIONABLE_EARNINGS},
        {30000.0, 30000.0, 30000.0},
        {-100.0, 0.0, 0.0},
    };
    for (const Case &c : cases) {
        CSlipData_T4 t4;
        t4.prov = PROV_ON;
        t4.box_14 = c.box14;
        t4.Calculate02();
        EXPECT_DOUBLE_EQ(t4.box_24.m_dValue, c.want24) << c.box14;
        EXPECT_DOUBLE_EQ(t4.box_26.m_dValue, c.want26) << c.box14;
        EXPECT_GE(t4.box_14.m_dValue, 0.0);
    }
}

TEST(T4Slip, QuebecEmploymentKeepsQppAndQuebecTax) {
    CSlipData_T4 qc;
    qc.prov = PROV_QC;
    qc.box_14 = 30000.0;
    qc.box_16 = 500.0;
    qc.box_17 = 400.0;
    qc.box_tax_quebec = 1200.0;
    qc.Calculate02();
    EXPECT_DOUBLE_EQ(qc.box_16.m_dValue, 0.0);
    EXPECT_DOUBLE_EQ(qc.box_17.m_dValue, 400.0);
    EXPECT_DOUBLE_EQ(qc.box_tax_quebec.m_dValue, 1200.0);

    CSlipData_T4 on;
    on.prov = PROV_ON;
    on.box_14 = 30000.0;
    on.box_16 = 500.0;
    on.box_17 = 400.0;
    on.box_55 = 50.0;
    on.box_tax_quebec = 1200.0;
    on.Calculate02();
    EXPECT_DOUBLE_EQ(on.box_16.m_dValue, 500.0);
    EXPECT_DOUBLE_EQ(on.box_17.m_dValue, 0.0);
    EXPECT_DOUBLE_EQ(on.box_55.m_dValue, 0.0);
    EXPECT_DOUBLE_EQ(on.box_tax_quebec.m_dValue, 0.0);

    // Without box 14 a Quebec slip's QPP is capped at box 26, which is 0.
    CSlipData_T4 empty;
    empty.prov = PROV_QC;
    empty.box_17 = 400.0;
    empty.Calculate02();
    EXPECT_DOUBLE_EQ(empty.box_17.m_dValue, 0.0);
}

TEST(T4Slip, ExemptionsAndTypedEarnings) {
    // CPP-exempt: box 26 is 0 whatever was typed, and box 16 is not capped.
    CSlipData_T4 cpp;
    cpp.prov = PROV_ON;
    cpp.box_cpp_exempted = 1;
    cpp.bOverwrite_box_26 = 1;
    cpp.box_26 = 30000.0;
    cpp.box_16 = 100.0;
    cpp.Calculate02();
    EXPECT_DOUBLE_EQ(cpp.box_26.m_dValue, 0.0);
    EXPECT_DOUBLE_EQ(cpp.box_16.m_dValue, 100.0);

    // A typed box 24 stays and caps box 18.
    CSlipData_T4 typed;
    typed.prov = PROV_ON;
    typed.bOverwrite_box_24 = 1;
    typed.box_24 = 30000.0;
    typed.box_14 = 50000.0;
    typed.box_18 = 40000.0;
    typed.Calculate02();
    EXPECT_DOUBLE_EQ(typed.box_24.m_dValue, 30000.0);
    EXPECT_DOUBLE_EQ(typed.box_18.m_dValue, 30000.0);

    // A typed box 24 of 0 is filled from box 14 after all (then capped) ...
    CSlipData_T4 zero;
    zero.prov = PROV_ON;
    zero.bOverwrite_box_24 = 1;
    zero.box_14 = 50000.0;
    zero.Calculate02();
    EXPECT_DOUBLE_EQ(zero.box_24.m_dValue, 48600.0);
    // ... except under a box 29 code, with box 71 or 88, or on a fisher's slip.
    for (int variant = 0; variant < 4; ++variant) {
        CSlipData_T4 t4;
        t4.prov = PROV_ON;
        t4.bOverwrite_box_24 = 1;
        t4.box_14 = 50000.0;
        if (variant == 0)
            t4.box_29 = 1;
        if (variant == 1)
            t4.box_71 = 10.0;
        if (variant == 2)
            t4.box_88 = 10.0;
        if (variant == 3)
            t4.box_fisher_related = 1;
        t4.Calculate02();
        EXPECT_DOUBLE_EQ(t4.box_24.m_dValue, 0.0) << variant;
    }

    // EI-exempt: box 24 is 0 and the 40-percent flag is kept; otherwise the flag is cleared.
    CSlipData_T4 ei;
    ei.box_ei_exempted = 1;
    ei.box_40percent_control = 1;
    ei.box_14 = 1000.0;
    ei.Calculate02();
    EXPECT_DOUBLE_EQ(ei.box_24.m_dValue, 0.0);
    EXPECT_EQ(ei.box_40percent_control.m_nValue, 1);
    CSlipData_T4 notEi;
    notEi.box_40percent_control = 1;
    notEi.Calculate02();
    EXPECT_EQ(notEi.box_40percent_control.m_nValue, 0);
}

TEST(T4Slip, Box29CodesTakeTheirGrossIncomeWithoutBox14) {
    struct Case {
        double box14, want;
    } cases[] = {{0.0, 20000.0}, {0.005, 20000.0}, {10000.0, 10000.0}};
    for (const Case &c : cases) {
        CSlipData_T4 t4;
        t4.box_29 = 1; // code 12
        t4.box_14 = c.box14;
        t4.box29_code12_grossincome = 20000.0;
        t4.Calculate02();
        EXPECT_DOUBLE_EQ(t4.box_24.m_dValue, c.want) << c.box14;
        EXPECT_DOUBLE_EQ(t4.box_26.m_dValue, c.want) << c.box14;
        EXPECT_DOUBLE_EQ(t4.box29_code12_grossincome.m_dValue, 20000.0);
    }
    // "n/a" clears the three gross incomes; a fisher's slip keeps them and caps nothing.
    CSlipData_T4 na;
    na.box_29 = 3;
    na.box29_code11_grossincome = 1.0;
    na.box29_code12_grossincome = 2.0;
    na.box29_code13_grossincome = 3.0;
    na.Calculate02();
    EXPECT_DOUBLE_EQ(na.box29_code11_grossincome.m_dValue, 0.0);
    EXPECT_DOUBLE_EQ(na.box29_code12_grossincome.m_dValue, 0.0);
    EXPECT_DOUBLE_EQ(na.box29_code13_grossincome.m_dValue, 0.0);
    CSlipData_T4 fisher;
    fisher.prov = PROV_ON;
    fisher.box_fisher_related = 1;
    fisher.box29_code11_grossincome = 1.0;
    fisher.box_16 = 100.0;
    fisher.box_18 = 100.0;
    fisher.Calculate02();
    EXPECT_DOUBLE_EQ(fisher.box29_code11_grossincome.m_dValue, 1.0);
    EXPECT_DOUBLE_EQ(fisher.box_16.m_dValue, 100.0);
    EXPECT_DOUBLE_EQ(fisher.box_18.m_dValue, 100.0);
}

TEST(T4Slip, AmountsAboveBox14AreCappedAndNegativesFloored) {
    CSlipData_T4 t4;
    t4.prov = PROV_ON;
    t4.box_14 = 1000.0;
    t4.box_30 = 2000.0;
    t4.box_84 = 1500.0;
    t4.box_43 = 999.0;
    t4.box_20 = -5.0;
    t4.box_77 = -1.0;
    t4.box_38 = -7.0; // not corrected
    t4.box_66 = -8.0; // not corrected
    t4.Calculate02();
    EXPECT_DOUBLE_EQ(t4.box_30.m_dValue, 1000.0);
    EXPECT_DOUBLE_EQ(t4.box_84.m_dValue, 1000.0);
    EXPECT_DOUBLE_EQ(t4.box_43.m_dValue, 999.0);
    EXPECT_DOUBLE_EQ(t4.box_20.m_dValue, 0.0);
    EXPECT_DOUBLE_EQ(t4.box_77.m_dValue, 0.0);
    EXPECT_DOUBLE_EQ(t4.box_38.m_dValue, -7.0);
    EXPECT_DOUBLE_EQ(t4.box_66.m_dValue, -8.0);
}

TEST(T4Slip, ValidateReportsTheCodesWithoutIncomeAndPpipWhileEiExempt) {
    struct Case {
        int code;
        bool eiExempt;
        double box55;
        LONG want;
        UINT firstID;
    } cases[] = {
        {0, false, 0.0, 1, 62940},  {1, false, 0.0, 1, 62941},   {2, false, 0.0, 1, 62942},
        {0, true, 300.0, 2, 62940}, {-1, true, 300.0, 1, 62943}, {3, false, 0.0, 0, 0},
    };
    for (const Case &c : cases) {
        CSlipData_T4 t4;
        t4.box_29 = c.code;
        t4.box_ei_exempted = c.eiExempt ? 1 : 0;
        t4.box_55 = c.box55;
        CStringList messages;
        EXPECT_EQ(t4.Validate(0, messages), c.want) << c.code;
        ASSERT_EQ(messages.GetCount(), c.want);
        if (c.want > 0) {
            CString s;
            s.LoadString(c.firstID);
            EXPECT_EQ(messages.front(), s);
        }
    }
    CStringList messages;
    CSlipData_T4 t4;
    t4.box_29 = 0;
    t4.Validate(0, messages);
    EXPECT_STREQ(messages.front().GetString(),
                 "You entered code 11 in box 29 of T4 slip, however, you didn't enter the total related "
                 "self-employment income in the T4 slip.");
}

TEST(T4Slip, ContainIndianItemFromBox71) {
    struct Case {
        double box71;
        bool want;
    } cases[] = {{0.009, true}, {0.0089, false}, {-50.0, false}, {100.0, true}};
    for (const Case &c : cases) {
        CSlipData_T4 t4;
        t4.box_71 = c.box71;
        EXPECT_EQ(t4.containIndianItem(), c.want) << c.box71;
    }
}
