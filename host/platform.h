// The little that differs between the Linux and the Windows host: loading a
// module and finding its exports, the module's file name, and binary output.
#pragma once

#include <string>

// Loads the module; null, with the system's reason, when it cannot be loaded.
void* LoadModule(const std::string& path, std::string* reason);
void UnloadModule(void* module);

// The address of an export by its plain name, or null.
void* FindExport(void* module, const char* name);

// The module's full file name, as Excel's xlGetName gives it.
std::string ModuleFileName(void* module, const std::string& path);

// Standard output and error write "\n" as it is, not as "\r\n".
void UseBinaryOutput();
