#include "afx/afx.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

std::vector<BYTE> Bytes(std::initializer_list<int> b) {
    std::vector<BYTE> v;
    for (int x : b)
        v.push_back(static_cast<BYTE>(x));
    return v;
}

template <typename Fn> int CauseOf(Fn fn) {
    try {
        fn();
    } catch (const CArchiveException &e) {
        return e.m_cause;
    }
    return -1;
}

} // namespace

TEST(CArchive, RoundTripsEveryType) {
    std::vector<BYTE> buf;
    {
        CArchive ar(&buf, CArchive::store);
        ar << int8_t(-5) << uint8_t(200) << int16_t(-3000) << uint16_t(60000) << int32_t(-70000)
           << uint32_t(4000000000u) << int64_t(-1) << uint64_t(0x0123456789ABCDEFull) << true << false << 1.5f
           << -2.25 << CString("text") << CString("") << COleDateTime(2014, 12, 31);
    }
    CArchive ar(&buf, CArchive::load);
    int8_t a;
    uint8_t b;
    int16_t c;
    uint16_t d;
    int32_t e;
    uint32_t f;
    int64_t g;
    uint64_t h;
    bool t, u;
    float fl;
    double db;
    CString s1, s2;
    COleDateTime dt;
    ar >> a >> b >> c >> d >> e >> f >> g >> h >> t >> u >> fl >> db >> s1 >> s2 >> dt;
    EXPECT_EQ(a, -5);
    EXPECT_EQ(b, 200);
    EXPECT_EQ(c, -3000);
    EXPECT_EQ(d, 60000);
    EXPECT_EQ(e, -70000);
    EXPECT_EQ(f, 4000000000u);
    EXPECT_EQ(g, -1);
    EXPECT_EQ(h, 0x0123456789ABCDEFull);
    EXPECT_TRUE(t);
    EXPECT_FALSE(u);
    EXPECT_EQ(fl, 1.5f);
    EXPECT_EQ(db, -2.25);
    EXPECT_EQ(s1, "text");
    EXPECT_EQ(s2, "");
    EXPECT_EQ(dt, COleDateTime(2014, 12, 31));
    EXPECT_EQ(ar.BytesLeft(), 0u);
}

TEST(CArchive, EncodingIsLittleEndianAndFixed) {
    std::vector<BYTE> buf;
    CArchive ar(&buf, CArchive::store);
    ar << int32_t(0x01020304) << CString("ab") << 1.0;
    COleDateTime notEntered(0.0);
    notEntered.SetStatus(COleDateTime::invalid);
    ar << notEntered;
    EXPECT_EQ(buf, Bytes({0x04, 0x03, 0x02, 0x01, 2, 0, 0, 0, 'a', 'b', 0, 0, 0, 0, 0,
                          0,    0xF0, 0x3F, 0,    0, 0, 0, 0, 0,   0,   0, 1, 0, 0, 0}));
}

TEST(CArchive, ShortReadsThrowEndOfFile) {
    std::vector<BYTE> buf = Bytes({1, 2, 3});
    CArchive ar(&buf, CArchive::load);
    int32_t v;
    EXPECT_EQ(CauseOf([&] { ar >> v; }), CArchiveException::endOfFile);
    // Nothing was consumed by the failed read.
    EXPECT_EQ(ar.BytesLeft(), 3u);
    uint16_t w;
    ar >> w;
    EXPECT_EQ(w, 0x0201);
    double d;
    EXPECT_EQ(CauseOf([&] { ar >> d; }), CArchiveException::endOfFile);
    std::vector<BYTE> empty;
    CArchive ar2(&empty, CArchive::load);
    uint8_t b;
    EXPECT_EQ(CauseOf([&] { ar2 >> b; }), CArchiveException::endOfFile);
}

TEST(CArchive, ImpossibleLengthsThrowBeforeAllocating) {
    // String lengths near and at 2^32 with only a few bytes behind them.
    for (uint32_t len : {0xFFFFFFFFu, 0xFFFFFFFEu, 0x80000000u, 0x7FFFFFFFu, 5u}) {
        std::vector<BYTE> buf;
        {
            CArchive st(&buf, CArchive::store);
            st << len;
            st << uint32_t(0x41414141);
        }
        CArchive ar(&buf, CArchive::load);
        CString s("kept");
        EXPECT_EQ(CauseOf([&] { ar >> s; }), CArchiveException::endOfFile) << len;
        EXPECT_EQ(s, "kept");
    }
    // Counts of elements are checked against the bytes left for their size.
    std::vector<BYTE> buf;
    {
        CArchive st(&buf, CArchive::store);
        st << uint32_t(0x40000001u) << uint32_t(0) << uint32_t(0);
    }
    {
        CArchive ar(&buf, CArchive::load);
        EXPECT_EQ(CauseOf([&] { ar.ReadCount(8); }), CArchiveException::endOfFile);
    }
    {
        // A zero element size is checked as one byte per element.
        CArchive ar(&buf, CArchive::load);
        EXPECT_EQ(CauseOf([&] { ar.ReadCount(0); }), CArchiveException::endOfFile);
    }
    std::vector<BYTE> two;
    {
        CArchive st(&two, CArchive::store);
        st << uint32_t(2) << uint32_t(7) << uint32_t(8);
    }
    CArchive ar(&two, CArchive::load);
    EXPECT_EQ(ar.ReadCount(4), 2u);
}

TEST(CArchive, CorruptValuesThrowBadSchema) {
    std::vector<BYTE> buf = Bytes({2});
    CArchive ar(&buf, CArchive::load);
    bool b = true;
    EXPECT_EQ(CauseOf([&] { ar >> b; }), CArchiveException::badSchema);
    EXPECT_TRUE(b);

    std::vector<BYTE> date;
    {
        CArchive st(&date, CArchive::store);
        st << 41640.0 << int32_t(7);
    }
    CArchive ar2(&date, CArchive::load);
    COleDateTime dt(2000, 1, 1);
    EXPECT_EQ(CauseOf([&] { ar2 >> dt; }), CArchiveException::badSchema);
    EXPECT_EQ(dt, COleDateTime(2000, 1, 1));
}

TEST(CArchive, DirectionIsEnforced) {
    std::vector<BYTE> buf = Bytes({1, 2, 3, 4});
    CArchive loading(&buf, CArchive::load);
    EXPECT_EQ(CauseOf([&] { loading << int32_t(1); }), CArchiveException::readOnly);
    EXPECT_EQ(buf.size(), 4u);
    std::vector<BYTE> out;
    CArchive storing(&out, CArchive::store);
    int32_t v;
    EXPECT_EQ(CauseOf([&] { storing >> v; }), CArchiveException::writeOnly);
    EXPECT_EQ(CauseOf([] { CArchive bad(nullptr, CArchive::load); }), CArchiveException::generic);
}

TEST(CArchive, ExceptionCarriesItsCauseAndDetail) {
    CArchiveException e(CArchiveException::endOfFile, "record 3");
    EXPECT_STREQ(e.what(), "unexpected end of archive: record 3");
    const CException &base = e;
    EXPECT_NE(std::string(base.what()).find("record 3"), std::string::npos);
}

TEST(CArchive, LoadsGivenBytesWhereTheyLie) {
    const std::vector<BYTE> file = Bytes({9, 9, 0x2A, 0, 0, 0, 2, 0, 0, 0, 'h', 'i', 7});
    // The part after the first two bytes, without its last byte.
    CArchive ar(file.data() + 2, file.size() - 3);
    EXPECT_TRUE(ar.IsLoading());
    EXPECT_EQ(ar.BytesLeft(), 10u);
    int32_t n = 0;
    ar >> n;
    EXPECT_EQ(n, 42);
    EXPECT_EQ(ar.Current(), file.data() + 6);
    CString s;
    ar >> s;
    EXPECT_EQ(s, "hi");
    EXPECT_EQ(ar.BytesLeft(), 0u);
    uint8_t b;
    EXPECT_EQ(CauseOf([&] { ar >> b; }), CArchiveException::endOfFile); // the 7 is not its own
    EXPECT_EQ(CauseOf([&] { ar << int32_t(1); }), CArchiveException::readOnly);
    EXPECT_EQ(CauseOf([&] { ar.Extend(1); }), CArchiveException::readOnly);

    CArchive skipping(file.data(), file.size());
    skipping.Skip(10);
    EXPECT_EQ(skipping.Current(), file.data() + 10);
    EXPECT_EQ(CauseOf([&] { skipping.Skip(4); }), CArchiveException::endOfFile);
    EXPECT_EQ(skipping.BytesLeft(), 3u); // a refused skip does not move
    skipping.Skip(3);
    EXPECT_EQ(skipping.BytesLeft(), 0u);

    CArchive empty(nullptr, size_t{0});
    EXPECT_EQ(empty.BytesLeft(), 0u);
    EXPECT_EQ(CauseOf([&] { empty >> n; }), CArchiveException::endOfFile);
}

TEST(CArchive, StoringInPlaceAppendsAndTakesBack) {
    std::vector<BYTE> buf = Bytes({1});
    CArchive ar(&buf, CArchive::store);
    ar << uint8_t(2);
    BYTE *p = ar.Extend(3);
    p[0] = 3;
    p[1] = 4;
    EXPECT_EQ(ar.Position(), 4u);
    ar.DropLast(1);
    ar << uint8_t(5);
    EXPECT_EQ(buf, Bytes({1, 2, 3, 4, 5}));
    EXPECT_EQ(ar.Position(), 4u);
    // Only what this archive appended can be taken back.
    EXPECT_EQ(CauseOf([&] { ar.DropLast(5); }), CArchiveException::generic);
    EXPECT_EQ(buf.size(), 5u);
    EXPECT_EQ(CauseOf([&] { ar.Skip(1); }), CArchiveException::writeOnly);
}
