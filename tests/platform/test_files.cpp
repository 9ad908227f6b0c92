#include "afx/afx.h"

#include <cstdio>
#include <dirent.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class TempDir : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/kvafx_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        m_dir = tmpl;
    }
    void TearDown() override { fs::remove_all(m_dir); }
    int EntriesInDir() const {
        int n = 0;
        for ([[maybe_unused]] const auto &e : fs::directory_iterator(m_dir))
            ++n;
        return n;
    }
    std::string m_dir;
};

} // namespace

TEST_F(TempDir, AtomicWriteReplacesAndReadsBack) {
    const std::string path = m_dir + "/return.dat";
    std::vector<BYTE> first = {1, 2, 3};
    ASSERT_TRUE(AfxWriteFileAtomic(path.c_str(), first));
    std::vector<BYTE> back;
    ASSERT_TRUE(AfxReadFile(path.c_str(), back));
    EXPECT_EQ(back, first);

    std::vector<BYTE> big(200000);
    for (size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<BYTE>(i * 7);
    ASSERT_TRUE(AfxWriteFileAtomic(path.c_str(), big));
    ASSERT_TRUE(AfxReadFile(path.c_str(), back));
    EXPECT_EQ(back, big);
    EXPECT_EQ(EntriesInDir(), 1); // no temporary left behind

    ASSERT_TRUE(AfxWriteFileAtomic(path.c_str(), {}));
    ASSERT_TRUE(AfxReadFile(path.c_str(), back));
    EXPECT_TRUE(back.empty());
}

TEST_F(TempDir, FailedWriteKeepsTheEarlierFile) {
    const std::string path = m_dir + "/return.dat";
    ASSERT_TRUE(AfxWriteFileAtomic(path.c_str(), {9, 9}));
    // A folder in the way of the rename: the write fails and the old file stays.
    const std::string blocked = m_dir + "/sub";
    fs::create_directory(blocked);
    fs::create_directory(blocked + "/x");
    EXPECT_FALSE(AfxWriteFileAtomic((blocked).c_str(), {1}));
    EXPECT_TRUE(fs::is_directory(blocked));
    EXPECT_FALSE(AfxWriteFileAtomic((m_dir + "/missing/a.dat").c_str(), {1}));
    EXPECT_FALSE(AfxWriteFileAtomic(nullptr, {1}));
    std::vector<BYTE> back;
    ASSERT_TRUE(AfxReadFile(path.c_str(), back));
    EXPECT_EQ(back, (std::vector<BYTE>{9, 9}));
    EXPECT_EQ(EntriesInDir(), 2);
}

TEST_F(TempDir, ReadingAMissingFileFailsAndKeepsTheBuffer) {
    std::vector<BYTE> buf = {5};
    EXPECT_FALSE(AfxReadFile((m_dir + "/none").c_str(), buf));
    EXPECT_FALSE(AfxReadFile(nullptr, buf));
    EXPECT_EQ(buf, (std::vector<BYTE>{5}));
}

TEST(ExecutableFolder, DefaultsToTheProgramsFolderAndCanBeSet) {
    AfxSetExecutableFolder(nullptr);
    CString dflt = AfxGetExecutableFolder();
    EXPECT_EQ(fs::path(dflt.GetString()), fs::canonical("/proc/self/exe").parent_path());
    EXPECT_NE(dflt.Right(1), "/");
    AfxSetExecutableFolder("/opt/codes/");
    EXPECT_EQ(AfxGetExecutableFolder(), "/opt/codes");
    AfxSetExecutableFolder(nullptr);
    EXPECT_EQ(AfxGetExecutableFolder(), dflt);
}
