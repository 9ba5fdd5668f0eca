#include "platform.h"

#if defined(_WIN32)

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>

void* LoadModule(const std::string& path, std::string* reason) {
    // A full path, and the module's own folder searched for its imports
    // (XLCall32.dll), as Excel loads an add-in.
    char full[MAX_PATH];
    DWORD length = GetFullPathNameA(path.c_str(), MAX_PATH, full, nullptr);
    if (length == 0 || length >= MAX_PATH) {
        *reason = "the path is too long";
        return nullptr;
    }
    HMODULE module = LoadLibraryExA(full, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (!module) {
        DWORD code = GetLastError();
        char text[512] = "";
        FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0,
                       text, sizeof text, nullptr);
        std::string message = text;
        while (!message.empty() && (message.back() == '\n' || message.back() == '\r' || message.back() == ' '))
            message.pop_back();
        *reason = message.empty() ? "Windows error " + std::to_string(code) : message;
    }
    return module;
}

void UnloadModule(void* module) { FreeLibrary(static_cast<HMODULE>(module)); }

void* FindExport(void* module, const char* name) {
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(module), name));
}

std::string ModuleFileName(void* module, const std::string& path) {
    char name[MAX_PATH];
    DWORD length = GetModuleFileNameA(static_cast<HMODULE>(module), name, MAX_PATH);
    return length == 0 || length >= MAX_PATH ? path : std::string(name, length);
}

void UseBinaryOutput() {
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

#else

#include <dlfcn.h>
#include <limits.h>
#include <stdlib.h>

void* LoadModule(const std::string& path, std::string* reason) {
    // dlopen searches the library path for a bare name; a module is a file.
    std::string file = path.find('/') == std::string::npos ? "./" + path : path;
    void* module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) *reason = dlerror();
    return module;
}

void UnloadModule(void* module) { dlclose(module); }

void* FindExport(void* module, const char* name) { return dlsym(module, name); }

std::string ModuleFileName(void*, const std::string& path) {
    char full[PATH_MAX];
    return realpath(path.c_str(), full) ? std::string(full) : path;
}

void UseBinaryOutput() {}

#endif
