// Library start-up. The shared object's constructor and destructor play the loader's part and
// call DllMain with process attach and process detach.
#include "kv_federal/core/dllmain.h"

#include <dlfcn.h>

namespace {

// One record for the whole library, for the life of the process.
AFX_EXTENSION_MODULE g_kvFederalModule;

// The library's instance handle: the address at which the loader mapped it.
HINSTANCE ThisLibrary() {
    Dl_info info{};
    if (dladdr(&g_kvFederalModule, &info) && info.dli_fbase)
        return info.dli_fbase;
    return &g_kvFederalModule;
}

__attribute__((constructor)) void KvFederalOnLoad() {
    DllMain(ThisLibrary(), DLL_PROCESS_ATTACH, nullptr);
}

__attribute__((destructor)) void KvFederalOnUnload() {
    DllMain(ThisLibrary(), DLL_PROCESS_DETACH, nullptr);
}

} // namespace

AFX_EXTENSION_MODULE &KvFederalExtensionModule() {
    return g_kvFederalModule;
}

BOOL DllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID lpReserved) {
    (void)lpReserved;
    if (dwReason == DLL_PROCESS_ATTACH) {
        if (!AfxInitExtensionModule(g_kvFederalModule, hInstance))
            return 0;
        // The chain owns the record once it is built. When it cannot be allocated the library
        // still loads, only without its resources and classes on the chain.
        (void)AfxNewDynLinkLibrary(g_kvFederalModule, FALSE);
        return 1;
    }
    if (dwReason == DLL_PROCESS_DETACH) {
        AfxTermExtensionModule(g_kvFederalModule, FALSE);
        return 1;
    }
    return 1;
}
