// The one road into Excel: HostCall over Excel4v, and the Excel functions the
// add-in asks for.
#pragma once

#include <initializer_list>

#include "frame/xloper.h"

constexpr int xlfSetName = 88;
constexpr int xlfRegister = 149;
constexpr int xlFree = 0x4000;
constexpr int xlCoerce = 0x4002;
constexpr int xlGetName = 0x4009;

// Excel's entry point, imported from XLCall32 by ordinal 3: a function number,
// the record for the result (or null), the argument count and the arguments.
extern "C" int XLL_STDCALL Excel4v(int function, XLOPER* result, int count, XLOPER** arguments);

// Calls Excel with the arguments in the order given, then empties the scratch
// area, whatever Excel returned. Returns Excel's code unchanged.
int HostCall(int function, XLOPER* result, std::initializer_list<XLOPER*> arguments);
