/*
 * Stores a set of expense amounts to bytes, loads them into another set and compares the two.
 * Sample builds the set the tests start from and Store turns a set into its archive record; the
 * damage test cuts or overwrites those good bytes. The other tests work on the set in memory:
 * growth, clearing and comparison.
 */
#include "kv_control/medexp.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {

// AllocData(3) comes before the GetDependant calls because an index outside the count gives a null
// pointer. Entry 1 keeps its initial amounts.
_MedExpInfoStruct Sample() {
    _MedExpInfoStruct m;
    m.m_nNoLimit = 1;
    m.m_taxpayer = {100.5, 15000, 6000, 1500};
    m.m_spouse = {1, 2, 3, 4};
    m.AllocData(3);
    m.GetDependant(2)->dOtherExp = 4000;
    m.GetDependant(0)->dMoving = 12.25;
    return m;
}

std::vector<BYTE> Store(_MedExpInfoStruct &m) {
    std::vector<BYTE> buf;
    CArchive ar(&buf, CArchive::store);
    m.serilize(0x10200, ar);
    return buf;
}

TEST(MedExpInfo, RoundTripsThroughAnArchive) {
    _MedExpInfoStruct m = Sample();
    std::vector<BYTE> buf = Store(m);
    _MedExpInfoStruct loaded;
    CArchive in(&buf, CArchive::load);
    loaded.serilize(0x10200, in);
    EXPECT_TRUE(loaded == m);
    EXPECT_EQ(loaded.GetCount(), 3);
    EXPECT_EQ(in.BytesLeft(), 0u);
}

TEST(MedExpInfo, TruncatedOrCorruptArchiveThrowsAndKeepsTheSet) {
    _MedExpInfoStruct m = Sample();
    std::vector<BYTE> good = Store(m);
    // Cuts at 0 and 3 end inside the four-byte count that opens the record, 8 ends after it, and
    // the last loses a single byte, which catches a load that fills the target while reading.
    for (size_t cut : {size_t(0), size_t(3), size_t(8), good.size() - 1}) {
        std::vector<BYTE> buf(good.begin(), good.begin() + static_cast<long>(cut));
        _MedExpInfoStruct target = Sample();
        // The 77 makes the target differ from the stored set, so data written before the throw
        // would show in the comparison.
        target.m_spouse.dOtherExp = 77;
        const _MedExpInfoStruct before = target;
        CArchive in(&buf, CArchive::load);
        EXPECT_THROW(target.serilize(0x10200, in), CArchiveException) << cut;
        EXPECT_TRUE(target == before) << cut;
    }
    // A count near 2^32 or negative is refused before anything is allocated.
    for (int32_t bad : {-1, INT32_MAX, _MedExpInfoStruct::MAX_RECORDS + 1}) {
        std::vector<BYTE> buf = good;
        std::memcpy(buf.data(), &bad, sizeof bad);
        _MedExpInfoStruct target;
        CArchive in(&buf, CArchive::load);
        EXPECT_THROW(target.serilize(0x10200, in), CArchiveException) << bad;
        EXPECT_EQ(target.GetCount(), 0);
    }
}

TEST(MedExpInfo, AllocGrowsOnlyAndClearEmpties) {
    _MedExpInfoStruct m = Sample();
    m.AllocData(2);
    EXPECT_EQ(m.GetCount(), 3);
    m.AllocData(12);
    EXPECT_EQ(m.GetCount(), 12);
    EXPECT_EQ(m.GetDependant(2)->dOtherExp, 4000);
    EXPECT_EQ(m.GetDependant(11)->dOtherExp, 0);
    EXPECT_EQ(m.GetDependant(12), nullptr);
    EXPECT_EQ(m.GetDependant(-1), nullptr);
    m.AllocData(-4);
    EXPECT_EQ(m.GetCount(), 12);
    m.ClearData();
    EXPECT_EQ(m.GetCount(), 0);
    EXPECT_EQ(m.m_nNoLimit, 0);
    EXPECT_TRUE(m == _MedExpInfoStruct());
}

TEST(MedExpInfo, EqualityLooksAtEveryPart) {
    const _MedExpInfoStruct base = Sample();
    _MedExpInfoStruct m = base;
    EXPECT_FALSE(m != base);
    m.m_nNoLimit = 0;
    EXPECT_TRUE(m != base);
    m = base;
    m.m_spouse.dMoving = 5;
    EXPECT_TRUE(m != base);
    m = base;
    m.GetDependant(1)->dVanAdaptation = 0.01;
    EXPECT_TRUE(m != base);
    m = base;
    // Only the counts differ now, 4 against 3; the first three entries are equal.
    m.AllocData(4);
    EXPECT_TRUE(m != base);
}

} // namespace
