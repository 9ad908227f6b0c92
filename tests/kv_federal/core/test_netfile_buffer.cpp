// The buffered output of the record writers: every writer of a parameter block formats into the
// block's buffer of each stream, so records keep their order whatever mix of writers a form uses;
// the buffers reach the streams when the last writer ends, when they fill, and when a stream is
// swapped; a record longer than the buffer keeps its place.
#include "kv_federal/core/netfile.h"
#include "kv_federal/core/statement_records.h"

#include "kv_control/xmlwrite.h"
#include "netfile_capture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

namespace {

// What a stream holds now, without writing out what a block still buffers.
std::string InStream(FILE *f, char *const &buf, const size_t &len) {
    std::fflush(f);
    return buf ? std::string(buf, len) : std::string();
}

std::string EdiInStream(NetfileCapture &cap) {
    return InStream(cap.param.pEDIFile, cap.ediBuf, cap.ediLen);
}

std::string XmlInStream(NetfileCapture &cap) {
    return InStream(cap.param.pXMLFile, cap.xmlBuf, cap.xmlLen);
}

// A statement filed as a form files one: header records, an XML container opened in a helper
// with a writer of its own, lines through the record writer, and the container closed by another
// helper after the lines.
void FileMixedStatement(NetfileGenObjParamStru &param) {
    CNetfileWriter w(param);
    {
        CStatementRecords header(param);
        header.Record("TIA*EOC**7!");
        header.Record("FGS*F3!");
    }
    CStatementRecords(param).XmlOpen("sfd:Statement");
    w.Dollars(101, 1200.0);
    {
        CStatementRecords inner(param);
        inner.XmlTag("sfd:Name", "A & B");
        inner.Ref("GT", "123456789");
    }
    w.Cents(448, 12.5);
    w.Raw("FGS*PP!", "<sfd:Mark/>\n", true);
    CStatementRecords(param).XmlClose("sfd:Statement");
}

const char kMixedText[] = "TIA*EOC**7!FGS*F3!TIA*101*1200!REF*GT*123456789!TIA*448*1250!FGS*PP!";

std::string MixedXml() {
    return "<sfd:Statement>\n" + NetfileXmlLine("101", "1200") + "<sfd:Name>A &amp; B</sfd:Name>\n" +
           NetfileXmlLine("448", "1250") + "<sfd:Mark/>\n</sfd:Statement>\n";
}

TEST(NetfileBuffer, MixedWritersKeepTheirOrderAndAreInTheStreamsWhenTheFormReturns) {
    NetfileCapture cap;
    FileMixedStatement(cap.param);
    // Nothing asked the block to write out: the last writer ending did.
    EXPECT_EQ(cap.param.output.text.Pending(), 0u);
    EXPECT_EQ(cap.param.output.xml.Pending(), 0u);
    EXPECT_EQ(EdiInStream(cap), kMixedText);
    EXPECT_EQ(XmlInStream(cap), MixedXml());
    EXPECT_EQ(cap.count, 6); // four text records of the statement toolkit and Raw, two lines
    EXPECT_EQ(cap.map.size(), 2u);

    // What writes to the streams directly after the form (as the host's own records do) follows it.
    std::fputs("TIA*CAH**9!", cap.param.pEDIFile);
    std::fputs("</Return>\n", cap.param.pXMLFile);
    EXPECT_EQ(EdiInStream(cap), std::string(kMixedText) + "TIA*CAH**9!");
    EXPECT_EQ(XmlInStream(cap), MixedXml() + "</Return>\n");
}

TEST(NetfileBuffer, RecordsWaitInTheBlockWhileAWriterIsOpen) {
    NetfileCapture cap;
    {
        CNetfileWriter w(cap.param);
        w.Dollars(101, 5.0);
        {
            CNetfileWriter nested(cap.param);
            nested.Dollars(102, 6.0);
        } // not the last writer: nothing is written yet
        EXPECT_EQ(EdiInStream(cap), "");
        EXPECT_EQ(cap.param.output.nOpenWriters, 1);
    }
    EXPECT_EQ(cap.param.output.nOpenWriters, 0);
    EXPECT_EQ(EdiInStream(cap), "TIA*101*5!TIA*102*6!");
    EXPECT_EQ(XmlInStream(cap), NetfileXmlLine("101", "5") + NetfileXmlLine("102", "6"));
}

TEST(NetfileBuffer, MoreThanOneBufferfulIsWrittenInOrder) {
    NetfileCapture cap;
    std::string text, xml;
    {
        CNetfileWriter w(cap.param);
        for (int code = 1; code <= 2000; ++code) {
            w.Dollars(code, code * 3.0);
            text += "TIA*" + std::to_string(code) + "*" + std::to_string(code * 3) + "!";
            xml += NetfileXmlLine(std::to_string(code), std::to_string(code * 3));
            if (code == 1000) {
                // A fragment longer than the whole buffer, between two records.
                const std::string big(NetfileStreamBuffer::kSize + 100, 'x');
                w.Raw(big.c_str(), big.c_str(), false);
                text += big;
                xml += big;
            }
        }
        // Full buffers have gone out already; the block never holds more than one.
        EXPECT_FALSE(EdiInStream(cap).empty());
        EXPECT_FALSE(XmlInStream(cap).empty());
        EXPECT_LE(cap.param.output.text.Pending(), NetfileStreamBuffer::kSize);
        EXPECT_LE(cap.param.output.xml.Pending(), NetfileStreamBuffer::kSize);
    }
    ASSERT_GT(text.size(), 2 * NetfileStreamBuffer::kSize);
    EXPECT_EQ(EdiInStream(cap), text);
    EXPECT_EQ(XmlInStream(cap), xml);
    EXPECT_EQ(cap.count, 2000);
}

TEST(NetfileBuffer, AStreamSwappedWhileAWriterIsOpenGetsItsOwnRecords) {
    NetfileCapture cap;
    char *otherBuf = nullptr;
    size_t otherLen = 0;
    FILE *other = open_memstream(&otherBuf, &otherLen);
    ASSERT_NE(other, nullptr);
    FILE *const first = cap.param.pEDIFile;
    {
        CNetfileWriter w(cap.param);
        w.Dollars(101, 1.0);
        cap.param.pEDIFile = other;
        w.Dollars(102, 2.0);
        cap.param.pEDIFile = first;
        w.Dollars(103, 3.0);
    }
    EXPECT_EQ(EdiInStream(cap), "TIA*101*1!TIA*103*3!");
    EXPECT_EQ(InStream(other, otherBuf, otherLen), "TIA*102*2!");
    std::fclose(other);
    std::free(otherBuf);
}

TEST(NetfileBuffer, ACopiedBlockStartsWithNothingHeld) {
    NetfileCapture cap;
    {
        CNetfileWriter w(cap.param);
        w.Dollars(101, 1.0);
        NetfileGenObjParamStru copy = cap.param;
        EXPECT_EQ(copy.output.text.Pending(), 0u);
        EXPECT_EQ(copy.output.nOpenWriters, 0);
        EXPECT_EQ(copy.pEDIFile, cap.param.pEDIFile);
    } // the copy wrote nothing, so the record goes out once
    EXPECT_EQ(EdiInStream(cap), "TIA*101*1!");
}

TEST(NetfileBuffer, WithoutStreamsNothingIsHeld) {
    NetfileCapture cap(false);
    CNetfileWriter w(cap.param);
    CStatementRecords rec(cap.param);
    w.Dollars(101, 1.0);
    w.Raw("FGS*F2!", "<x/>\n", true);
    rec.XmlOpen("sfd:X");
    EXPECT_EQ(cap.param.output.text.Pending(), 0u);
    EXPECT_EQ(cap.param.output.xml.Pending(), 0u);
    EXPECT_EQ(cap.count, 2);
}

// Codes and values are written in decimal at every length a 32-bit number can have.
TEST(NetfileRecords, NumbersOfEveryLengthAndSign) {
    const int32_t values[] = {0,         1,          9,          10,          99,          100,
                              999,       1000,       9999,       10000,       99999,       100000,
                              999999,    1000000,    9999999,    10000000,    99999999,    100000000,
                              999999999, 1000000000, 2147483647, -1,          -9,          -10,
                              -99999,    -100000,    -999999999, -1000000000, -2147483647, INT32_MIN};
    for (int32_t v : values) {
        NetfileCapture cap;
        CNetfileWriter w(cap.param);
        w.Integer(v == INT32_MIN ? 1 : v, v);
        const std::string code = std::to_string(v == INT32_MIN ? 1 : v);
        EXPECT_EQ(cap.Edi(), "TIA*" + code + "**" + std::to_string(v) + "!") << v;
        EXPECT_EQ(cap.Xml(), NetfileXmlLine(code, std::to_string(v))) << v;
    }
}

// Each XML element writer gives the same bytes to a stream and to a text.
TEST(XmlWriters, StreamAndTextFormsWriteTheSameBytes) {
    struct Case {
        const char *name;
        std::function<void(FILE *)> toStream;
        std::function<void(std::string &)> toText;
        const char *expected;
    };
    const Case cases[] = {
        {"open", [](FILE *f) { xmlWriteOpenTag(f, "sfd:A"); },
         [](std::string &s) { xmlWriteOpenTag(s, "sfd:A"); }, "<sfd:A>\n"},
        {"close", [](FILE *f) { xmlWriteCloseTag(f, "sfd:A"); },
         [](std::string &s) { xmlWriteCloseTag(s, "sfd:A"); }, "</sfd:A>\n"},
        {"tag escaped", [](FILE *f) { xmlWriteTag(f, "t", "a<b & 'c'"); },
         [](std::string &s) { xmlWriteTag(s, "t", "a<b & 'c'"); }, "<t>a&lt;b &amp; &apos;c&apos;</t>\n"},
        {"tag empty", [](FILE *f) { xmlWriteTag(f, "t", ""); },
         [](std::string &s) { xmlWriteTag(s, "t", ""); }, "<t></t>\n"},
        {"if not empty, empty", [](FILE *f) { xmlWriteTagIfNotEmpty(f, "t", ""); },
         [](std::string &s) { xmlWriteTagIfNotEmpty(s, "t", ""); }, ""},
        {"if not empty, null", [](FILE *f) { xmlWriteTagIfNotEmpty(f, "t", nullptr); },
         [](std::string &s) { xmlWriteTagIfNotEmpty(s, "t", nullptr); }, ""},
        {"if not empty, blank", [](FILE *f) { xmlWriteTagIfNotEmpty(f, "t", " "); },
         [](std::string &s) { xmlWriteTagIfNotEmpty(s, "t", " "); }, "<t> </t>\n"},
        {"long", [](FILE *f) { xmlWriteTagForLong(f, "n", -2147483648L); },
         [](std::string &s) { xmlWriteTagForLong(s, "n", -2147483648L); }, "<n>-2147483648</n>\n"},
        {"long zero", [](FILE *f) { xmlWriteTagForLong(f, "n", 0); },
         [](std::string &s) { xmlWriteTagForLong(s, "n", 0); }, "<n>0</n>\n"},
    };
    for (const Case &c : cases) {
        char *buf = nullptr;
        size_t len = 0;
        FILE *f = open_memstream(&buf, &len);
        ASSERT_NE(f, nullptr);
        c.toStream(f);
        std::fclose(f);
        const std::string streamed = buf ? std::string(buf, len) : std::string();
        std::free(buf);
        std::string text = "before";
        c.toText(text);
        EXPECT_EQ(streamed, c.expected) << c.name;
        EXPECT_EQ(text, std::string("before") + c.expected) << c.name; // appended, nothing replaced
    }
}

} // namespace
