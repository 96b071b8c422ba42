// A shared library opened at run time (dlopen) and the entry points bound from it by name, for
// libraries that are only needed by some runs: a library linked to the program is loaded, and each
// of its own dependencies, at every start. A library opened here stays open for the process.
#pragma once

#include <string>

namespace eng {

class SharedLibrary {
public:
    // Opens `file`; false with `why` set when it cannot be loaded.
    bool Open(const char* file, std::string& why);
    // Binds `slot` to the entry point `name`; a missing one is remembered for Complete().
    template <typename F>
    void Bind(const char* name, F& slot) {
        slot = reinterpret_cast<F>(Symbol(name));
    }
    // True when every Bind found its entry point; otherwise `why` names the first one missing.
    bool Complete(std::string& why) const;

private:
    void* Symbol(const char* name);
    void* handle_ = nullptr;
    std::string file_;
    std::string missing_;
};

// A table of entry points `fill` binds once (kept in a function's static), or the reason it could not.
template <typename Table>
class EntryPoints {
public:
    explicit EntryPoints(bool (*fill)(Table&, std::string&)) { ok_ = fill(table_, why_); }
    // The table, or null with `why` set.
    const Table* Get(std::string& why) const {
        if (ok_) return &table_;
        why = why_;
        return nullptr;
    }

private:
    Table table_{};
    bool ok_ = false;
    std::string why_;
};

}  // namespace eng
