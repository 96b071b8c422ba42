// Class reflection: each class lists once the fields content sets and the methods that may be called
// by name. The class body declares its table with ENG_REFLECT(Class) (from Object.h); its .cpp
// defines it, so only that one file compiles the table:
//
//   ENG_REFLECT_IMPL(RainPrankController, eng::Behaviour,
//       ENG_FIELDS(AllPositions, CandleObject),
//       ENG_METHODS(StartLevel, CandleBtnClick))
//
// Records nested in fields do the same with ENG_RECORD(Record) and ENG_RECORD_IMPL(Record, fields).
// The table serves the content loader, delayed calls, button bindings, animation events, timeline
// signals, tween callbacks and messages. Methods take no argument or one bool, int, float, string,
// object reference, resource or value record (an ENG_RECORD type, passed by the code that raises an
// event, never written in content). A method returning Task is started as a step sequence on the
// component it is called on. Overloaded methods cannot be listed. ENG_REFLECT_IMPL_NAMED gives a
// class a content name of its own, for two classes of one name in different namespaces. Limits: at
// most 250 names per list; the IMPL line stands in the class's namespace.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <variant>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Arg.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Resource.h"
#include "engine/core/Task.h"

namespace eng {

class ClassInfo;
struct RecordInfo;
struct EnumInfo;

// Copies the value into shared, read-only storage, so the argument stays valid after the code that
// raised the event has returned. The type is stored beside it because the value travels untyped,
// and ArgAs compares that type before casting back.
template <typename T>
RecordArg MakeRecordArg(const T& value) {
    return RecordArg{std::make_shared<const T>(value), &typeid(T), T::StaticRecord().name};
}

// ---- type descriptions for fields ----

enum class TypeKind {
    Bool,
    Int,
    Float,
    Double,
    String,
    Vec2,
    Vec3,
    Vec4,
    Quat,
    Color,
    Enum,
    ObjectRef,
    ResourceRef,
    List,
    Record,
    Other
};

// Describes one member type through plain function pointers, so code that holds only a void* to a
// field can read and write it. Which hooks are set depends on kind; the others stay null, so check
// kind before calling one.
struct TypeDesc {
    TypeKind kind = TypeKind::Other;
    std::string name;
    const ClassInfo* refClass = nullptr;       // ObjectRef: GameObject or a component class
    const TypeDesc* element = nullptr;         // List
    // A function rather than a pointer to the table, so that describing a record does not build
    // its field table. A record holding a list of its own type would otherwise enter StaticRecord
    // again while its table was still being built.
    const RecordInfo* (*record)() = nullptr;   // Record
    std::type_index valueType = typeid(void);  // Enum: look names up in EnumRegistry; ResourceRef: the kind
    // Null when the type cannot be copy-assigned. Both pointers must refer to live values of
    // exactly this type.
    void (*copy)(void* dst, const void* src) = nullptr;
    size_t (*listSize)(const void*) = nullptr;
    void (*listResize)(void*, size_t) = nullptr;
    void* (*listAt)(void*, size_t) = nullptr;
    Handle (*getHandle)(const void*) = nullptr;                       // ObjectRef
    void (*setHandle)(void*, Handle) = nullptr;                       // ObjectRef
    // This pair is also set for Int fields, where it converts between int and the member's own
    // integer type.
    int (*getInt)(const void*) = nullptr;                             // Enum
    void (*setInt)(void*, int) = nullptr;                             // Enum
    std::shared_ptr<Resource> (*getResource)(const void*) = nullptr;  // ResourceRef
    bool (*setResource)(void*, std::shared_ptr<Resource>) = nullptr;  // ResourceRef; false on wrong kind
    bool (*acceptsResource)(const Resource*) = nullptr;               // ResourceRef: of the field's kind
};

struct FieldInfo {
    std::string name;
    // Points at the single description DescribeType keeps for the type, so it stays valid for the
    // whole run and is not owned here.
    const TypeDesc* type;
    // `self` is the object (as Object*) for class fields, the record itself for record fields.
    std::function<void*(void* self)> address;
};

struct EnumInfo {
    std::string name;
    // Order matters when two names share a value: with {"Off", 0} and {"None", 0}, both names read
    // as 0, but NameOf(0) gives "Off".
    std::vector<std::pair<std::string, int>> values;
    std::optional<int> ValueOf(std::string_view text) const;
    std::string NameOf(int value) const;
};

struct RecordInfo {
    std::string name;
    std::vector<FieldInfo> fields;
    const FieldInfo* FindField(std::string_view field) const;
};

struct MethodInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    bool returnsTask = false;
    // Stays null unless the method's parameter is a Ref; then it is the class that Ref points to.
    const ClassInfo* argClass = nullptr;  // for object arguments
    // Converts the argument, makes the call and returns the Task if the method gives one,
    // otherwise nullopt. An argument that does not fit throws ArgError before the method is
    // entered.
    std::function<std::optional<Task>(Object* self, const Arg& arg)> invoke;
};

// One class's table, holding only what that class lists itself; inherited entries are reached
// through parent. Tables are built once inside StaticClass and then shared by address, which IsA
// depends on, so compare and pass them by reference and do not copy them.
class ClassInfo {
public:
    std::string name;
    const ClassInfo* parent = nullptr;
    const std::type_info* type = nullptr;  // the class this table was made for
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    std::function<Object*()> factory;  // null for classes the loader cannot create
    int executionOrder = 0;
    // The default asks for all three frame steps, so a table built without Lifecycle misses no
    // callback. ENG_REFLECT_IMPL replaces it with the steps a component really overrides.
    uint32_t lifecycle = kHasUpdate | kHasFixedUpdate | kHasLateUpdate;
    bool isComponent = false;

    const FieldInfo* FindField(std::string_view field) const;
    const MethodInfo* FindMethod(std::string_view method) const;
    bool IsA(const ClassInfo& other) const;
    // Every field, the parents' first.
    std::vector<const FieldInfo*> AllFields() const;

private:
    // Looked up by string_view without making a string.
    struct NameHash {
        using is_transparent = void;
        // The standard library gives a string and a view of the same text equal hashes, so a view
        // finds a key stored as a string.
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    // Filled by the first FindMethod, own and inherited methods together, and never refreshed. It
    // points into the methods vectors of this class and its parents, so adding a method to one of
    // them after that could leave dangling pointers.
    mutable std::unordered_map<std::string, const MethodInfo*, NameHash, std::equal_to<>> methodCache_;
    mutable bool cacheBuilt_ = false;
};

// The list of classes that can be found by name. Add keeps only the getter, so it can run during
// static initialization in whatever order the source files come; the tables themselves are built
// at the first Find or All.
class ClassRegistry {
public:
    using Getter = const ClassInfo& (*)();
    static bool Add(Getter getter);
    static const ClassInfo* Find(std::string_view name);
    static std::vector<const ClassInfo*> All();
};

class EnumRegistry {
public:
    // Adding the same type again replaces its names. The lookup key is the C++ type, not the name
    // inside info.
    static void Add(std::type_index type, EnumInfo info);
    static const EnumInfo* Find(std::type_index type);
};

// ---- describing member types ----

template <typename T>
struct IsRef : std::false_type {};
template <typename T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};
template <typename T>
struct IsSharedPtr : std::false_type {
    using Target = void;  // keeps "is a resource pointer" tests well-formed for every type
};
template <typename T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {
    using Target = T;
};
template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {
    using Element = T;
};
// Decides whether a type is treated as a record: having a static StaticRecord, which ENG_RECORD
// declares, is enough. The call is only checked for validity here and does not run.
template <typename T>
concept HasRecordInfo = requires {
    T::StaticRecord();
};

// Declared ahead of its body because MakeTypeDesc calls it for the elements of a list, while its
// body calls MakeTypeDesc.
template <typename T>
const TypeDesc& DescribeType();

namespace detail {
template <typename T>
void CopyValue(void* dst, const void* src) {
    *static_cast<T*>(dst) = *static_cast<const T*>(src);
}

// Picks the kind at compile time from the first branch that matches, so the order counts: bool is
// also an integral type and must be taken before that test. A type that matches nothing becomes
// Other and keeps just its name and, where possible, copy.
template <typename T>
TypeDesc MakeTypeDesc() {
    TypeDesc d;
    if constexpr (std::is_copy_assignable_v<T>) d.copy = &CopyValue<T>;
    if constexpr (std::is_same_v<T, bool>) {
        d.kind = TypeKind::Bool, d.name = "bool";
    } else if constexpr (std::is_same_v<T, float>) {
        d.kind = TypeKind::Float, d.name = "float";
    } else if constexpr (std::is_same_v<T, double>) {
        d.kind = TypeKind::Double, d.name = "double";
    } else if constexpr (std::is_enum_v<T>) {
        d.kind = TypeKind::Enum;
        d.name = ReadableTypeName(typeid(T));
        d.valueType = typeid(T);
        d.getInt = [](const void* p) { return static_cast<int>(*static_cast<const T*>(p)); };
        d.setInt = [](void* p, int v) { *static_cast<T*>(p) = static_cast<T>(v); };
    } else if constexpr (std::is_integral_v<T>) {
        // Integers of every width share this kind. Values pass through int, so a narrower member
        // keeps what the cast leaves: 300 written to a uint8_t reads back as 44.
        d.kind = TypeKind::Int, d.name = "int";
        d.getInt = [](const void* p) { return static_cast<int>(*static_cast<const T*>(p)); };
        d.setInt = [](void* p, int v) { *static_cast<T*>(p) = static_cast<T>(v); };
    } else if constexpr (std::is_same_v<T, std::string>) {
        d.kind = TypeKind::String, d.name = "string";
    } else if constexpr (std::is_same_v<T, glm::vec2>) {
        d.kind = TypeKind::Vec2, d.name = "vector2";
    } else if constexpr (std::is_same_v<T, glm::vec3>) {
        d.kind = TypeKind::Vec3, d.name = "vector3";
    } else if constexpr (std::is_same_v<T, glm::vec4>) {
        d.kind = TypeKind::Vec4, d.name = "vector4";
    } else if constexpr (std::is_same_v<T, glm::quat>) {
        d.kind = TypeKind::Quat, d.name = "quaternion";
    } else if constexpr (std::is_same_v<T, Color>) {
        d.kind = TypeKind::Color, d.name = "colour";
    } else if constexpr (IsRef<T>::value) {
        using Target = typename IsRef<T>::Target;
        d.kind = TypeKind::ObjectRef;
        d.refClass = &Target::StaticClass();
        d.name = "reference";
        d.getHandle = [](const void* p) { return static_cast<const T*>(p)->GetHandle(); };
        // Stores the handle without looking at the object's class. Ref::Get later casts without a
        // check too, so compare the object's class with refClass before calling this.
        d.setHandle = [](void* p, Handle h) { *static_cast<T*>(p) = T::FromHandle(h); };
    } else if constexpr (IsSharedPtr<T>::value && std::is_base_of_v<Resource, typename IsSharedPtr<T>::Target>) {
        using Target = typename IsSharedPtr<T>::Target;
        d.kind = TypeKind::ResourceRef;
        d.name = ReadableTypeName(typeid(Target));
        d.valueType = typeid(Target);
        d.getResource = [](const void* p) -> std::shared_ptr<Resource> { return *static_cast<const T*>(p); };
        // A null resource clears the field and counts as success. A resource of another kind
        // returns false and leaves the field as it was.
        d.setResource = [](void* p, std::shared_ptr<Resource> r) {
            auto typed = std::dynamic_pointer_cast<Target>(r);
            if (r && !typed) return false;
            *static_cast<T*>(p) = typed;
            return true;
        };
        // Unlike setResource, this answers false for null, since the cast of a null pointer gives
        // null.
        d.acceptsResource = [](const Resource* r) { return dynamic_cast<const Target*>(r) != nullptr; };
    } else if constexpr (IsVector<T>::value) {
        using E = typename IsVector<T>::Element;
        d.kind = TypeKind::List;
        // Describing the element first lets its name go into the list's: a vector of vectors of
        // float reads "list of list of float".
        d.element = &DescribeType<E>();
        d.name = "list of " + d.element->name;
        d.listSize = [](const void* p) { return static_cast<const T*>(p)->size(); };
        // Shrinking drops elements from the end and growing adds default ones. Pointers taken from
        // listAt may dangle afterwards, so fetch them again.
        d.listResize = [](void* p, size_t n) { static_cast<T*>(p)->resize(n); };
        // The index is not checked and must be below listSize. Taking an element's address also
        // means a std::vector<bool> member cannot be listed, because its elements are not real
        // bool objects.
        d.listAt = [](void* p, size_t i) -> void* { return &(*static_cast<T*>(p))[i]; };
    } else if constexpr (HasRecordInfo<T>) {
        d.kind = TypeKind::Record;
        d.record = []() -> const RecordInfo* { return &T::StaticRecord(); };
        d.name = ReadableTypeName(typeid(T));
    } else {
        d.kind = TypeKind::Other;
        d.name = ReadableTypeName(typeid(T));
    }
    return d;
}

// Converts a call's argument to the parameter type D, or throws ArgError naming the method. Few
// conversions are allowed: bool and int go both ways, int and float go both ways, and the rest
// must match. No argument at all becomes an empty reference or resource, but is an error for the
// other types.
template <typename T>
T ArgAs(const Arg& arg, const char* method) {
    using D = std::decay_t<T>;
    if constexpr (std::is_same_v<D, bool>) {
        if (auto* b = std::get_if<bool>(&arg)) return *b;
        if (auto* i = std::get_if<int>(&arg)) return *i != 0;
    } else if constexpr (std::is_same_v<D, int>) {
        if (auto* i = std::get_if<int>(&arg)) return *i;
        if (auto* b = std::get_if<bool>(&arg)) return *b ? 1 : 0;
        // The fraction is cut off towards zero, so 2.9 becomes 2 and -2.9 becomes -2.
        if (auto* f = std::get_if<float>(&arg)) return static_cast<int>(*f);
    } else if constexpr (std::is_same_v<D, float>) {
        if (auto* f = std::get_if<float>(&arg)) return *f;
        if (auto* i = std::get_if<int>(&arg)) return static_cast<float>(*i);
    } else if constexpr (std::is_same_v<D, std::string>) {
        if (auto* s = std::get_if<std::string>(&arg)) return *s;
    } else if constexpr (IsRef<D>::value) {
        using Target = typename IsRef<D>::Target;
        if (std::holds_alternative<std::monostate>(arg)) return D();
        if (auto* r = std::get_if<Ref<Object>>(&arg)) {
            // A reference that is empty or whose object is gone is passed on as an empty one, so
            // the method must test it. A live object of the wrong class is different: the cast
            // comes back empty and control falls through to the throw.
            if (!*r) return D();
            D typed = RefCast<Target>(*r);
            if (typed) return typed;
        }
    } else if constexpr (IsSharedPtr<D>::value) {
        using Target = typename IsSharedPtr<D>::Target;
        if (std::holds_alternative<std::monostate>(arg)) return D();
        if (auto* r = std::get_if<std::shared_ptr<Resource>>(&arg)) {
            if (!*r) return D();
            if (auto typed = std::dynamic_pointer_cast<Target>(*r)) return typed;
        }
    } else if constexpr (HasRecordInfo<D>) {
        // The stored type must be exactly D. A record derived from D is refused, because the
        // untyped pointer may only be cast back to the type it was made from.
        if (auto* r = std::get_if<RecordArg>(&arg); r && r->value && *r->type == typeid(D))
            return *static_cast<const D*>(r->value.get());
    }
    // Reached when no branch above returned: wrong type, wrong class or wrong resource kind.
    throw ArgError(std::string("method ") + method + " cannot take the argument " + ArgToString(arg));
}

// Gives the kind recorded in MethodInfo at compile time. Its branches must accept the same types
// as ArgAs, or a method could be listed that cannot be called. The assertion depends on T so that
// it fires only for an unsupported parameter, such as double.
template <typename T>
constexpr ArgKind ArgKindFor() {
    using D = std::decay_t<T>;
    if constexpr (std::is_same_v<D, bool>)
        return ArgKind::Bool;
    else if constexpr (std::is_same_v<D, int>)
        return ArgKind::Int;
    else if constexpr (std::is_same_v<D, float>)
        return ArgKind::Float;
    else if constexpr (std::is_same_v<D, std::string>)
        return ArgKind::String;
    else if constexpr (IsRef<D>::value)
        return ArgKind::Object;
    else if constexpr (IsSharedPtr<D>::value)
        return ArgKind::Resource;
    else if constexpr (HasRecordInfo<D>)
        return ArgKind::Record;
    else
        static_assert(sizeof(T) == 0,
                      "a method called by name takes bool, int, float, string, Ref, a resource or a value record");
}

}  // namespace detail

template <typename T>
const TypeDesc& DescribeType() {
    // Built at the first request and kept for the rest of the run, one per type. FieldInfo and
    // list descriptions store its address.
    static const TypeDesc desc = detail::MakeTypeDesc<T>();
    return desc;
}

// Registers names for an enumeration used in content: RegisterEnumNames<Kind>({{"None", 0}, ...}).
template <typename E>
bool RegisterEnumNames(std::string name, std::vector<std::pair<std::string, int>> values) {
    // Returns true so the call can initialize a namespace-scope constant and so run before main.
    EnumRegistry::Add(typeid(E), EnumInfo{std::move(name), std::move(values)});
    return true;
}

// ---- building class tables ----

template <typename C>
class ClassBuilder {
public:
    ClassBuilder(const char* name, const ClassInfo* parent) {
        info_.name = name;
        info_.parent = parent;
    }
    template <typename M>
    ClassBuilder& Field(const char* name, M C::*member) {
        // self must hold an Object* turned into void*, not a C*: the two can differ when C has
        // several bases, and the cast through Object applies the offset. The member pointer is
        // captured, so one closure serves every instance.
        info_.fields.push_back(FieldInfo{name, &DescribeType<M>(), [member](void* self) -> void* {
                                             return &(static_cast<C*>(static_cast<Object*>(self))->*member);
                                         }});
        return *this;
    }
    // Accepts only non-const methods, because a const one has a different pointer type. The two
    // assertions turn an unsupported signature into a readable compile error.
    template <typename R, typename... A>
    ClassBuilder& Method(const char* name, R (C::*method)(A...)) {
        static_assert(sizeof...(A) <= 1, "a method called by name takes at most one argument");
        static_assert(std::is_void_v<R> || std::is_same_v<R, Task>, "a method called by name returns void or Task");
        MethodInfo m;
        m.name = name;
        m.returnsTask = std::is_same_v<R, Task>;
        if constexpr (sizeof...(A) == 1) {
            using A0 = std::decay_t<std::tuple_element_t<0, std::tuple<A...>>>;
            m.arg = detail::ArgKindFor<A0>();
            if constexpr (IsRef<A0>::value) m.argClass = &IsRef<A0>::Target::StaticClass();
        }
        std::string methodName = name;
        m.invoke = [method, methodName](Object* self, const Arg& arg) -> std::optional<Task> {
            // The cast is not checked, so self must be a C or derived from it. Looking the method
            // up through the object's own GetClass ensures this.
            C* c = static_cast<C*>(self);
            // A method without parameters ignores whatever argument is passed.
            if constexpr (sizeof...(A) == 0) {
                if constexpr (std::is_same_v<R, Task>)
                    return (c->*method)();
                else
                    (c->*method)();
            } else {
                using A0 = std::decay_t<std::tuple_element_t<0, std::tuple<A...>>>;
                // Lives only until invoke returns. A Task method that needs its argument after its
                // first suspension must therefore take it by value, not by reference.
                A0 value = detail::ArgAs<A0>(arg, methodName.c_str());
                if constexpr (std::is_same_v<R, Task>)
                    return (c->*method)(std::move(value));
                else
                    (c->*method)(std::move(value));
            }
            // Reached only by void methods; the Task branches have already returned.
            return std::nullopt;
        };
        info_.methods.push_back(std::move(m));
        return *this;
    }
    ClassBuilder& Order(int order) {
        info_.executionOrder = order;
        return *this;
    }
    // Which frame steps a component class overrides (LifecycleBits).
    ClassBuilder& Lifecycle(uint32_t bits) {
        // Replaces the whole set rather than adding to it, so pass all wanted bits in one call.
        info_.lifecycle = bits;
        return *this;
    }
    ClassInfo Build();

private:
    ClassInfo info_;
};

// Fills in what can be learned from the type itself, then hands the table over. The table is moved
// out, so a builder can be built only once.
template <typename C>
ClassInfo ClassBuilder<C>::Build() {
    info_.type = &typeid(C);
    if constexpr (std::is_base_of_v<Component, C>) {
        info_.isComponent = true;
        // Abstract components, and those without a public default constructor, keep a null
        // factory, so they can be described but not created by name.
        if constexpr (std::is_default_constructible_v<C> && !std::is_abstract_v<C>) {
            info_.factory = []() -> Object* { return new C(); };
        }
    }
    // Applied last, so the constant wins over a value given to Order. Name lookup also finds a
    // constant in a base class, so a derived class takes its parent's order unless it declares its
    // own.
    if constexpr (requires { C::kExecutionOrder; }) info_.executionOrder = C::kExecutionOrder;
    return std::move(info_);
}

// Takes the address function ready-made, since a record is not an Object and needs no cast through
// one.
template <typename M>
FieldInfo MakeRecordField(const char* name, std::function<void*(void*)> address) {
    return FieldInfo{name, &DescribeType<M>(), std::move(address)};
}

}  // namespace eng

// ---- macros ----

#define ENG_PARENS ()
// Forces repeated scanning, since the preprocessor does not expand a macro inside itself. Each
// level repeats the one below four times, so the innermost runs 4 * 4 * 4 * 4 = 256 times, which
// is where the limit on list length comes from.
#define ENG_EXPAND(...) ENG_EXPAND4(ENG_EXPAND4(ENG_EXPAND4(ENG_EXPAND4(__VA_ARGS__))))
#define ENG_EXPAND4(...) ENG_EXPAND3(ENG_EXPAND3(ENG_EXPAND3(ENG_EXPAND3(__VA_ARGS__))))
#define ENG_EXPAND3(...) ENG_EXPAND2(ENG_EXPAND2(ENG_EXPAND2(ENG_EXPAND2(__VA_ARGS__))))
#define ENG_EXPAND2(...) ENG_EXPAND1(ENG_EXPAND1(ENG_EXPAND1(ENG_EXPAND1(__VA_ARGS__))))
#define ENG_EXPAND1(...) __VA_ARGS__
// An empty list expands to nothing, so ENG_FIELDS() and ENG_METHODS() are valid.
#define ENG_FOR_EACH(macro, ctx, ...) __VA_OPT__(ENG_EXPAND(ENG_FOR_EACH_HELPER(macro, ctx, __VA_ARGS__)))
// Handles one name, then leaves a call for the others that is not yet complete: ENG_FOR_EACH_AGAIN
// is separated from its parentheses, so only the next scan by ENG_EXPAND takes it up. Without that
// delay the expansion would stop after the first name.
#define ENG_FOR_EACH_HELPER(macro, ctx, a1, ...) \
    macro(ctx, a1) __VA_OPT__(ENG_FOR_EACH_AGAIN ENG_PARENS(macro, ctx, __VA_ARGS__))
#define ENG_FOR_EACH_AGAIN() ENG_FOR_EACH_HELPER
// Removes the parentheses that ENG_FIELDS and ENG_METHODS put around a list. They let a list with
// commas travel through the IMPL macros as one argument.
#define ENG_UNPAREN(...) __VA_ARGS__

#define ENG_FIELDS(...) (__VA_ARGS__)
#define ENG_METHODS(...) (__VA_ARGS__)
// Becomes one link of the builder chain: the name Speed in class Door gives .Field("Speed",
// &Door::Speed). The content name is thus the member's own spelling, and renaming the member
// changes it.
#define ENG_FIELD_ENTRY(Class, name) .Field(#name, &Class::name)
#define ENG_METHOD_ENTRY(Class, name) .Method(#name, &Class::name)
// A full statement rather than a chain link; it relies on the local variable info in
// ENG_RECORD_IMPL. Here self is the record itself, so it is cast directly.
#define ENG_RECORD_FIELD_ENTRY(Record, name)                              \
    info.fields.push_back(::eng::MakeRecordField<decltype(Record::name)>( \
        #name, [](void* self) -> void* { return &static_cast<Record*>(self)->name; }));

// Two steps are needed because ## pastes its operands unexpanded: the outer macro first turns
// __LINE__ into its number, giving each registration constant its own name.
#define ENG_CAT_(a, b) a##b
#define ENG_CAT(a, b) ENG_CAT_(a, b)

// The frame steps a component class overrides; a generic lambda, so it is written where the class's
// private overrides are visible and only components are asked.
#define ENG_LIFECYCLE_OF(Class)                                                                                        \
    [](auto* self) -> uint32_t {                                                                                       \
        using C = std::remove_pointer_t<decltype(self)>;                                                               \
        if constexpr (std::is_base_of_v<::eng::Component, C>) {                                                        \
            return (::eng::detail::Overrides<C>(&C::Update, &::eng::Component::Update) ? ::eng::kHasUpdate : 0u) |     \
                   (::eng::detail::Overrides<C>(&C::FixedUpdate, &::eng::Component::FixedUpdate)                       \
                        ? ::eng::kHasFixedUpdate                                                                       \
                        : 0u) |                                                                                        \
                   (::eng::detail::Overrides<C>(&C::LateUpdate, &::eng::Component::LateUpdate) ? ::eng::kHasLateUpdate \
                                                                                               : 0u);                  \
        } else {                                                                                                       \
            return ::eng::kHasUpdate | ::eng::kHasFixedUpdate | ::eng::kHasLateUpdate;                                 \
        }                                                                                                              \
    }(static_cast<Class*>(nullptr))

// Defines StaticClass and GetClass, and registers the class through a constant initialized at
// start-up. Base must be a direct or indirect base with its own StaticClass, since its table
// becomes the parent; naming a more distant one leaves the fields and methods of the classes
// between out of lookups.
#define ENG_REFLECT_IMPL(Class, Base, fields, methods) ENG_REFLECT_IMPL_NAMED(Class, #Class, Base, fields, methods)
// The same under a content name other than the class's own.
#define ENG_REFLECT_IMPL_NAMED(Class, Name, Base, fields, methods)                                              \
    const ::eng::ClassInfo& Class::StaticClass() {                                                              \
        static const ::eng::ClassInfo info = ::eng::ClassBuilder<Class>(Name, &Base::StaticClass())             \
                                                 ENG_FOR_EACH(ENG_FIELD_ENTRY, Class, ENG_UNPAREN fields)       \
                                                     ENG_FOR_EACH(ENG_METHOD_ENTRY, Class, ENG_UNPAREN methods) \
                                                         .Lifecycle(ENG_LIFECYCLE_OF(Class))                    \
                                                         .Build();                                              \
        return info;                                                                                            \
    }                                                                                                           \
    const ::eng::ClassInfo& Class::GetClass() const { return StaticClass(); }                                   \
    [[maybe_unused]] static const bool ENG_CAT(kReflected_, __LINE__) = ::eng::ClassRegistry::Add(&Class::StaticClass);

// Builds the field table on first use, in the order the names are listed. Records are not added to
// a registry; they are reached through the TypeDesc of a field or through MakeRecordArg.
#define ENG_RECORD_IMPL(Record, fields)                                      \
    const ::eng::RecordInfo& Record::StaticRecord() {                        \
        static const ::eng::RecordInfo info = [] {                           \
            ::eng::RecordInfo info;                                          \
            info.name = #Record;                                             \
            ENG_FOR_EACH(ENG_RECORD_FIELD_ENTRY, Record, ENG_UNPAREN fields) \
            return info;                                                     \
        }();                                                                 \
        return info;                                                         \
    }
