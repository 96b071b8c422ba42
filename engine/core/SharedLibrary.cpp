/*
 * Opens a library with dlopen, looks names up in it and remembers the first one missing, so a
 * caller can bind a whole table and check once.
 */
#include "engine/core/SharedLibrary.h"

#include <dlfcn.h>

#include "engine/core/Log.h"

namespace eng {

bool SharedLibrary::Open(const char* file, std::string& why) {
    file_ = file;
    // RTLD_NOW makes an unresolved function fail here rather than at its first call.
    handle_ = dlopen(file, RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char* error = dlerror();
        why = Str(file, " did not load (", error ? error : "no reason given", ")");
        return false;
    }
    return true;
}

void* SharedLibrary::Symbol(const char* name) {
    void* symbol = handle_ ? dlsym(handle_, name) : nullptr;
    if (!symbol && missing_.empty()) missing_ = name;
    return symbol;
}

bool SharedLibrary::Complete(std::string& why) const {
    if (missing_.empty()) return true;
    why = Str(file_, " has no ", missing_, " (an older version?)");
    return false;
}

}  // namespace eng
