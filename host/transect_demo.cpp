// Prints the four cross-section functions' results for a small transect,
// calling them through the native module's exports as a host would.
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <initializer_list>

#include "frame/xloper.h"

using CrossSectionFunction = XLOPER*(const uint16_t*, const uint16_t*, const double*,
                                     const uint16_t*, const uint16_t*, const double*,
                                     const double*);

static void Show(const char* name, const XLOPER* x) {
    std::printf("  %-16s", name);
    if (x->xltype == xltypeNum) std::printf("%.15g\n", x->val.num);
    else if (x->xltype == xltypeMulti)
        std::printf("%.15g, %.15g\n", x->val.array.elements[0].val.num, x->val.array.elements[1].val.num);
    else std::printf("%.*s\n", x->val.str[0], reinterpret_cast<const char*>(x->val.str) + 1);
}

int main() {
    void* module = dlopen(TARNBECKWELL_MODULE, RTLD_NOW);
    if (!module) {
        std::fprintf(stderr, "cannot load %s: %s\n", TARNBECKWELL_MODULE, dlerror());
        return 2;
    }
    const double distances[] = {0, 2, 4, 6, 8, 10, 12};
    const double elevations[] = {10.2, 8.1, 6.0, 5.2, 5.9, 8.4, 10.5};
    const uint16_t rows = 7, columns = 1;
    const char* names[] = {"ChannelArea", "WettedPerimeter", "LeftBank", "RightBank"};
    for (double stage : {7.0, 9.0, 11.0}) {
        std::printf("Stage %g\n", stage);
        for (const char* name : names) {
            auto f = reinterpret_cast<CrossSectionFunction*>(dlsym(module, name));
            if (!f) {
                std::fprintf(stderr, "%s is not exported\n", name);
                return 2;
            }
            Show(name, f(&rows, &columns, distances, &rows, &columns, elevations, &stage));
        }
    }
    return 0;
}
