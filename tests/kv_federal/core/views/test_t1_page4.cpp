#include "kv_control/hostui.h"
#include "kv_control/pagedriver.h"
#include "kv_control/provinces.h"
#include "kv_federal/core/t1/t1_worksheets.h"
#include "kv_federal/core/t1/taxdata_t1.h"
#include "kv_federal/core/t1/taxform_t1_part4.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// These names pick the layout; the province in the record does not. The tests open kYukon with
// Ontario data and kMain with Yukon data.
constexpr const char *kMain = "CTaxForm_T1_Part4";
constexpr const char *kYukon = "CTaxForm_T1_Part4_YT";
constexpr const char *kQuebec = "CTaxForm_T1_Part4_QC";
const int kOntarioControls[] = {1095, 1096, 5081, 5082, 5822};

// A calculated line sits in the float-edit map and not in the typed-edit map. Both halves are
// needed: an ID found in neither map, or in both, fails this helper and BoundTyped alike, so
// neither helper can be replaced by negating the other.
bool BoundCalculated(CTaxFormView *page, UINT id) {
    CFloatEdit *f = nullptr;
    CFlatEdit *e = nullptr;
    return page->m_mapIDToFloatEdit.Lookup(id, f) && !page->m_mapIDToEdit.Lookup(id, e);
}
bool BoundTyped(CTaxFormView *page, UINT id) {
    CFloatEdit *f = nullptr;
    CFlatEdit *e = nullptr;
    return page->m_mapIDToEdit.Lookup(id, e) && !page->m_mapIDToFloatEdit.Lookup(id, f);
}

} // namespace

TEST(T1Page4, EachVariantIsCreatedByNameAndShowsItsLines) {
    struct Case {
        const char *cls;
        UINT nTemplate;
        int nSecondAddressLine;
    } cases[] = {{kMain, 203, 1099}, {kYukon, 275, 1099}, {kQuebec, 261, 1101}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.cls);
        CTaxData_T1 t1;
        t1.m_eProvince = PROV_ON;
        t1.fld_420 = 8123.45;
        t1.fld_435 = 9000.0;
        t1.fld_482 = 1500.0;
        t1.fld_484 = 250.0;
        t1.fld_profaddr2 = "Suite 4";
        CPageDriver drv(c.cls, &t1);
        ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
        EXPECT_STREQ(drv.GetPage()->GetRuntimeClass()->m_lpszClassName, c.cls);
        EXPECT_EQ(drv.GetPage()->GetTemplateID(), c.nTemplate);
        EXPECT_TRUE(drv.GetPage()->GetBindingErrors().empty());
        EXPECT_STREQ(drv.ReadText(1044), "8,123.45");
        EXPECT_STREQ(drv.ReadText(1084), "9,000.00");
        EXPECT_STREQ(drv.ReadText(1018), "1,500.00");
        EXPECT_STREQ(drv.ReadText(1020), "1,500.00");
        EXPECT_STREQ(drv.ReadText(1093), "250.00");
        EXPECT_STREQ(drv.ReadText(c.nSecondAddressLine), "Suite 4");
        EXPECT_STREQ(drv.ReadText(4944), "Refund or Balance owing");
        auto *heading = dynamic_cast<CMyStatic *>(drv.GetPage()->GetDlgItem(4944));
        ASSERT_NE(heading, nullptr);
        EXPECT_EQ(heading->m_nHeight, 24);
        EXPECT_FALSE(heading->m_bBold);
        EXPECT_EQ(heading->m_clrBackground, RGB(197, 225, 255));
        auto *dd = dynamic_cast<CMyStatic *>(drv.GetPage()->GetDlgItem(5806));
        ASSERT_NE(dd, nullptr);
        EXPECT_EQ(dd->m_nHeight, 14);
        EXPECT_TRUE(dd->m_bBold);
    }
}

// One record is opened in all three classes in turn, with its province left at Yukon. The blocks
// close each driver before the next one opens, and what changes between them comes from the class
// alone.
TEST(T1Page4, VariantsDifferWhereTheirLinesDiffer) {
    CTaxData_T1 t1;
    t1.m_eProvince = PROV_YT;
    t1.fld_432 = 77.0;
    t1.fld_441 = 33.0;
    t1.fld_439 = 444.0;
    t1.fld_profname = "Ann Preparer";
    t1.fld_profaddr1 = "1 Main";
    t1.fld_profaddr3 = "Whitehorse";
    t1.fld_profphone = "8675551234";
    t1.fld_453 = 12.0;
    {
        CPageDriver drv(kYukon, &t1);
        ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
        EXPECT_STREQ(drv.ReadText(1085), "77.00");
        EXPECT_STREQ(drv.ReadText(1102), "33.00");
        EXPECT_STREQ(drv.ReadText(1097), "Ann Preparer");
        EXPECT_STREQ(drv.ReadText(1103), "12.00");
        EXPECT_TRUE(drv.HasControl(11320));
    }
    {
        CPageDriver drv(kMain, &t1);
        ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
        EXPECT_FALSE(drv.HasControl(1085));
        EXPECT_STREQ(drv.ReadText(1100), "Whitehorse");
        EXPECT_STREQ(drv.ReadText(1103), "12.00");
    }
    {
        // The Quebec page uses some of the same IDs for other lines.
        CPageDriver drv(kQuebec, &t1);
        ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
        EXPECT_STREQ(drv.ReadText(1097), "444.00");
        EXPECT_STREQ(drv.ReadText(1098), "444.00");
        EXPECT_STREQ(drv.ReadText(1099), "Ann Preparer");
        EXPECT_STREQ(drv.ReadText(10485), "1 Main");
        EXPECT_STREQ(drv.ReadText(1102), "Whitehorse");
        // The record keeps ten bare digits and the punctuation is added for display: 8675551234
        // becomes (867) 555-1234.
        EXPECT_STREQ(drv.ReadText(1103), "(867) 555-1234");
        for (int id : {1012, 1092, 1095, 1096, 11320, 11321, 11323})
            EXPECT_FALSE(drv.HasControl(id)) << id;
        EXPECT_STREQ(drv.AskInfoText(1082), "");
        EXPECT_STREQ(drv.AskInfoText(1086), "");
        // Lines 420 and 422 are calculated lines here.
        EXPECT_TRUE(BoundCalculated(drv.GetPage(), 1044));
        EXPECT_TRUE(BoundCalculated(drv.GetPage(), 1082));
    }
}

TEST(T1Page4, ProvinceDecidesLines428And479AndTheOntarioFund) {
    // A value that is not a province, such as PROV_NONE or PROV_COUNT, gets the same treatment as
    // PROV_OUTSIDE_CANADA: both lines typed and no Ontario controls.
    struct Case {
        int prov;
        bool calc428;
        bool calc479;
        bool ontario;
    } cases[] = {
        {PROV_ON, true, true, true},      {PROV_AB, true, true, false},
        {PROV_BC, true, true, false},     {PROV_OUTSIDE_CANADA, false, false, false},
        {PROV_NONE, false, false, false}, {PROV_COUNT, false, false, false},
    };
    for (const char *cls : {kMain, kYukon}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(testing::Message() << cls << " " << c.prov);
            CTaxData_T1 t1;
            t1.m_eProvince = static_cast<ENUMTYPE_PROVINCE>(c.prov);
            t1.fld_465 = 20.0;
            CPageDriver drv(cls, &t1);
            ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
            CTaxFormView *page = drv.GetPage();
            EXPECT_TRUE(c.calc428 ? BoundCalculated(page, 1083) : BoundTyped(page, 1083));
            EXPECT_TRUE(c.calc479 ? BoundCalculated(page, 1092) : BoundTyped(page, 1092));
            for (int id : kOntarioControls)
                EXPECT_EQ(drv.IsVisible(id), c.ontario) << id;
            // Lines 465 and 466 stay bound when hidden.
            EXPECT_STREQ(drv.ReadText(1095), "20.00");
            drv.Refresh();
            for (int id : kOntarioControls)
                EXPECT_EQ(drv.IsVisible(id), c.ontario) << id;
        }
    }
}

// Line 479: the six provinces with their own credits calculated always bind line 479 as a
// calculated line; any other province follows IsProvinceSupported, as line 428 does.
TEST(T1Page4, UnsupportedProvinceTypesLines428And479OutsideTheSixProvinces) {
    // The supported-province setting outlives the test, since it is changed through free
    // functions. The destructor restores it even when an ASSERT leaves the function early, so
    // later tests do not inherit it.
    struct Reset {
        ~Reset() { ResetSupportedProvinces(); }
    } reset;
    struct Case {
        int prov;
        bool supported;
        bool calc428;
        bool calc479;
    } cases[] = {
        // Alberta, one of the six, unsupported: line 428 typed, line 479 still calculated.
        {PROV_AB, false, false, true},
        {PROV_QC, false, false, true},
        {PROV_SK, false, false, true},
        {PROV_NL, false, false, true},
        {PROV_PE, false, false, true},
        {PROV_NB, false, false, true},
        // Outside the six: line 479 follows IsProvinceSupported.
        {PROV_ON, false, false, false},
        {PROV_BC, false, false, false},
        {PROV_MB, false, false, false},
        {PROV_ON, true, true, true},
        {PROV_MB, true, true, true},
    };
    for (const char *cls : {kMain, kYukon}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(testing::Message()
                         << cls << " " << c.prov << (c.supported ? " supported" : " unsupported"));
            // A change made by SetProvinceSupported lasts into the next round, so the setting goes
            // back to its default before one province is changed. The change has to come before
            // the driver opens the page, as the bindings checked below depend on it.
            ResetSupportedProvinces();
            SetProvinceSupported(c.prov, c.supported);
            CTaxData_T1 t1;
            t1.m_eProvince = static_cast<ENUMTYPE_PROVINCE>(c.prov);
            CPageDriver drv(cls, &t1);
            ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
            CTaxFormView *page = drv.GetPage();
            EXPECT_TRUE(c.calc428 ? BoundCalculated(page, 1083) : BoundTyped(page, 1083));
            EXPECT_TRUE(c.calc479 ? BoundCalculated(page, 1092) : BoundTyped(page, 1092));
        }
    }
    // The Quebec page: line 428 is calculated only for a supported province other than Quebec.
    for (bool supported : {true, false}) {
        SCOPED_TRACE(supported);
        ResetSupportedProvinces();
        SetProvinceSupported(PROV_ON, supported);
        CTaxData_T1 t1;
        t1.m_eProvince = PROV_ON;
        CPageDriver drv(kQuebec, &t1);
        ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
        EXPECT_TRUE(supported ? BoundCalculated(drv.GetPage(), 1083) : BoundTyped(drv.GetPage(), 1083));
    }
}

TEST(T1Page4, TypedProvincialLinesAreStoredOnlyWhenTyped) {
    CTaxData_T1 t1;
    // Outside Canada both provincial lines are typed, which is what lets this first page fill
    // fld_428 and fld_479.
    t1.m_eProvince = PROV_OUTSIDE_CANADA;
    {
        CPageDriver drv(kMain, &t1);
        ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
        ASSERT_TRUE(drv.Type(1083, "1,234.00"));
        EXPECT_DOUBLE_EQ(t1.fld_428.m_dValue, 1234.0);
        ASSERT_TRUE(drv.Type(1092, "55.5"));
        EXPECT_DOUBLE_EQ(t1.fld_479.m_dValue, 55.5);
        ASSERT_TRUE(drv.Type(1091, "300"));
        EXPECT_DOUBLE_EQ(t1.fld_476.m_dValue, 300.0);
        ASSERT_TRUE(drv.Type(11323, "ABC123"));
        EXPECT_STREQ(t1.fld_ConfirmCode.m_strValue, "ABC123");
        // 11322 is the "Filed Successfully" button, second in the radio group that starts at
        // 11321, so selecting it stores index 1.
        ASSERT_TRUE(drv.Click(11322));
        EXPECT_EQ(t1.fld_FileStatus.m_nValue, 1);
        EXPECT_FALSE(drv.Type(1044, "5")); // forward edit
        EXPECT_DOUBLE_EQ(t1.fld_420.m_dValue, 0.0);
    }
    t1.m_eProvince = PROV_ON;
    CPageDriver drv(kMain, &t1);
    ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
    EXPECT_EQ(drv.ReadRadio(11321), 1);
    drv.SetText(1083, "1");
    EXPECT_EQ(drv.Commit(1083), -1);
    drv.Store();
    EXPECT_DOUBLE_EQ(t1.fld_428.m_dValue, 1234.0);
}

TEST(T1Page4, QuebecPageBindsLine428ByItsOwnRule) {
    struct Case {
        int prov;
        bool calc;
    } cases[] = {
        {PROV_QC, false}, {PROV_ON, true}, {PROV_NB, true}, {PROV_OUTSIDE_CANADA, false}, {PROV_NONE, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.prov);
        CTaxData_T1 t1;
        t1.m_eProvince = static_cast<ENUMTYPE_PROVINCE>(c.prov);
        CPageDriver drv(kQuebec, &t1);
        ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
        EXPECT_TRUE(c.calc ? BoundCalculated(drv.GetPage(), 1083) : BoundTyped(drv.GetPage(), 1083));
    }
    CTaxData_T1 t1;
    t1.m_eProvince = PROV_QC;
    CPageDriver drv(kQuebec, &t1);
    ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
    ASSERT_TRUE(drv.Type(1083, "80"));
    EXPECT_DOUBLE_EQ(t1.fld_428.m_dValue, 80.0);
    ASSERT_TRUE(drv.Type(1119, "45"));
    EXPECT_DOUBLE_EQ(t1.fld_438.m_dValue, 45.0);
}

TEST(T1Page4, InformationTextsAndForwardTargets) {
    const std::pair<int, int> common[] = {{1045, FORMTYPE_RC381},
                                          {1046, FORMTYPE_SCH13},
                                          {1015, FORMTYPE_T2204},
                                          {1089, FORMTYPE_T2038},
                                          {1185, FORMTYPE_GST370}};
    // These targets apply to the Yukon page as well as the main one; the loop below expects 0 for
    // them on the Quebec page. There 1103, for instance, shows the preparer's phone number.
    const std::pair<int, int> mainOnly[] = {
        {1044, FORMTYPE_SCH1}, {1012, FORMTYPE_RC381}, {1103, FORMTYPE_SCH6}};
    const std::pair<int, int> yukonOnly[] = {{1085, FORMTYPE_YT432}, {1102, FORMTYPE_YT432}};
    for (const char *cls : {kMain, kYukon, kQuebec}) {
        SCOPED_TRACE(cls);
        CTaxData_T1 t1;
        CPageDriver drv(cls, &t1);
        ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
        // Pointers are compared here, not text. This works because the loop takes its values from
        // the same constants; a literal with the same spelling might not compare equal.
        const bool quebec = cls == kQuebec;
        const bool yukon = cls == kYukon;
        auto expect = [&](int id, int form) {
            bool flag = true;
            EXPECT_EQ(drv.AskForwardForm(id, &flag), form) << id;
            EXPECT_FALSE(flag);
        };
        for (const auto &[id, form] : common)
            expect(id, form);
        for (const auto &[id, form] : mainOnly)
            expect(id, quebec ? 0 : form);
        for (const auto &[id, form] : yukonOnly)
            expect(id, yukon ? form : 0);
        if (!quebec) {
            EXPECT_STREQ(drv.AskInfoText(1082), "Line 422 comes from line 235 on page 3 of T1.");
            EXPECT_STREQ(drv.AskInfoText(1083), "Line 428 is calculated by provincial tax form.");
            EXPECT_STREQ(drv.AskInfoText(1086), "Line 437 comes from tax slips, like box 22 of T4 and T4A.");
        }
    }
}

TEST(T1Page4, WorksheetsOfEachVariant) {
    struct Case {
        const char *cls;
        int nID;
        UINT nWorksheet;
        UINT nTemplate;
    } cases[] = {
        {kMain, 1086, 437, IDD_CWORKSHEET_T1_F437},   {kMain, 1088, 452, IDD_CWORKSHEET_FED_452},
        {kYukon, 1086, 437, IDD_CWORKSHEET_T1_F437},  {kYukon, 1088, 452, IDD_CWORKSHEET_FED_452},
        {kQuebec, 1086, 437, IDD_CWORKSHEET_T1_F437}, {kQuebec, 1087, 440, IDD_CWORKSHEET_T1_F440},
        {kQuebec, 1088, 452, IDD_CWORKSHEET_FED_452},
    };
    for (const Case &c : cases) {
        for (bool ok : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.cls << " " << c.nWorksheet << " " << ok);
            CScriptedHostUI host;
            // ok is captured by value, and the handler runs later, inside AskWorksheet, when the
            // dialog opens.
            host.OnModal(c.nTemplate, [ok](CDialogDriver &d) { ok ? d.PressOK() : d.PressCancel(); });
            CTaxData_T1 t1;
            CPageDriver drv(c.cls, &t1);
            ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
            EXPECT_EQ(drv.AskWorksheet(c.nID), ok ? static_cast<int>(c.nWorksheet) : 0);
            const auto modal = host.GetCalls(CScriptedHostUI::Call::modal);
            ASSERT_EQ(modal.size(), 1u);
            EXPECT_EQ(modal[0].nID, c.nTemplate);
        }
    }
    for (const char *cls : {kMain, kYukon}) {
        CScriptedHostUI host;
        CTaxData_T1 t1;
        CPageDriver drv(cls, &t1);
        ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
        for (UINT n : {440u, 0u, 235u, 453u})
            EXPECT_EQ(drv.GetPage()->ShowWorksheetEditDlg(n, 0), 0) << n;
        // -1 is the answer for an edit with no worksheet behind it; 0 is what a cancelled dialog
        // or an unserved number gives. On the Quebec page the same edit opens worksheet 440.
        EXPECT_EQ(drv.AskWorksheet(1087), -1);
        EXPECT_TRUE(host.GetCalls(CScriptedHostUI::Call::modal).empty());
    }
}

TEST(T1Page4, CopyPreparerButtonSendsOnlyWithAMainWindow) {
    for (const char *cls : {kMain, kYukon}) {
        SCOPED_TRACE(cls);
        CTaxData_T1 t1;
        CRecordingMainWnd main;
        CPageDriver drv(cls, &t1);
        ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
        {
            // With no main window the button still handles the click but has nowhere to send the
            // message, so the recorder stays empty.
            CMainWndScope none(nullptr);
            EXPECT_TRUE(drv.Click(11320));
        }
        EXPECT_TRUE(main.GetMessages().empty());
        {
            CMainWndScope scope(&main);
            EXPECT_TRUE(drv.Click(11320));
        }
        // Pumping before the count delivers anything still waiting in the queue, so a posted copy
        // would be counted too. The one message must have been sent directly, which posted being
        // false confirms.
        AfxPumpMessages();
        ASSERT_EQ(main.GetMessages().size(), 1u);
        EXPECT_EQ(main.GetMessages()[0].message, static_cast<UINT>(WM_COPY_TAX_PREPARER_INFO));
        // Pins the number behind the name, so that a change of the constant shows up here.
        EXPECT_EQ(main.GetMessages()[0].message, WM_USER + 113u);
        EXPECT_EQ(main.GetMessages()[0].wParam, 0u);
        EXPECT_EQ(main.GetMessages()[0].lParam, 0);
        EXPECT_FALSE(main.GetMessages()[0].posted);
    }
    CTaxData_T1 t1;
    CPageDriver drv(kQuebec, &t1);
    ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
    EXPECT_FALSE(drv.HasControl(11320));
    EXPECT_FALSE(drv.GetPage()->HasMessageHandler(WM_COMMAND, BN_CLICKED, 11320));
}
