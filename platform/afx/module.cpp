// Runtime classes, the process-wide chain of extension modules, and resource lookup through it.
//
// The chain is a list of CDynLinkLibrary records, newest first. Each record points at its
// module's AFX_EXTENSION_MODULE, which points at that shared object's own lists of runtime
// classes, string tables and dialog templates. Lookups walk the chain, so a class, string or
// template is found only while its module is attached.
#include "afx/afx.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstring>
#include <mutex>
#include <new>
#include <unistd.h>

namespace {

// Never destroyed: libraries detach from destructors that run after ordinary static objects
// have been destroyed at process exit.
std::vector<CDynLinkLibrary *> &Chain() {
    static auto *chain = new std::vector<CDynLinkLibrary *>();
    return *chain;
}

bool g_failNextInit = false;
bool g_failNextAlloc = false;
int g_termCalls = 0;

std::string *g_exeFolderOverride = nullptr;

} // namespace

// ---------------------------------------------------------------------------------------------
CRuntimeClass CObject::classCObject = {"CObject", static_cast<int>(sizeof(CObject)), 0xFFFF, nullptr,
                                       &CObject::_GetBaseClass};

CRuntimeClass *CObject::GetRuntimeClass() const {
    return &CObject::classCObject;
}

bool CObject::IsKindOf(const CRuntimeClass *pClass) const {
    const CRuntimeClass *mine = GetRuntimeClass();
    return mine && mine->IsDerivedFrom(pClass);
}

CObject *CRuntimeClass::CreateObject() const {
    if (!m_pfnCreateObject)
        return nullptr;
    return m_pfnCreateObject();
}

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass *pBaseClass) const {
    if (!pBaseClass)
        return false;
    const CRuntimeClass *c = this;
    // A class hierarchy is shallow; the bound only guards against a corrupt cycle.
    for (int depth = 0; c && depth < 1000; ++depth) {
        if (c == pBaseClass)
            return true;
        c = c->m_pfnGetBaseClass ? c->m_pfnGetBaseClass() : nullptr;
    }
    return false;
}

CRuntimeClass *CRuntimeClass::FromName(const char *name) {
    if (!name)
        return nullptr;
    for (CDynLinkLibrary *lib : Chain()) {
        const AFX_MODULE_RESOURCES *res = lib->m_pModule ? lib->m_pModule->pResources : nullptr;
        if (!res)
            continue;
        for (CRuntimeClass *c : res->classes)
            if (c && c->m_lpszClassName && std::strcmp(c->m_lpszClassName, name) == 0)
                return c;
    }
    return nullptr;
}

CObject *CRuntimeClass::CreateObject(const char *name) {
    CRuntimeClass *c = FromName(name);
    return c ? c->CreateObject() : nullptr;
}

// ---------------------------------------------------------------------------------------------
BOOL AfxInitExtensionModuleWith(AFX_EXTENSION_MODULE &state, HINSTANCE hInst, AFX_MODULE_RESOURCES *res) {
    if (g_failNextInit) {
        g_failNextInit = false;
        return FALSE;
    }
    state.hModule = hInst;
    state.pResources = res;
    state.bInitialized = true;
    return TRUE;
}

void AfxTermExtensionModule(AFX_EXTENSION_MODULE &state, BOOL bAll) {
    ++g_termCalls;
    std::vector<CDynLinkLibrary *> doomed;
    for (CDynLinkLibrary *lib : Chain())
        if (bAll || lib->m_pModule == &state)
            doomed.push_back(lib);
    for (CDynLinkLibrary *lib : doomed)
        delete lib; // each destructor unlinks itself
    state.bInitialized = false;
}

CDynLinkLibrary::CDynLinkLibrary(AFX_EXTENSION_MODULE &state, BOOL bSystem)
    : m_pModule(&state), m_bSystem(bSystem) {
    std::vector<CDynLinkLibrary *> &chain = Chain();
    chain.insert(chain.begin(), this);
}

CDynLinkLibrary::~CDynLinkLibrary() {
    std::vector<CDynLinkLibrary *> &chain = Chain();
    chain.erase(std::remove(chain.begin(), chain.end(), this), chain.end());
}

void AfxSetExtensionModuleInitFailure(bool fail) {
    g_failNextInit = fail;
}
void AfxSetDynLinkLibraryAllocFailure(bool fail) {
    g_failNextAlloc = fail;
}

CDynLinkLibrary *AfxNewDynLinkLibrary(AFX_EXTENSION_MODULE &state, BOOL bSystem) {
    if (g_failNextAlloc) {
        g_failNextAlloc = false;
        return nullptr;
    }
    return new (std::nothrow) CDynLinkLibrary(state, bSystem);
}

int AfxGetChainLength() {
    return static_cast<int>(Chain().size());
}
int AfxGetTermExtensionModuleCalls() {
    return g_termCalls;
}

// ---------------------------------------------------------------------------------------------
// A module's string entries sorted by id, so that a lookup is a binary search and not a walk through
// every table: the form messages load their texts by id many times over for each return checked.
// Lookups run on any thread. An index, once published, is never changed; a table added after it
// (registrations run as a module loads) makes a new one at the next lookup, and the old ones are
// kept with the resources, since a lookup on another thread may still be reading one.
struct AFX_STRING_INDEX {
    struct Made {
        size_t tables = 0; // how many of the module's tables it holds
        // Of the entries that share an id, the first in the tables' order, which a walk would find.
        std::vector<const AFX_STRING_ENTRY *> byId;
    };
    std::mutex mutex;
    std::atomic<const Made *> now{nullptr};
    std::vector<std::unique_ptr<const Made>> made;
};

AFX_MODULE_RESOURCES::AFX_MODULE_RESOURCES() : stringIndex(std::make_unique<AFX_STRING_INDEX>()) {}
AFX_MODULE_RESOURCES::~AFX_MODULE_RESOURCES() = default;

namespace {

const AFX_STRING_INDEX::Made &StringIndexOf(const AFX_MODULE_RESOURCES &res) {
    AFX_STRING_INDEX &index = *res.stringIndex;
    const AFX_STRING_INDEX::Made *now = index.now.load(std::memory_order_acquire);
    if (now && now->tables == res.strings.size())
        return *now;
    std::lock_guard<std::mutex> lock(index.mutex);
    now = index.now.load(std::memory_order_relaxed);
    if (now && now->tables == res.strings.size())
        return *now;
    auto made = std::make_unique<AFX_STRING_INDEX::Made>();
    made->tables = res.strings.size();
    std::vector<const AFX_STRING_ENTRY *> &byId = made->byId;
    for (const auto &[entries, count] : res.strings)
        for (int i = 0; entries && i < count; ++i)
            byId.push_back(&entries[i]);
    // Sorted stably, so that the first of an id stays in front of the others, which are dropped.
    std::stable_sort(byId.begin(), byId.end(),
                     [](const AFX_STRING_ENTRY *a, const AFX_STRING_ENTRY *b) { return a->nID < b->nID; });
    byId.erase(
        std::unique(byId.begin(), byId.end(),
                    [](const AFX_STRING_ENTRY *a, const AFX_STRING_ENTRY *b) { return a->nID == b->nID; }),
        byId.end());
    now = made.get();
    index.made.push_back(std::move(made));
    index.now.store(now, std::memory_order_release);
    return *now;
}

} // namespace

const char *AfxFindString(UINT nID) {
    for (CDynLinkLibrary *lib : Chain()) {
        const AFX_MODULE_RESOURCES *res = lib->m_pModule ? lib->m_pModule->pResources : nullptr;
        if (!res)
            continue;
        const std::vector<const AFX_STRING_ENTRY *> &byId = StringIndexOf(*res).byId;
        const auto at = std::lower_bound(byId.begin(), byId.end(), nID,
                                         [](const AFX_STRING_ENTRY *e, UINT id) { return e->nID < id; });
        if (at != byId.end() && (*at)->nID == nID)
            return (*at)->text ? (*at)->text : "";
    }
    return nullptr;
}

namespace {
// A template with its controls made: a template laid out on first use is laid out now.
const AFX_DLGTEMPLATE *AfxPreparedTemplate(const AFX_DLGTEMPLATE *t) {
    if (t->pfnPrepare)
        t->pfnPrepare(t);
    return t;
}
} // namespace

const AFX_DLGTEMPLATE *AfxFindDialogTemplateUnprepared(UINT nID) {
    for (CDynLinkLibrary *lib : Chain()) {
        const AFX_MODULE_RESOURCES *res = lib->m_pModule ? lib->m_pModule->pResources : nullptr;
        if (!res)
            continue;
        for (const AFX_DLGTEMPLATE *t : res->dialogs)
            if (t && t->nID == nID)
                return t;
    }
    return nullptr;
}

const AFX_DLGTEMPLATE *AfxFindDialogTemplate(UINT nID) {
    const AFX_DLGTEMPLATE *t = AfxFindDialogTemplateUnprepared(nID);
    return t ? AfxPreparedTemplate(t) : nullptr;
}

std::vector<CRuntimeClass *> AfxGetChainRuntimeClasses() {
    std::vector<CRuntimeClass *> all;
    for (CDynLinkLibrary *lib : Chain()) {
        const AFX_MODULE_RESOURCES *res = lib->m_pModule ? lib->m_pModule->pResources : nullptr;
        if (res)
            for (CRuntimeClass *c : res->classes)
                if (c)
                    all.push_back(c);
    }
    return all;
}

std::vector<const AFX_DLGTEMPLATE *> AfxGetChainDialogTemplates() {
    std::vector<const AFX_DLGTEMPLATE *> all;
    for (CDynLinkLibrary *lib : Chain()) {
        const AFX_MODULE_RESOURCES *res = lib->m_pModule ? lib->m_pModule->pResources : nullptr;
        if (res)
            for (const AFX_DLGTEMPLATE *t : res->dialogs)
                if (t)
                    all.push_back(AfxPreparedTemplate(t));
    }
    return all;
}

// ---------------------------------------------------------------------------------------------
CString AfxGetExecutableFolder() {
    if (g_exeFolderOverride)
        return CString(*g_exeFolderOverride);
    char buf[PATH_MAX];
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0)
        return CString(".");
    std::string path(buf, static_cast<size_t>(n));
    size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return CString(".");
    if (slash == 0)
        return CString("");
    return CString(path.substr(0, slash));
}

void AfxSetExecutableFolder(const char *folder) {
    if (!folder) {
        delete g_exeFolderOverride;
        g_exeFolderOverride = nullptr;
        return;
    }
    std::string f(folder);
    while (f.size() > 1 && f.back() == '/')
        f.pop_back();
    if (g_exeFolderOverride)
        *g_exeFolderOverride = f;
    else
        g_exeFolderOverride = new std::string(f);
}
