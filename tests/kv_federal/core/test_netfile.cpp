#include "kv_federal/core/netfile.h"
#include "netfile_capture.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using Capture = NetfileCapture;

std::string XmlLine(const std::string &code, const std::string &value) {
    return NetfileXmlLine(code, value);
}

enum class Kind { Dollars, Cents, Truncated, TruncatedOrPresent, CountD };

struct AmountCase {
    const char *name;
    Kind kind;
    double v;
    bool filed;
    const char *edi;   // expected text record for code 300
    const char *value; // expected XML value
    int type;          // expected map type
    double mapD;       // expected map dValue (dollars, cents)
    int32_t mapN;      // expected map nValue (counts)
};

const AmountCase kAmountCases[] = {
    {"dollars 0.009 not filed", Kind::Dollars, 0.009, false, "", "", 0, 0, 0},
    {"dollars -0.009 not filed", Kind::Dollars, -0.009, false, "", "", 0, 0, 0},
    {"dollars 0 not filed", Kind::Dollars, 0.0, false, "", "", 0, 0, 0},
    {"dollars 0.0091 files 1", Kind::Dollars, 0.0091, true, "TIA*300*1!", "1", TIA_FIELD_DOLLARS, 1, 0},
    {"dollars -0.0091 files -1", Kind::Dollars, -0.0091, true, "TIA*300*-1!", "-1", TIA_FIELD_DOLLARS, -1, 0},
    {"dollars 2.5 files 3", Kind::Dollars, 2.5, true, "TIA*300*3!", "3", TIA_FIELD_DOLLARS, 3, 0},
    {"dollars -2.5 files -3", Kind::Dollars, -2.5, true, "TIA*300*-3!", "-3", TIA_FIELD_DOLLARS, -3, 0},
    {"dollars 2.4999 files 2", Kind::Dollars, 2.4999, true, "TIA*300*2!", "2", TIA_FIELD_DOLLARS, 2, 0},
    {"dollars -0.3 files -1", Kind::Dollars, -0.3, true, "TIA*300*-1!", "-1", TIA_FIELD_DOLLARS, -1, 0},
    {"dollars 0.3 files 1", Kind::Dollars, 0.3, true, "TIA*300*1!", "1", TIA_FIELD_DOLLARS, 1, 0},
    {"dollars 1234.49 files 1234", Kind::Dollars, 1234.49, true, "TIA*300*1234!", "1234", TIA_FIELD_DOLLARS,
     1234, 0},
    {"dollars too large saturate", Kind::Dollars, 1e12, true, "TIA*300*2147483647!", "2147483647",
     TIA_FIELD_DOLLARS, 2147483647.0, 0},
    {"dollars too small saturate", Kind::Dollars, -1e12, true, "TIA*300*-2147483648!", "-2147483648",
     TIA_FIELD_DOLLARS, -2147483648.0, 0},
    {"cents 12.345 files 1234", Kind::Cents, 12.345, true, "TIA*300*1234!", "1234", TIA_FIELD_CENTS, 12.345,
     0},
    {"cents -12.345 files -1234", Kind::Cents, -12.345, true, "TIA*300*-1234!", "-1234", TIA_FIELD_CENTS,
     -12.345, 0},
    {"cents 0.29 files 29", Kind::Cents, 0.29, true, "TIA*300*29!", "29", TIA_FIELD_CENTS, 0.29, 0},
    {"cents 4.35 files 435", Kind::Cents, 4.35, true, "TIA*300*435!", "435", TIA_FIELD_CENTS, 4.35, 0},
    {"cents 1.15 files 115", Kind::Cents, 1.15, true, "TIA*300*115!", "115", TIA_FIELD_CENTS, 1.15, 0},
    {"cents 100 files 10000", Kind::Cents, 100.0, true, "TIA*300*10000!", "10000", TIA_FIELD_CENTS, 100.0, 0},
    {"cents 0.009 not filed", Kind::Cents, 0.009, false, "", "", 0, 0, 0},
    {"cents above 32 bits saturate", Kind::Cents, 30000000.0, true, "TIA*300*2147483647!", "2147483647",
     TIA_FIELD_CENTS, 30000000.0, 0},
    {"truncated 1234.99 files 1234", Kind::Truncated, 1234.99, true, "TIA*300*1234!", "1234",
     TIA_FIELD_DOLLARS, 1234.99, 0},
    {"truncated 0.99999999 not filed", Kind::Truncated, 0.99999999, false, "", "", 0, 0, 0},
    {"truncated 0.999999995 files 1", Kind::Truncated, 0.999999995, true, "TIA*300*1!", "1",
     TIA_FIELD_DOLLARS, 0.999999995, 0},
    {"truncated -5.7 files -5", Kind::Truncated, -5.7, true, "TIA*300*-5!", "-5", TIA_FIELD_DOLLARS, -5.7, 0},
    {"present 0.99999999 files 1 form", Kind::TruncatedOrPresent, 0.99999999, true, "TIA*300*1!", "1",
     TIA_FIELD_DOLLARS, 1.0, 0},
    {"present 0 files 1 form", Kind::TruncatedOrPresent, 0.0, true, "TIA*300*1!", "1", TIA_FIELD_DOLLARS, 1.0,
     0},
    {"present 56.7 files 56", Kind::TruncatedOrPresent, 56.7, true, "TIA*300*56!", "56", TIA_FIELD_DOLLARS,
     56.7, 0},
    {"count 3 files 3", Kind::CountD, 3.0, true, "TIA*300**3!", "3", TIA_FIELD_INTEGER, 0, 3},
    {"count 2.9999999 files 3 maps 2", Kind::CountD, 2.9999999, true, "TIA*300**3!", "3", TIA_FIELD_INTEGER,
     0, 2},
    {"count 0.009 not filed", Kind::CountD, 0.009, false, "", "", 0, 0, 0},
};

void PrintTo(const AmountCase &c, std::ostream *os) {
    *os << c.name;
}

class AmountRecords : public ::testing::TestWithParam<AmountCase> {};

TEST_P(AmountRecords, FilesBothStreamsMapAndCounter) {
    const AmountCase &c = GetParam();
    Capture cap;
    CNetfileWriter w(cap.param);
    bool filed = true;
    switch (c.kind) {
    case Kind::Dollars:
        filed = w.Dollars(300, c.v);
        break;
    case Kind::Cents:
        filed = w.Cents(300, c.v);
        break;
    case Kind::Truncated:
        filed = w.TruncatedDollars(300, c.v);
        break;
    case Kind::TruncatedOrPresent:
        w.TruncatedDollarsOrPresent(300, c.v);
        break;
    case Kind::CountD:
        filed = w.Count(300, c.v);
        break;
    }
    EXPECT_EQ(filed, c.filed);
    if (!c.filed) {
        EXPECT_EQ(cap.Edi(), "");
        EXPECT_EQ(cap.Xml(), "");
        EXPECT_TRUE(cap.map.empty());
        EXPECT_EQ(cap.count, 0);
        return;
    }
    EXPECT_EQ(cap.Edi(), c.edi);
    EXPECT_EQ(cap.Xml(), XmlLine("300", c.value));
    EXPECT_EQ(cap.count, 1);
    ASSERT_EQ(cap.map.count(300), 1u);
    const auto &e = cap.map.at(300);
    EXPECT_EQ(e.nType, c.type);
    if (c.type == TIA_FIELD_INTEGER)
        EXPECT_EQ(e.nValue, c.mapN);
    else
        EXPECT_DOUBLE_EQ(e.dValue, c.mapD);
}

INSTANTIATE_TEST_SUITE_P(Netfile, AmountRecords, ::testing::ValuesIn(kAmountCases),
                         [](const ::testing::TestParamInfo<AmountCase> &i) {
                             std::string n = i.param.name;
                             for (char &ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return n;
                         });

TEST(NetfileArithmetic, NudgeRoundAndTruncate) {
    EXPECT_DOUBLE_EQ(NudgeAwayFromZero(-0.005), -0.004999);
    EXPECT_DOUBLE_EQ(NudgeAwayFromZero(-0.009), -0.009001);
    EXPECT_DOUBLE_EQ(NudgeAwayFromZero(0.0), 0.000001);
    EXPECT_DOUBLE_EQ(NudgeAwayFromZero(1.0), 1.000001);
    EXPECT_EQ(RoundHalfAwayFromZero(-0.005), 0);
    EXPECT_EQ(RoundHalfAwayFromZero(-0.3), 0);
    EXPECT_EQ(RoundHalfAwayFromZero(-2.5), -3);
    EXPECT_EQ(RoundHalfAwayFromZero(2.5), 3);
    EXPECT_EQ(RoundHalfAwayFromZero(-2.9), -3);
    EXPECT_EQ(RoundHalfAwayFromZero(3e10), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(TruncateToInt32(-2.9), -2);
    EXPECT_EQ(TruncateToInt32(2.9), 2);
    EXPECT_EQ(TruncateToInt32(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(TruncateToInt32(std::numeric_limits<double>::infinity()), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(TruncateToInt32(-std::numeric_limits<double>::infinity()), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(TruncateToInt32(2147483646.9), 2147483646);
    EXPECT_EQ(TruncateToInt32(-2147483648.5), std::numeric_limits<int32_t>::min());
}

TEST(NetfileRecords, IntegerPresentAndAlwaysForms) {
    Capture cap;
    CNetfileWriter w(cap.param);
    w.Integer(5000, 7);
    w.Present(5001);
    w.DollarsAlways(5002, 0.0); // filed unconditionally: a zero follows the nonzero rule (v >= 0 gives 1)
    w.CentsAlways(5003, 0.0);
    w.CountAlways(5004, 0.0);
    EXPECT_EQ(cap.Edi(), "TIA*5000**7!TIA*5001*1!TIA*5002*1!TIA*5003*0!TIA*5004**0!");
    EXPECT_EQ(cap.Xml(), XmlLine("5000", "7") + XmlLine("5001", "1") + XmlLine("5002", "1") +
                             XmlLine("5003", "0") + XmlLine("5004", "0"));
    EXPECT_EQ(cap.count, 5);
    EXPECT_EQ(cap.map.at(5000).nType, TIA_FIELD_INTEGER);
    EXPECT_EQ(cap.map.at(5000).nValue, 7);
    EXPECT_EQ(cap.map.at(5001).nType, TIA_FIELD_DOLLARS);
    EXPECT_DOUBLE_EQ(cap.map.at(5001).dValue, 1.0);
}

struct TextCase {
    const char *name;
    const char *text;
    int width; // 0: free text
    const char *edi;
    const char *xmlValue;
    const char *mapText;
};

const TextCase kTextCases[] = {
    {"short two padded left", "7", 2, "TIA*10** 7!", " 7", "7"},
    {"two exact", "ON", 2, "TIA*10**ON!", "ON", "ON"},
    {"three cut", "ABCDEF", 3, "TIA*10**ABC!", "ABC", "ABC"},
    {"five padded", "K1A", 5, "TIA*10**  K1A!", "  K1A", "K1A"},
    {"eight date", "20140315", 8, "TIA*10**20140315!", "20140315", "20140315"},
    {"eight cut", "201403159", 8, "TIA*10**20140315!", "20140315", "20140315"},
    {"empty padded", "", 3, "TIA*10**   !", "   ", ""},
    {"free text whole", "Ottawa Main St", 0, "TIA*10**Ottawa Main St!", "Ottawa Main St", "Ottawa Main St"},
    {"free text map keeps 31", "0123456789012345678901234567890123456789", 0,
     "TIA*10**0123456789012345678901234567890123456789!", "0123456789012345678901234567890123456789",
     "0123456789012345678901234567890"},
    {"delimiters dropped", "A*B!C", 0, "TIA*10**ABC!", "ABC", "ABC"},
    {"delimiters dropped before width", "*!AB", 2, "TIA*10**AB!", "AB", "AB"},
    {"xml reserved escaped", "a&b<c>\"d'", 0, "TIA*10**a&b<c>\"d'!", "a&amp;b&lt;c&gt;&quot;d&apos;",
     "a&b<c>\"d'"},
    {"null text", nullptr, 0, "TIA*10**!", "", ""},
    {"width cut between characters", "\xC3\xA9t\xC3\xA9", 2, "TIA*10**\xC3\xA9t!", "\xC3\xA9t", "\xC3\xA9t"},
    {"width padded in characters", "\xC3\xA9", 3, "TIA*10**  \xC3\xA9!", "  \xC3\xA9", "\xC3\xA9"},
    {"map cut before a character it cannot hold whole", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\xC3\xA9", 0,
     "TIA*10**aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\xC3\xA9!", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\xC3\xA9",
     "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"},
    {"xml leaves out what it cannot hold",
     "A\x01"
     "B\xEF\xBF\xBE",
     0,
     "TIA*10**A\x01"
     "B\xEF\xBF\xBE!",
     "AB",
     "A\x01"
     "B\xEF\xBF\xBE"},
    {"xml replaces bytes that are not UTF-8", "A\xC3", 0, "TIA*10**A\xC3!", "A\xEF\xBF\xBD", "A\xC3"},
};

void PrintTo(const TextCase &c, std::ostream *os) {
    *os << c.name;
}

class TextRecords : public ::testing::TestWithParam<TextCase> {};

TEST_P(TextRecords, PadCutEscapeAndMap) {
    const TextCase &c = GetParam();
    Capture cap;
    CNetfileWriter w(cap.param);
    if (c.width)
        w.Text(10, c.text, c.width);
    else
        w.FreeText(10, c.text);
    EXPECT_EQ(cap.Edi(), c.edi);
    EXPECT_EQ(cap.Xml(), XmlLine("10", c.xmlValue));
    EXPECT_EQ(cap.count, 1);
    ASSERT_EQ(cap.map.count(10), 1u);
    EXPECT_EQ(cap.map.at(10).nType, TIA_FIELD_STRING);
    EXPECT_EQ(std::string(cap.map.at(10).szValue), c.mapText);
}

INSTANTIATE_TEST_SUITE_P(Netfile, TextRecords, ::testing::ValuesIn(kTextCases),
                         [](const ::testing::TestParamInfo<TextCase> &i) {
                             std::string n = i.param.name;
                             for (char &ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return n;
                         });

TEST(NetfileRecords, MapTextEntryIsZeroFilled) {
    Capture cap;
    CNetfileWriter w(cap.param);
    w.Text(11, "AB", 2);
    const auto &e = cap.map.at(11);
    for (size_t i = 2; i < sizeof(e.szValue); ++i)
        EXPECT_EQ(e.szValue[i], '\0') << i;
}

TEST(NetfileRecords, CodeAsTextIsCountedNotMapped) {
    Capture cap;
    CNetfileWriter w(cap.param);
    w.CodeAsText("AB1", 250);
    w.CodeAsText("X*Y<", -4);
    EXPECT_EQ(cap.Edi(), "TIA*AB1*250!TIA*XY<*-4!");
    EXPECT_EQ(cap.Xml(), XmlLine("AB1", "250") + XmlLine("XY&lt;", "-4"));
    EXPECT_EQ(cap.count, 2);
    EXPECT_TRUE(cap.map.empty());
}

TEST(NetfileRecords, RecordsFollowEachOtherWithoutSeparator) {
    Capture cap;
    CNetfileWriter w(cap.param);
    w.Dollars(101, 50000.4);
    w.Cents(448, 12.5);
    w.Text(2, "ON", 2);
    const std::string edi = cap.Edi();
    EXPECT_EQ(edi, "TIA*101*50000!TIA*448*1250!TIA*2**ON!");
    EXPECT_EQ(edi.find('\n'), std::string::npos);
    EXPECT_EQ(cap.Xml(), XmlLine("101", "50000") + XmlLine("448", "1250") + XmlLine("2", "ON"));
}

TEST(NetfileRecords, NullStreamsStillCountAndMap) {
    Capture cap(false);
    CNetfileWriter w(cap.param);
    EXPECT_TRUE(w.Dollars(101, 10.0));
    EXPECT_FALSE(w.Dollars(102, 0.0));
    w.Text(103, "QC", 2);
    w.Present(104);
    w.CodeAsText("ZZ", 1);
    w.Raw("FGS*F2!", "<x/>\n", true);
    EXPECT_EQ(cap.count, 5);
    EXPECT_EQ(cap.map.size(), 3u);
    EXPECT_DOUBLE_EQ(cap.map.at(101).dValue, 10.0);
    EXPECT_EQ(std::string(cap.map.at(103).szValue), "QC");
}

TEST(NetfileRecords, OnlyOneStreamOpen) {
    Capture cap;
    std::fclose(cap.param.pXMLFile);
    cap.param.pXMLFile = nullptr;
    CNetfileWriter w(cap.param);
    w.Dollars(101, 10.0);
    EXPECT_EQ(cap.Edi(), "TIA*101*10!");
    EXPECT_EQ(cap.Xml(), "");
    EXPECT_EQ(cap.count, 1);
}

TEST(NetfileRecords, EarlierMapEntryStaysCounterGrows) {
    Capture cap;
    CNetfileWriter w(cap.param);
    w.Dollars(120, 40.0);
    w.Dollars(120, 75.0);
    EXPECT_EQ(cap.Edi(), "TIA*120*40!TIA*120*75!");
    EXPECT_EQ(cap.count, 2);
    ASSERT_EQ(cap.map.size(), 1u);
    EXPECT_DOUBLE_EQ(cap.map.at(120).dValue, 40.0);

    // An entry placed by an earlier writer of the run, of another kind, stays too.
    CNetfileWriter again(cap.param);
    again.Integer(120, 9);
    EXPECT_EQ(cap.map.at(120).nType, TIA_FIELD_DOLLARS);
    EXPECT_EQ(cap.count, 3);

    // Codes out of ascending order: a code filed again below the highest keeps its first entry,
    // a new one below the highest takes its place in the map.
    again.Dollars(300, 1.0);
    again.Dollars(120, 5.0);
    again.Dollars(110, 8.0);
    EXPECT_DOUBLE_EQ(cap.map.at(120).dValue, 40.0);
    EXPECT_DOUBLE_EQ(cap.map.at(110).dValue, 8.0);
    std::vector<int32_t> codes;
    for (const auto &[code, entry] : cap.map)
        codes.push_back(code);
    EXPECT_EQ(codes, (std::vector<int32_t>{110, 120, 300}));
}

// The map holds what an ordered map keeping the first entry of each code holds, in the same order,
// whatever the order in which the codes are filed: ascending, descending, interleaved, repeated,
// negative, around the line codes' bounds (0 and 9999 against -1 and 10000, and codes only outside
// them), and past the map's first room; walked forward and back, and in a copy.
TEST(NetfileFieldMapOrder, HoldsWhatAnOrderedMapHoldsInEveryFilingOrder) {
    std::vector<std::vector<int32_t>> orders = {
        {},
        {5},
        {101, 5347, 5363, 102, 103, 9916, 113, 114, 5555, 5540, 102, 101, 266, 9906, 487},
        {900, 800, 700, 600, 500, 400, 300, 200, 100, 0, -5, 900, 100},
        {7, 7, 7, 3, 3, 11, 11, -2147483647 - 1, 2147483647, 0},
        {10000, 9999, 0, -1, 63, 64, 10001, 9998, -1, 10000, -3, 127, 128, 0, 9999},
        {-7, 12000, -2, 10000, -7},
        {9999, 64, 63, 0, 9999},
    };
    std::vector<int32_t> large;
    for (int32_t i = 0; i < 3 * static_cast<int32_t>(NetfileFieldMap::kInitialRoom); ++i)
        large.push_back((i * 7919) % 1000); // every residue once, then repeats, in scattered order
    orders.push_back(large);
    for (const std::vector<int32_t> &order : orders) {
        SCOPED_TRACE(::testing::PrintToString(order));
        NetfileFieldMap map;
        std::map<int32_t, double> expected;
        for (size_t i = 0; i < order.size(); ++i) {
            STRUCT_NETFILE_TIA_FIELD_TYPE entry;
            entry.nType = TIA_FIELD_CENTS;
            entry.dValue = static_cast<double>(i);
            const bool added = expected.emplace(order[i], entry.dValue).second;
            const auto [it, placed] = map.emplace(order[i], entry);
            EXPECT_EQ(placed, added);
            EXPECT_EQ(it->first, order[i]);
            EXPECT_EQ(it->second.dValue, expected.at(order[i]));
        }
        ASSERT_EQ(map.size(), expected.size());
        EXPECT_EQ(map.empty(), expected.empty());
        auto want = expected.begin();
        for (const auto &[code, entry] : map) {
            EXPECT_EQ(code, want->first);
            EXPECT_EQ(entry.dValue, want->second);
            ++want;
        }
        // Backward from the end, as a bidirectional iterator goes.
        auto back = expected.rbegin();
        for (auto it = map.end(); it != map.begin();) {
            --it;
            ASSERT_NE(back, expected.rend());
            EXPECT_EQ(it->first, back->first);
            EXPECT_EQ(it->second.dValue, back->second);
            ++back;
        }
        EXPECT_EQ(back, expected.rend());
        // A copy holds the same entries in the same order, and finds each; the copied-from map
        // stays as it was when the copy takes an entry of its own.
        NetfileFieldMap copy = map;
        std::vector<std::pair<int32_t, double>> held, copied;
        for (const auto &[code, entry] : map)
            held.emplace_back(code, entry.dValue);
        for (const auto &[code, entry] : copy)
            copied.emplace_back(code, entry.dValue);
        EXPECT_EQ(copied, held);
        for (int32_t code : order)
            EXPECT_EQ(copy.at(code).dValue, expected.at(code));
        copy[4321].dValue = -1.0;
        EXPECT_EQ(map.count(4321), expected.count(4321));
        // A map moved from is empty and takes entries again; the one moved to holds them all.
        NetfileFieldMap moved = std::move(copy);
        EXPECT_TRUE(copy.empty());
        EXPECT_EQ(copy.begin(), copy.end());
        copy[-9].dValue = 9.0;
        EXPECT_EQ(copy.size(), 1u);
        EXPECT_EQ(copy.begin()->first, -9);
        EXPECT_EQ(moved.size(), expected.size() + (expected.count(4321) ? 0 : 1));
        for (int32_t code : order)
            EXPECT_EQ(moved.at(code).dValue, expected.at(code));
        copy = std::move(moved);
        EXPECT_TRUE(moved.empty());
        EXPECT_EQ(copy.size(), expected.size() + (expected.count(4321) ? 0 : 1));
        for (int32_t code : order) {
            EXPECT_EQ(map.count(code), 1u);
            EXPECT_EQ(map.at(code).dValue, expected.at(code));
        }
        EXPECT_EQ(map.count(123456), 0u);
        EXPECT_EQ(map.find(123456), map.end());
        EXPECT_THROW(map.at(123456), std::out_of_range);
        // operator[] places a default entry and gives a held one as it is.
        EXPECT_EQ(map[123456].nType, TIA_FIELD_DOLLARS);
        EXPECT_EQ(map[123456].dValue, 0.0);
        EXPECT_EQ(map.size(), expected.size() + 1);
        map.clear();
        EXPECT_TRUE(map.empty());
        EXPECT_EQ(map.begin(), map.end());
    }
}

TEST(NetfileRecords, RawWritesAsGivenAndCountsOnRequest) {
    Capture cap;
    CNetfileWriter w(cap.param);
    w.Raw("FGS*F2!", "<sfd:X>\n", false);
    w.Raw("TIA*BTC**2!", nullptr, true);
    EXPECT_EQ(cap.Edi(), "FGS*F2!TIA*BTC**2!");
    EXPECT_EQ(cap.Xml(), "<sfd:X>\n");
    EXPECT_EQ(cap.count, 1);
    EXPECT_TRUE(cap.map.empty());
}

TEST(NetfileText, EscapeAndDelimiterHelpers) {
    EXPECT_EQ(XmlEscape("Tom & \"Jerry\" <'x'>"), "Tom &amp; &quot;Jerry&quot; &lt;&apos;x&apos;&gt;");
    EXPECT_EQ(XmlEscape(nullptr), "");
    EXPECT_EQ(XmlEscape("plain"), "plain");
    EXPECT_EQ(TextRecordSafe("a*b!c"), "abc");
    EXPECT_EQ(TextRecordSafe(nullptr), "");
    EXPECT_EQ(TextRecordSafe("**!!"), "");
}

// A form filing one amount in cents and one in dollars, for the checks of filed values.
class TwoLineForm : public CTaxData_Form {
public:
    TwoLineForm() : CTaxData_Form(FORMTYPE_SCH9) {}
    double cents = 0, dollars = 0;
    void WriteNetfile(unsigned char, NetfileGenObjParamStru &param) override {
        CNetfileWriter w(param);
        w.Cents(485, cents);
        w.Dollars(150, dollars);
    }
};

TEST(NetfileLimits, NonFiniteAmountsAreRefusedAndValuesBeyond32BitsReported) {
    const double nan = std::numeric_limits<double>::quiet_NaN(),
                 inf = std::numeric_limits<double>::infinity();
    for (double bad : {nan, -nan, inf, -inf}) {
        Capture cap;
        std::vector<NetfileProblem> problems;
        cap.param.pProblems = &problems;
        CNetfileWriter w(cap.param);
        EXPECT_FALSE(w.Dollars(300, bad));
        w.CentsAlways(301, bad);
        w.CountAlways(302, bad);
        w.TruncatedDollarsOrPresent(303, bad);
        EXPECT_EQ(cap.Edi(), "");
        EXPECT_EQ(cap.count, 0);
        EXPECT_TRUE(cap.map.empty());
        ASSERT_EQ(problems.size(), 4u);
        for (const NetfileProblem &p : problems)
            EXPECT_EQ(p.kind, NetfileProblem::NotFinite);
    }
    TwoLineForm form;
    CStringList messages;
    form.cents = 21474836.47;
    form.dollars = 2147483647.0;
    EXPECT_EQ(ValidateFiledAmounts(form, messages), 0);
    form.cents = 21474836.48;
    form.dollars = 2147483647.5;
    EXPECT_EQ(ValidateFiledAmounts(form, messages), 2);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages.front().str().rfind("Line 485: the amount is too large to be filed", 0), 0u);
    EXPECT_EQ(messages.back().str().rfind("Line 150: the amount is too large to be filed", 0), 0u);
    // The writer still files the nearest limit.
    Capture cap;
    form.WriteNetfile(0, cap.param);
    EXPECT_EQ(cap.Edi(), "TIA*485*2147483647!TIA*150*2147483647!");
    form.cents = nan;
    form.dollars = 0;
    messages.clear();
    EXPECT_EQ(ValidateFiledAmounts(form, messages), 1);
    EXPECT_EQ(messages.front().str().rfind("Line 485: the amount is not a finite number", 0), 0u);
}

} // namespace

// Maps filed on several threads at once, each handed to another thread that reads and drops it,
// and maps that outgrow their first room many times over, all keep every entry. (The sanitizer
// builds check that nothing a map held is left behind.)
TEST(NetfileRecords, MapsFiledOnThreadsKeepTheirEntriesWhereverTheyAreDropped) {
    auto file = [](int32_t first, int32_t lines) {
        auto map = std::make_unique<NetfileFieldMap>();
        int32_t count = 0;
        NetfileGenObjParamStru param;
        param.pnRecordCount = &count;
        param.pFieldMap = map.get();
        CNetfileWriter w(param);
        for (int32_t i = 0; i < lines; ++i)
            w.Dollars(first + i, 1.0 + i);
        return map;
    };
    auto intact = [](const NetfileFieldMap &map, int32_t first, int32_t lines) {
        if (map.size() != static_cast<size_t>(lines))
            return false;
        for (int32_t i = 0; i < lines; ++i) {
            auto it = map.find(first + i);
            if (it == map.end() || it->second.nType != TIA_FIELD_DOLLARS || it->second.dValue != 1.0 + i)
                return false;
        }
        return true;
    };
    constexpr int kThreads = 4;
    const int32_t large = static_cast<int32_t>(NetfileFieldMap::kInitialRoom) * 10 + 44;
    std::vector<std::unique_ptr<NetfileFieldMap>> made(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int round = 0; round < 3; ++round) {
                auto small = file(1000 * t, 93);
                EXPECT_TRUE(intact(*small, 1000 * t, 93));
            }
            made[t] = file(100000 * (t + 1), t == 0 ? large : 150);
        });
    for (std::thread &t : threads)
        t.join();
    // Each map read and dropped on a thread other than the one that filed it.
    threads.clear();
    std::vector<int> good(kThreads, 0);
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            const int from = (t + 1) % kThreads;
            good[t] = intact(*made[from], 100000 * (from + 1), from == 0 ? large : 150);
            made[from].reset();
            auto again = file(7, 200);
            good[t] = good[t] && intact(*again, 7, 200);
        });
    for (std::thread &t : threads)
        t.join();
    for (int t = 0; t < kThreads; ++t)
        EXPECT_TRUE(good[t]) << t;
    // This thread, too, files again.
    auto last = file(1, 93);
    EXPECT_TRUE(intact(*last, 1, 93));
    last.reset();
    EXPECT_TRUE(intact(*file(1, 93), 1, 93));
}
