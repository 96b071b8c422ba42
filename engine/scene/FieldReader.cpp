/*
 * Turns the raw JSON kept with each planned component into typed values, and refuses what does not
 * fit with an error naming the file and field. ReadAll walks the plan and hands each raw field to
 * Read, which switches on the type and recurses into list items and record fields. References go
 * through Resolve, which ends in a planned or a live object. Method bindings are checked once
 * their target is read, because the lookup starts from it. Fail builds its place from raw_ and
 * steps_, and Resolve takes its scope from raw_, so both must be set before reading.
 */
#include "engine/scene/FieldReader.h"

#include <cctype>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ContentFiles.h"
#include "engine/scene/ContentPlace.h"
#include "engine/scene/FieldRanges.h"

namespace eng {
namespace {
using Json = nlohmann::json;

// A number a float holds: 1e300 is not one.
bool FloatNumber(const Json& e) {
    // The comparison is made in double, before anything is narrowed, so a value too large for a
    // float is still seen as such.
    return e.is_number() && std::fabs(e.get<double>()) <= std::numeric_limits<float>::max();
}

// The length must match exactly, and one element that is no number, or does not fit a float,
// refuses the whole list.
bool Numbers(const Json& j, size_t count) {
    if (!j.is_array() || j.size() != count) return false;
    for (const Json& e : j) {
        if (!FloatNumber(e)) return false;
    }
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    // The cast to unsigned char is needed because tolower is undefined for a negative char, which
    // a byte of non-ASCII text can be.
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// "#rrggbb" or "#rrggbbaa"
bool ParseHexColour(const std::string& text, glm::vec4& out) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    float channels[4] = {0, 0, 0, 1};
    // Each pass takes two digits: 7 characters give three passes and leave alpha at 1, 9 give
    // four. In "#ff8000" the second pass reads 8 and 0, so 8 * 16 + 0 = 128, stored as 128 / 255,
    // about 0.502.
    for (size_t c = 0; c * 2 + 1 < text.size(); ++c) {
        int hi = HexDigit(text[1 + c * 2]), lo = HexDigit(text[2 + c * 2]);
        if (hi < 0 || lo < 0) return false;
        channels[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    // Written only once all digits have passed, so refused text leaves out untouched.
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

// True when a reference field wants the object itself rather than one of its components; a field
// with no class counts as that too.
bool IsObjectClass(const ClassInfo* cls) {
    return !cls || cls == &GameObject::StaticClass() || cls == &Object::StaticClass();
}

// The live scene object at "Root/Child/...", inactive ones included.
GameObject* FindLive(std::string_view path) {
    // For "Root/Arm/Gun" the root name is "Root" and Find gets "Arm/Gun"; without a slash the
    // whole path is the root name. A miss below one root moves on to the next, so a second root of
    // the same name is still searched.
    size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    for (const auto& root : Engine::Current().Roots()) {
        if (root->IsDestroying() || root->Name() != rootName) continue;
        if (slash == std::string_view::npos) return root.get();
        GameObject* found = root->Find(path.substr(slash + 1));
        if (found && !found->IsDestroying()) return found;
    }
    return nullptr;
}
}  // namespace

// Appends each step to the field's key: key "Items", then index 2, then name "Target" gives
// "Items[2].Target". FailAt throws, so callers go on after a Fail line as if the check had passed.
void FieldReader::Fail(const std::string& what) const {
    std::string place(raw_->key);
    for (const Step& s : steps_) place += s.name ? "." + *s.name : Str("[", s.index, "]");
    FailAt(*raw_->origin->file, raw_->origin->where, place, what);
}

void FieldReader::ReadAll(ObjectPlan& node) {
    for (ComponentPlan& c : node.components) {
        c.values.clear();
        c.values.reserve(c.raw.size());
        for (const RawField& raw : c.raw) {
            raw_ = &raw;
            steps_.clear();
            FieldValue value;
            Read(*raw.field->type, *raw.value, value);
            CheckRange(*c.cls, value);
            // One value is added per raw field, in the same order, so values[k] belongs to raw[k];
            // CheckComponentBinding depends on that pairing.
            c.values.emplace_back(raw.field, std::move(value));
        }
        // Runs after the loop because content may write Method before Target.
        CheckComponentBinding(c);
    }
    raw_ = nullptr;
    for (auto& child : node.children) ReadAll(*child);
}

// Looks up the range by the component's own field, raw_->field, so numbers inside lists and
// records are not held to a range here.
void FieldReader::CheckRange(const ClassInfo& cls, const FieldValue& value) {
    const FieldRange* range = FindFieldRange(cls, raw_->field->name);
    if (range == nullptr) return;
    const TypeKind kind = value.type->kind;
    if (kind != TypeKind::Int && kind != TypeKind::Float && kind != TypeKind::Double) return;
    // Read stores whole numbers in i and floating ones in d, so the kind decides which member
    // holds the number.
    const double v = kind == TypeKind::Int ? static_cast<double>(value.i) : value.d;
    // Both ends are allowed: a FontSize of 1 or 1000 passes, 0 is refused.
    if (!(v >= range->low && v <= range->high))
        Fail(Str(cls.name, ".", range->field, " takes ", range->low, " to ", range->high, ", not ",
                 raw_->value->dump()));
}

void FieldReader::Read(const TypeDesc& type, const Json& j, FieldValue& out) {
    // Set before any return, even the early one for a null reference, because CheckRange reads
    // value.type afterwards.
    out.type = &type;
    switch (type.kind) {
        case TypeKind::Bool:
            if (!j.is_boolean()) Fail(Str("expected true or false, found ", j.dump()));
            out.b = j.get<bool>();
            return;
        case TypeKind::Int: {
            // Going through double lets 3.0 pass as 3 while 3.5 is refused. The 0.5 keeps get from
            // being called on something that is no number, which would throw the JSON library's
            // own error instead of one with a place.
            double d = j.is_number() ? j.get<double>() : 0.5;
            if (!j.is_number() || std::floor(d) != d) Fail(Str("expected a whole number, found ", j.dump()));
            // Tested before the cast, since converting a double that does not fit the integer type
            // is undefined.
            if (d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max())
                Fail(Str("the number ", j.dump(), " is out of range"));
            out.i = static_cast<long long>(d);
            return;
        }
        case TypeKind::Float:
        case TypeKind::Double:
            if (!j.is_number()) Fail(Str("expected a number, found ", j.dump()));
            out.d = j.get<double>();
            // A Double field only has to be finite, so 1e300 is fine there but out of range for a
            // Float field.
            if (!std::isfinite(out.d) || (type.kind == TypeKind::Float && !FloatNumber(j)))
                Fail(Str("the number ", j.dump(), " is out of range"));
            return;
        case TypeKind::String:
            if (!j.is_string()) Fail(Str("expected a string, found ", j.dump()));
            out.s = j.get<std::string>();
            return;
        case TypeKind::Vec2:
        case TypeKind::Vec3:
        case TypeKind::Vec4: {
            size_t n = type.kind == TypeKind::Vec2 ? 2 : type.kind == TypeKind::Vec3 ? 3 : 4;
            if (!Numbers(j, n)) Fail(Str("expected ", n, " numbers in a list, found ", j.dump()));
            for (size_t k = 0; k < n; ++k) out.v[static_cast<int>(k)] = j[k].get<float>();
            return;
        }
        case TypeKind::Quat:
            // The length picks the form: three numbers are Euler degrees, four a quaternion.
            // Content writes x, y, z, w, while the glm constructor takes w first, hence j[3] in
            // front. Four numbers need not be of unit length: [0, 0, 0, 2] is normalized to [0, 0,
            // 0, 1].
            if (Numbers(j, 3))
                out.q = EulerToQuat({j[0].get<float>(), j[1].get<float>(), j[2].get<float>()});
            else if (Numbers(j, 4))
                out.q = glm::normalize(
                    glm::quat(j[3].get<float>(), j[0].get<float>(), j[1].get<float>(), j[2].get<float>()));
            else
                Fail(Str("expected Euler degrees [x, y, z] or a quaternion [x, y, z, w], found ", j.dump()));
            return;
        case TypeKind::Color:
            // A string that is no hex colour falls through to the last error of this case, because
            // Numbers refuses anything but a list.
            if (j.is_string() && ParseHexColour(j.get<std::string>(), out.v)) return;
            if (Numbers(j, 3) || Numbers(j, 4)) {
                out.v = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(),
                         j.size() == 4 ? j[3].get<float>() : 1.0f};
                // Catches colours written in 0..255: [255, 128, 0] stops at its first channel.
                for (int c = 0; c < 4; ++c) {
                    if (out.v[c] < 0.0f || out.v[c] > 1.0f)
                        Fail(Str("colour channels are 0..1, found ", j.dump(), " (for 0..255 write \"#rrggbb\")"));
                }
                return;
            }
            Fail(Str("expected a colour \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a] in 0..1, found ", j.dump()));
        case TypeKind::Enum: {
            // A whole number is taken without looking up a name, which is the way to set an enum
            // that has no registered names.
            if (j.is_number_integer()) {
                out.i = j.get<int>();
                return;
            }
            const EnumInfo* names = EnumRegistry::Find(type.valueType);
            if (!j.is_string()) Fail(Str("expected a name of ", names ? names->name : type.name, ", found ", j.dump()));
            // An enum without registered names ends in the same branch as an unknown name; only
            // the hint at the end of the message differs.
            auto value = names ? names->ValueOf(j.get<std::string>()) : std::nullopt;
            if (!value) {
                std::string known;
                if (names) {
                    for (const auto& [n, v] : names->values) known += (known.empty() ? "" : ", ") + n;
                }
                Fail(
                    Str("no value \"", j.get<std::string>(), "\" in ", names ? names->name : type.name,
                        known.empty() ? std::string(" (it has no names; give a number)") : " (one of: " + known + ")"));
            }
            out.i = *value;
            return;
        }
        case TypeKind::ObjectRef: ReadReference(type, j, out); return;
        case TypeKind::ResourceRef: ReadResource(type, j, out); return;
        case TypeKind::List: {
            // The string form is for lists of object references only; for other lists a string
            // reaches the "expected a list" error.
            if (j.is_string() && type.element->kind == TypeKind::ObjectRef) {
                ReadChildrenList(type, j.get<std::string>(), out);
                return;
            }
            if (j.is_object() && type.element->kind == TypeKind::Record) {
                // A list of one record may be written as the record alone.
                out.items.resize(1);
                // Index 0 goes on the steps so an error reads the same as for a list of one, for
                // example "Items[0].Target".
                steps_.push_back(Step{nullptr, 0});
                Read(*type.element, j, out.items[0]);
                steps_.pop_back();
                return;
            }
            if (!j.is_array()) Fail(Str("expected a list, found ", j.dump()));
            // Sized up front so that each item is read straight into its slot; an empty list
            // leaves no items and is accepted.
            out.items.resize(j.size());
            for (size_t k = 0; k < j.size(); ++k) {
                steps_.push_back(Step{nullptr, k});
                Read(*type.element, j[k], out.items[k]);
                steps_.pop_back();
            }
            return;
        }
        case TypeKind::Record: ReadRecord(type, j, out); return;
        case TypeKind::Other: Fail(Str("a field of type ", type.name, " cannot be set from content"));
    }
}

// "Markers/*": every child of Markers, in order, as if listed one by one.
void FieldReader::ReadChildrenList(const TypeDesc& type, const std::string& text, FieldValue& out) {
    if (text.size() < 3 || text.compare(text.size() - 2, 2, "/*") != 0)
        Fail(Str("expected a list, or \"Parent/*\" for every child of Parent, found \"", text, "\""));
    const std::string parent = text.substr(0, text.size() - 2);
    const Target t = Resolve(parent);
    std::vector<std::string> names;
    // Resolve sets either plan or live, so when plan is null the live object is there.
    if (t.plan) {
        for (const auto& child : t.plan->children) names.push_back(child->name);
    } else {
        for (const auto& child : t.live->Children()) names.push_back(child->Name());
    }
    // Each child is looked up again by its path below, and a path cannot tell two children of the
    // same name apart.
    for (size_t k = 0; k < names.size(); ++k) {
        if (std::find(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(k), names[k]) !=
            names.begin() + static_cast<std::ptrdiff_t>(k))
            Fail(Str("\"", text, "\": two children of ", parent, " are named \"", names[k],
                     "\"; give them different names or list them one by one"));
    }
    out.items.resize(names.size());
    for (size_t k = 0; k < names.size(); ++k) {
        steps_.push_back(Step{nullptr, k});
        // Reading a made-up path as if content had written it gives each item the checks of a
        // single reference, including the search for a component when the element type wants one.
        Read(*type.element, Json(parent + "/" + names[k]), out.items[k]);
        steps_.pop_back();
    }
}

// Returns a target with exactly one of plan and live set, or fails. A leading "/" starts at the
// scene's roots; other paths start at the scope of the asset the field was written in.
FieldReader::Target FieldReader::Resolve(const std::string& text) {
    const ObjectPlan* scope = raw_->origin->scope;
    if (text.empty()) Fail("an empty path; write null for no object");
    if (text.front() == '/') {
        std::string_view path = std::string_view(text).substr(1);
        if (path.empty()) Fail("\"/\" names no object; write \"/Root/Child\"");
        // When there is a scene plan, a miss in it is final; the live scene is searched only
        // without one.
        if (scenePlan_) {
            if (const ObjectPlan* p = scenePlan_->Find(path)) return {p, nullptr};
            Fail(Str("no object \"", path, "\" in the scene ", scenePlan_->name));
        }
        if (GameObject* live = FindLive(path)) return {nullptr, live};
        Fail(Str("no object \"", path, "\" in the scene"));
    }
    if (text == ".") {
        if (scope->container) Fail("\".\" names the asset's root, and a scene file has none");
        return {scope, nullptr};
    }
    if (const ObjectPlan* p = scope->Find(text)) return {p, nullptr};
    Fail(Str("no object \"", text, "\" in the asset", scope->container ? "" : " (paths start below its root)"));
}

void FieldReader::ReadReference(const TypeDesc& type, const Json& j, FieldValue& out) {
    // Null is a valid value and leaves the reference unset.
    if (j.is_null()) return;
    if (!j.is_string()) Fail(Str("expected an object path, found ", j.dump()));
    const std::string text = j.get<std::string>();
    Target t = Resolve(text);
    if (IsObjectClass(type.refClass)) {
        out.plan = t.plan;
        if (t.live) out.live = t.live->GetHandle();
        return;
    }
    const ClassInfo& want = *type.refClass;
    if (t.plan) {
        // The component is kept as an index into the planned object's components, and a negative
        // index means there is none. CheckBinding uses the index again to find the class.
        out.component = t.plan->FindComponent(want);
        if (out.component < 0) Fail(Str("\"", text, "\" has no ", want.name, " component"));
        out.plan = t.plan;
        return;
    }
    // The first component that is of the wanted class, or derives from it, and is not being
    // destroyed is taken.
    for (const auto& c : t.live->Components()) {
        if (!c->IsDestroying() && c->GetClass().IsA(want)) {
            out.live = c->GetHandle();
            return;
        }
    }
    Fail(Str("\"", text, "\" has no ", want.name, " component"));
}

void FieldReader::ReadResource(const TypeDesc& type, const Json& j, FieldValue& out) {
    if (j.is_null()) return;
    if (!j.is_string()) Fail(Str("expected a resource path, found ", j.dump()));
    const std::string path = j.get<std::string>();
    // The path rule comes first, so a path that leaves the content folder is refused before
    // Resources is asked about it.
    if (std::string bad = ContentFiles::CheckPath(path); !bad.empty()) Fail(Str("resource \"", path, "\": ", bad));
    if (!Resources::Exists(path)) Fail(Str("no resource \"", path, "\""));
    auto r = Resources::LoadAny(path);
    // The type can only be judged on the loaded resource, so it is loaded here and the value keeps
    // it. A type without an acceptsResource check takes any resource that loads.
    if (!r || (type.acceptsResource && !type.acceptsResource(r.get())))
        Fail(Str("resource \"", path, "\" is not a ", type.name));
    out.resource = std::move(r);
}

namespace {
// Which fields of a record or component play a part in a binding; null means no such field.
struct BindingFields {
    const FieldInfo* target = nullptr;
    const FieldInfo* method = nullptr;
    const FieldInfo* component = nullptr;
    const FieldInfo* argument = nullptr;
};
// A binding is a record with a target reference and a method name; it may also name the class
// ("Component") and carry an argument ("Argument" and one field per argument kind).
void NoteBindingField(BindingFields& b, const FieldInfo& f) {
    if (f.name == "Target" && f.type->kind == TypeKind::ObjectRef) b.target = &f;
    if (f.name == "Method" && f.type->kind == TypeKind::String) b.method = &f;
    if (f.name == "Component" && f.type->kind == TypeKind::String) b.component = &f;
    if (f.name == "Argument" && f.type->kind == TypeKind::Enum) b.argument = &f;
}
// Gives all nulls unless both target and method are present, so callers need to test only one of
// the two to know the record is a binding.
BindingFields BindingOf(const RecordInfo& record) {
    BindingFields b;
    for (const FieldInfo& f : record.fields) NoteBindingField(b, f);
    if (!b.target || !b.method) return {};
    return b;
}
// The field that carries an argument of this kind is named after the kind, except that a Resource
// goes into "Asset".
const char* ArgFieldName(ArgKind kind) {
    switch (kind) {
        case ArgKind::Bool: return "Bool";
        case ArgKind::Int: return "Int";
        case ArgKind::Float: return "Float";
        case ArgKind::String: return "String";
        case ArgKind::Object: return "Object";
        case ArgKind::Resource: return "Asset";
        case ArgKind::None:
        case ArgKind::Record: break;  // nothing content writes
    }
    return "";
}
// items and recordFields run in parallel, so the field's position gives its value. Null means
// content did not write the field. The pointer goes into items, so it must be taken after the last
// item is added.
const FieldValue* ItemOf(const FieldValue& record, const FieldInfo* field) {
    for (size_t k = 0; k < record.items.size(); ++k) {
        if (record.recordFields[k] == field) return &record.items[k];
    }
    return nullptr;
}
}  // namespace

void FieldReader::ReadRecord(const TypeDesc& type, const Json& j, FieldValue& out) {
    const RecordInfo* record = type.record();
    if (!j.is_object()) Fail(Str("expected an object of ", record->name, " fields, found ", j.dump()));
    BindingFields binding = BindingOf(*record);
    // One of these lower-case keys is enough to switch the whole record to the short form, where
    // full field names such as "Target" are then refused as unknown keys.
    if (binding.target &&
        (j.contains("target") || j.contains("method") || j.contains("arg") || j.contains("dynamic"))) {
        ReadBindingShorthand(*record, j, out);
        return;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        const FieldInfo* f = record->FindField(it.key());
        if (!f) Fail(Str(record->name, " has no field \"", it.key(), "\""));
        steps_.push_back(Step{&it.key(), 0});
        // The item and its field are added together, before Read, to keep the two lists in step.
        out.items.emplace_back();
        out.recordFields.push_back(f);
        Read(*f->type, it.value(), out.items.back());
        steps_.pop_back();
    }
    const FieldValue* method = binding.method ? ItemOf(out, binding.method) : nullptr;
    if (!method) return;  // a binding content leaves unset stays unset
    // Unlike the short form, this one has no default target: a method without one gets an empty
    // value, which CheckBinding refuses.
    const FieldValue* target = ItemOf(out, binding.target);
    const FieldValue* component = binding.component ? ItemOf(out, binding.component) : nullptr;
    const MethodInfo* m =
        CheckBinding(target ? *target : FieldValue{}, method->s, component ? component->s : std::string());
    // Argument is compared only if content wrote it; leaving it out is not an error here.
    if (const FieldValue* argument = binding.argument ? ItemOf(out, binding.argument) : nullptr;
        argument && argument->i != static_cast<int>(m->arg))
        Fail(Str(m->name, " takes ", ArgKindName(m->arg), ", but the binding's Argument says otherwise"));
}

// A component with its own Target and Method fields binds a method too.
void FieldReader::CheckComponentBinding(const ComponentPlan& c) {
    const RawField* method = nullptr;
    const FieldValue* target = nullptr;
    const FieldValue* component = nullptr;
    for (size_t k = 0; k < c.raw.size(); ++k) {
        const FieldInfo& f = *c.raw[k].field;
        // A fresh set for each field, so whichever pointer comes back non-null tells the part this
        // one field plays.
        BindingFields b;
        NoteBindingField(b, f);
        if (b.method) method = &c.raw[k];
        if (b.target) target = &c.values[k].second;
        if (b.component) component = &c.values[k].second;
    }
    if (!method) return;
    // ReadAll has left raw_ on the last field it read; pointing it at Method makes an error name
    // that field. Read has already made sure its JSON is a string, so the get below cannot fail on
    // the type.
    raw_ = method;
    steps_.clear();
    CheckBinding(target ? *target : FieldValue{}, method->value->get<std::string>(),
                 component ? component->s : std::string());
    raw_ = nullptr;
}

// {"target": "Path", "method": "Class.Method" or "Method", "arg": value}: the argument's kind is
// the method's own, so content never spells it out. In an asset the target defaults to its root.
void FieldReader::ReadBindingShorthand(const RecordInfo& record, const Json& j, FieldValue& out) {
    BindingFields binding = BindingOf(record);
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it.key() != "target" && it.key() != "method" && it.key() != "arg" && it.key() != "dynamic")
            Fail(Str("unknown key \"", it.key(), "\" in a binding; it takes target, method, arg and dynamic"));
    }
    // At most five items are added: target, method, component, argument, and then either the
    // dynamic flag or the value. The target reference is still used by CheckBinding after later
    // adds, so a reallocation would leave it dangling.
    out.items.reserve(6);  // the references below stay valid
    out.recordFields.reserve(6);
    static const Json kNull;
    // Static because a step stores only a pointer to its name.
    static const std::string kTarget = "target", kMethod = "method", kArg = "arg";
    // Adds a field and its value as a pair, and sets the type, which Read would otherwise do, for
    // values filled in directly.
    auto add = [&](const FieldInfo* f) -> FieldValue& {
        out.recordFields.push_back(f);
        out.items.emplace_back();
        out.items.back().type = f->type;
        return out.items.back();
    };
    steps_.push_back(Step{&kTarget, 0});
    FieldValue& target = add(binding.target);
    // No target: the asset's root, where its level script sits.
    static const Json kRoot = ".";
    const bool inScene = raw_->origin->scope->container;
    // A scene file has no root to fall back on, so a missing target is read as null there and
    // CheckBinding refuses it for having no target object.
    Read(*binding.target->type, j.contains("target") ? j["target"] : inScene ? kNull : kRoot, target);
    // Renames the current step, so errors from here on point at "method" instead of "target".
    steps_.back().name = &kMethod;
    auto method = j.find("method");
    if (method == j.end() || !method->is_string()) Fail("expected a method name: \"Method\" or \"Class.Method\"");
    std::string text = method->get<std::string>();
    // Splits at the last dot: "Door.Open" gives class "Door" and method "Open", while "Open" alone
    // gives no class and any component may match.
    size_t dot = text.rfind('.');
    std::string className = dot == std::string::npos ? std::string() : text.substr(0, dot);
    std::string methodName = dot == std::string::npos ? text : text.substr(dot + 1);
    if (!className.empty() && !binding.component) Fail("this binding cannot name a class; write the method alone");
    add(binding.method).s = methodName;
    if (binding.component) add(binding.component).s = className;
    // Dropped before CheckBinding, whose errors concern the binding as a whole.
    steps_.pop_back();
    const MethodInfo* m = CheckBinding(target, methodName, className);

    steps_.push_back(Step{&kArg, 0});
    auto arg = j.find("arg");
    auto dynamic = j.find("dynamic");
    // "dynamic": false is the same as leaving the key out: the argument is then handled as usual
    // below.
    if (dynamic != j.end()) {
        if (!dynamic->is_boolean()) Fail("\"dynamic\" is true or false");
        if (dynamic->get<bool>()) {
            const FieldInfo* flag = record.FindField("Dynamic");
            if (!flag || !binding.argument) Fail("this binding cannot take the event's value");
            if (m->arg == ArgKind::None) Fail(Str(m->name, " takes no argument, so it cannot take the event's value"));
            if (arg != j.end()) Fail("a dynamic binding takes the event's value; drop \"arg\"");
            // Only the argument's kind and the flag are stored; no value item is added, since the
            // value comes from the event.
            add(binding.argument).i = static_cast<int>(m->arg);
            add(flag).b = true;
            steps_.pop_back();
            return;
        }
    }
    if (m->arg == ArgKind::None) {
        if (arg != j.end()) Fail(Str(m->name, " takes no argument"));
    } else {
        const FieldInfo* field = record.FindField(ArgFieldName(m->arg));
        if (!binding.argument || !field) Fail(Str(m->name, " takes an argument, which this binding cannot carry"));
        if (arg == j.end()) Fail(Str(m->name, " takes ", ArgKindName(m->arg), "; add \"arg\""));
        add(binding.argument).i = static_cast<int>(m->arg);
        // A copy, so that an object argument can be narrowed to the class this method takes. A
        // path to an object without such a component then fails here, in ReadReference.
        TypeDesc argType = *field->type;
        if (m->arg == ArgKind::Object) argType.refClass = m->argClass;
        FieldValue& value = add(field);
        Read(argType, *arg, value);
        // Read has stored the address of the local argType, which ends with this block, so the
        // type is set back to the field's own.
        value.type = field->type;
    }
    steps_.pop_back();
}

// A misspelt handler is a load error rather than a silent button.
const MethodInfo* FieldReader::CheckBinding(const FieldValue& target, const std::string& methodName,
                                            const std::string& className) {
    // Returns the method found, from which the callers take the argument kind, or fails; it never
    // returns null.
    if (methodName.empty()) Fail("a binding needs a method name");
    if (!target.plan && target.live.IsNull()) Fail(Str("the binding of \"", methodName, "\" has no target object"));
    std::vector<const ClassInfo*> classes;
    std::string targetName;
    // A target naming one component offers just that class. A target naming an object offers the
    // classes of its components in order, but not the object's own class.
    if (target.plan) {
        targetName = target.plan->name;
        if (target.component >= 0)
            classes.push_back(target.plan->components[static_cast<size_t>(target.component)].cls);
        else
            for (const ComponentPlan& c : target.plan->components) classes.push_back(c.cls);
    } else if (Object* o = HandleTable::Resolve(target.live)) {
        targetName = o->DebugName();
        if (auto* go = dynamic_cast<GameObject*>(o)) {
            for (const auto& c : go->Components()) classes.push_back(&c->GetClass());
        } else {
            classes.push_back(&o->GetClass());
        }
    }
    // Kept apart from the method search so the error can tell a missing component from a missing
    // method. Without a class name nothing can be missing, so it starts true.
    bool classFound = className.empty();
    for (const ClassInfo* cls : classes) {
        // The name must be the component's exact class; naming a base class does not match a
        // derived component.
        if (!className.empty() && cls->name != className) continue;
        classFound = true;
        // The first class with the method wins, so when two components share a method name, the
        // earlier one's method is returned unless content names the class.
        if (const MethodInfo* m = cls->FindMethod(methodName)) return m;
    }
    if (!classFound)
        Fail(Str("\"", targetName, "\" has no ", className, " component for ", className, ".", methodName));
    Fail(Str("no method \"", methodName, "\" on ",
             className.empty() ? "any component of \"" + targetName + "\"" : className,
             " (methods callable by name are listed in ENG_METHODS)"));
}

}  // namespace eng
