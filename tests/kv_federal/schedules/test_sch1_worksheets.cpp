// The Schedule 1 worksheet dialogs driven through the scripted host interface: each opens on a
// Schedule 1 with its template and bindings, recalculates through the schedule's own line
// operation, and leaves the schedule as it was on Cancel.
#include "kv_control/hostui.h"
#include "kv_control/pagedriver.h"
#include "kv_federal/schedules/sch1/sch1_worksheets.h"
#include "kv_federal/schedules/sch1/taxdata_sch1.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using Factory = std::function<std::unique_ptr<CWorkSheetDlg>(TaxData_Sch1 *)>;
template <class D> Factory Make() {
    return [](TaxData_Sch1 *s) { return std::make_unique<D>(s, nullptr); };
}

struct WsCase {
    const char *cls;
    UINT tmpl;
    const char *caption;
    Factory make;
    int typedID; // one control the user types into (0: none)
    int shownID; // one control the dialog only shows
};

const WsCase kCases[] = {
    {"CWorkSheet_Fed_301", 460, "Federal Worksheet : Line 301 - Age amount", Make<CWorkSheet_Fed_301>(), 0,
     5101},
    {"CWorkSheet_Fed_314", 461, "Federal Worksheet : Line 314 - Pension income amount",
     Make<CWorkSheet_Fed_314>(), 5121, 5127},
    {"CWorksheet_S1_F314_Line2", 477, "Qualified Annuity", Make<CWorksheet_S1_F314_Line2>(), 5409, 5410},
    {"CWorkSheet_Fed_316", 462,
     "Federal Worksheet : Line 316 - Disability amount (Calculation if you were under age 18)",
     Make<CWorkSheet_Fed_316>(), 5129, 5131},
    {"CWorkSheet_Fed_410", 464, "Federal Worksheet : Line 410 - Federal political contribution tax credit",
     Make<CWorkSheet_Fed_410>(), 0, 5145},
    {"CWorksheet_Fed_413", 472, "Federal Labour-Sponsored Funds", Make<CWorksheet_Fed_413>(), 5385, 5097},
    {"CWorksheet_LoggingCredit", 445, "Logging Activity", Make<CWorksheet_LoggingCredit>(), 5256, 0},
    {"CWorksheet_S1_F364", 481, "Public Transit Passes Amount", Make<CWorksheet_S1_F364>(), 5419, 5420},
};

TEST(Sch1Worksheets, EachOpensOnItsTemplateWithEveryBindingInPlace) {
    for (const WsCase &c : kCases) {
        SCOPED_TRACE(c.cls);
        TaxData_Sch1 s;
        auto dlg = c.make(&s);
        EXPECT_STREQ(dlg->GetRuntimeClass()->m_lpszClassName, c.cls);
        CScriptedHostUI host;
        bool opened = false;
        host.OnModal(c.tmpl, [&](CDialogDriver &d) {
            opened = true;
            EXPECT_STREQ(d.GetCaption(), c.caption);
            EXPECT_TRUE(dlg->GetBindingErrors().empty());
            if (c.typedID) {
                EXPECT_TRUE(d.Type(c.typedID, "10"));
            }
            if (c.shownID) {
                EXPECT_TRUE(d.HasControl(c.shownID));
            }
            d.PressOK();
        });
        EXPECT_EQ(dlg->DoModal(), IDOK);
        EXPECT_TRUE(opened);
    }
}

TEST(Sch1Worksheets, Line410ShowsEachStepOfTheCredit) {
    TaxData_Sch1 s;
    s.fld_409 = 1000.0;
    s.CalculateLine410ByWorkSheet();
    CWorkSheet_Fed_410 dlg(&s, nullptr);
    CScriptedHostUI host;
    host.OnModal(464, [&](CDialogDriver &d) {
        EXPECT_STREQ(d.ReadText(5140), "1,000.00");
        EXPECT_STREQ(d.ReadText(5141), "750.00");
        EXPECT_STREQ(d.ReadText(5142), "250.00");
        EXPECT_STREQ(d.ReadText(5144), "475.00");
        EXPECT_STREQ(d.ReadText(5139), "0.3333");
        EXPECT_STREQ(d.ReadText(5143), "83.325");
        EXPECT_STREQ(d.ReadText(5145), "558.325");
        d.PressOK();
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_DOUBLE_EQ(s.m_ws410Line2.m_dValue, 750.0);
    EXPECT_DOUBLE_EQ(s.m_ws410Line3.m_dValue, 250.0);
    EXPECT_DOUBLE_EQ(s.m_ws410Line4.m_dValue, 0.3333);
    EXPECT_NEAR(s.m_ws410Line5.m_dValue, 83.325, 1e-9);
    EXPECT_DOUBLE_EQ(s.m_ws410Line6.m_dValue, 475.0);
    EXPECT_NEAR(s.m_ws410Line7.m_dValue, 558.325, 1e-9);
}

// On a just-loaded return the worksheet lines were never computed (they are not saved): the
// dialog computes them from the schedule's values when it opens. Cancel puts everything back.
TEST(Sch1Worksheets, Line410OnAJustLoadedReturnShowsEachStepWhenItOpens) {
    TaxData_Sch1 saved;
    saved.fld_409 = 1000.0;
    saved.CalculateLine410ByWorkSheet();
    std::vector<BYTE> buf;
    {
        CArchive ar(&buf, CArchive::store);
        saved.Serialize(0x10200, "", ar);
    }
    TaxData_Sch1 s;
    {
        CArchive ar(&buf, CArchive::load);
        s.Serialize(0x10200, "", ar);
    }
    ASSERT_EQ(s.fld_409.m_dValue, 1000.0);
    ASSERT_EQ(s.m_ws410Line2.m_dValue, 0.0);
    const double line410 = s.fld_410.m_dValue;
    CWorkSheet_Fed_410 dlg(&s, nullptr);
    CScriptedHostUI host;
    host.OnModal(464, [&](CDialogDriver &d) {
        EXPECT_STREQ(d.ReadText(5141), "750.00");
        EXPECT_STREQ(d.ReadText(5142), "250.00");
        EXPECT_STREQ(d.ReadText(5139), "0.3333");
        EXPECT_STREQ(d.ReadText(5143), "83.325");
        EXPECT_STREQ(d.ReadText(5144), "475.00");
        EXPECT_STREQ(d.ReadText(5145), "558.325");
        d.PressCancel();
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(s.fld_410.m_dValue, line410);
    EXPECT_EQ(s.m_ws410Line2.m_dValue, 0.0);
    EXPECT_EQ(s.m_ws410Line7.m_dValue, 0.0);
}

TEST(Sch1Worksheets, AnnuityTotalReachesThePensionWorksheet) {
    TaxData_Sch1 s;
    s.fld_ws314_2_FromBox16T4RSP = 1200.0;
    CWorkSheet_Fed_314 dlg(&s, nullptr);
    CScriptedHostUI host;
    CString annuityTotal, line7;
    int nested = -1;
    host.OnModal(477, [&](CDialogDriver &d) {
        EXPECT_EQ(d.GetDialog()->GetParentWnd(), &dlg);
        EXPECT_STREQ(d.ReadText(5408), "1,200.00");
        EXPECT_TRUE(d.Type(5409, "300"));
        annuityTotal = d.ReadText(5410);
        d.PressOK();
    });
    host.OnModal(461, [&](CDialogDriver &d) {
        nested = AskDialogWorksheet(d, 5166);
        line7 = d.ReadText(5166);
        EXPECT_EQ(dlg.ShowWorksheetEditDlg(1234, 0), 0);
        d.PressOK();
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(nested, 3142);
    EXPECT_STREQ(annuityTotal, "1,500.00");
    EXPECT_STREQ(line7, "1,500.00");
    EXPECT_DOUBLE_EQ(s.m_ws314Line7.m_dValue, 1500.0);
}

TEST(Sch1Worksheets, CancelledAnnuityDialogReturnsNothingAndKeepsTheAmounts) {
    TaxData_Sch1 s;
    s.fld_ws314_2_Other = 50.0;
    CWorkSheet_Fed_314 dlg(&s, nullptr);
    CScriptedHostUI host;
    int nested = -1;
    host.OnModal(477, [&](CDialogDriver &d) {
        EXPECT_TRUE(d.Type(5409, "900"));
        d.PressCancel();
    });
    host.OnModal(461, [&](CDialogDriver &d) {
        nested = AskDialogWorksheet(d, 5166);
        d.PressOK();
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(nested, 0);
    EXPECT_DOUBLE_EQ(s.fld_ws314_2_Other.m_dValue, 50.0);
}

TEST(Sch1Worksheets, Line316IsZeroOnceTheBoxIsCleared) {
    TaxData_Sch1 s;
    s.m_bUnder18AtYearEnd = true;
    s.fld_ws316_claim = 1;
    s.fld_ws316_2 = 3000.0;
    s.CalculateLine316ByWorkSheet();
    ASSERT_GT(s.fld_316.m_dValue, 0.0);
    CWorkSheet_Fed_316 dlg(&s, nullptr);
    CScriptedHostUI host;
    host.OnModal(462, [&](CDialogDriver &d) {
        EXPECT_EQ(d.ReadCheck(5132), BST_CHECKED);
        EXPECT_STREQ(d.ReadText(5127), d.ReadText(5130));
        EXPECT_TRUE(d.Click(5132));
        EXPECT_TRUE(d.Type(5129, "100"));
        d.PressOK();
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(s.fld_ws316_claim.m_nValue, 0);
    EXPECT_DOUBLE_EQ(s.fld_316.m_dValue, 0.0);
}

TEST(Sch1Worksheets, LoggingCreditOnlyInProvincesWithOne) {
    struct Case {
        int province;
        double credit;
    } cases[] = {{PROV_ON, 0.0}, {PROV_BC, 600.0 * 0.666667}, {PROV_QC, 600.0 * 0.666667}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.province);
        TaxData_Sch1 s;
        s.m_nProvince = c.province;
        CWorksheet_LoggingCredit dlg(&s, nullptr);
        CScriptedHostUI host;
        host.OnModal(445, [&](CDialogDriver &d) {
            EXPECT_TRUE(d.Type(5256, "100000"));
            EXPECT_TRUE(d.Type(5096, "600"));
            d.PressOK();
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_NEAR(s.fld_fed_loggingcredit.m_dValue, c.credit, 1e-9);
    }
}

TEST(Sch1Worksheets, CancelLeavesTheFieldsAsTheyWere) {
    TaxData_Sch1 s;
    s.fld_box84_T4 = 120.0;
    s.fld_other_transit_amt = 30.0;
    s.fld_transit_amt = 150.0;
    s.fld_413_fromT5006 = 200.0;
    {
        CWorksheet_S1_F364 dlg(&s, nullptr);
        CScriptedHostUI host;
        host.OnModal(481, [&](CDialogDriver &d) {
            EXPECT_TRUE(d.Type(5419, "80"));
            EXPECT_STREQ(d.ReadText(5420), "200.00");
            d.PressCancel();
        });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    }
    EXPECT_DOUBLE_EQ(s.fld_other_transit_amt.m_dValue, 30.0);
    EXPECT_DOUBLE_EQ(s.fld_transit_amt.m_dValue, 150.0);
    {
        CWorksheet_Fed_413 dlg(&s, nullptr);
        CScriptedHostUI host;
        host.OnModal(472, [&](CDialogDriver &d) {
            EXPECT_TRUE(d.Type(5385, "50"));
            EXPECT_STREQ(d.ReadText(5097), "250.00");
            d.PressOK();
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
    }
    EXPECT_DOUBLE_EQ(s.fld_413.m_dValue, 250.0);
}

TEST(Sch1Worksheets, WithoutAScheduleTheDialogsBindNothing) {
    for (const WsCase &c : kCases) {
        SCOPED_TRACE(c.cls);
        auto dlg = c.make(nullptr);
        EXPECT_TRUE(dlg->m_mapIDToEdit.empty());
        EXPECT_TRUE(dlg->m_mapIDToBoundEdit.empty());
        EXPECT_EQ(dlg->CalcWorkSheetData(), 0);
    }
}

} // namespace
