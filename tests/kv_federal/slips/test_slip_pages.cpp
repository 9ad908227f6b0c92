// The slip pages: every page binds exactly the slip fields it should and opens with no binding
// error, the province list, the enable and hide rules, the information texts, the T4A worksheets
// and the delete button's routing with its question.
#include "kv_control/hostui.h"
#include "kv_control/pagedriver.h"
#include "kv_control/pagerows.h"
#include "kv_control/provinces.h"
#include "slip_test_util.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

namespace {

struct PageKey {
    const char *page;
    const char *key;
};
const PageKey kPageKeys[] = {
#include "slip_page_keys.inc"
};

std::unique_ptr<CTaxData_Form> NewSlipOf(const char *page) {
    const KV_VIEWFORM *v = KvFindViewForm(page);
    return std::unique_ptr<CTaxData_Form>(v && v->pfnNewForm ? v->pfnNewForm() : nullptr);
}

CField *FieldOf(CTaxData_Form &slip, const char *key) {
    CField *f = slip.FindField(key);
    return f ? f : slip.FindWorkingField(key);
}

// Every field a page has bound, whatever the binding kind.
std::set<CField *> BoundFields(const CTaxFormView &v) {
    std::set<CField *> s;
    for (const auto &kv : v.m_mapFieldToEdit)
        s.insert(kv.first);
    for (const auto &kv : v.m_mapBoolFieldToCheck)
        s.insert(kv.first);
    for (const auto &kv : v.m_mapIntFieldToRadio)
        s.insert(kv.first);
    for (const auto &kv : v.m_mapFloatEditToField)
        s.insert(kv.second);
    for (const auto &kv : v.m_mapDateFieldToDateEdit)
        s.insert(kv.first);
    return s;
}

// The control that shows a field, typed or computed; 0 when none.
UINT ControlOf(const CTaxFormView &v, const CField *f) {
    for (const auto &[id, edit] : v.m_mapIDToEdit) {
        auto it = v.m_mapFieldToEdit.find(const_cast<CField *>(f));
        if (it != v.m_mapFieldToEdit.end() && it->second == edit)
            return id;
    }
    for (const auto &[id, edit] : v.m_mapIDToFloatEdit) {
        auto it = v.m_mapFloatEditToField.find(edit);
        if (it != v.m_mapFloatEditToField.end() && it->second == f)
            return id;
    }
    return 0;
}

const std::map<std::string, UINT> kTemplates = {
    {"CTaxSlip_RC210", 484},
    {"CTaxSlip_T3", 424},
    {"CTaxSlip_T4", 400},
    {"CTaxSlip_T4AOAS", 427},
    {"CTaxSlip_T4AP", 422},
    {"CTaxSlip_T4E", 426},
    {"CTaxSlip_T4RIF", 441},
    {"CTaxSlip_T5", 425},
    {"CTaxSlip_T5003", 435},
    {"CTaxSlip_T5007", 430},
    {"TaxForm_Slip_RC62_tab1", 492},
    {"TaxForm_Slip_T4A_tab1", 488},
    {"TaxForm_Slip_T4ARCA_tab1", 493},
    {"TaxForm_Slip_T4PS_tab1", 486},
    {"TaxForm_Slip_T4RSP_tab1", 487},
    {"TaxForm_Slip_T5006_tab1", 491},
    {"TaxForm_Slip_T5013_tab1", 497},
};

TEST(SlipPages, EveryPageBindsExactlyItsSlipsFields) {
    for (const auto &[page, tid] : kTemplates) {
        SCOPED_TRACE(page);
        std::unique_ptr<CTaxData_Form> slip = NewSlipOf(page.c_str());
        ASSERT_NE(slip, nullptr);
        CPageDriver drv(page.c_str(), slip.get());
        ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
        EXPECT_TRUE(drv.GetPage()->GetBindingErrors().empty());
        EXPECT_EQ(drv.GetPage()->GetTemplateID(), tid);
        std::set<CField *> expected;
        for (const PageKey &pk : kPageKeys) {
            if (page != pk.page || std::string(pk.key) == "prov") // the province list binds through its rules
                continue;
            CField *f = FieldOf(*slip, pk.key);
            ASSERT_NE(f, nullptr) << pk.key;
            expected.insert(f);
        }
        EXPECT_EQ(BoundFields(*drv.GetPage()), expected);
    }
}

TEST(SlipPages, TypedBoxesReachTheirFieldsAndUnboundFieldsKeepTheirValues) {
    CSlipData_RC210 rc210;
    rc210.box_12 = 77.0;
    CPageDriver drv("CTaxSlip_RC210", &rc210);
    ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
    ASSERT_TRUE(drv.Type(5427, "1234.5"));
    EXPECT_DOUBLE_EQ(rc210.box_10.m_dValue, 1234.5);
    drv.Store();
    drv.Store();
    EXPECT_DOUBLE_EQ(rc210.box_12.m_dValue, 77.0);

    // Printed box numbers of the partnership slip that differ from their keys.
    TaxData_Slip_T5013 t5013;
    CPageDriver drv2("TaxForm_Slip_T5013_tab1", &t5013);
    ASSERT_TRUE(drv2.IsOpen()) << drv2.GetError();
    for (auto [field, text] : {std::pair{&t5013.box_20, "101"}, std::pair{&t5013.box_50, "128"},
                               std::pair{&t5013.box_70, "151"}}) {
        const UINT id = ControlOf(*drv2.GetPage(), field);
        ASSERT_NE(id, 0u) << text;
        ASSERT_TRUE(drv2.Type(static_cast<int>(id), text));
        EXPECT_DOUBLE_EQ(field->m_dValue, std::stod(text));
    }

    // T4A box 32 shows the past-service contributions; the slip's own box 32 is kept.
    TaxData_Slip_T4A t4a;
    t4a.box_32 = 55.0;
    CPageDriver drv3("TaxForm_Slip_T4A_tab1", &t4a);
    ASSERT_TRUE(drv3.IsOpen()) << drv3.GetError();
    const UINT id = ControlOf(*drv3.GetPage(), &t4a.box_fn_rpp);
    ASSERT_NE(id, 0u);
    ASSERT_TRUE(drv3.Type(static_cast<int>(id), "300"));
    drv3.Store();
    EXPECT_DOUBLE_EQ(t4a.box_fn_rpp.m_dValue, 300.0);
    EXPECT_DOUBLE_EQ(t4a.box_32.m_dValue, 55.0);

    // T5006 boxes 2, 3 and 4 take text.
    TaxData_Slip_T5006 t5006;
    CPageDriver drv4("TaxForm_Slip_T5006_tab1", &t5006);
    ASSERT_TRUE(drv4.IsOpen()) << drv4.GetError();
    const UINT box3 = ControlOf(*drv4.GetPage(), &t5006.box_3);
    ASSERT_TRUE(drv4.Type(static_cast<int>(box3), "LSVCC-42"));
    EXPECT_STREQ(t5006.box_3.m_strValue, "LSVCC-42");
}

TEST(SlipPages, ProvinceListHoldsTheProvincesInIndexOrder) {
    for (const char *page : {"CTaxSlip_T4", "CTaxSlip_T5007"}) {
        SCOPED_TRACE(page);
        std::unique_ptr<CTaxData_Form> slip = NewSlipOf(page);
        CIntField *prov = dynamic_cast<CIntField *>(slip->FindField("prov"));
        ASSERT_NE(prov, nullptr);
        CPageDriver drv(page, slip.get());
        ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
        const int combo = std::string(page) == "CTaxSlip_T4" ? 5143 : 5304;
        const std::vector<CString> items = drv.ReadItems(combo);
        ASSERT_EQ(items.size(), static_cast<size_t>(PROV_COUNT));
        for (int i = 0; i < PROV_COUNT; ++i)
            EXPECT_STREQ(items[static_cast<size_t>(i)], Global_Provs_Info[i].szName);
        EXPECT_EQ(drv.ReadSelection(combo), 0); // a new slip's province 0
        ASSERT_TRUE(drv.Choose(combo, PROV_QC));
        drv.Store();
        EXPECT_EQ(prov->m_nValue, PROV_QC);
        // Nothing picked: the province becomes -1 and stays so.
        ASSERT_TRUE(drv.Choose(combo, -1));
        drv.Store();
        EXPECT_EQ(prov->m_nValue, -1);
        drv.Refresh();
        EXPECT_EQ(drv.ReadSelection(combo), CB_ERR);
        // An index the list cannot show (a damaged file): nothing shown, nothing changed.
        for (int bad : {14, 99, -7}) {
            prov->m_nValue = bad;
            drv.Refresh();
            EXPECT_EQ(drv.ReadSelection(combo), CB_ERR) << bad;
            drv.Store();
            EXPECT_EQ(prov->m_nValue, bad);
        }
    }
}

TEST(SlipPages, T4EnableRules) {
    struct Case {
        int prov, cpp, ei, ow24, ow26, code;
        // 5088 5087 5103 5089 5086 5145 5144 5101 5105 5106
        const char *enabled;
    } cases[] = {
        {PROV_QC, 0, 0, 0, 0, -1, "1110011000"}, {0, 0, 0, 0, 0, -1, "0000011000"},
        {0, 0, 0, 1, 1, 0, "0001111100"},        {0, 1, 0, 0, 1, 1, "0000101010"},
        {PROV_QC, 1, 1, 1, 0, 2, "1111000001"},  {0, 0, 1, 1, 0, 3, "0001010000"},
    };
    const int ids[] = {5088, 5087, 5103, 5089, 5086, 5145, 5144, 5101, 5105, 5106};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.enabled);
        CSlipData_T4 t4;
        t4.prov = c.prov;
        t4.box_cpp_exempted = c.cpp;
        t4.box_ei_exempted = c.ei;
        t4.bOverwrite_box_24 = c.ow24;
        t4.bOverwrite_box_26 = c.ow26;
        t4.box_29 = c.code;
        CPageDriver drv("CTaxSlip_T4", &t4);
        ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(drv.IsEnabled(ids[i]), c.enabled[i] == '1') << ids[i];
        EXPECT_TRUE(drv.IsEnabled(5079)); // box 16 is never disabled
    }
    // A pick of Quebec enables the Quebec boxes at the next refresh.
    CSlipData_T4 t4;
    CPageDriver drv("CTaxSlip_T4", &t4);
    ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
    EXPECT_FALSE(drv.IsEnabled(5088));
    ASSERT_TRUE(drv.Choose(5143, PROV_QC));
    drv.Store();
    drv.Refresh();
    EXPECT_TRUE(drv.IsEnabled(5088));
    EXPECT_TRUE(drv.IsEnabled(5103));
}

TEST(SlipPages, OverwriteAndHiddenBoxes) {
    CSlipData_T4E t4e;
    CPageDriver drv("CTaxSlip_T4E", &t4e);
    ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
    EXPECT_FALSE(drv.IsEnabled(5185));
    ASSERT_TRUE(drv.Check(5306, true));
    drv.Refresh();
    EXPECT_TRUE(drv.IsEnabled(5185));

    CSlipData_T5007 t5007;
    t5007.box_14 = 12.0;
    CPageDriver drv2("CTaxSlip_T5007", &t5007);
    ASSERT_TRUE(drv2.IsOpen()) << drv2.GetError();
    EXPECT_FALSE(drv2.IsVisible(5206));
    EXPECT_FALSE(drv2.IsVisible(5305));
    EXPECT_EQ(ControlOf(*drv2.GetPage(), &t5007.box_14), 5206u); // still bound
    drv2.Store();
    EXPECT_DOUBLE_EQ(t5007.box_14.m_dValue, 12.0);
}

TEST(SlipPages, ComputedCopiesCarryTheirInformationTextsAndTakeNoTyping) {
    struct Case {
        const char *page;
        const char *key;
        const char *text;
    } cases[] = {
        {"CTaxSlip_T5", "box_13",
         "Box 13 is a sum of the 4 sub-fields underneath. Enter the sub-fields first."},
        {"CTaxSlip_T5", "m_claimedBox24",
         "This column is calculated by percentage. Enter an amount in the left side column."},
        {"CTaxSlip_T3", "box_49_percent",
         "This column is calculated by percentage. Enter an amount in the left side column."},
        {"CTaxSlip_T4AP", "box_20", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        std::unique_ptr<CTaxData_Form> slip = NewSlipOf(c.page);
        CPageDriver drv(c.page, slip.get());
        ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
        CField *f = FieldOf(*slip, c.key);
        const UINT id = ControlOf(*drv.GetPage(), f);
        ASSERT_NE(id, 0u);
        EXPECT_EQ(drv.GetPage()->m_mapIDToFloatEdit.count(id), 1u);
        const CString info = drv.AskInfoText(static_cast<int>(id));
        if (c.text)
            EXPECT_STREQ(info, c.text);
        else
            EXPECT_FALSE(info.IsEmpty());
        drv.Type(static_cast<int>(id), "999");
        EXPECT_EQ(static_cast<CFloatField *>(f)->m_dValue, 0.0);
    }
}

TEST(SlipPages, T4AWorksheets) {
    {
        // Box 20: the commission statement is the place; nothing changes.
        CScriptedHostUI host;
        TaxData_Slip_T4A t4a;
        CPageDriver drv("TaxForm_Slip_T4A_tab1", &t4a);
        ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
        EXPECT_EQ(drv.AskWorksheet(5454), 0);
        ASSERT_EQ(host.GetMessageTexts().size(), 1u);
        EXPECT_STREQ(host.GetMessageTexts()[0],
                     "Please use menu to add form \"Commission - Statement of Commission "
                     "Income\" to the tax return to claim this amount.");
        EXPECT_EQ(drv.GetPage()->ShowWorksheetEditDlg(21, 0), 0);
    }
    for (bool ok : {true, false}) {
        SCOPED_TRACE(ok);
        CScriptedHostUI host;
        host.OnModal(443, [ok](CDialogDriver &d) {
            ASSERT_TRUE(d.Type(5246, "500"));
            ok ? d.PressOK() : d.PressCancel();
        });
        TaxData_Slip_T4A t4a;
        CPageDriver drv("TaxForm_Slip_T4A_tab1", &t4a);
        ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
        EXPECT_EQ(drv.AskWorksheet(5465), ok ? 28 : 0);
        EXPECT_DOUBLE_EQ(t4a.box_28.m_dValue, ok ? 500.0 : 0.0); // the page's own slip
    }
}

TEST(SlipPages, DeleteButtonAsksAndHandsTheSlipToTheHost) {
    struct Case {
        const char *page;
        int button;
        bool routed;
    } cases[] = {
        {"TaxForm_Slip_RC62_tab1", 5442, true},
        {"TaxForm_Slip_T4A_tab1", 5445, true},
        {"TaxForm_Slip_T4PS_tab1", 5442, true},
        {"TaxForm_Slip_T4RSP_tab1", 5445, true},
        {"TaxForm_Slip_T5006_tab1", 5442, true},
        {"TaxForm_Slip_T4ARCA_tab1", 5442, false},
        {"TaxForm_Slip_T5013_tab1", 5445, false},
        {"CTaxSlip_T4", 5343, false},
        {"CTaxSlip_T5", 5343, false},
    };
    for (const Case &c : cases) {
        for (int answer : {IDYES, IDNO}) {
            SCOPED_TRACE(testing::Message() << c.page << " " << answer);
            CScriptedHostUI host;
            host.AnswerMessageBox(answer);
            std::unique_ptr<CTaxData_Form> slip = NewSlipOf(c.page);
            CPageDriver drv(c.page, slip.get());
            ASSERT_TRUE(drv.IsOpen()) << drv.GetError();
            ASSERT_TRUE(drv.Click(c.button));
            const auto boxes = host.GetCalls(CScriptedHostUI::Call::messageBox);
            const auto deletions = host.GetCalls(CScriptedHostUI::Call::deleteData);
            if (!c.routed) {
                EXPECT_TRUE(boxes.empty());
                EXPECT_TRUE(deletions.empty());
                continue;
            }
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_STREQ(boxes[0].text, "Do you want to delete this slip?");
            ASSERT_EQ(deletions.size(), answer == IDYES ? 1u : 0u);
            if (answer == IDYES) {
                EXPECT_EQ(deletions[0].pData, slip.get());
            }
        }
    }
}

} // namespace
