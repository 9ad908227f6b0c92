// The T4A family and the other pension and benefit slips: corrections, totals and the
// confirmations answered through the host interface.
#include "slip_test_util.h"

#include "kv_control/hostui.h"

#include <gtest/gtest.h>

TEST(T4ASlips, T4AFloorsOnlyBox124AndT4AOASFloorsItsBoxes) {
    TaxData_Slip_T4A t4a;
    t4a.box_124 = -20.0;
    t4a.box_16 = -3.0;
    EXPECT_EQ(t4a.Calculate02(), 0);
    EXPECT_DOUBLE_EQ(t4a.box_124.m_dValue, 0.0);
    EXPECT_DOUBLE_EQ(t4a.box_16.m_dValue, -3.0);
    EXPECT_EQ(t4a.box_124_iForZoneAorB.m_nValue, -1);
    EXPECT_EQ(t4a.box_28_code.m_nValue, -1);

    CSlipData_T4AOAS oas;
    oas.box_20 = -15.0;
    oas.box_19 = 7000.0;
    oas.box_23 = -1.0;
    oas.Calculate02();
    EXPECT_DOUBLE_EQ(oas.box_20.m_dValue, 0.0);
    EXPECT_DOUBLE_EQ(oas.box_19.m_dValue, 7000.0);
    EXPECT_DOUBLE_EQ(oas.box_23.m_dValue, 0.0);
}

TEST(T4ASlips, T4APTotalsItsBenefitsAndCapsTheMonths) {
    CSlipData_T4AP p;
    EXPECT_EQ(p.box_IsCPP.m_nValue, -1);
    p.box_14 = 100.0;
    p.box_15 = 200.0;
    p.box_18 = 2500.0;
    p.box_19 = 50.0;
    p.box_20 = 9.99;
    p.box_21 = 14.0;
    p.box_23 = 13.0;
    p.box_22 = -4.0;
    p.Calculate02();
    EXPECT_DOUBLE_EQ(p.box_20.m_dValue, 2850.0);
    EXPECT_DOUBLE_EQ(p.box_21.m_dValue, 12.0);
    EXPECT_DOUBLE_EQ(p.box_23.m_dValue, 12.0);
    EXPECT_DOUBLE_EQ(p.box_22.m_dValue, 0.0);
    p.box_23 = -1.0;
    p.box_16 = -10.0;
    p.Calculate02();
    EXPECT_DOUBLE_EQ(p.box_23.m_dValue, -1.0);
    EXPECT_DOUBLE_EQ(p.box_16.m_dValue, 0.0);
}

TEST(T4ASlips, T4APWarningAsksForTheEmptyMonthCounts) {
    // Disability without months: asked first; Cancel stops before the retirement question.
    {
        CScriptedHostUI host;
        host.AnswerMessageBox(IDCANCEL);
        CSlipData_T4AP p;
        p.box_16 = 1000.0;
        p.box_14 = 500.0;
        EXPECT_EQ(p.Warning(), 0);
        const auto boxes = host.GetCalls(CScriptedHostUI::Call::messageBox);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].nType, MB_OKCANCEL | MB_ICONEXCLAMATION);
        EXPECT_STREQ(boxes[0].text.GetString(), "Please confirm the number of months for disability benefits "
                                                "in box 21 of T4A(P) tax slip is zero.");
    }
    // OK goes on to the retirement question; OK again goes on to the end.
    {
        CScriptedHostUI host;
        host.AnswerMessageBox(IDOK);
        host.AnswerMessageBox(IDOK);
        CSlipData_T4AP p;
        p.box_16 = 1000.0;
        p.box_14 = 500.0;
        EXPECT_EQ(p.Warning(), 100);
        const auto texts = host.GetMessageTexts();
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_STREQ(texts[1].GetString(), "Please confirm the number of months for retirement benefits in "
                                           "box 23 of T4A(P) tax slip is zero.");
    }
    // Retirement answered No (anything but OK) stops.
    {
        CScriptedHostUI host;
        host.AnswerMessageBox(IDNO);
        CSlipData_T4AP p;
        p.box_14 = 500.0;
        EXPECT_EQ(p.Warning(), 0);
    }
    // Nothing to ask: box 16 empty, box 14 below the tolerance; a negative month count is not zero.
    {
        CScriptedHostUI host;
        CSlipData_T4AP p;
        p.box_14 = 0.005;
        EXPECT_EQ(p.Warning(), 100);
        p.box_14 = 500.0;
        p.box_23 = -1.0;
        EXPECT_EQ(p.Warning(), 100);
        EXPECT_TRUE(host.GetCalls().empty());
    }
}

TEST(T4ESlip, Box14IsTheTotalOfBenefitsUnlessALargerAmountIsTyped) {
    CSlipData_T4E e;
    EXPECT_DOUBLE_EQ(e.box_7.m_dValue, 30.0);
    EXPECT_EQ(e.m_bOverwrite14.m_nValue, 0);
    e.box_15 = 5000.0;
    e.box_17 = 300.0;
    e.box_36 = 200.0;
    e.box_20 = 77.0; // tuition is not part of the total
    e.box_14 = 9.0;
    e.Calculate02();
    EXPECT_DOUBLE_EQ(e.box_14.m_dValue, 5500.0);
    e.box_18 = 6000.0;
    e.Calculate02();
    EXPECT_DOUBLE_EQ(e.box_14.m_dValue, 6000.0);

    CSlipData_T4E typed;
    typed.m_bOverwrite14 = 1;
    typed.box_15 = 5000.0;
    typed.box_17 = 300.0;
    typed.box_36 = 200.0;
    typed.box_14 = 7000.0;
    typed.Calculate02();
    EXPECT_DOUBLE_EQ(typed.box_14.m_dValue, 7000.0);
    typed.box_14 = 4000.0;
    typed.Calculate02();
    EXPECT_DOUBLE_EQ(typed.box_14.m_dValue, 5500.0);

    CSlipData_T4E rate;
    rate.box_7 = 150.0;
    rate.Calculate02();
    EXPECT_DOUBLE_EQ(rate.box_7.m_dValue, 100.0);
    rate.box_7 = -5.0;
    rate.Calculate02();
    EXPECT_DOUBLE_EQ(rate.box_7.m_dValue, -5.0);
}

TEST(T4ESlip, WarningConfirmsAnEmptyBox15) {
    for (int answer : {IDCANCEL, IDOK}) {
        CScriptedHostUI host;
        host.AnswerMessageBox(answer);
        CSlipData_T4E e;
        e.box_14 = 1000.0;
        EXPECT_EQ(e.Warning(), answer == IDOK ? 100 : 0);
        const auto texts = host.GetMessageTexts();
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_STREQ(texts[0].GetString(),
                     "Please confirm box 15 of T4E slip is zero, it affects field 235 on page 3 of T1.");
    }
    CScriptedHostUI host;
    CSlipData_T4E small;
    small.box_14 = 0.008;
    EXPECT_EQ(small.Warning(), 100);
    EXPECT_TRUE(host.GetCalls().empty());
}

TEST(OtherPensionSlips, CorrectionsAndTheSlipsThatComputeNothing) {
    TaxData_Slip_T4RSP rsp;
    EXPECT_EQ(rsp.box_24.m_nValue, -1);
    rsp.box_28 = -300.0;
    rsp.box_40 = -10.0;
    rsp.box_16 = -1.0;
    rsp.Calculate02();
    EXPECT_DOUBLE_EQ(rsp.box_28.m_dValue, 0.0);
    EXPECT_DOUBLE_EQ(rsp.box_16.m_dValue, 0.0);
    EXPECT_DOUBLE_EQ(rsp.box_40.m_dValue, -10.0);

    CSlipData_T4RIF rif;
    EXPECT_EQ(rif.box_26.m_nValue, -1);
    rif.box_22 = -400.0;
    EXPECT_EQ(rif.Calculate02(), 0);
    EXPECT_DOUBLE_EQ(rif.box_22.m_dValue, -400.0);

    TaxData_Slip_T4PS ps;
    ps.box_34 = -50.0;
    EXPECT_EQ(ps.Calculate02(), 0);
    EXPECT_DOUBLE_EQ(ps.box_34.m_dValue, -50.0);

    TaxData_Slip_T4ARCA rca;
    rca.box_16 = -1.0;
    EXPECT_EQ(rca.Calculate02(), 0);
    EXPECT_DOUBLE_EQ(rca.box_16.m_dValue, -1.0);
    CStringList messages;
    messages.AddTail("kept");
    for (unsigned char mode : {0, 1, 255})
        EXPECT_EQ(rca.Validate(mode, messages), 0);
    EXPECT_EQ(messages.GetCount(), 1);
}
