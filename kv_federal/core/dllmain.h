// Library start-up: the entry point that hooks the library into the framework's module chain.
#pragma once

#include "afx/afx.h"

// The entry point. Process attach (1) initialises the library's extension module and puts a
// CDynLinkLibrary on the chain; process detach (0) terminates the module; thread attach and
// detach change nothing. Returns 0 only when the extension module cannot be initialised. It runs
// at load (attach) and unload (detach); tests may call it directly.
BOOL DllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID lpReserved);

// The library's one extension-module record, for tests that look at the registration.
AFX_EXTENSION_MODULE &KvFederalExtensionModule();
