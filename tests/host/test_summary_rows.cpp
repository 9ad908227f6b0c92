// The summary's pattern rows between the same two forms, one after another, copy as the rows do one
// by one: a later row's copy into a target an earlier row set wins, a text longer than its target
// is not copied, and a return whose summary form is of another class gets the same values.
#include "calculation.h"
#include "description.h"
#include "fake_forms.h"

#include <gtest/gtest.h>

#include <memory>

using namespace kvtax;

namespace {

class OtherSummaryForm final : public FakeSummaryForm {};

class SummaryRowsTest : public ::testing::Test {
protected:
    HostConfig config = MakeFakeConfig();
    void SetUp() override {
        config.calc.copies.clear(); // the summary alone
        config.calc.summaryCopies = {
            {"summary", "MAIN", "*", "SUMMARY", "*"},
            {"summary", "MAIN", "fld_*", "SUMMARY", "field_*"},
            // fld_amount into field_total, which the row before set from fld_total (amount and rate).
            {"summary", "MAIN", "fld_amoun*", "SUMMARY", "field_*otal"},
            {"summary", "MAIN", "fld_amount", "SUMMARY", "fld_amount", CopyRow::Add},
        };
        CompileCopyRows(config.registry, config.calc);
    }
    TaxReturn Read(const char *json) { return ReadDescription(Json::parse(json), config.registry); }
    static FakeSummaryForm &Summary(TaxReturn &r) {
        return dynamic_cast<FakeSummaryForm &>(*r.Find("SUMMARY")->form);
    }
};

TEST_F(SummaryRowsTest, RowsBetweenTheSameFormsCopyAsOneByOne) {
    const char *json =
        R"({"forms": {"MAIN": {"fld_amount": 40, "fld_rate": 50, "fld_name": "Ann", "fld_box": 1,
                                              "fld_date": "2014-03-01"}}})";
    for (bool other : {false, true}) {
        if (other)
            for (const auto &def : config.registry.Defs())
                if (def->name == "SUMMARY")
                    def->create = [] { return std::make_unique<OtherSummaryForm>(); };
        TaxReturn r = Read(json);
        Recalculate(r, config.calc);
        FakeSummaryForm &s = Summary(r);
        EXPECT_EQ(typeid(s) == typeid(OtherSummaryForm), other);
        EXPECT_DOUBLE_EQ(s.field_total.m_dValue, 40.0) << other;
        EXPECT_DOUBLE_EQ(s.fld_amount.m_dValue, 80.0) << other; // set, then added to
        EXPECT_EQ(s.fld_box.m_nValue, 1) << other;
        EXPECT_EQ(s.field_box.m_nValue, 1) << other;
        EXPECT_EQ(s.fld_name.m_strValue, "Ann") << other;
        EXPECT_EQ(s.fld_date.m_dtValue.GetYear(), 2014) << other;
        // Collected again after changes: each target follows its source; the longer name stays out.
        FakeMainForm &m = dynamic_cast<FakeMainForm &>(*r.Find("MAIN")->form);
        m.fld_amount = 5.0;
        m.fld_box = 0;
        m.fld_name.m_strValue = "Annabel";
        Recalculate(r, config.calc);
        EXPECT_DOUBLE_EQ(s.field_total.m_dValue, 5.0) << other;
        EXPECT_DOUBLE_EQ(s.fld_amount.m_dValue, 10.0) << other;
        EXPECT_EQ(s.fld_box.m_nValue, 0) << other;
        EXPECT_EQ(s.field_box.m_nValue, 0) << other;
        EXPECT_EQ(s.fld_name.m_strValue, "Ann") << other;
    }
}

} // namespace
