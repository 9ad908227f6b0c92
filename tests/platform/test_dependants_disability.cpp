/*
 * Checks how dependants are counted and looked up, and how the transferable disability amount is
 * worked out. The dependant tests build their lists through Add, and the expected counts follow
 * from age, relationship, infirmity code and whether a name is present. The transfer test drives
 * one object through successive inputs and recalculates after each.
 */
#include "kv_control/disability.h"
#include "kv_control/taxdata_form.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {

// Relationship codes of globalRelationships.
constexpr int kSon = 0, kDaughter = 1, kMother = 3, kNephew = 10;

// Appends at nCount and raises it, so it relies on a new structure starting with no dependants.
// The infirmity codes used below are 0 for none, 1 for infirm and 2 for disabled. The month and
// day are the same for all, as only the year decides the age.
void Add(_DependantInfoStruct &d, const char *first, int birthYear, int relationship, int infirm,
         double netIncome = 0) {
    _OneDependantInfoStru &r = d.aDependants[d.nCount++];
    std::strcpy(r.szFirstName, first);
    std::strcpy(r.szLastName, "Doe");
    r.dtBirth = COleDateTime(birthYear, 6, 1);
    r.nRelationship = relationship;
    r.nInfirm = infirm;
    r.dNetIncome = netIncome;
}

TEST(Dependants, AgeIs2014MinusBirthYearAndMinusOneWithoutADate) {
    _DependantInfoStruct d;
    Add(d, "A", 1996, kSon, 0);
    EXPECT_EQ(d.aDependants[0].GetAge(), 18);
    d.aDependants[0].dtBirth.SetStatus(COleDateTime::invalid);
    EXPECT_EQ(d.aDependants[0].GetAge(), -1);
    EXPECT_EQ(d.aDependants[0].getName(), CString("A Doe"));
}

TEST(Dependants, CountsChildrenByAgeAndInfirmity) {
    _DependantInfoStruct d;
    Add(d, "Kid", 2004, kSon, 0);      // 10
    Add(d, "Ill", 2000, kDaughter, 1); // 14, infirm
    Add(d, "Big", 1996, kSon, 0);      // 18
    Add(d, "Dis", 1997, kDaughter, 2); // 17, disabled
    Add(d, "Mom", 1950, kMother, 2);   // 64, disabled, not a child
    Add(d, "Nep", 2005, kNephew, 0);   // 9, not a child
    Add(d, "", 2006, kSon, 0);         // no name: no dependant
    // Both age limits are inclusive. With false only Kid counts; with true it is Ill and Dis, so
    // codes 1 and 2 both count as infirm.
    EXPECT_EQ(d.GetDepChildrenNumberBetweenAges_Infirm(0, 17, false), 1);
    EXPECT_EQ(d.GetDepChildrenNumberBetweenAges_Infirm(0, 17, true), 2);
    EXPECT_EQ(d.GetDepChildrenNumberBetweenAges(0, 16), 2);
    EXPECT_EQ(d.GetDepChildrenNumberBetweenAges(0, 18), 4);
    EXPECT_EQ(d.GetDisabledDependantsBetweenAges(17, 18), 1);
    // Disabled means code 2 only and is not limited to children: Dis and Mom count, Ill does not.
    EXPECT_EQ(d.GetDisabledDependantsBetweenAges(0, 100), 2);
}

// Positions start at 1, so 0 is as absent as a negative number or one past nCount.
TEST(Dependants, PositionsOutsideTheListAreAbsent) {
    _DependantInfoStruct d;
    Add(d, "A", 2004, kSon, 0);
    EXPECT_NE(d.GetByPosition(1), nullptr);
    EXPECT_EQ(d.GetByPosition(0), nullptr);
    EXPECT_EQ(d.GetByPosition(-1), nullptr);
    EXPECT_EQ(d.GetByPosition(2), nullptr);
    d.nCount = 500; // a corrupt count reads only the records that exist
    EXPECT_NE(d.GetByPosition(MAX_DEPENDANTS), nullptr);
    EXPECT_EQ(d.GetByPosition(MAX_DEPENDANTS + 1), nullptr);
    // The count of 500 brings all the unused records into the search, but they have no name and
    // add nothing.
    EXPECT_EQ(d.GetDepChildrenNumberBetweenAges(0, 17), 1);
    d.nCount = -3;
    EXPECT_EQ(d.GetByPosition(1), nullptr);
    EXPECT_EQ(d.GetDepChildrenNumberBetweenAges(0, 17), 0);
}

// Both conditions are needed: Nep is only 9 but not a son or daughter, and Big is a son but
// already 18.
TEST(Dependants, MedicalLineIs330ForChildrenUnder18Only) {
    _DependantInfoStruct d;
    Add(d, "Kid", 1997, kSon, 0); // 17
    Add(d, "Big", 1996, kSon, 0); // 18
    Add(d, "Mom", 1950, kMother, 0);
    Add(d, "Nep", 2005, kNephew, 0);
    EXPECT_TRUE(d.aDependants[0].IsMedExpForLine330());
    EXPECT_FALSE(d.aDependants[1].IsMedExpForLine330());
    EXPECT_FALSE(d.aDependants[2].IsMedExpForLine330());
    EXPECT_FALSE(d.aDependants[3].IsMedExpForLine330());
}

TEST(Dependants, RelationshipTableIsIndexedByCode) {
    // Must hold before the table is indexed with the relationship constants, of which kNephew is
    // the highest.
    ASSERT_GT(globalRelationshipsCount, kNephew);
    for (int i = 0; i < globalRelationshipsCount; ++i)
        EXPECT_EQ(globalRelationships[i].nCode, i);
    EXPECT_STREQ(globalRelationships[kMother].szName, "Mother");
}

TEST(DisabilityTransfer, TransferableAmount) {
    CWSDisabilityTransferAmtData t(0x100f2);
    t.SetF5848Parameter(7766);
    t.CalculateTransferAmount();
    EXPECT_EQ(t.m_dResult, 0.0); // not claimed

    t.m_bClaim = true;
    t.CalculateTransferAmount();
    EXPECT_DOUBLE_EQ(t.m_dResult, 7766);

    t.m_bUnder18 = true;
    // The excess is 3000 - 2654 = 346, and the supplement is added to the base amount: 7766 + 4184
    // = 11950.
    t.m_dCareClaimed = 3000; // 346 above 2654: supplement 4184
    t.CalculateTransferAmount();
    EXPECT_DOUBLE_EQ(t.m_dResult, 7766 + 4184);

    t.m_dDepTaxableIncome = 12000;
    // The dependant's other credits cover 11138 of the 12000 of income. The remaining 862 uses up
    // part of the 11950, which leaves 11088 to transfer.
    t.m_dDepOtherCredits = 11138; // the dependant uses 862
    t.CalculateTransferAmount();
    EXPECT_DOUBLE_EQ(t.m_dResult, 7766 + 4184 - 862);

    // Now 100000 - 11138 = 88862 is needed, far more than is available, and the result stops at
    // zero instead of going negative.
    t.m_dDepTaxableIncome = 100000;
    t.CalculateTransferAmount();
    EXPECT_EQ(t.m_dResult, 0.0);

    CWSDisabilityTransferAmtData copy(t);
    EXPECT_EQ(copy.GetF5848Parameter(), 7766);
    EXPECT_EQ(copy.m_nVersion, 0x100f2u);
}

} // namespace
