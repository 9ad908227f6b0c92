// The Call steps of a plan: made by the Call templates, a run calls the operation on each form
// object cast once when the return is bound; the answer is the one the step's call gives, for
// forms of the class the step names, of a class derived from it and of another class, and for a
// step whose call was replaced. Copies between plain members reach them in the form object by
// their place, or through the member table in an object of another class.
#include "calculation.h"
#include "host_entries.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace kvtax;

namespace {

struct Padding {
    virtual ~Padding() = default;
    double m_dPad[3] = {};
};

// The form base lies after another base, so the object moves when it is cast to its class.
class CountingForm : public Padding, public CTaxData_Form {
public:
    CountingForm() : CTaxData_Form(FORMTYPE_T1) {}
    int Calculate() {
        ++m_nRuns;
        return 0;
    }
    int Add(double amount) {
        m_dSum += amount;
        return 0;
    }
    // Reached through the form's table of virtual functions: the operation calls the override.
    virtual int Twice() {
        m_nRuns += 2;
        return 0;
    }
    int m_nRuns = 0;
    double m_dSum = 0.0;
};

class DerivedCountingForm final : public CountingForm {
public:
    int Twice() override {
        m_nRuns += 20;
        return 0;
    }
};

class UnrelatedForm final : public CTaxData_Form {
public:
    UnrelatedForm() : CTaxData_Form(FORMTYPE_T1) {}
    int m_nRuns = 0;
};

struct Plan {
    FormRegistry registry;
    Calculation calc;
    explicit Plan(std::function<std::unique_ptr<CTaxData_Form>()> create = {}) {
        FormDef def = MakeFormDef<CountingForm>("COUNT", FormFamily::Form, FORMTYPE_T1, false, 3);
        // Members only for objects of the class the definition was made for, on which their places
        // are found when it is registered.
        if (create)
            def.create = std::move(create);
        else
            def.members = {Member("m_nRuns", &CountingForm::m_nRuns),
                           Member("m_dSum", &CountingForm::m_dSum)};
        registry.Add(std::move(def));
        calc.plan = {Call("COUNT", "Calculate", &CountingForm::Calculate),
                     Call("COUNT", "Add", &CountingForm::Add, 2.5),
                     Call("COUNT", "Twice", &CountingForm::Twice)};
        CompileCopyRows(registry, calc);
    }
    // A return of `copies` copies of the form, run once.
    std::unique_ptr<TaxReturn> Run(int copies) {
        auto ret = std::make_unique<TaxReturn>(registry);
        for (int i = 0; i < copies; ++i)
            ret->Add(*registry.Defs().front());
        RunPlanOnce(*ret, calc);
        return ret;
    }
};

const CountingForm &Counting(const TaxReturn &ret, size_t i) {
    return dynamic_cast<const CountingForm &>(*ret.Forms()[i]->form);
}

TEST(TypedCalls, EveryCopyOfTheFormRunsEachOperationWithItsArgument) {
    Plan plan;
    EXPECT_NE(plan.calc.plan[0].typed.run, nullptr);
    EXPECT_NE(plan.calc.plan[1].typed.run, nullptr);
    std::unique_ptr<TaxReturn> ret = plan.Run(3);
    RunPlanOnce(*ret, plan.calc); // bound now: the second run goes through the binding's calls
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(Counting(*ret, i).m_nRuns, 6) << i;
        EXPECT_DOUBLE_EQ(Counting(*ret, i).m_dSum, 5.0) << i;
    }
    // A second return of the same forms is bound from the first one's recipe.
    std::unique_ptr<TaxReturn> other = plan.Run(3);
    EXPECT_EQ(Counting(*other, 2).m_nRuns, 3);
}

TEST(TypedCalls, AnObjectOfADerivedClassRunsAsItsClassAndOneOfAnotherClassNotAtAll) {
    Plan derived([] { return std::make_unique<DerivedCountingForm>(); });
    std::unique_ptr<TaxReturn> ret = derived.Run(2);
    RunPlanOnce(*ret, derived.calc);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(Counting(*ret, i).m_nRuns, 42) << i;
        EXPECT_DOUBLE_EQ(Counting(*ret, i).m_dSum, 5.0) << i;
    }

    Plan unrelated([] { return std::make_unique<UnrelatedForm>(); });
    ret = unrelated.Run(1);
    RunPlanOnce(*ret, unrelated.calc);
    EXPECT_EQ(dynamic_cast<const UnrelatedForm &>(*ret->Forms()[0]->form).m_nRuns, 0);

    // A return bound from the recipe of a return whose forms were of the class the steps name.
    Plan changed;
    changed.Run(2);
    changed.registry.Defs().front()->create = [] { return std::make_unique<DerivedCountingForm>(); };
    ret = changed.Run(2);
    EXPECT_EQ(Counting(*ret, 1).m_nRuns, 21);
    changed.registry.Defs().front()->create = [] { return std::make_unique<UnrelatedForm>(); };
    ret = changed.Run(1);
    EXPECT_EQ(dynamic_cast<const UnrelatedForm &>(*ret->Forms()[0]->form).m_nRuns, 0);
}

TEST(TypedCalls, AStepWhoseCallWasReplacedRunsTheReplacement) {
    Plan plan;
    int replaced = 0;
    plan.calc.plan[0].call = [&replaced](TaxReturn &, FormInstance &) { ++replaced; };
    CompileCopyRows(plan.registry, plan.calc);
    std::unique_ptr<TaxReturn> ret = plan.Run(2);
    RunPlanOnce(*ret, plan.calc);
    EXPECT_EQ(replaced, 4);
    // The other steps still run as they were made.
    EXPECT_EQ(Counting(*ret, 0).m_nRuns, 4);
    EXPECT_DOUBLE_EQ(Counting(*ret, 1).m_dSum, 5.0);
}

TEST(TypedCalls, MembersAreCopiedInObjectsOfTheirClassAndOfAnother) {
    Plan plan;
    plan.calc.copies = {{"members", "COUNT", "m_nRuns", "COUNT", "m_dSum", CopyRow::Add}};
    plan.calc.plan.push_back(Copy("members"));
    CompileCopyRows(plan.registry, plan.calc);
    for (bool derived : {false, true}) {
        if (derived)
            plan.registry.Defs().front()->create = [] { return std::make_unique<DerivedCountingForm>(); };
        std::unique_ptr<TaxReturn> ret = plan.Run(1);
        RunPlanOnce(*ret, plan.calc);
        // Each run: the operations, then the runs so far added to the sum.
        const CountingForm &form = Counting(*ret, 0);
        EXPECT_EQ(form.m_nRuns, derived ? 42 : 6) << derived;
        EXPECT_DOUBLE_EQ(form.m_dSum, derived ? 2.5 + 21 + 2.5 + 42 : 2.5 + 3 + 2.5 + 6) << derived;
    }
}

} // namespace
