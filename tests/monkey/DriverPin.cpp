/*
 * Looks through the process's own memory map for graphics driver libraries and reopens each with a
 * flag that forbids unloading.
 */
#include "DriverPin.h"

#include <dlfcn.h>

#include <fstream>
#include <set>
#include <string>

namespace monkey {

namespace {

bool IsGraphicsDriver(const std::string& path) {
    return path.find("/libLLVM") != std::string::npos ||
           path.find("_dri.so") != std::string::npos;
}

}  // namespace

bool PinLoadedGraphicsDriver() {
    std::set<std::string> libraries;
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        // The path is the last field of a maps line, so it runs from the first slash to the end;
        // anonymous mappings have no slash and drop out.
        const size_t path = line.find('/');
        if (path != std::string::npos && IsGraphicsDriver(line.substr(path))) {
            libraries.insert(line.substr(path));
        }
    }
    bool pinned = false;
    for (const std::string& library : libraries) {
        // Only a library already loaded is touched; it then stays until the process ends.
        if (dlopen(library.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE) != nullptr) {
            pinned = true;
        }
    }
    return pinned;
}

}  // namespace monkey
