// Not tests: what the leak checker of the sanitizer build must not count
// against us in the platform tests. The system libraries behind a GL window
// keep a few one-time allocations until the process ends: D-Bus (opened by
// SDL), Mesa's software driver and its LLVM. Mesa unloads its driver when
// the display closes, which would leave those leaks without a module name,
// so the driver is pinned once a window exists (KeepGlDriverLoaded).
#include <dlfcn.h>

#include <fstream>
#include <set>
#include <string>

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n"
           "leak:_dri.so\n"
           "leak:libgallium\n"
           "leak:libLLVM\n";
}

void KeepGlDriverLoaded() {
    std::ifstream maps("/proc/self/maps");
    std::set<std::string> modules;
    for (std::string line; std::getline(maps, line);) {
        const size_t slash = line.find('/');
        if (slash == std::string::npos) continue;
        const std::string path = line.substr(slash);
        if (path.find("_dri.so") != std::string::npos || path.find("libgallium") != std::string::npos ||
            path.find("libLLVM") != std::string::npos)
            modules.insert(path);
    }
    for (const std::string& m : modules) dlopen(m.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}
