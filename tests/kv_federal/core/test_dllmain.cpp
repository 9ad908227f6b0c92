#include "kv_federal/core/dllmain.h"

#include <gtest/gtest.h>

namespace {

// Every case leaves the library attached once, as the loader left it.
class LibraryStartup : public ::testing::Test {
protected:
    void SetUp() override { m_hLibrary = KvFederalExtensionModule().hModule; }
    void TearDown() override {
        AfxSetExtensionModuleInitFailure(false);
        AfxSetDynLinkLibraryAllocFailure(false);
        DllMain(m_hLibrary, DLL_PROCESS_DETACH, nullptr);
        ASSERT_EQ(DllMain(m_hLibrary, DLL_PROCESS_ATTACH, nullptr), 1);
    }
    static bool OnChain() { return AfxFindString(10001) != nullptr; }
    HINSTANCE m_hLibrary = nullptr;
};

} // namespace

TEST_F(LibraryStartup, AttachedAtLoad) {
    EXPECT_TRUE(KvFederalExtensionModule().bInitialized);
    EXPECT_NE(KvFederalExtensionModule().hModule, nullptr);
    EXPECT_TRUE(OnChain());
}

TEST_F(LibraryStartup, ThreadNotificationsChangeNothing) {
    const int chain = AfxGetChainLength();
    const int terms = AfxGetTermExtensionModuleCalls();
    EXPECT_EQ(DllMain(nullptr, DLL_THREAD_ATTACH, nullptr), 1);
    EXPECT_EQ(DllMain(nullptr, DLL_THREAD_DETACH, nullptr), 1);
    EXPECT_EQ(DllMain(nullptr, 77, nullptr), 1);
    EXPECT_EQ(AfxGetChainLength(), chain);
    EXPECT_EQ(AfxGetTermExtensionModuleCalls(), terms);
    EXPECT_TRUE(OnChain());
}

TEST_F(LibraryStartup, DetachUnregistersAndAttachRegistersAgain) {
    const int chain = AfxGetChainLength();
    EXPECT_EQ(DllMain(nullptr, DLL_PROCESS_DETACH, nullptr), 1);
    EXPECT_EQ(AfxGetChainLength(), chain - 1);
    EXPECT_FALSE(OnChain());
    int dummy = 0;
    EXPECT_EQ(DllMain(&dummy, DLL_PROCESS_ATTACH, nullptr), 1);
    EXPECT_EQ(KvFederalExtensionModule().hModule, &dummy);
    EXPECT_EQ(AfxGetChainLength(), chain);
    EXPECT_TRUE(OnChain());
}

TEST_F(LibraryStartup, DetachWithoutAttachStillTerminates) {
    DllMain(nullptr, DLL_PROCESS_DETACH, nullptr);
    const int chain = AfxGetChainLength();
    const int terms = AfxGetTermExtensionModuleCalls();
    EXPECT_EQ(DllMain(nullptr, DLL_PROCESS_DETACH, nullptr), 1);
    EXPECT_EQ(AfxGetTermExtensionModuleCalls(), terms + 1);
    EXPECT_EQ(AfxGetChainLength(), chain);
}

TEST_F(LibraryStartup, InitFailureFailsTheLoadWithoutARecord) {
    DllMain(nullptr, DLL_PROCESS_DETACH, nullptr);
    const int chain = AfxGetChainLength();
    AfxSetExtensionModuleInitFailure(true);
    EXPECT_EQ(DllMain(nullptr, DLL_PROCESS_ATTACH, nullptr), 0);
    EXPECT_EQ(AfxGetChainLength(), chain);
    EXPECT_FALSE(KvFederalExtensionModule().bInitialized);
    EXPECT_FALSE(OnChain());
}

TEST_F(LibraryStartup, AllocationFailureStillLoadsWithoutResources) {
    DllMain(nullptr, DLL_PROCESS_DETACH, nullptr);
    const int chain = AfxGetChainLength();
    AfxSetDynLinkLibraryAllocFailure(true);
    EXPECT_EQ(DllMain(nullptr, DLL_PROCESS_ATTACH, nullptr), 1);
    EXPECT_EQ(AfxGetChainLength(), chain);
    EXPECT_TRUE(KvFederalExtensionModule().bInitialized);
    EXPECT_FALSE(OnChain());
}
