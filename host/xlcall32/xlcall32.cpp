#include "xlcall32/xlcall32.h"

static Excel4vFunction* installedHandler = nullptr;

int XLL_STDCALL Excel4v(int function, XLOPER* result, int count, XLOPER** arguments) {
    if (!installedHandler) return xlretFailed;
    return installedHandler(function, result, count, arguments);
}

Excel4vFunction* XLL_STDCALL SetExcel4vHandler(Excel4vFunction* handler) {
    Excel4vFunction* previous = installedHandler;
    installedHandler = handler;
    return previous;
}
