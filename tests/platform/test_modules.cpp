// The module chain as an extension library sees it: this test program registers its own classes,
// string table and dialog template, and attaches and detaches its own module record.
#include "afx/afx.h"
#include "at_once.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// Base of the creatable pair: the value 7 is later read through an object created by the child's
// name, which shows that the constructors ran.
class CChainProbe : public CObject {
    DECLARE_DYNCREATE(CChainProbe)
public:
    int m_nValue = 7;
};
IMPLEMENT_DYNCREATE(CChainProbe, CObject)

class CChainProbeChild : public CChainProbe {
    DECLARE_DYNCREATE(CChainProbeChild)
};
IMPLEMENT_DYNCREATE(CChainProbeChild, CChainProbe)

class CAbstractProbe : public CObject {
    // Declared with DYNAMIC, not DYNCREATE, so its runtime class can be found by name but has no
    // function to create an object.
    DECLARE_DYNAMIC(CAbstractProbe)
};
IMPLEMENT_DYNAMIC(CAbstractProbe, CObject)

namespace {

// The id 900003 is also in kOverrideStrings, so the text a lookup returns tells which module
// answered.
const AFX_STRING_ENTRY kProbeStrings[] = {
    {900001, "Probe text"},
    {900002, "Value %d of %s"},
    {900003, "From the first module"},
};
const AFX_RESOURCE_INIT kProbeStringsInit(kProbeStrings, 3);

const AFX_DLGCONTROL kProbeControls[] = {
    {1001, CTRL_EDIT, "", 10, 10, 50, 12, AFX_WS_VISIBLE | AFX_WS_TABSTOP, nullptr},
    {65535, CTRL_STATIC, "Label", 10, 30, 50, 8, AFX_WS_VISIBLE, nullptr},
};
const AFX_DLGTEMPLATE kProbeDialog = {900100, "Probe", 200, 100, "MS Sans Serif", 8, kProbeControls, 2};
const AFX_RESOURCE_INIT kProbeDialogInit(&kProbeDialog);

// A second module whose resources are built by hand, attached on top of the first.
const AFX_STRING_ENTRY kOverrideStrings[] = {{900003, "From the newer module"}};

// Holds two module records that start unattached. The chain and the failure hooks are shared by
// the whole process, so TearDown disarms the hooks and detaches both modules even when an
// assertion ended the test early; detaching a module that has nothing left in the chain does no
// harm.
class ModuleChain : public ::testing::Test {
protected:
    void TearDown() override {
        AfxSetExtensionModuleInitFailure(false);
        AfxSetDynLinkLibraryAllocFailure(false);
        AfxTermExtensionModule(m_state);
        AfxTermExtensionModule(m_other);
    }
    // Initialising the record alone makes nothing visible to lookups; the library record made by
    // the second call puts the module in the chain. A failed ASSERT here returns from Attach, not
    // from the test that called it.
    void Attach() {
        ASSERT_TRUE(AfxInitExtensionModule(m_state, &m_state));
        ASSERT_NE(AfxNewDynLinkLibrary(m_state, FALSE), nullptr);
    }
    AFX_EXTENSION_MODULE m_state;
    AFX_EXTENSION_MODULE m_other;
};

} // namespace

TEST_F(ModuleChain, ClassesAreCreatedByNameOnlyWhileAttached) {
    EXPECT_EQ(CRuntimeClass::FromName("CChainProbe"), nullptr);
    EXPECT_EQ(CRuntimeClass::CreateObject("CChainProbe"), nullptr);
    Attach();
    CRuntimeClass *rc = CRuntimeClass::FromName("CChainProbe");
    ASSERT_EQ(rc, RUNTIME_CLASS(CChainProbe));
    // The caller owns the object CreateObject returns, so it goes straight into a unique_ptr.
    std::unique_ptr<CObject> obj(CRuntimeClass::CreateObject("CChainProbeChild"));
    ASSERT_NE(obj, nullptr);
    EXPECT_TRUE(obj->IsKindOf(RUNTIME_CLASS(CChainProbe)));
    EXPECT_TRUE(obj->IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(obj->IsKindOf(RUNTIME_CLASS(CAbstractProbe)));
    EXPECT_EQ(dynamic_cast<CChainProbeChild *>(obj.get())->m_nValue, 7);
    EXPECT_STREQ(obj->GetRuntimeClass()->m_lpszClassName, "CChainProbeChild");
    // A class without a creator is found but not created.
    ASSERT_NE(CRuntimeClass::FromName("CAbstractProbe"), nullptr);
    EXPECT_EQ(CRuntimeClass::CreateObject("CAbstractProbe"), nullptr);
    EXPECT_EQ(CRuntimeClass::FromName("CNoSuchClass"), nullptr);
    EXPECT_EQ(CRuntimeClass::FromName(nullptr), nullptr);

    AfxTermExtensionModule(m_state);
    EXPECT_EQ(CRuntimeClass::FromName("CChainProbe"), nullptr);
    EXPECT_EQ(CRuntimeClass::CreateObject("CChainProbeChild"), nullptr);
}

TEST_F(ModuleChain, StringsAndTemplatesComeFromTheChainNewestFirst) {
    EXPECT_EQ(AfxFindString(900001), nullptr);
    // Starts with a text so that the failed load can be seen to empty the string rather than leave
    // it as it was.
    CString s("old");
    EXPECT_FALSE(s.LoadString(900001));
    EXPECT_EQ(s, "");
    Attach();
    EXPECT_STREQ(AfxFindString(900001), "Probe text");
    EXPECT_TRUE(s.LoadString(900001));
    EXPECT_EQ(s, "Probe text");
    // The u suffix makes the first argument an unsigned string id, whose text serves as the
    // format; an id that no module holds gives an empty result.
    s.Format(900002u, 3, "four");
    EXPECT_EQ(s, "Value 3 of four");
    s.Format(999999u, 1);
    EXPECT_EQ(s, "");

    const AFX_DLGTEMPLATE *t = AfxFindDialogTemplate(900100);
    ASSERT_EQ(t, &kProbeDialog);
    EXPECT_EQ(t->nControls, 2);
    EXPECT_EQ(AfxFindDialogTemplate(900101), nullptr);

    // The module refers to these resources while attached, so it is terminated below, before this
    // local goes out of scope and ahead of TearDown.
    AFX_MODULE_RESOURCES newer;
    newer.strings.emplace_back(kOverrideStrings, 1);
    ASSERT_TRUE(AfxInitExtensionModuleWith(m_other, &m_other, &newer));
    ASSERT_NE(AfxNewDynLinkLibrary(m_other, FALSE), nullptr);
    EXPECT_STREQ(AfxFindString(900003), "From the newer module");
    EXPECT_STREQ(AfxFindString(900001), "Probe text");
    AfxTermExtensionModule(m_other);
    EXPECT_STREQ(AfxFindString(900003), "From the first module");
}

// Within one module an id two tables hold comes from the table registered first, an entry without
// a text reads as empty, and a table added after a lookup is found by the next one.
TEST_F(ModuleChain, AStringIsTheFirstOfItsModuleAndATableAddedLaterIsFound) {
    // An entry with a null text is still an entry: 900212 reads as an empty string, while an id in
    // no table gives a null pointer.
    static const AFX_STRING_ENTRY kFirst[] = {{900210, "first"}, {900212, nullptr}, {900214, "fourteen"}};
    static const AFX_STRING_ENTRY kSecond[] = {{900211, "eleven"}, {900210, "second"}, {900210, "third"}};
    static const AFX_STRING_ENTRY kLater[] = {{900213, "thirteen"}, {900214, "later"}};
    AFX_MODULE_RESOURCES res;
    res.strings.emplace_back(kFirst, 3);
    res.strings.emplace_back(kSecond, 3);
    res.strings.emplace_back(nullptr, 5); // a table with no entries is passed over
    ASSERT_TRUE(AfxInitExtensionModuleWith(m_other, &m_other, &res));
    ASSERT_NE(AfxNewDynLinkLibrary(m_other, FALSE), nullptr);
    EXPECT_STREQ(AfxFindString(900210), "first");
    EXPECT_STREQ(AfxFindString(900211), "eleven");
    EXPECT_STREQ(AfxFindString(900212), "");
    EXPECT_EQ(AfxFindString(900213), nullptr);
    // Lookups have already run, and 900213 was missed, so this shows that neither the miss nor an
    // earlier index of the tables is final. The id 900214 is in kFirst too and keeps its text from
    // there.
    res.strings.emplace_back(kLater, 2);
    EXPECT_STREQ(AfxFindString(900213), "thirteen");
    EXPECT_STREQ(AfxFindString(900214), "fourteen");
    EXPECT_EQ(AfxFindString(900215), nullptr);
    AfxTermExtensionModule(m_other);
}

// Threads whose first lookups in a module come at once each find every text.
TEST_F(ModuleChain, ThreadsLookingUpAtOnceEachFindEveryString) {
    constexpr int kEntries = 200, kThreads = 8;
    std::vector<std::string> texts;
    std::vector<AFX_STRING_ENTRY> entries;
    // All texts are in place before any c_str pointer is taken below, since growth of the vector
    // could move the strings and leave the entries pointing at old storage.
    for (int i = 0; i < kEntries; ++i)
        texts.push_back("text " + std::to_string(i));
    for (int i = kEntries - 1; i >= 0; --i) // out of order, as tables may be
        entries.push_back({static_cast<UINT>(900300 + i), texts[static_cast<size_t>(i)].c_str()});
    AFX_MODULE_RESOURCES res;
    res.strings.emplace_back(entries.data(), kEntries);
    ASSERT_TRUE(AfxInitExtensionModuleWith(m_other, &m_other, &res));
    ASSERT_NE(AfxNewDynLinkLibrary(m_other, FALSE), nullptr);
    // One counter for each thread, so no lock is needed; they are read after the threads have
    // finished.
    std::vector<int> wrong(kThreads, 0);
    RunAtOnce(kThreads, [&](int t) {
        for (int i = 0; i < kEntries; ++i) {
            // As 7 and 200 have no common factor, i * 7 + t reaches all 200 ids once in each
            // thread, from a different start: thread 1 begins at 900301, then 900308, and at i =
            // 29 wraps to 900304.
            const char *found = AfxFindString(static_cast<UINT>(900300 + (i * 7 + t) % kEntries));
            if (!found || texts[static_cast<size_t>((i * 7 + t) % kEntries)] != found)
                ++wrong[static_cast<size_t>(t)];
        }
    });
    for (int t = 0; t < kThreads; ++t)
        EXPECT_EQ(wrong[static_cast<size_t>(t)], 0) << "thread " << t;
    AfxTermExtensionModule(m_other);
}

TEST_F(ModuleChain, TerminationRemovesOnlyTheModulesRecords) {
    // Both counts belong to the process and may not start at zero, so the test compares against
    // their values at this point.
    const int before = AfxGetChainLength();
    const int termsBefore = AfxGetTermExtensionModuleCalls();
    Attach();
    ASSERT_TRUE(AfxInitExtensionModule(m_other, &m_other));
    ASSERT_NE(AfxNewDynLinkLibrary(m_other, FALSE), nullptr);
    // A second record for the same module: with the one from Attach the chain grows by three, and
    // a single termination of m_other takes away both of its records.
    ASSERT_NE(AfxNewDynLinkLibrary(m_other, FALSE), nullptr);
    EXPECT_EQ(AfxGetChainLength(), before + 3);
    AfxTermExtensionModule(m_other);
    EXPECT_EQ(AfxGetChainLength(), before + 1);
    EXPECT_FALSE(m_other.bInitialized);
    EXPECT_TRUE(m_state.bInitialized);
    EXPECT_STREQ(AfxFindString(900001), "Probe text");
    AfxTermExtensionModule(m_other); // nothing left of it: harmless
    EXPECT_EQ(AfxGetChainLength(), before + 1);
    // The call that found nothing to remove is counted as well, hence two.
    EXPECT_EQ(AfxGetTermExtensionModuleCalls(), termsBefore + 2);
}

TEST_F(ModuleChain, FailureHooksArmOneCall) {
    // The hook fails one call and then disarms itself, so the same initialisation succeeds when
    // repeated.
    AfxSetExtensionModuleInitFailure(true);
    EXPECT_FALSE(AfxInitExtensionModule(m_state, &m_state));
    EXPECT_FALSE(m_state.bInitialized);
    EXPECT_TRUE(AfxInitExtensionModule(m_state, &m_state));

    const int before = AfxGetChainLength();
    AfxSetDynLinkLibraryAllocFailure(true);
    // The module stays initialised after this failure but has no record in the chain, so its
    // strings are not found; the retry needs no new initialisation.
    EXPECT_EQ(AfxNewDynLinkLibrary(m_state, FALSE), nullptr);
    EXPECT_EQ(AfxGetChainLength(), before);
    EXPECT_EQ(AfxFindString(900001), nullptr);
    CDynLinkLibrary *lib = AfxNewDynLinkLibrary(m_state, FALSE);
    ASSERT_NE(lib, nullptr);
    EXPECT_EQ(lib->m_pModule, &m_state);
    EXPECT_EQ(AfxGetChainLength(), before + 1);

    // Setting the hook to false before any call cancels it, so the next allocation succeeds.
    AfxSetDynLinkLibraryAllocFailure(true);
    AfxSetDynLinkLibraryAllocFailure(false);
    EXPECT_NE(AfxNewDynLinkLibrary(m_state, FALSE), nullptr);
}
