#include "addin/host_call.h"

#include "addin/scratch.h"

int HostCall(int function, XLOPER* result, std::initializer_list<XLOPER*> arguments) {
    // Excel reads the array of argument pointers and never writes it.
    int code = Excel4v(function, result, static_cast<int>(arguments.size()),
                       const_cast<XLOPER**>(arguments.begin()));
    ResetScratch();
    return code;
}
