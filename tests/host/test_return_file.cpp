// The return file: round trip, and refusal of every truncated or altered file.
#include "description.h"
#include "fake_forms.h"
#include "return_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <unistd.h>

using namespace kvtax;

namespace {

class ReturnFileTest : public ::testing::Test {
protected:
    HostConfig config = MakeFakeConfig();
    TaxReturn Sample() {
        return ReadDescription(Json::parse(R"({"province": "NS",
            "forms": {"MAIN": {"fld_amount": 123.45, "fld_rate": 5, "fld_choice": 1, "fld_box": 1,
                               "fld_name": "Zoé", "fld_date": "1950-07-15"},
                      "COPY": [{"fld_value": 1, "fld_label": "one"}, {"fld_value": 2}]},
            "slips": {"T4": [{"box_14": 7}]},
            "members": {"MAIN": {"m_anCounts": [7, 8, 9], "m_dRate": 1.5}}})"),
                               config.registry);
    }
};

TEST_F(ReturnFileTest, RoundTripKeepsFormsFieldsProvinceAndMembers) {
    TaxReturn r = Sample();
    std::vector<BYTE> bytes = StoreReturn(r);
    TaxReturn back = LoadReturn(bytes, config.registry);
    EXPECT_EQ(DumpReturn(back), DumpReturn(r));
    EXPECT_EQ(back.FindAll("COPY").size(), 2u);
    EXPECT_EQ(back.FindAll("T4", FormFamily::Slip).size(), 1u);
    auto &m = dynamic_cast<FakeMainForm &>(*back.Find("MAIN")->form);
    EXPECT_EQ(m.m_anCounts[1], 8); // the user's members are written back into the form
    EXPECT_EQ(StoreReturn(back), bytes);
}

TEST_F(ReturnFileTest, HeaderNamesMagicVersionAndForms) {
    std::vector<BYTE> bytes = StoreReturn(Sample());
    ASSERT_GT(bytes.size(), 20u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 8), "KVTAXRET");
    unsigned version = bytes[12] | bytes[13] << 8 | bytes[14] << 16 | bytes[15] << 24;
    EXPECT_EQ(version, kReturnFileVersion);
    std::string all(bytes.begin(), bytes.end());
    EXPECT_NE(all.find("MAIN"), std::string::npos);
    EXPECT_NE(all.find("SUMMARY"), std::string::npos);
}

TEST_F(ReturnFileTest, EveryTruncationIsRefused) {
    std::vector<BYTE> bytes = StoreReturn(Sample());
    for (size_t n = 0; n < bytes.size(); ++n) {
        std::vector<BYTE> cut(bytes.begin(), bytes.begin() + n);
        EXPECT_THROW(LoadReturn(cut, config.registry), HostError) << "length " << n;
    }
}

TEST_F(ReturnFileTest, EveryFlippedBitIsRefused) {
    std::vector<BYTE> bytes = StoreReturn(Sample());
    for (size_t i = 0; i < bytes.size(); ++i)
        for (int bit = 0; bit < 8; ++bit) {
            std::vector<BYTE> bad = bytes;
            bad[i] ^= static_cast<BYTE>(1u << bit);
            EXPECT_THROW(LoadReturn(bad, config.registry), HostError) << "byte " << i << " bit " << bit;
        }
}

// A file with a valid checksum whose content is wrong: the checks behind the checksum.
std::vector<BYTE> Reseal(std::vector<BYTE> b) {
    uint32_t len = static_cast<uint32_t>(b.size() - 20);
    for (int i = 0; i < 4; ++i)
        b[16 + i] = static_cast<BYTE>(len >> (8 * i));
    uint32_t crc = Crc32(b.data() + 12, b.size() - 12);
    for (int i = 0; i < 4; ++i)
        b[8 + i] = static_cast<BYTE>(crc >> (8 * i));
    return b;
}

std::string LoadError(const std::vector<BYTE> &b, const FormRegistry &reg) {
    try {
        LoadReturn(b, reg);
    } catch (const HostError &e) {
        return e.what();
    }
    return "";
}

TEST_F(ReturnFileTest, SealedButWrongContentIsRefusedWithAReason) {
    std::vector<BYTE> good = StoreReturn(Sample());

    std::vector<BYTE> extra = good;
    extra.push_back(0);
    EXPECT_NE(LoadError(Reseal(extra), config.registry).find("after the last record"), std::string::npos);

    std::vector<BYTE> newer = good;
    newer[12] = 0xFF;
    newer[13] = 0xFF;
    EXPECT_NE(LoadError(Reseal(newer), config.registry).find("is not supported"), std::string::npos);

    // A file that holds a form this registry does not know.
    HostConfig smaller = MakeFakeConfig();
    FormRegistry only;
    FormDef main = *smaller.registry.FindForm("MAIN");
    only.Add(main);
    EXPECT_NE(LoadError(good, only).find("holds form COPY"), std::string::npos);

    std::vector<BYTE> text(good.begin(), good.begin() + 8);
    EXPECT_NE(LoadError(std::vector<BYTE>{'x', 'y'}, config.registry).find("truncated"), std::string::npos);
    std::vector<BYTE> foreign = good;
    foreign[0] = 'Q';
    EXPECT_NE(LoadError(foreign, config.registry).find("not a return file"), std::string::npos);
}

TEST_F(ReturnFileTest, SaveReplacesTheFileWholeAndAFailedLoadLeavesItIntact) {
    char dir[] = "/tmp/kvtax-test-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    std::string path = std::string(dir) + "/r.kvr";
    TaxReturn r = Sample();
    SaveReturnFile(r, path);
    std::vector<BYTE> saved;
    ASSERT_TRUE(AfxReadFile(path.c_str(), saved));
    EXPECT_EQ(saved, StoreReturn(r));
    EXPECT_EQ(DumpReturn(LoadReturnFile(path, config.registry)), DumpReturn(r));

    // A save that cannot be written reports it and leaves the good file as it was.
    EXPECT_THROW(SaveReturnFile(r, std::string(dir) + "/missing/r.kvr"), HostError);
    std::vector<BYTE> after;
    ASSERT_TRUE(AfxReadFile(path.c_str(), after));
    EXPECT_EQ(after, saved);
    EXPECT_THROW(LoadReturnFile(std::string(dir) + "/absent.kvr", config.registry), HostError);

    std::remove(path.c_str());
    rmdir(dir);
}

TEST(Crc32, MatchesTheStandardCheckValue) {
    const char *s = "123456789";
    EXPECT_EQ(Crc32(reinterpret_cast<const BYTE *>(s), 9), 0xCBF43926u);
}

TEST(Crc32, EveryLengthAndStartMatchesTheBitwiseDefinition) {
    // The checksum goes many bytes at a step, then byte by byte: every length and alignment
    // against the polynomial taken one bit at a time.
    std::vector<BYTE> data(300);
    uint32_t seed = 12345;
    for (BYTE &b : data)
        b = static_cast<BYTE>((seed = seed * 1103515245u + 12345u) >> 16);
    auto bitwise = [](const BYTE *p, size_t n) {
        uint32_t crc = 0xFFFFFFFFu;
        for (size_t i = 0; i < n; ++i) {
            crc ^= p[i];
            for (int k = 0; k < 8; ++k)
                crc = (crc & 1) ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
        }
        return crc ^ 0xFFFFFFFFu;
    };
    for (size_t start = 0; start < 8; ++start)
        for (size_t n = 0; start + n <= data.size(); ++n)
            ASSERT_EQ(Crc32(data.data() + start, n), bitwise(data.data() + start, n)) << start << " " << n;
    const char *fox = "The quick brown fox jumps over the lazy dog";
    EXPECT_EQ(Crc32(reinterpret_cast<const BYTE *>(fox), std::strlen(fox)), 0x414FA339u);
}

} // namespace
