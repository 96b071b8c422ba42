/*
 * Turns parsed JSON into a tree of ObjectPlan nodes without creating any scene object. Asset and
 * Scene both hand their objects to Node, which calls itself for children and goes through Prefab
 * back into Node for instances. Component values stay unread: each is stored as a pointer into its
 * JSON document, so the builder, which owns the documents, file names and origins, must outlive
 * the reading of the plan. Within one node the order is fixed: prefab, properties, components,
 * children, points, looks, overrides. Later steps replace or look up what earlier ones left.
 */
#include "engine/scene/PlanBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Layers.h"
#include "engine/core/Resource.h"
#include "engine/scene/ContentFiles.h"
#include "engine/scene/ContentPlace.h"

namespace eng {
namespace {
using Json = nlohmann::json;

// Node and Overrides both accept these keys, and Properties has a branch for each. A key added
// here without a branch there would be accepted and then ignored.
constexpr std::array<std::string_view, 7> kPropertyKeys = {"name",     "tag",      "layer", "active",
                                                           "position", "rotation", "scale"};
// These are the same six keys as the rows of kLooks. A key listed only here would pass the checks
// but set nothing, because Looks walks kLooks.
constexpr std::array<std::string_view, 6> kLookKeys = {"shape", "colour", "texture", "label", "text", "onClick"};
// Node alone accepts these. Overrides does not consult this list, so there such a key is looked up
// as a class name instead.
constexpr std::array<std::string_view, 5> kNodeKeys = {"components", "children", "points", "prefab", "overrides"};

template <size_t N>
bool OneOf(const std::array<std::string_view, N>& keys, std::string_view key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

glm::vec3 Vec3(const Json& j, const std::string& file, const std::string& where, const char* key) {
    const auto floatNumber = [](const Json& e) {
        // The comparison is made as a double, before narrowing: 1e39 is a valid JSON number but
        // exceeds the float maximum of about 3.4e38, so it is refused here rather than converted.
        return e.is_number() && std::fabs(e.get<double>()) <= std::numeric_limits<float>::max();
    };
    if (!j.is_array() || j.size() != 3 || !std::all_of(j.begin(), j.end(), floatNumber))
        FailAt(file, where, key, Str("expected three numbers [x, y, z] a float holds, found ", j.dump()));
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
}

const char* KindName(const Json& j) { return j.type_name(); }

// "children[2]": built for every node, so without a stream.
std::string Indexed(const char* list, size_t index) { return std::string(list) + "[" + std::to_string(index) + "]"; }
}  // namespace

const std::string* PlanBuilder::KeepFile(std::string file) {
    // Plans and origins keep pointers to these strings. A deque leaves its elements in place when
    // it grows at the end, where a vector would move them and break the pointers.
    files_.push_back(std::move(file));
    return &files_.back();
}

const PlanOrigin* PlanBuilder::Origin(const std::string* file, std::string where, const ObjectPlan* scope) {
    // Raw fields and components hold the returned pointer, so this too has to be a deque. The file
    // pointer must come from KeepFile to live as long as the origin.
    origins_.push_back(PlanOrigin{file, std::move(where), scope});
    return &origins_.back();
}

std::shared_ptr<const Json> PlanBuilder::ReadFile(const std::string& file) {
    auto doc = ContentFiles::Read(file);
    // The plan's raw fields point into this document. Holding a share of it keeps those values
    // alive even if the content cache lets go of its own. A missing file gives null, which each
    // caller reports in its own words.
    if (doc) docs_.push_back(doc);
    return doc;
}

std::unique_ptr<ObjectPlan> PlanBuilder::Asset(const std::string& path) {
    std::string file = Resources::ResourceFile(path);
    // Kept before anything can throw, so on a fresh builder TopFile() names this file even when
    // the load fails.
    const std::string* kept = KeepFile(file);
    if (std::string bad = ContentFiles::CheckPath(path); !bad.empty())
        throw ContentError(Str("asset path \"", path, "\": ", bad));
    auto doc = ReadFile(file);
    if (!doc) throw ContentError(Str("asset \"", path, "\": no file ", file));
    // The asset's own path goes on the stack, so a prefab further down that names it again is
    // refused as containing itself.
    prefabStack_.push_back(path);
    // With no scope passed in, the root becomes the scope of everything written in this file.
    auto root = Node(*doc, kept, "", nullptr, nullptr);
    prefabStack_.pop_back();
    return root;
}

std::unique_ptr<ObjectPlan> PlanBuilder::Scene(const std::string& name) {
    std::string file = Resources::SceneFile(name);
    const std::string* kept = KeepFile(file);
    if (std::string bad = ContentFiles::CheckPath(name); !bad.empty())
        throw ContentError(Str("scene name \"", name, "\": ", bad));
    auto doc = ReadFile(file);
    if (!doc) throw ContentError(Str("scene \"", name, "\": no file ", file));
    if (!doc->is_object()) FailAt(file, "", "", "a scene file is an object {\"objects\": [...]}");
    auto container = std::make_unique<ObjectPlan>();
    container->container = true;
    container->name = name;
    // Unknown keys are refused before the list is looked at. An empty object {} passes and gives a
    // container without children.
    for (auto it = doc->begin(); it != doc->end(); ++it) {
        if (it.key() != "objects") FailAt(file, "", it.key(), "unknown key; a scene file has only \"objects\"");
    }
    auto objects = doc->find("objects");
    if (objects == doc->end()) return container;
    if (!objects->is_array()) FailAt(file, "", "objects", "expected a list of objects");
    for (size_t i = 0; i < objects->size(); ++i) {
        // The container is both parent and scope, so every object written directly in the scene
        // file shares one scope, unlike an asset, whose scope is its root object.
        container->children.push_back(
            Node((*objects)[i], kept, Indexed("objects", i), container.get(), container.get()));
    }
    return container;
}

std::unique_ptr<ObjectPlan> PlanBuilder::Node(const Json& j, const std::string* file, const std::string& where,
                                              ObjectPlan* parent, const ObjectPlan* scope) {
    // Building, reading and making the objects all walk the tree: its depth is capped across prefabs.
    struct Deeper {
        // Counts the Node calls now open. The destructor lowers the count on every way out,
        // including a throw. A prefab instance uses two levels for one object, its own call and
        // the one for the prefab's root: an instance at level 64 fails, because that root would be
        // level 65.
        int& depth;
        explicit Deeper(int& d) : depth(++d) {}
        ~Deeper() { --depth; }
    } deeper(depth_);
    if (depth_ > kMaxObjectDepth)
        FailAt(*file, where, "children", Str("objects nest deeper than ", kMaxObjectDepth, " (prefabs included)"));
    if (!j.is_object()) FailAt(*file, where, "", Str("an object must be a JSON object {...}, found ", KindName(j)));
    for (auto it = j.begin(); it != j.end(); ++it) {
        // All keys are checked up front, so the later steps can ignore keys that are not theirs.
        const std::string_view k = it.key();
        if (!OneOf(kPropertyKeys, k) && !OneOf(kLookKeys, k) && !OneOf(kNodeKeys, k))
            FailAt(*file, where, k,
                   "unknown key; an object takes name, tag, layer, active, position, rotation, scale, shape, "
                   "colour, texture, label, text, onClick, components, children, points, or prefab with overrides");
    }
    std::unique_ptr<ObjectPlan> node;
    auto prefab = j.find("prefab");
    // An instance is not a wrapper around its prefab: the prefab's root becomes this node, and the
    // steps below change it directly.
    if (prefab != j.end())
        node = Prefab(*prefab, file, where);
    else
        node = std::make_unique<ObjectPlan>();
    node->parent = parent;
    // What the prefab's file wrote keeps the prefab root as its scope. What is written here gets
    // the scope of the surrounding file, even though both end up on the same node.
    const ObjectPlan* here = scope ? scope : node.get();

    // Runs after the prefab is expanded, so a property written on the instance replaces the
    // prefab's value and an absent one leaves it alone.
    Properties(*node, j, file, where);
    if (auto comps = j.find("components"); comps != j.end()) {
        if (!comps->is_array()) FailAt(*file, where, "components", "expected a list of components");
        for (size_t i = 0; i < comps->size(); ++i) {
            // Components are appended after those the prefab brought. Changing an existing one is
            // the job of overrides.
            node->components.push_back(Component((*comps)[i], file, JoinPlace(where, Indexed("components", i)), here));
        }
    }
    if (auto kids = j.find("children"); kids != j.end()) {
        if (!kids->is_array()) FailAt(*file, where, "children", "expected a list of objects");
        for (size_t i = 0; i < kids->size(); ++i) {
            node->children.push_back(
                Node((*kids)[i], file, JoinPlace(where, Indexed("children", i)), node.get(), here));
        }
    }
    // Point children come after the written children, and after those of the prefab.
    if (auto points = j.find("points"); points != j.end()) Points(*node, *points, file, where);
    // Looks need the finished component list: "colour" can then find a MeshRenderer that was
    // written under "components" or came with the prefab.
    Looks(*node, j, file, where, here);
    if (auto over = j.find("overrides"); over != j.end()) {
        if (prefab == j.end())
            FailAt(*file, where, "overrides", "overrides belong to a prefab instance (add \"prefab\")");
        // Comes last, so paths can also reach children added on the instance, and a "." override
        // wins over the instance's own properties and looks.
        Overrides(*node, *over, file, JoinPlace(where, "overrides"), here);
    }
    return node;
}

std::unique_ptr<ObjectPlan> PlanBuilder::Prefab(const Json& value, const std::string* file, const std::string& where) {
    if (!value.is_string()) FailAt(*file, where, "prefab", "expected a resource path such as \"Prefabs/AnswerPanel2\"");
    const std::string path = value.get<std::string>();
    if (std::string bad = ContentFiles::CheckPath(path); !bad.empty())
        FailAt(*file, where, "prefab", Str("\"", path, "\": ", bad));
    // The stack holds the chain of files being expanded. If A contains B and B names A, the stack
    // is [A, B] when A is asked for, so it is refused before the recursion starts.
    if (std::find(prefabStack_.begin(), prefabStack_.end(), path) != prefabStack_.end())
        FailAt(*file, where, "prefab", Str("\"", path, "\" contains itself"));
    // Tested before the push. From a scene the stack starts empty and 16 prefabs can nest; from an
    // asset, which takes one entry itself, 15 can nest below it.
    if (prefabStack_.size() >= static_cast<size_t>(kMaxPrefabDepth))
        FailAt(*file, where, "prefab", Str("prefabs nest deeper than ", kMaxPrefabDepth));
    std::string prefabFile = Resources::ResourceFile(path);
    auto doc = ReadFile(prefabFile);
    if (!doc) FailAt(*file, where, "prefab", Str("no prefab \"", path, "\" (", prefabFile, " does not exist)"));
    const std::string* kept = KeepFile(prefabFile);
    prefabStack_.push_back(path);
    // The place restarts at "" because faults inside the prefab are reported against its own file,
    // not the one that uses it.
    auto root = Node(*doc, kept, "", nullptr, nullptr);
    // Popping lets a sibling use the same prefab again; just nesting inside itself is refused.
    prefabStack_.pop_back();
    return root;
}

ComponentPlan PlanBuilder::Component(const Json& j, const std::string* file, const std::string& where,
                                     const ObjectPlan* scope) {
    if (!j.is_object()) FailAt(*file, where, "", "a component is an object {\"type\": \"ClassName\", ...}");
    auto type = j.find("type");
    if (type == j.end() || !type->is_string()) FailAt(*file, where, "", "a component needs \"type\": \"ClassName\"");
    const std::string className = type->get<std::string>();
    const ClassInfo* cls = ClassRegistry::Find(className);
    if (!cls)
        FailAt(*file, where, "type", Str("unknown class \"", className, "\" (no class of that name is registered)"));
    // Without a factory the class could be found by name but not made, so it is stopped here,
    // before PlanMaker relies on it.
    if (!cls->isComponent || !cls->factory)
        FailAt(*file, where, "type", Str("class \"", className, "\" is not a component content can add"));
    ComponentPlan c;
    c.cls = cls;
    // The class name is added to the place, as in "components[0] (Button)", so a fault in a field
    // shows which component it belongs to without counting the list.
    c.origin = Origin(file, where + " (" + className + ")", scope);
    c.raw.reserve(j.size());
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& k = it.key();
        if (k == "type") continue;
        // Handled ahead of the field lookup, so "enabled" always means the component's switch,
        // even if the class has a field of that name.
        if (k == "enabled") {
            if (!it->is_boolean()) FailAt(*file, c.origin->where, k, "expected true or false");
            c.enabled = it->get<bool>();
            continue;
        }
        const FieldInfo* f = cls->FindField(k);
        if (!f) FailAt(*file, c.origin->where, k, Str(className, " has no field \"", k, "\""));
        // Stores the address of the JSON value, not a copy. The type is checked later by
        // FieldReader, when references can see the whole tree.
        c.raw.push_back(RawField{f, &it.value(), c.origin, it.key()});
    }
    return c;
}

void PlanBuilder::Properties(ObjectPlan& node, const Json& j, const std::string* file, const std::string& where) {
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string_view k = it.key();
        const Json& v = it.value();
        if (k == "name" || k == "tag") {
            if (!v.is_string()) FailAt(*file, where, k, Str("expected a string, found ", KindName(v)));
            (k == "name" ? node.name : node.tag) = v.get<std::string>();
        } else if (k == "layer") {
            // Stays -1 for anything that is neither an integer nor a string, so 2.5 or true falls
            // into the same range check as a number outside 0..31.
            int layer = -1;
            if (v.is_number_integer())
                layer = v.get<int>();
            else if (v.is_string())
                layer = Layers::NameToLayer(v.get<std::string>());
            if (layer < 0 || layer > 31)
                FailAt(*file, where, k, Str("no layer ", v.dump(), " (a number 0..31 or a defined layer name)"));
            node.layer = layer;
        } else if (k == "active") {
            if (!v.is_boolean()) FailAt(*file, where, k, "expected true or false");
            node.active = v.get<bool>();
        } else if (k == "position") {
            node.position = Vec3(v, *file, where, "position");
        } else if (k == "rotation") {
            node.euler = Vec3(v, *file, where, "rotation");
        } else if (k == "scale") {
            node.scale = Vec3(v, *file, where, "scale");
        }
    }
}

namespace {
// One row per shorthand key: the component class and field that the key's value is written to.
struct Look {
    std::string_view key;
    const char* className;
    const char* field;
    bool adds;  // the look adds its component when the object has none
};
// The order matters: "shape" stands before "colour" and "texture", so the MeshRenderer it adds is
// there when they look for one, whatever the order in the JSON. The row number also indexes
// lookClasses_, which has six entries and must grow with this table.
constexpr Look kLooks[] = {{"shape", "MeshRenderer", "Shape", true},
                           {"colour", "MeshRenderer", "Colour", false},
                           {"texture", "MeshRenderer", "Texture", false},
                           {"label", "WorldLabel", "Text", true},
                           {"text", "Text", "Value", false},
                           {"onClick", "Button", "OnClick", false}};
}  // namespace

ComponentPlan& PlanBuilder::LookComponent(ObjectPlan& node, size_t look, const std::string* file,
                                          const std::string& where) {
    const Look& l = kLooks[look];
    LookClass& cached = lookClasses_[look];
    // The lookup by name is done once per builder and its result kept, including a failure, so an
    // object-heavy file does not search the registry for each look.
    if (!cached.resolved) {
        cached.resolved = true;
        cached.cls = ClassRegistry::Find(l.className);
        if (cached.cls && cached.cls->factory) cached.field = cached.cls->FindField(l.field);
    }
    if (!cached.cls || !cached.cls->factory || !cached.field)
        FailAt(*file, where, l.key,
               Str("\"", l.key, "\" needs the ", l.className, " component with a field ", l.field,
                   ", which this build does not have"));
    // A component already on the node is reused, so "shape" on an object with a MeshRenderer sets
    // that one's field and adds no second.
    int index = node.FindComponent(*cached.cls);
    if (index >= 0) return node.components[static_cast<size_t>(index)];
    if (!l.adds) {
        // Gets its own message because a "shape" would supply the missing MeshRenderer, while the
        // other looks need the component written out.
        if (std::string_view(l.className) == "MeshRenderer")
            FailAt(*file, where, l.key, Str("\"", l.key, "\" needs a \"shape\" (or a MeshRenderer) on the object"));
        FailAt(*file, where, l.key, Str("\"", l.key, "\" needs a ", l.className, " component on the object"));
    }
    ComponentPlan c;
    c.cls = cached.cls;
    c.origin = Origin(file, where, nullptr);
    node.components.push_back(std::move(c));
    // The reference points into the node's component vector, so it holds only until another
    // component is added. Looks asks again for each key.
    return node.components.back();
}

void PlanBuilder::SetRaw(ComponentPlan& c, const FieldInfo* f, const Json& value, const PlanOrigin* origin,
                         std::string_view key) {
    RawField raw{f, &value, origin, key};
    // Keeps one raw value per field. When an override sets Colour over the prefab's Colour, the
    // entry is replaced whole, origin included, so a fault names the override's place and the old
    // value is never read.
    auto same = std::find_if(c.raw.begin(), c.raw.end(), [&](const RawField& r) { return r.field == f; });
    if (same != c.raw.end())
        *same = raw;
    else
        c.raw.push_back(raw);
}

void PlanBuilder::Looks(ObjectPlan& node, const Json& j, const std::string* file, const std::string& where,
                        const ObjectPlan* scope) {
    const PlanOrigin* origin = nullptr;
    for (size_t look = 0; look < std::size(kLooks); ++look) {
        auto it = j.find(kLooks[look].key);
        if (it == j.end()) continue;
        // Made at the first look found and shared by the rest, so nodes without looks store no
        // origin.
        if (!origin) origin = Origin(file, where, scope);
        ComponentPlan& c = LookComponent(node, look, file, where);
        SetRaw(c, lookClasses_[look].field, *it, origin, kLooks[look].key);
    }
}

// "points": [[x, y, z], [x, y, z, rx, ry, rz], ...] makes empty children "0", "1", ... at those
// positions and Euler angles: marker lists need not be written object by object.
void PlanBuilder::Points(ObjectPlan& node, const Json& j, const std::string* file, const std::string& where) {
    if (!j.is_array()) FailAt(*file, where, "points", "expected a list of [x, y, z] or [x, y, z, rx, ry, rz]");
    for (size_t i = 0; i < j.size(); ++i) {
        const Json& p = j[i];
        const bool numbers =
            p.is_array() && std::all_of(p.begin(), p.end(), [](const Json& e) { return e.is_number(); });
        // Exactly three or six numbers: four or five would leave the angles incomplete, so they
        // are refused instead of filled with zeros.
        if (!numbers || (p.size() != 3 && p.size() != 6))
            FailAt(*file, where, Indexed("points", i),
                   Str("expected [x, y, z] or [x, y, z, rx, ry, rz], found ", p.dump()));
        auto point = std::make_unique<ObjectPlan>();
        point->name = std::to_string(i);
        // Points do not pass through Node, so the parent link is set by hand. They have no
        // components and therefore need no origin or scope.
        point->parent = &node;
        point->position = {p[0].get<float>(), p[1].get<float>(), p[2].get<float>()};
        if (p.size() == 6) point->euler = {p[3].get<float>(), p[4].get<float>(), p[5].get<float>()};
        node.children.push_back(std::move(point));
    }
}

void PlanBuilder::Overrides(ObjectPlan& node, const Json& j, const std::string* file, const std::string& where,
                            const ObjectPlan* scope) {
    if (!j.is_object()) FailAt(*file, where, "", "overrides map paths inside the prefab to changes: {\"Path\": {...}}");
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& path = it.key();
        const std::string place = JoinPlace(where, path);
        // "." is handled here; every other path is searched from the instance's root.
        ObjectPlan* target = path == "." ? &node : node.Find(path);
        if (!target) FailAt(*file, place, "", Str("no object \"", path, "\" inside the prefab (\".\" is its root)"));
        const Json& patch = it.value();
        if (!patch.is_object()) FailAt(*file, place, "", "an override is an object of changes {...}");
        // Renaming the root is allowed, since "." still finds it. An inner object is found by
        // name, so a rename could make a later path in the same overrides miss it.
        if (target != &node && patch.contains("name"))
            FailAt(*file, place, "name",
                   "an override cannot rename an object inside the prefab (its own paths name it)");
        for (auto p = patch.begin(); p != patch.end(); ++p) {
            const std::string& k = p.key();
            // Left for Properties and Looks after this loop. As a result a look beats the full
            // form: with both "colour" and {"MeshRenderer": {"Colour": ...}} in one patch,
            // "colour" is applied last and stays.
            if (OneOf(kPropertyKeys, std::string_view(k)) || OneOf(kLookKeys, std::string_view(k))) continue;
            const ClassInfo* cls = ClassRegistry::Find(k);
            if (!cls)
                FailAt(*file, place, k,
                       "unknown key; an override takes object properties (name, tag, layer, active, position, "
                       "rotation, scale), looks, or a component class name with its fields");
            int index = target->FindComponent(*cls);
            // Naming a class changes an existing component and never adds one.
            if (index < 0) FailAt(*file, place, k, Str("\"", path, "\" has no ", k, " component to override"));
            ComponentPlan& c = target->components[static_cast<size_t>(index)];
            const Json& fields = p.value();
            if (!fields.is_object()) FailAt(*file, place, k, "expected an object of field values {\"Field\": value}");
            // The scope is that of the file writing the override, so its references start from
            // that file's objects and not from the prefab's root.
            const PlanOrigin* origin = Origin(file, JoinPlace(place, k), scope);
            for (auto f = fields.begin(); f != fields.end(); ++f) {
                if (f.key() == "enabled") {
                    if (!f->is_boolean()) FailAt(*file, origin->where, f.key(), "expected true or false");
                    c.enabled = f->get<bool>();
                    continue;
                }
                const FieldInfo* field = c.cls->FindField(f.key());
                if (!field) FailAt(*file, origin->where, f.key(), Str(c.cls->name, " has no field \"", f.key(), "\""));
                SetRaw(c, field, f.value(), origin, f.key());
            }
        }
        Properties(*target, patch, file, place);
        // Looks follow the same rules as on a node, so "shape" or "label" can add its component to
        // an object inside the prefab.
        Looks(*target, patch, file, place, scope);
    }
}

}  // namespace eng
