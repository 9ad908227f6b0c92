// The T1 line worksheet dialogs driven through the scripted host interface: each opens on a T1,
// shows its fields, takes typed amounts, recalculates through the T1's line operation, stores on
// OK what that operation computes, and leaves the return as it was on Cancel.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "kv_control/hostui.h"
#include "kv_control/pagedriver.h"
#include "kv_federal/core/t1/t1_worksheets.h"
#include "kv_federal/core/t1/taxdata_t1.h"

namespace {

// kTyped and kShown stand for amount fields, kTypedText and kShownText for string fields, kCheck
// and kRadio for integer fields. The tests cast a field by this value, so a table row must give
// the binding that matches the type of its field.
enum Binding { kTyped, kShown, kCheck, kRadio, kTypedText, kShownText };

// Ties one dialog control to one T1 field. For kRadio, nID is the first button of the group, and
// the other button is found from it at run time.
struct WsControl {
    int nID;
    // Resolved by FieldOf, which throws std::logic_error for a name that is neither a registered
    // nor a working field.
    const char *field;
    Binding binding;
};

using Op = int (CTaxData_T1::*)();
using Factory = std::function<std::unique_ptr<CWorkSheetDlg>(CTaxData_T1 *)>;

struct WsDialog {
    const char *cls;
    UINT tmpl;
    const char *caption;
    Op op; // nullptr: the dialog's own recalculation (spouse's net income)
    // Builds a fresh dialog on the given return, with ownership passing to the caller. It is also
    // called with a null return, to check a dialog that has no T1 to bind.
    Factory make;
    std::vector<WsControl> controls;
};

// The controls are taken as variadic arguments because their braced list contains commas, which
// the preprocessor would otherwise read as argument separators. #C turns the class name into the
// text later compared with GetClassName and used as the test name. The expansion ends in a comma,
// so table entries follow one another without separators.
#define WS_DIALOG(C, T, CAP, OP, ...)                                                                        \
    WsDialog{                                                                                                \
        #C,         T, CAP, OP, [](CTaxData_T1 *t1) { return std::unique_ptr<CWorkSheetDlg>(new C(t1)); },                                                     \
        __VA_ARGS__},

// The table is built at the first call and lives until the program ends, so references into it and
// indexes of it stay valid for the parameterised tests.
const std::vector<WsDialog> &Dialogs() {
    static const std::vector<WsDialog> dialogs = {
#include "t1_worksheet_table.inc"
    };
    return dialogs;
}

// Every field of the T1 by name: the registered ones by key, the working ones by member name.
CField &FieldOf(CTaxData_T1 &t1, const std::string &name) {
    // The registered key is tried first, so a name found there is not looked up among the working
    // fields.
    if (CField *f = t1.FindField(name.c_str()))
        return *f;
    // Each entry is a lambda that picks a member out of whichever T1 it is given. The map holds no
    // reference to a particular return, so one static copy serves all of them.
    static const std::map<std::string, std::function<CField &(CTaxData_T1 &)>> working = {
#define KV_FIELD(cls, n, args) {#n, [](CTaxData_T1 &t) -> CField & { return t.n; }},
#include "kv_federal/core/t1/taxdata_t1_working_fields.def"
    };
    auto it = working.find(name);
    // A misspelt name in the table stops the test with the name in the message, instead of
    // comparing the wrong field.
    if (it == working.end())
        throw std::logic_error("no T1 field " + name);
    return it->second(t1);
}

// Expands the same field list as the map in FieldOf, so a working field added to the list is
// compared by ExpectSameReturn without a change here.
std::vector<std::string> WorkingFieldNames() {
    return {
#define KV_FIELD(cls, n, args) #n,
#include "kv_federal/core/t1/taxdata_t1_working_fields.def"
    };
}

// Returns a reference into the T1, so assigning to the result changes the return itself. A field
// that exists but is not a CFloatField throws, as an unknown name does.
double &Amount(CTaxData_T1 &t1, const std::string &name) {
    auto *f = dynamic_cast<CFloatField *>(&FieldOf(t1, name));
    if (f == nullptr)
        throw std::logic_error("no amount field " + name);
    return f->m_dValue;
}

// Every registered and working field of a holds what it holds in b.
void ExpectSameReturn(CTaxData_T1 &a, CTaxData_T1 &b, const char *when) {
    // The loop below pairs fields by index and needs equal counts. On failure ASSERT leaves this
    // helper only; the calling test carries on.
    ASSERT_EQ(a.m_vFields.size(), b.m_vFields.size());
    // Fields are matched by position, not by name, which suits two returns that register their
    // fields in the same order, such as a T1 and its copy.
    for (size_t i = 0; i < a.m_vFields.size(); ++i)
        EXPECT_TRUE(a.m_vFields[i]->SameValue(*b.m_vFields[i]))
            << when << ": " << a.m_vFields[i]->m_strName.GetString() << " is "
            << a.m_vFields[i]->ToText().GetString() << ", expected " << b.m_vFields[i]->ToText().GetString();
    // The working fields are compared by name in a second pass, so a leftover intermediate amount
    // is noticed even when the registered lines agree.
    for (const std::string &name : WorkingFieldNames())
        EXPECT_TRUE(FieldOf(a, name).SameValue(FieldOf(b, name)))
            << when << ": " << name << " is " << FieldOf(a, name).ToText().GetString() << ", expected "
            << FieldOf(b, name).ToText().GetString();
}

// Uses the edit control's own formatter with two decimals, so expected texts follow the same
// separators and rounding as what the dialog displays.
std::string Fmt(double d) {
    return CFloatEdit::FormatAmount(d, 2).GetString();
}

// What the user enters in one dialog: a value per typed control, a click per check box, the
// second button ("No") of each radio group.
struct Entry {
    int nID;
    std::string text;
};

// Typed amounts differ from one another; the first is negative, so that the floors show.
std::string TypedValue(const WsDialog &d, int nID, int k) {
    // Line 130's supporting parts must stay within the other income for the dialog to close.
    if (std::string(d.cls) == "CWorkSheet_T1_F130" && nID == 5091)
        return "5000.25";
    if (k == 0)
        return "-37.50";
    char buf[32];
    // The part before the point grows by 100 with k, which keeps the values distinct even after
    // the cents wrap. For k = 1 the result is 203.07, for k = 2 it is 303.14, and for k = 15 it is
    // 1603.05.
    std::snprintf(buf, sizeof buf, "%d.%02d", 100 * (k + 1) + 3, (k * 7) % 100);
    return buf;
}

// A return with a distinct amount in every field the dialog binds, and inputs that let each
// dialog's checks accept the typed amounts.
void Prepare(CTaxData_T1 &t1, const WsDialog &d) {
    // Counts amount fields only, and is raised before use: the first gets 11.5, the second 23.0,
    // the third 34.5. Integer fields are not touched, so check boxes and radio groups keep the
    // state a new T1 gives them.
    int i = 0;
    for (const WsControl &c : d.controls) {
        CField &f = FieldOf(t1, c.field);
        if (auto *fl = dynamic_cast<CFloatField *>(&f))
            fl->m_dValue = 11.5 * (++i);
        else if (auto *s = dynamic_cast<CStringField *>(&f))
            s->m_strValue = "Partnership A";
    }
    // These fixed inputs are set after the loop so that they win where the dialog binds the same
    // field; set earlier, they would be replaced by a small multiple of 11.5.
    t1.fld_141.m_dValue = 1000000.0;                     // room for a prior restricted farm loss
    t1.fld_ws_232_otherslips_forms.m_dValue = 1000000.0; // room for line 232's details
    t1.fld_234.m_dValue = 90000.0;
    t1.fld_113.m_dValue = 7000.0;
}

// Common ground for the dialog tests. Googletest builds a new fixture for each test, so m_t1
// starts as a new return every time, and the record of unanswered calls is emptied on both sides
// of a test to keep one test's leftovers out of the next.
class T1WorksheetDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        AfxClearUnansweredCalls();
        // No dialog is handed this object, yet its scripts answer their DoModal calls, so it has
        // to exist before a dialog is run.
        m_ui = std::make_unique<CScriptedHostUI>();
    }
    void TearDown() override {
        // The host is destroyed before the record is cleared, so the next test begins without this
        // host and with an empty record.
        m_ui.reset();
        AfxClearUnansweredCalls();
    }
    std::unique_ptr<CScriptedHostUI> m_ui;
    CTaxData_T1 m_t1;
};

// Runs each test body once per table entry. The parameter is an index rather than the entry
// itself, and D() looks the entry up.
class T1WorksheetDialogs : public T1WorksheetDialogTest, public ::testing::WithParamInterface<size_t> {
protected:
    const WsDialog &D() const { return Dialogs()[GetParam()]; }

    // Types every typed control, clicks every check box and answers "No" to each question,
    // in the order the dialog lists them; the reference return gets the same entries directly.
    // Clicks come after the typing, since an answer may disable an entry (line 440). A dialog
    // without entries recalculates as the base would after one.
    void Enter(CDialogDriver &drv, CTaxData_T1 &ref) {
        // Advances for amount controls only, so the values from TypedValue depend on the order of
        // the kTyped rows and not on checks or texts between them.
        int k = 0;
        bool entries = false;
        // Two passes over the same list: the first takes the typed controls, the second the check
        // boxes and radio groups.
        for (bool clicks : {false, true})
            for (const WsControl &c : D().controls) {
                const bool click = c.binding == kCheck || c.binding == kRadio;
                if (click != clicks)
                    continue;
                // Set by any control the user can change. It stays false for a dialog made up of
                // shown controls alone, which then has nothing to trigger its recalculation.
                if (c.binding != kShown && c.binding != kShownText)
                    entries = true;
                switch (c.binding) {
                case kTyped: {
                    std::string v = TypedValue(D(), c.nID, k++);
                    EXPECT_TRUE(drv.Type(c.nID, v.c_str())) << c.nID;
                    // The reference gets the plain number, bypassing the edit control, so a
                    // mistake in parsing or storing the typed text shows up as a difference
                    // between the two returns.
                    Amount(ref, c.field) = std::stod(v);
                    break;
                }
                case kTypedText: {
                    std::string v = "Partner " + std::to_string(c.nID);
                    EXPECT_TRUE(drv.Type(c.nID, v.c_str())) << c.nID;
                    static_cast<CStringField &>(FieldOf(ref, c.field)).m_strValue = v.c_str();
                    break;
                }
                case kCheck:
                    EXPECT_TRUE(drv.Click(c.nID)) << c.nID;
                    // A click toggles the box, so the expected 1 holds because the box starts
                    // clear: Prepare leaves integer fields alone.
                    static_cast<CIntField &>(FieldOf(ref, c.field)).m_nValue = 1;
                    break;
                case kRadio: {
                    // The field stores the position of the chosen button within its group: 0 for
                    // the first, 1 for the second, and -1 while there is no answer. Clicking
                    // group[1] therefore corresponds to the 1 written into the reference.
                    std::vector<CWndNode *> group = AfxGetRadioGroup(drv.GetWnd(), c.nID);
                    // A failure here returns from Enter at once, so the reference is not
                    // recalculated and the comparisons that follow will fail as well.
                    ASSERT_EQ(group.size(), 2u) << c.nID;
                    EXPECT_TRUE(drv.Click(group[1]->nID));
                    static_cast<CIntField &>(FieldOf(ref, c.field)).m_nValue = 1;
                    break;
                }
                default:
                    break;
                }
            }
        // CalcWorkSheetData computes into the T1, and GetDataFromDoc then brings the new amounts
        // into the controls. Without the second call the edits would still show the earlier
        // values.
        if (!entries) {
            auto *dlg = dynamic_cast<CWorkSheetDlg *>(drv.GetDialog());
            dlg->CalcWorkSheetData();
            dlg->GetDataFromDoc();
        }
        // The reference is calculated once, after the last entry, while the dialog recalculates as
        // each amount is typed. The two agree only if the line operation depends on the final
        // entries and not on the steps between, for instance when a first entry of -37.50 is
        // floored at once in the dialog but here only at the end.
        Recalculate(ref);
    }

    // Applies to the reference what the dialog does to its own T1. With an operation in the table,
    // the same T1 member function is called directly, so the test checks the dialog's wiring and
    // not the tax arithmetic inside it.
    void Recalculate(CTaxData_T1 &ref) const {
        if (D().op != nullptr) {
            (ref.*(D().op))();
        } else { // the spouse's net income: its own floors
            // Just these three amounts are floored; the worksheet's other entries may stay
            // negative, as SpouseNetIncomeFloorsOnlyItsThreeAmounts shows for field 5263.
            for (CFloatField *f : {&ref.fld_SpouseIncomeLine236, &ref.fld_5229, &ref.fld_5230})
                if (f->m_dValue < 0.0)
                    f->m_dValue = 0.0;
        }
    }

    // Each control shows its field of the T1 as it stands.
    void ExpectShown(CDialogDriver &drv, CTaxData_T1 &t1, const char *when) {
        // Compares display with field at the moment of the call, so it may be used before and
        // after typing. Amounts are compared as formatted text, check boxes and radio groups as
        // the stored integer.
        for (const WsControl &c : D().controls) {
            CField &f = FieldOf(t1, c.field);
            switch (c.binding) {
            case kTyped:
            case kShown:
                EXPECT_EQ(drv.ReadText(c.nID).GetString(), Fmt(static_cast<CFloatField &>(f).m_dValue))
                    << when << ": " << c.nID << " " << c.field;
                break;
            case kTypedText:
            case kShownText:
                EXPECT_EQ(drv.ReadText(c.nID).GetString(),
                          std::string(static_cast<CStringField &>(f).m_strValue.GetString()))
                    << when << ": " << c.nID;
                break;
            case kCheck:
                EXPECT_EQ(drv.ReadCheck(c.nID), static_cast<CIntField &>(f).m_nValue)
                    << when << ": " << c.nID;
                break;
            case kRadio:
                EXPECT_EQ(drv.ReadRadio(c.nID), static_cast<CIntField &>(f).m_nValue)
                    << when << ": " << c.nID;
                break;
            }
        }
    }
};

// Checks the template data without opening a dialog: the caption, the two closing buttons, unique
// control numbers, and a match in both directions between the template's edits and the bound
// fields.
TEST_P(T1WorksheetDialogs, TemplateHoldsEveryBoundControlAndEndsWithOkAndCancel) {
    const AFX_DLGTEMPLATE *t = AfxFindDialogTemplate(D().tmpl);
    ASSERT_NE(t, nullptr);
    EXPECT_STREQ(t->caption, D().caption);
    ASSERT_GE(t->nControls, 2);
    // OK and Cancel are expected as the last two controls, in that order, so a control appended
    // after them fails the test.
    const AFX_DLGCONTROL &ok = t->controls[t->nControls - 2];
    const AFX_DLGCONTROL &cancel = t->controls[t->nControls - 1];
    EXPECT_EQ(ok.nID, IDOK);
    EXPECT_EQ(ok.kind, CTRL_DEFPUSHBUTTON);
    EXPECT_EQ(cancel.nID, IDCANCEL);
    EXPECT_EQ(cancel.kind, CTRL_BUTTON);
    // These two templates give their buttons keyboard mnemonics, which is why the expected button
    // texts carry an ampersand there.
    const bool fed = D().tmpl == IDD_CWORKSHEET_FED_235 || D().tmpl == IDD_CWORKSHEET_FED_452;
    EXPECT_STREQ(ok.text, fed ? "&OK" : "OK");
    EXPECT_STREQ(cancel.text, fed ? "&Cancel" : "Cancel");

    std::map<int, AFX_CONTROL_KIND> kinds;
    int edits = 0;
    for (int i = 0; i < t->nControls; ++i) {
        // Controls with number 65535 may appear many times in one template, so they are left out
        // of the uniqueness check. For the rest, emplace reports false when the number is already
        // present.
        if (t->controls[i].nID != 65535) {
            EXPECT_TRUE(kinds.emplace(t->controls[i].nID, t->controls[i].kind).second)
                << "control " << t->controls[i].nID << " twice";
        }
        edits += t->controls[i].kind == CTRL_EDIT;
    }
    int boundEdits = 0;
    for (const WsControl &c : D().controls) {
        // Has to stop before the lookup below, because operator[] would insert a missing number
        // with a default kind.
        ASSERT_TRUE(kinds.count(c.nID)) << c.nID;
        const AFX_CONTROL_KIND want = c.binding == kCheck   ? CTRL_CHECKBOX
                                      : c.binding == kRadio ? CTRL_RADIO
                                                            : CTRL_EDIT;
        EXPECT_EQ(kinds[c.nID], want) << c.nID;
        boundEdits += want == CTRL_EDIT;
    }
    // With each bound control known to exist and to be of the right kind, equal counts mean that
    // no edit is left over. This relies on the table naming each edit once.
    EXPECT_EQ(edits, boundEdits) << "an edit of the template is bound to no field";
}

// Follows one full session. The script given to OnModal runs inside DoModal, and the copy taken
// beforehand receives the same entries without any dialog, to serve as the expected result.
TEST_P(T1WorksheetDialogs, ShowsTypesRecalculatesAndStoresOnOk) {
    Prepare(m_t1, D());
    CTaxData_T1 ref(m_t1);
    // The checks inside the script count for nothing if it is not called, so the test also demands
    // that it ran.
    bool ran = false;
    m_ui->OnModal(D().tmpl, [&](CDialogDriver &drv) {
        ran = true;
        EXPECT_EQ(drv.GetCaption().GetString(), std::string(D().caption));
        EXPECT_STREQ(drv.GetClassName(), D().cls);
        auto *dlg = dynamic_cast<CWorkSheetDlg *>(drv.GetDialog());
        ASSERT_NE(dlg, nullptr);
        EXPECT_TRUE(dlg->GetBindingErrors().empty());
        // Compared with the live T1 and not with the copy, because opening a worksheet may already
        // have computed some of its lines.
        ExpectShown(drv, m_t1, "on opening");
        // What the dialog only shows cannot be typed over.
        for (const WsControl &c : D().controls) {
            if (c.binding == kShown || c.binding == kShownText) {
                // Tried before the real entries, so a refused text that still reached the return
                // would show in the comparison after typing.
                EXPECT_FALSE(drv.Type(c.nID, "1.00")) << c.nID;
            }
        }
        Enter(drv, ref);
        // Made while the dialog is still open: entries and results reach the T1 as they are typed,
        // not at OK. The same comparison after OK then shows that closing changes nothing further.
        ExpectSameReturn(m_t1, ref, "after typing");
        ExpectShown(drv, m_t1, "after typing");
        EXPECT_TRUE(drv.PressOK());
        EXPECT_FALSE(drv.IsRunning());
    });
    std::unique_ptr<CWorkSheetDlg> dlg = D().make(&m_t1);
    EXPECT_EQ(dlg->DoModal(), IDOK);
    EXPECT_TRUE(ran);
    ExpectSameReturn(m_t1, ref, "after OK");
    EXPECT_TRUE(m_ui->GetMessageTexts().empty());
}

// A deliberate correction, kept: Cancel restores every field the dialog binds, so a cancelled
// worksheet leaves the return exactly as it was.
TEST_P(T1WorksheetDialogs, CancelLeavesTheReturnAsItWas) {
    Prepare(m_t1, D());
    // Copied before the dialog is constructed, so anything written by the constructor, by opening
    // or by the entries must be undone for the last check to pass.
    CTaxData_T1 before(m_t1);
    m_ui->OnModal(D().tmpl, [&](CDialogDriver &drv) {
        // Needed only because Enter fills a reference as it goes; its values are not compared
        // here.
        CTaxData_T1 ref(m_t1);
        Enter(drv, ref);
        // A recalculation of its own too (the line-235 and line-452 dialogs have no entries).
        dynamic_cast<CWorkSheetDlg *>(drv.GetDialog())->CalcWorkSheetData();
        EXPECT_TRUE(drv.PressCancel());
    });
    std::unique_ptr<CWorkSheetDlg> dlg = D().make(&m_t1);
    EXPECT_EQ(dlg->DoModal(), IDCANCEL);
    ExpectSameReturn(m_t1, before, "after Cancel");
}

// No script is registered for the template, so DoModal has nobody to answer it. It must come back
// with IDCANCEL and restore the return just as a pressed Cancel does.
TEST_P(T1WorksheetDialogs, UnansweredDialogCountsAsCancel) {
    Prepare(m_t1, D());
    CTaxData_T1 before(m_t1);
    std::unique_ptr<CWorkSheetDlg> dlg = D().make(&m_t1);
    EXPECT_EQ(dlg->DoModal(), IDCANCEL);
    ExpectSameReturn(m_t1, before, "unanswered");
}

// The upper end of Range is exclusive, so the indexes run from 0 to size - 1. The generator names
// each test after its dialog class; googletest wants such names unique, so a class may stand in
// the table once.
INSTANTIATE_TEST_SUITE_P(AllDialogs, T1WorksheetDialogs, ::testing::Range<size_t>(0, Dialogs().size()),
                         [](const ::testing::TestParamInfo<size_t> &p) {
                             return std::string(Dialogs()[p.param].cls);
                         });

// ---- The checks on OK ---------------------------------------------------------------------------

std::string StringOf(UINT nID) {
    // A string number that is not found becomes an empty text, since a std::string must not be
    // built from a null pointer. A comparison with a real message then fails instead of crashing.
    const char *s = AfxFindString(nID);
    return s ? s : "";
}

// Runs the dialog: the handler types, then presses OK once; returns the messages shown then and
// whether the dialog was still open after that OK.
struct OkRun {
    // Filled by PressOkAfter. When OK was refused, result is IDCANCEL, because the helper then
    // closes the dialog itself; stayedOpen is what tells a refusal apart.
    std::vector<CString> messages;
    bool stayedOpen = false;
    INT_PTR result = 0;
};

// Dlg cannot be deduced and is named by the caller. The tmpl argument must be the template that
// this dialog class opens, or the script would not be the one to answer it.
template <class Dlg>
OkRun PressOkAfter(CScriptedHostUI &ui, CTaxData_T1 &t1, UINT tmpl,
                   const std::function<void(CDialogDriver &)> &enter) {
    OkRun run;
    // Several cases share one host, so messages from an earlier case are dropped first; otherwise
    // a check for exactly one message would also count the old ones.
    ui.Clear();
    ui.OnModal(tmpl, [&](CDialogDriver &drv) {
        enter(drv);
        drv.PressOK();
        // Recorded before the Cancel below, which would end the dialog and hide the refusal.
        run.stayedOpen = drv.IsRunning();
        if (run.stayedOpen)
            drv.PressCancel();
    });
    Dlg dlg(&t1);
    run.result = dlg.DoModal();
    run.messages = ui.GetMessageTexts();
    return run;
}

TEST_F(T1WorksheetDialogTest, Line130RefusesSupportingPartsAboveTheOtherIncome) {
    struct Case {
        const char *other, *part6811, *part6810;
        bool refused;
    } cases[] = {{"100.00", "60.00", "50.00", true}, {"100.00", "50.00", "50.00", false}};
    for (const Case &c : cases) {
        auto run =
            PressOkAfter<CWorkSheet_T1_F130>(*m_ui, m_t1, IDD_CWORKSHEET_T1_F130, [&](CDialogDriver &drv) {
                EXPECT_TRUE(drv.Type(5091, c.other));
                EXPECT_TRUE(drv.Type(5092, c.part6811));
                EXPECT_TRUE(drv.Type(5093, c.part6810));
            });
        SCOPED_TRACE(c.part6811);
        EXPECT_EQ(run.stayedOpen, c.refused);
        if (c.refused) {
            ASSERT_EQ(run.messages.size(), 1u);
            EXPECT_EQ(run.messages[0].GetString(), StringOf(62644));
            EXPECT_EQ(run.result, IDCANCEL);
        } else {
            EXPECT_TRUE(run.messages.empty());
            EXPECT_EQ(run.result, IDOK);
            EXPECT_DOUBLE_EQ(m_t1.fld_130.m_dValue, 100.0);
        }
    }
}

TEST_F(T1WorksheetDialogTest, Line232RefusesDetailsAboveTheTotal) {
    // The details fall under separate limits. Benefits: 300 is typed while the total is 300 - 200
    // = 100, so it is refused. Loss details are summed: 400 + 300 + 300 = 1000 equals the total
    // and passes. For 5121 and 5124 the larger one counts: two entries of 900 pass under 1000
    // although they add up to 1800.
    struct Case {
        const char *name;
        double otherslips; // shown part of the total
        std::vector<std::pair<int, const char *>> typed;
        bool refused;
    } cases[] = {
        // the repaid benefits add up to more than a total that a negative repayment lowered
        {"benefits", 0.0, {{5130, "300.00"}, {5135, "-200.00"}}, true},
        {"loss details", 1000.0, {{5127, "1000.01"}}, true},
        {"loss details equal", 1000.0, {{5127, "400.00"}, {5126, "300.00"}, {5128, "300.00"}}, false},
        {"largest single detail", 1000.0, {{5121, "1000.01"}}, true},
        {"largest, not the sum", 1000.0, {{5121, "900.00"}, {5124, "900.00"}}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new return for each case, because an accepted OK stores its amounts and they would
        // raise the sums of the next case.
        CTaxData_T1 t1;
        t1.fld_ws_232_otherslips_forms.m_dValue = c.otherslips;
        auto run =
            PressOkAfter<CWorkSheet_T1_F232>(*m_ui, t1, IDD_CWORKSHEET_T1_F232, [&](CDialogDriver &drv) {
                for (auto &[id, text] : c.typed)
                    EXPECT_TRUE(drv.Type(id, text)) << id;
            });
        EXPECT_EQ(run.stayedOpen, c.refused);
        if (c.refused) {
            ASSERT_EQ(run.messages.size(), 1u);
            EXPECT_STREQ(run.messages[0].GetString(), g_szWorksheetSumExceedsTotal);
        } else {
            EXPECT_TRUE(run.messages.empty());
            EXPECT_DOUBLE_EQ(t1.fld_232.m_dValue, 1000.0);
        }
    }
}

// Validate works on the T1's fields and needs no open window. One cent above the total gives the
// error code, while a detail equal to the total gives 0.
TEST_F(T1WorksheetDialogTest, Line232ValidateAnswersMinus100) {
    m_t1.fld_232.m_dValue = 1000.0;
    m_t1.fld_ws_232_6784.m_dValue = 1000.01;
    CWorkSheet_T1_F232 dlg(&m_t1);
    EXPECT_EQ(dlg.Validate(), WSVALIDATE_SUM_EXCEEDS_TOTAL);
    m_t1.fld_ws_232_6784.m_dValue = 1000.0;
    EXPECT_EQ(dlg.Validate(), 0);
}

TEST_F(T1WorksheetDialogTest, Line252PriorRestrictedFarmLossNeedsFarmingIncome) {
    struct Case {
        double line141;
        const char *loss;
        bool refused;
        double stored;
    } cases[] = {
        {0.0, "500.00", true, 500.0},    {499.995, "500.00", false, 500.0}, {400.0, "500.00", true, 500.0},
        {600.0, "500.00", false, 500.0}, {0.0, "-20.00", false, 0.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line141);
        CTaxData_T1 t1;
        t1.fld_141.m_dValue = c.line141;
        auto run =
            PressOkAfter<CWorkSheet_T1_F252>(*m_ui, t1, IDD_CWORKSHEET_T1_F252, [&](CDialogDriver &drv) {
                EXPECT_TRUE(drv.Type(5103, c.loss));
            });
        EXPECT_EQ(run.stayedOpen, c.refused);
        if (c.refused) {
            ASSERT_EQ(run.messages.size(), 1u);
            EXPECT_EQ(run.messages[0].GetString(), StringOf(62616));
        } else {
            EXPECT_TRUE(run.messages.empty());
            EXPECT_DOUBLE_EQ(t1.fld_ws_5496.m_dValue, c.stored);
            EXPECT_DOUBLE_EQ(t1.fld_252.m_dValue, c.stored);
        }
    }
}

// Validate is not a pure check: it writes the floored loss back to the T1, here turning -20 into
// 0, and then reports success.
TEST_F(T1WorksheetDialogTest, Line252ValidateFloorsTheLossItself) {
    m_t1.fld_ws_5496.m_dValue = -20.0;
    CWorkSheet_T1_F252 dlg(&m_t1);
    EXPECT_EQ(dlg.Validate(), 0);
    EXPECT_EQ(m_t1.fld_ws_5496.m_dValue, 0.0);
}

TEST_F(T1WorksheetDialogTest, Line440AmountFollowsTheAnswer) {
    m_t1.m_eProvince = static_cast<ENUMTYPE_PROVINCE>(11); // Quebec
    // 16.5 percent of this base is the 1650 expected below, and it stays under the basic federal
    // tax of 2000.
    m_t1.m_dQuebecAbatementBase = 10000.0;
    m_t1.m_dBasicFederalTax = 2000.0;
    m_ui->OnModal(IDD_CWORKSHEET_T1_F440, [&](CDialogDriver &drv) {
        EXPECT_EQ(drv.ReadRadio(5346), -1);
        EXPECT_TRUE(drv.IsEnabled(5348));
        EXPECT_TRUE(drv.Click(5347)); // "No"
        // After "No" the amount is computed instead of typed, so the entry is disabled, refuses
        // text and shows the computed 1650. Answering "Yes" opens it again.
        EXPECT_FALSE(drv.IsEnabled(5348));
        EXPECT_FALSE(drv.Type(5348, "5.00"));
        EXPECT_EQ(drv.ReadText(5348).GetString(), Fmt(1650.0));
        EXPECT_TRUE(drv.Click(5346)); // "Yes"
        EXPECT_TRUE(drv.IsEnabled(5348));
        EXPECT_TRUE(drv.PressOK());
    });
    CWorksheet_T1_F440 dlg(&m_t1);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // "Yes" is the first button of the group and is stored as 0, which differs from the -1 of an
    // unanswered question.
    EXPECT_EQ(m_t1.fld_440_qc_nobusioutsideqc.m_nValue, 0);
}

TEST_F(T1WorksheetDialogTest, Line440RefusesATypedAmountAboveBasicFederalTax) {
    // With "Yes", 2000.01 is above the basic federal tax of 2000 and is refused, while 2000.005
    // lies within the tolerance and is stored. With no answer given the limit is not applied, so
    // even 99999 passes.
    struct Case {
        int answerButton; // 0: none
        const char *amount;
        bool refused;
    } cases[] = {{5346, "2000.01", true}, {5346, "2000.005", false}, {0, "99999.00", false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.amount);
        CTaxData_T1 t1;
        t1.m_eProvince = static_cast<ENUMTYPE_PROVINCE>(11);
        t1.m_dBasicFederalTax = 2000.0;
        auto run =
            PressOkAfter<CWorksheet_T1_F440>(*m_ui, t1, IDD_CWORKSHEET_T1_F440, [&](CDialogDriver &drv) {
                if (c.answerButton) {
                    EXPECT_TRUE(drv.Click(c.answerButton));
                }
                EXPECT_TRUE(drv.Type(5348, c.amount));
            });
        EXPECT_EQ(run.stayedOpen, c.refused);
        if (c.refused) {
            ASSERT_EQ(run.messages.size(), 1u);
            EXPECT_EQ(run.messages[0].GetString(), StringOf(62727));
        } else {
            EXPECT_TRUE(run.messages.empty());
            double typed = 0;
            // The expected value comes from the edit's own parser, so the comparison holds
            // whatever that parser does with a third decimal such as the one in 2000.005.
            ASSERT_TRUE(CFloatEdit::ParseAmount(c.amount, typed));
            EXPECT_DOUBLE_EQ(t1.fld_440.m_dValue, typed);
        }
    }
}

// ---- Dialogs with behaviour of their own -----------------------------------------------------------

TEST_F(T1WorksheetDialogTest, Line437GivesNoControlTheFirstFocus) {
    CWorkSheet_T1_F437 dlg(&m_t1);
    ASSERT_TRUE(dlg.CreateFromTemplate(IDD_CWORKSHEET_T1_F437, nullptr));
    EXPECT_EQ(dlg.OnInitDialog(), FALSE);
    dlg.DestroyWindow();
    CWorkSheet_T1_F104 other(&m_t1);
    ASSERT_TRUE(other.CreateFromTemplate(IDD_CWORKSHEET_T1_F104, nullptr));
    EXPECT_EQ(other.OnInitDialog(), TRUE);
    other.DestroyWindow();
}

// The box is saved with the return; line 115's total does not depend on it.
TEST_F(T1WorksheetDialogTest, Line115StoresTheHalfDeductionBox) {
    m_ui->OnModal(IDD_CWORKSHEET_T1_F115, [&](CDialogDriver &drv) {
        EXPECT_TRUE(drv.Type(5088, "1000.00"));
        EXPECT_EQ(drv.ReadText(5087).GetString(), Fmt(1000.0));
        // Check sets the box to a given state, whereas Click would toggle it. The total is read on
        // both sides of this step to show that the box does not move it.
        EXPECT_TRUE(drv.Check(5438, true));
        EXPECT_EQ(drv.ReadText(5087).GetString(), Fmt(1000.0));
        EXPECT_TRUE(drv.PressOK());
    });
    CWorkSheet_T1_F115 dlg(&m_t1);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(m_t1.fld_ussec_50percent.m_nValue, 1);
    EXPECT_DOUBLE_EQ(m_t1.fld_115.m_dValue, 1000.0);
}

TEST_F(T1WorksheetDialogTest, Line150KeepsTotalIncomeAndRecalculatesLine145) {
    m_t1.fld_150.m_dValue = 12345.0;
    m_t1.fld_ws_145_slip.m_dValue = 100.0;
    m_t1.fld_ws_145_other.m_dValue = 50.0;
    m_ui->OnModal(IDD_CWORKSHEET_T1_F150, [&](CDialogDriver &drv) {
        EXPECT_EQ(drv.ReadText(5442).GetString(), Fmt(12345.0));
        EXPECT_TRUE(drv.Type(5443, "700.00"));
        EXPECT_TRUE(drv.Type(5444, "800.00"));
        EXPECT_TRUE(drv.PressOK());
    });
    CWorkSheet_T1_F150 dlg(&m_t1);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_DOUBLE_EQ(m_t1.fld_150.m_dValue, 12345.0);
    EXPECT_DOUBLE_EQ(m_t1.fld_5292.m_dValue, 700.0);
    EXPECT_DOUBLE_EQ(m_t1.fld_5293.m_dValue, 800.0);
    EXPECT_DOUBLE_EQ(m_t1.fld_ws_145_total.m_dValue, 150.0);
    EXPECT_DOUBLE_EQ(m_t1.fld_145.m_dValue, 150.0);
}

TEST_F(T1WorksheetDialogTest, SpouseNetIncomeFloorsOnlyItsThreeAmounts) {
    m_ui->OnModal(IDD_CWORKSHEET_T1_SPOUSENETINCOME, [&](CDialogDriver &drv) {
        EXPECT_TRUE(drv.Type(5382, "-3000.00"));
        // The floor shows as soon as the amount is typed, before OK. Control 5386 below takes the
        // same text and keeps its negative value.
        EXPECT_EQ(drv.ReadText(5382).GetString(), Fmt(0.0));
        EXPECT_TRUE(drv.Type(5386, "-3000.00"));
        EXPECT_EQ(drv.ReadText(5386).GetString(), Fmt(-3000.0));
        // The rule that 5263 and 5267 add up to line 236 is stated, not enforced.
        EXPECT_TRUE(drv.Type(5387, "10.00"));
        EXPECT_TRUE(drv.PressOK());
    });
    CWorksheet_T1_SpouseNetIncome dlg(&m_t1);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(m_t1.fld_SpouseIncomeLine236.m_dValue, 0.0);
    EXPECT_DOUBLE_EQ(m_t1.fld_5263.m_dValue, -3000.0);
    EXPECT_TRUE(m_ui->GetMessageTexts().empty());
}

TEST_F(T1WorksheetDialogTest, Line235ShowsTheRepaymentLines) {
    m_t1.fld_234.m_dValue = 80000.0;
    m_t1.fld_113.m_dValue = 6000.0;
    m_ui->OnModal(IDD_CWORKSHEET_FED_235, [&](CDialogDriver &drv) {
        auto *dlg = dynamic_cast<CWorkSheetDlg *>(drv.GetDialog());
        dlg->CalcWorkSheetData();
        dlg->GetDataFromDoc();
        EXPECT_EQ(drv.ReadText(5091).GetString(), Fmt(8408.0));  // line 17
        EXPECT_EQ(drv.ReadText(5092).GetString(), Fmt(1261.2));  // line 18
        EXPECT_EQ(drv.ReadText(5093).GetString(), Fmt(1261.2));  // line 19
        EXPECT_EQ(drv.ReadText(5090).GetString(), Fmt(71592.0)); // line 16
        EXPECT_EQ(std::string(drv.ReadText(5097).GetString()),
                  std::string(drv.ReadText(5098).GetString())); // line 10, twice
        EXPECT_EQ(drv.ReadText(5095).GetString(), Fmt(1261.2)); // line 21
        EXPECT_TRUE(drv.PressOK());
    });
    CWorkSheet_Fed_235 dlg(&m_t1);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_NEAR(m_t1.fld_235.m_dValue, 1261.2, 1e-6);
}

// Calls the save and restore pair directly, then runs a real Cancel, because the two cover
// different fields: the pair puts back fld_20_T4AOAS and fld_235, while Cancel also puts back
// fld_8_T4E.
TEST_F(T1WorksheetDialogTest, Line235OwnCancelPairKeepsTheOverpaymentAndTheLine) {
    m_t1.fld_20_T4AOAS.m_dValue = 400.0;
    m_t1.fld_235.m_dValue = 900.0;
    m_t1.fld_8_T4E.m_dValue = 0.0;
    m_t1.fld_234.m_dValue = 70000.0;
    m_t1.m_dEIRepayableBenefits = 5000.0;
    CWorkSheet_Fed_235 dlg(&m_t1);
    // Must come before the calculation, since it records the values that the restore will write
    // back.
    dlg.SaveFieldForCancel();
    dlg.CalcWorkSheetData();
    // The 1500 equals 30 percent of the 5000 set as repayable benefits. It also proves that the
    // calculation did change the return, so the restore has something to undo.
    EXPECT_NEAR(m_t1.fld_8_T4E.m_dValue, 1500.0, 1e-6);
    dlg.RestoreFieldForCancel();
    EXPECT_EQ(m_t1.fld_20_T4AOAS.m_dValue, 400.0);
    EXPECT_EQ(m_t1.fld_235.m_dValue, 900.0);
    // The pair alone leaves the repayment; Cancel itself puts it back as well.
    EXPECT_NEAR(m_t1.fld_8_T4E.m_dValue, 1500.0, 1e-6);
    // The first half left 1500 here. It is set back to 0 so that the modal run starts from a value
    // that Cancel can be seen to restore.
    m_t1.fld_8_T4E.m_dValue = 0.0;
    m_ui->OnModal(IDD_CWORKSHEET_FED_235, [&](CDialogDriver &drv) {
        dynamic_cast<CWorkSheetDlg *>(drv.GetDialog())->CalcWorkSheetData();
        EXPECT_TRUE(drv.PressCancel());
    });
    CWorkSheet_Fed_235 modal(&m_t1);
    EXPECT_EQ(modal.DoModal(), IDCANCEL);
    EXPECT_EQ(m_t1.fld_20_T4AOAS.m_dValue, 400.0);
    EXPECT_EQ(m_t1.fld_235.m_dValue, 900.0);
    EXPECT_EQ(m_t1.fld_8_T4E.m_dValue, 0.0);
}

// The expected lines follow from the inputs: 25 percent of 2000 is 500, 5 percent of 4494 is
// 224.70, and 500 - 224.70 = 275.30, which is also what field 452 holds after OK.
TEST_F(T1WorksheetDialogTest, Line452ShowsTheSupplementLines) {
    m_t1.fld_101.m_dValue = 20000.0;
    m_t1.fld_236.m_dValue = 30000.0;
    m_t1.m_dSch1Line332 = 2000.0;
    m_ui->OnModal(IDD_CWORKSHEET_FED_452, [&](CDialogDriver &drv) {
        auto *dlg = dynamic_cast<CWorkSheetDlg *>(drv.GetDialog());
        dlg->CalcWorkSheetData();
        dlg->GetDataFromDoc();
        EXPECT_EQ(drv.ReadText(5151).GetString(), Fmt(4494.0)); // line 13
        EXPECT_EQ(drv.ReadText(5152).GetString(), Fmt(500.0));  // line 14
        EXPECT_EQ(drv.ReadText(5153).GetString(), Fmt(224.7));  // line 15
        EXPECT_EQ(drv.ReadText(5146).GetString(), Fmt(275.3));  // line 16
        EXPECT_EQ(std::string(drv.ReadText(5149).GetString()),
                  std::string(drv.ReadText(5158).GetString())); // line 3, twice
        EXPECT_TRUE(drv.PressOK());
    });
    CWorkSheet_Fed_452 dlg(&m_t1);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_NEAR(m_t1.fld_452.m_dValue, 275.3, 1e-6);
}

// A worksheet shows its lines computed from the return's current values as soon as it opens,
// before any entry or OK; Cancel still leaves the return as it was.
TEST_F(T1WorksheetDialogTest, Lines235And452ShowComputedLinesWhenTheyOpen) {
    m_t1.fld_234.m_dValue = 80000.0;
    m_t1.fld_113.m_dValue = 6000.0;
    m_t1.fld_101.m_dValue = 20000.0;
    m_t1.fld_236.m_dValue = 30000.0;
    m_t1.m_dSch1Line332 = 2000.0;
    // The 5 here and the 7 below differ from the computed 1261.20 and 275.30, so a result that
    // survived Cancel could not pass for the starting value.
    m_t1.fld_235.m_dValue = 5.0;
    m_t1.fld_452.m_dValue = 7.0;
    // Both scripts are registered up front. They do not disturb each other, because each is tied
    // to its own template number.
    m_ui->OnModal(IDD_CWORKSHEET_FED_235, [&](CDialogDriver &drv) {
        EXPECT_EQ(drv.ReadText(5091).GetString(), Fmt(8408.0)); // line 17
        EXPECT_EQ(drv.ReadText(5095).GetString(), Fmt(1261.2)); // line 21
        EXPECT_TRUE(drv.PressCancel());
    });
    m_ui->OnModal(IDD_CWORKSHEET_FED_452, [&](CDialogDriver &drv) {
        EXPECT_EQ(drv.ReadText(5151).GetString(), Fmt(4494.0)); // line 13
        EXPECT_EQ(drv.ReadText(5146).GetString(), Fmt(275.3));  // line 16
        EXPECT_TRUE(drv.PressCancel());
    });
    {
        CWorkSheet_Fed_235 dlg(&m_t1);
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    }
    {
        CWorkSheet_Fed_452 dlg(&m_t1);
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    }
    EXPECT_EQ(m_t1.fld_235.m_dValue, 5.0);
    EXPECT_EQ(m_t1.fld_452.m_dValue, 7.0);
    EXPECT_EQ(m_t1.fld_8_T4E.m_dValue, 0.0);
}

// Beside each amount of the two federal worksheets stands its line number and the operator that
// carries the line into the next one ("+" added, "-" taken off, "=" a result); a line that starts
// a calculation shows its number alone.
TEST_F(T1WorksheetDialogTest, FederalWorksheetsShowLineNumbersWithTheirOperators) {
    struct Case {
        UINT tmpl;
        std::vector<std::string> lines;
    } cases[] = {
        {IDD_CWORKSHEET_FED_235, {"1",    "2  +", "3  =", "4  -", "5  =", "6",    "7",
                                  "8  +", "9  +", "10 -", "11 =", "12",   "13 +", "14 +",
                                  "15 =", "16 -", "17 =", "18 =", "19",   "20 +", "21 ="}},
        {IDD_CWORKSHEET_FED_452,
         {"1", "2  +", "3  =", "4", "5  +", "6  -", "7  =", "8", "9  +", "10 +", "11 =", "12 -", "13 =", "14",
          "15 -", "16 ="}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tmpl);
        const AFX_DLGTEMPLATE *t = AfxFindDialogTemplate(c.tmpl);
        ASSERT_NE(t, nullptr);
        std::vector<std::string> shown;
        for (int i = 0; i < t->nControls; ++i) {
            const AFX_DLGCONTROL &ctl = t->controls[i];
            const std::string text = ctl.text ? ctl.text : "";
            // Picks out the line labels by shape: at most four characters, starting with a digit
            // from 1 to 9. "10 -" just fits, while longer descriptive texts are passed over.
            const bool number = !text.empty() && text.size() <= 4 && text[0] >= '1' && text[0] <= '9';
            if (ctl.kind == CTRL_STATIC && number) {
                shown.push_back(text);
                // The right edge of a label must lie within the template's width, or its operator
                // could be cut off.
                EXPECT_LE(ctl.x + ctl.cx, t->cx) << text;
            }
        }
        // Labels are collected in template order, so this checks the sequence of the controls as
        // well as their texts.
        EXPECT_EQ(shown, c.lines);
    }
}

// ---- The taxpayer's e-mail dialog ------------------------------------------------------------------

TEST_F(T1WorksheetDialogTest, EmailDialogTemplateAndHeadings) {
    const AFX_DLGTEMPLATE *t = AfxFindDialogTemplate(IDD_TAXFORM_TPEMAIL_TAB1);
    ASSERT_NE(t, nullptr);
    EXPECT_STREQ(t->caption, "Tax Payer's Email Address");
    EXPECT_EQ(t->cx, 360);
    EXPECT_EQ(t->cy, 362);
    EXPECT_STREQ(t->font, "Tahoma");
    EXPECT_EQ(t->fontSize, 8);
    m_ui->OnModal(IDD_TAXFORM_TPEMAIL_TAB1, [&](CDialogDriver &drv) {
        EXPECT_STREQ(drv.GetClassName(), "TaxForm_TPEMAIL_tab1");
        EXPECT_EQ(drv.ReadText(5445).GetString(), std::string("Go green by going online"));
        EXPECT_EQ(drv.ReadText(5446).GetString(), std::string("Terms and Conditions"));
        EXPECT_EQ(drv.ReadText(5448).GetString(), std::string("I agree to the Terms and Conditions above"));
        for (int id : {5445, 5446}) {
            // The cast succeeds only if the dialog has attached its own CMyStatic objects to the
            // two headings, which is what gives them their height, bold type and colours.
            auto *heading = dynamic_cast<CMyStatic *>(drv.GetWnd()->GetDlgItem(id));
            ASSERT_NE(heading, nullptr) << id;
            EXPECT_EQ(heading->m_nHeight, 18);
            EXPECT_TRUE(heading->m_bBold);
            EXPECT_EQ(heading->m_clrText, 0u);
            EXPECT_EQ(heading->m_clrBackground, CMyStatic::s_3DFaceColor);
            EXPECT_EQ(heading->m_nAlign, 0);
        }
        drv.PressOK();
    });
    TaxForm_TPEMAIL_tab1 dlg(&m_t1);
    EXPECT_EQ(dlg.DoModal(), IDOK);
}

// OK sets no condition on the address or the consent: an address without consent, consent without
// an address and a text that is no address are all stored as entered, without a message.
TEST_F(T1WorksheetDialogTest, EmailDialogAcceptsAnyCombination) {
    struct Case {
        const char *address;
        bool agree;
    } cases[] = {{"someone@example.com", false}, {"", true}, {"not an address", true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.address);
        CTaxData_T1 t1;
        auto run =
            PressOkAfter<TaxForm_TPEMAIL_tab1>(*m_ui, t1, IDD_TAXFORM_TPEMAIL_TAB1, [&](CDialogDriver &drv) {
                EXPECT_TRUE(drv.Type(5449, c.address));
                EXPECT_TRUE(drv.Check(5447, c.agree));
            });
        EXPECT_FALSE(run.stayedOpen);
        EXPECT_EQ(run.result, IDOK);
        EXPECT_TRUE(run.messages.empty());
        EXPECT_EQ(t1.fld_TPEmail.m_strValue.GetString(), std::string(c.address));
        EXPECT_EQ(t1.fld_bAgreeTPEmail.m_nValue, c.agree ? 1 : 0);
    }
}

TEST_F(T1WorksheetDialogTest, EmailDialogRefusesAnAddressLongerThanTheField) {
    m_t1.fld_TPEmail.m_strValue = "kept@example.com";
    const std::string longest = std::string(68, 'a') + "@example.com"; // 80 characters
    m_ui->OnModal(IDD_TAXFORM_TPEMAIL_TAB1, [&](CDialogDriver &drv) {
        // One character over the limit: 68 + 12 = 80 fits, 81 does not. The whole text is refused
        // rather than cut to length, so the earlier address is still in the field afterwards.
        EXPECT_FALSE(drv.Type(5449, (longest + "x").c_str()));
        EXPECT_EQ(m_t1.fld_TPEmail.m_strValue.GetString(), std::string("kept@example.com"));
        EXPECT_TRUE(drv.Type(5449, longest.c_str()));
        EXPECT_TRUE(drv.PressOK());
    });
    TaxForm_TPEMAIL_tab1 dlg(&m_t1);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(m_t1.fld_TPEmail.m_strValue.GetString(), longest);
}

TEST_F(T1WorksheetDialogTest, EmailDialogCancelPutsBackAddressAndConsent) {
    m_t1.fld_TPEmail.m_strValue = "old@example.com";
    m_t1.fld_bAgreeTPEmail.m_nValue = 0;
    CTaxData_T1 before(m_t1);
    m_ui->OnModal(IDD_TAXFORM_TPEMAIL_TAB1, [&](CDialogDriver &drv) {
        EXPECT_EQ(drv.ReadText(5449).GetString(), std::string("old@example.com"));
        EXPECT_EQ(drv.ReadCheck(5447), 0);
        EXPECT_TRUE(drv.Type(5449, "new@example.com"));
        EXPECT_TRUE(drv.Click(5447));
        // The consent reaches the return at the click and not at OK, so Cancel has to undo it
        // actively.
        EXPECT_EQ(m_t1.fld_bAgreeTPEmail.m_nValue, 1);
        EXPECT_TRUE(drv.PressCancel());
    });
    TaxForm_TPEMAIL_tab1 dlg(&m_t1);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(m_t1.fld_TPEmail.m_strValue.GetString(), std::string("old@example.com"));
    EXPECT_EQ(m_t1.fld_bAgreeTPEmail.m_nValue, 0);
    ExpectSameReturn(m_t1, before, "after Cancel");
}

// Exercises the save and restore pair without a window. The changes between the two calls are
// written straight to the T1, so the restore must work from its saved copies and not from any
// control.
TEST_F(T1WorksheetDialogTest, EmailDialogOwnCancelPairCoversTheConsent) {
    m_t1.fld_TPEmail.m_strValue = "a@example.com";
    m_t1.fld_bAgreeTPEmail.m_nValue = 1;
    TaxForm_TPEMAIL_tab1 dlg(&m_t1);
    dlg.SaveFieldForCancel();
    m_t1.fld_TPEmail.m_strValue = "b@example.com";
    m_t1.fld_bAgreeTPEmail.m_nValue = 0;
    dlg.RestoreFieldForCancel();
    EXPECT_EQ(m_t1.fld_TPEmail.m_strValue.GetString(), std::string("a@example.com"));
    EXPECT_EQ(m_t1.fld_bAgreeTPEmail.m_nValue, 1);
}

// A dialog given a form that is no T1 binds nothing and changes nothing.
TEST_F(T1WorksheetDialogTest, DialogOnAnotherFormBindsNothing) {
    // Carries the form type of a T1 without being a CTaxData_T1, so a dialog that judged by the
    // type code alone would take it for one.
    struct COtherForm : CTaxData_Form {
        COtherForm() : CTaxData_Form(FORMTYPE_T1) {}
    } other;
    for (const WsDialog &d : Dialogs()) {
        SCOPED_TRACE(d.cls);
        std::unique_ptr<CWorkSheetDlg> dlg = d.make(nullptr);
        EXPECT_TRUE(dlg->m_mapIDToEdit.empty());
        EXPECT_TRUE(dlg->m_mapEditToField.empty());
        EXPECT_EQ(dlg->CalcWorkSheetData(), 0);
        EXPECT_EQ(dlg->Validate(), 0);
    }
    m_ui->OnModal(IDD_CWORKSHEET_T1_F104, [](CDialogDriver &drv) { EXPECT_TRUE(drv.PressOK()); });
    CWorkSheet_T1_F104 dlg(&other);
    EXPECT_EQ(dlg.DoModal(), IDOK);
}

} // namespace
