// Our stand-in for Excel's XLCall32 library. The add-in imports Excel4v from
// it, as from Excel's own; whoever loads the add-in (the worksheet host, a
// test) installs the handler that plays Excel's part, and every Excel4v call
// is forwarded to it.
#pragma once

#include "frame/xloper.h"

// The Windows library names its exports, Excel4v at ordinal 3, in its .def file.
#if defined(_WIN32)
#define XLCALL32_API extern "C"
#else
#define XLCALL32_API extern "C" __attribute__((visibility("default")))
#endif

using Excel4vFunction = int XLL_STDCALL(int function, XLOPER* result, int count, XLOPER** arguments);

// With no handler installed, Excel4v answers xlretFailed.
XLCALL32_API int XLL_STDCALL Excel4v(int function, XLOPER* result, int count, XLOPER** arguments);

// Installs the handler (null removes it) and returns the one it replaces.
XLCALL32_API Excel4vFunction* XLL_STDCALL SetExcel4vHandler(Excel4vFunction* handler);
