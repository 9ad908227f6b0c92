// Form T1M: the record, copies and the calculation of allowable moving expenses.
#include "kv_federal/deductions/t1m/taxdata_t1m.h"

#include "form_archive.h"
#include "kv_federal/form_copy_check.h"
#include "record_check.h"

#include <gtest/gtest.h>

namespace {

using deductions_test::ExpectedField;

const ExpectedField kT1MRecord[] = {
#include "t1m_expected_record.inc"
};

// Lines 1 to 15 adding up to 8000.
void EnterExpenses(CTaxData_T1M &t) {
    CFloatField *const lines[] = {&t.fld_exp_storage,       &t.fld_exp_travel,      &t.fld_exp_accommodation,
                                  &t.fld_exp_meals,         &t.fld_exp_temp_living, &t.fld_exp_temp_meals,
                                  &t.fld_exp_cancel_lease,  &t.fld_exp_incident,    &t.fld_exp_maintain_old,
                                  &t.fld_estate_commission, &t.fld_sell_legal_fee,  &t.fld_advertise,
                                  &t.fld_cost_other,        &t.fld_buy_legal_fee,   &t.fld_tax_transfer};
    for (int i = 0; i < 15; ++i)
        lines[i]->m_dValue = i < 14 ? 500.0 : 1000.0;
}

} // namespace

TEST(T1MRecord, FieldsAndCopies) {
    CTaxData_T1M t;
    EXPECT_EQ(t.m_wFormType, FORMTYPE_T1M);
    deductions_test::ExpectRecord(t, kT1MRecord);
    form_copy_check::CheckNoMembers<CTaxData_T1M>();
}

TEST(T1MRecord, AFileOlderThanLine21LeavesItAtZeroUntilTheNextCalculation) {
    CTaxData_T1M src;
    EnterExpenses(src);
    src.fld_eligible_income = 5000.0;
    src.Calculate01();
    ASSERT_DOUBLE_EQ(src.fld_unused_amt.m_dValue, 3000.0);
    auto buf = forms_test::Store(src, 0x101C2);
    CTaxData_T1M old;
    forms_test::Load(old, 0x101C2, buf);
    EXPECT_EQ(old.fld_unused_amt.m_dValue, 0.0);
    EXPECT_DOUBLE_EQ(old.fld_allowable_move_exp.m_dValue, 5000.0);
    old.Calculate01();
    EXPECT_DOUBLE_EQ(old.fld_unused_amt.m_dValue, 3000.0);
}

TEST(T1MCalc, ANewFormComputesZero) {
    CTaxData_T1M t;
    EXPECT_EQ(t.fld_move_reason.m_nValue, -1);
    t.fld_year = "1999";
    EXPECT_EQ(t.Calculate01(), 0);
    EXPECT_STREQ(t.fld_year.m_strValue.GetString(), "2014");
    for (CFloatField *f :
         {&t.fld_3, &t.fld_total_move_exp, &t.fld_net_move_exp, &t.fld_allowable_move_exp, &t.fld_unused_amt})
        EXPECT_EQ(f->m_dValue, 0.0);
}

TEST(T1MCalc, DistanceIsOnlyTheDifference) {
    struct Case {
        double from, to, diff;
    } cases[] = {{50, 20, 30}, {10, 25, -15}};
    for (const Case &c : cases) {
        CTaxData_T1M t;
        t.fld_1 = c.from;
        t.fld_2 = c.to;
        t.fld_eligible_income = 100.0;
        t.Calculate01();
        EXPECT_DOUBLE_EQ(t.fld_3.m_dValue, c.diff);
        EXPECT_EQ(t.fld_allowable_move_exp.m_dValue, 0.0);
    }
}

TEST(T1MCalc, TheVacantResidenceCostsAreCappedInPlace) {
    struct Case {
        double entered, kept;
    } cases[] = {{7000, 5000}, {5000, 5000}, {4999.99, 4999.99}};
    for (const Case &c : cases) {
        CTaxData_T1M t;
        t.fld_exp_maintain_old = c.entered;
        t.fld_selling_price = 300000.0;
        t.fld_buying_price = 400000.0;
        t.fld_num_member = 4.0;
        t.fld_kilometers = 900.0;
        t.Calculate01();
        EXPECT_DOUBLE_EQ(t.fld_exp_maintain_old.m_dValue, c.kept);
        EXPECT_DOUBLE_EQ(t.fld_total_move_exp.m_dValue, c.kept);
    }
}

TEST(T1MCalc, AllowableAndUnusedExpenses) {
    struct Case {
        double reimbursement, eligible;
        double net, allowable, unused;
    } cases[] = {
        {1000, 5000, 7000, 5000, 2000},
        {1000, 9000, 7000, 7000, 0},
        {1000, 7000, 7000, 7000, 0},
        {8500, 3000, -500, -500, 0}, // reimbursed above the costs: the negative result stays
    };
    for (const Case &c : cases) {
        CTaxData_T1M t;
        EnterExpenses(t);
        t.fld_reimbursement = c.reimbursement;
        t.fld_eligible_income = c.eligible;
        t.Calculate01();
        SCOPED_TRACE(c.eligible);
        EXPECT_DOUBLE_EQ(t.fld_total_move_exp.m_dValue, 8000.0);
        EXPECT_DOUBLE_EQ(t.fld_net_move_exp.m_dValue, c.net);
        EXPECT_DOUBLE_EQ(t.fld_allowable_move_exp.m_dValue, c.allowable);
        EXPECT_DOUBLE_EQ(t.fld_unused_amt.m_dValue, c.unused);
    }
}

TEST(T1MCalc, TheFormChecksAndFilesNothing) {
    CTaxData_T1M t;
    CStringList messages;
    EXPECT_EQ(t.Validate(0, messages), 0);
    EXPECT_EQ(messages.GetCount(), 0);
}
