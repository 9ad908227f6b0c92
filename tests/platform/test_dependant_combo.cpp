// The dependant picker list: item 0 is no dependant, item k the dependant at position k.
#include "kv_control/taxdata_form.h"
#include "ui_fixture.h"

#include <cstring>
#include <string>

namespace {

enum : int { IDT_DEPCOMBO = 910071, ID_COMBO = 5001 };
const AFX_DLGCONTROL kDepComboControls[] = {
    {ID_COMBO, CTRL_COMBOBOX, "", 0, 0, 80, 40, AFX_WS_VISIBLE | AFX_CBS_DROPDOWNLIST, nullptr},
};
const AFX_DLGTEMPLATE kDepCombo = {IDT_DEPCOMBO, "Dependants", 100, 60, "Tahoma", 8, kDepComboControls, 1};
const AFX_RESOURCE_INIT kDepComboInit(&kDepCombo);

class DependantCombo : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ASSERT_TRUE(m_wnd.CreateFromTemplate(IDT_DEPCOMBO, nullptr));
        ASSERT_TRUE(m_combo.SubclassDlgItem(ID_COMBO, &m_wnd));
    }
    std::string Item(int i) const {
        CString s;
        m_combo.GetLBText(i, s);
        return static_cast<const char *>(s);
    }
    CWnd m_wnd;
    // Declared after m_wnd, so it is destroyed first, while the parent window object still exists.
    CComboBox m_combo;
};

TEST_F(DependantCombo, ItemKIsPositionK) {
    _DependantInfoStruct deps;
    std::strcpy(deps.aDependants[0].szFirstName, "Ann");
    std::strcpy(deps.aDependants[0].szLastName, "Lee");
    std::strcpy(deps.aDependants[1].szFirstName, "Bob");
    deps.nCount = 2;
    // An item from before the fill must disappear: two dependants plus item 0 make exactly three.
    m_combo.AddString("left over");
    deps.FillComboBox(&m_combo, nullptr);
    ASSERT_EQ(m_combo.GetCount(), 3);
    EXPECT_EQ(Item(0), "(No dependant)");
    EXPECT_EQ(Item(1), "Ann Lee");
    // With no last name the text is the first name alone, without a trailing space.
    EXPECT_EQ(Item(2), "Bob");
    deps.FillComboBox(&m_combo, "None");
    EXPECT_EQ(Item(0), "None");
    deps.FillComboBox(nullptr, nullptr); // nothing to fill
}

// A count of 40 yields one item for every slot of the array plus item 0, so records without a name
// keep their place and item k still means position k. A negative count is treated as zero and
// leaves only item 0.
TEST_F(DependantCombo, CountOutsideTheArrayIsClamped) {
    _DependantInfoStruct deps;
    deps.nCount = 40;
    deps.FillComboBox(&m_combo, nullptr);
    EXPECT_EQ(m_combo.GetCount(), MAX_DEPENDANTS + 1);
    deps.nCount = -3;
    deps.FillComboBox(&m_combo, nullptr);
    EXPECT_EQ(m_combo.GetCount(), 1);
}

} // namespace
