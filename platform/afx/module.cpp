// Runtime classes, the process-wide chain of extension modules, and resource lookup through it.
//
// The chain is a list of CDynLinkLibrary records, newest first. Each record points at its
// module's AFX_EXTENSION_MODULE, which points at that shared object's own lists of runtime
// classes, string tables and dialog templates. Lookups walk the chain, so a class, string or
// template is found only while its module is attached.
#include "afx/afx.h"

#include <algorithm>
#include <climits>
#include <cstring>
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
const char *AfxFindString(UINT nID) {
    for (CDynLinkLibrary *lib : Chain()) {
        const AFX_MODULE_RESOURCES *res = lib->m_pModule ? lib->m_pModule->pResources : nullptr;
        if (!res)
            continue;
        for (const auto &table : res->strings) {
            const AFX_STRING_ENTRY *entries = table.first;
            if (!entries)
                continue;
            for (int i = 0; i < table.second; ++i)
                if (entries[i].nID == nID)
                    return entries[i].text ? entries[i].text : "";
        }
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
