/*
 * Answers lookups by name over the tables that StaticClass builds, and turns types and call
 * arguments into readable text. Registration stores only getters; Find and All first run any
 * pending ones through IndexPending, which fills the name map they then read. Class queries follow
 * the parent pointers upwards, while AllFields and the method cache are filled from the root down.
 * The returned pointers refer to the tables themselves, so the tables must stay in place and
 * unchanged.
 */
#include "engine/core/Reflect.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <map>

#include "engine/core/Log.h"

namespace eng {

std::string ReadableTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its text with malloc, so the text is copied into name before the
    // free. On failure the raw type name is used, and freeing null does nothing.
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    return name;
}

const char* ArgKindName(ArgKind kind) {
    switch (kind) {
        case ArgKind::None: return "nothing";
        case ArgKind::Bool: return "bool";
        case ArgKind::Int: return "int";
        case ArgKind::Float: return "float";
        case ArgKind::String: return "string";
        case ArgKind::Object: return "object";
        case ArgKind::Resource: return "resource";
        case ArgKind::Record: return "record";
    }
    return "?";
}

// Holds only while ArgKind lists its values in the order of Arg's alternatives; a new alternative
// needs its kind at the same position.
ArgKind KindOf(const Arg& arg) { return static_cast<ArgKind>(arg.index()); }

std::string ArgToString(const Arg& arg) {
    struct Visitor {
        std::string operator()(std::monostate) const { return "(none)"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int i) const { return std::to_string(i); }
        std::string operator()(float f) const { return Str(f); }
        std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
        // The reference is tested first because -> on a dead Ref throws, and ArgAs builds its own
        // error message from this text.
        std::string operator()(const Ref<Object>& r) const { return r ? r->DebugName() : "(missing object)"; }
        std::string operator()(const std::shared_ptr<Resource>& r) const {
            return r ? "resource " + r->Path() : "(no resource)";
        }
        std::string operator()(const RecordArg& r) const { return r.name.empty() ? "(a record)" : "a " + r.name; }
    };
    return std::visit(Visitor{}, arg);
}

std::optional<int> EnumInfo::ValueOf(std::string_view text) const {
    for (const auto& [n, v] : values) {
        if (n == text) return v;
    }
    return std::nullopt;
}

std::string EnumInfo::NameOf(int value) const {
    for (const auto& [n, v] : values) {
        if (v == value) return n;
    }
    // A value without a name becomes its digits, such as "7"; ValueOf does not read digits back.
    return std::to_string(value);
}

const FieldInfo* RecordInfo::FindField(std::string_view field) const {
    for (const FieldInfo& f : fields) {
        if (f.name == field) return &f;
    }
    return nullptr;
}

const FieldInfo* ClassInfo::FindField(std::string_view field) const {
    for (const ClassInfo* c = this; c; c = c->parent) {
        for (const FieldInfo& f : c->fields) {
            if (f.name == field) return &f;
        }
    }
    return nullptr;
}

const MethodInfo* ClassInfo::FindMethod(std::string_view method) const {
    if (!cacheBuilt_) {
        // Derived classes' methods hide their parents' of the same name.
        std::vector<const ClassInfo*> chain;
        for (const ClassInfo* c = this; c; c = c->parent) chain.push_back(c);
        // Filling from the root down lets a derived entry overwrite its parent's: if both list
        // Open, the map ends with the derived one.
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            for (const MethodInfo& m : (*it)->methods) methodCache_[m.name] = &m;
        }
        cacheBuilt_ = true;
    }
    auto it = methodCache_.find(method);
    return it == methodCache_.end() ? nullptr : it->second;
}

bool ClassInfo::IsA(const ClassInfo& other) const {
    for (const ClassInfo* c = this; c; c = c->parent) {
        // Compares addresses, which works because StaticClass returns the same static table each
        // time. A class counts as its own kind.
        if (c == &other) return true;
    }
    return false;
}

std::vector<const FieldInfo*> ClassInfo::AllFields() const {
    std::vector<const ClassInfo*> chain;
    for (const ClassInfo* c = this; c; c = c->parent) chain.push_back(c);
    std::vector<const FieldInfo*> out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        for (const FieldInfo& f : (*it)->fields) out.push_back(&f);
    }
    return out;
}

namespace {
std::vector<ClassRegistry::Getter>& Getters() {
    static std::vector<ClassRegistry::Getter> g;
    return g;
}
std::map<std::string, const ClassInfo*, std::less<>>& ByName() {
    static std::map<std::string, const ClassInfo*, std::less<>> m;
    return m;
}
size_t& Indexed() {
    static size_t n = 0;
    return n;
}
void IndexPending() {
    auto& g = Getters();
    // The position is a reference to a static, so getters already indexed are not run again and
    // ones added later are still picked up. Of two classes with one name, the later registered
    // wins.
    for (size_t& i = Indexed(); i < g.size(); ++i) {
        const ClassInfo& info = g[i]();
        ByName()[info.name] = &info;
    }
}
std::map<std::type_index, EnumInfo>& Enums() {
    static std::map<std::type_index, EnumInfo> e;
    return e;
}
}  // namespace

bool ClassRegistry::Add(Getter getter) {
    Getters().push_back(getter);
    return true;
}

const ClassInfo* ClassRegistry::Find(std::string_view name) {
    IndexPending();
    auto& m = ByName();
    auto it = m.find(name);
    return it == m.end() ? nullptr : it->second;
}

std::vector<const ClassInfo*> ClassRegistry::All() {
    IndexPending();
    std::vector<const ClassInfo*> out;
    for (auto& [n, c] : ByName()) out.push_back(c);
    return out;
}

void EnumRegistry::Add(std::type_index type, EnumInfo info) { Enums()[type] = std::move(info); }

const EnumInfo* EnumRegistry::Find(std::type_index type) {
    auto& e = Enums();
    auto it = e.find(type);
    return it == e.end() ? nullptr : &it->second;
}

}  // namespace eng
