// The value passed to a method called by name (delayed calls, button bindings, animation events,
// timeline signals, messages): nothing, or one bool, int, float, string, object, resource or value
// record.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <variant>

#include "engine/core/Object.h"

namespace eng {

class Resource;

// A copy of a value record (an ENG_RECORD type) handed to a method by name: the value an event
// carries to the handlers bound to it. `name` is the record's, for log lines. Made by MakeRecordArg.
struct RecordArg {
    std::shared_ptr<const void> value;
    const std::type_info* type = &typeid(void);
    std::string name;
};

using Arg =
    std::variant<std::monostate, bool, int, float, std::string, Ref<Object>, std::shared_ptr<Resource>, RecordArg>;
enum class ArgKind { None, Bool, Int, Float, String, Object, Resource, Record };
const char* ArgKindName(ArgKind kind);
ArgKind KindOf(const Arg& arg);
std::string ArgToString(const Arg& arg);

class ArgError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace eng
