/*
 * Keeps the scene tree: an object owns its children and components, stores a local pose, and works
 * out its world matrix and rotation on demand through its parent, caching them until a change.
 * Changes of activity, parent or components are passed to the current Engine, which owns the roots
 * and runs the lifecycle steps. Euler angles are remembered beside the quaternion they produced,
 * so they read back as they were set while the rotation stays the same. Cloning builds a whole
 * tree inside an engine batch, then points references between its members at the copies before the
 * batch closes.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <unordered_map>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Motion.h"
#include "engine/core/Reflect.h"

namespace eng {

namespace detail {
bool ClassIs(const Component& component, const ClassInfo& table) { return component.GetClass().IsA(table); }
bool TableIsFor(const ClassInfo& table, const std::type_info& type) { return table.type && *table.type == type; }
}  // namespace detail

// ---- Euler angles: z first, then x, then y ----

glm::quat EulerToQuat(const glm::vec3& d) {
    glm::vec3 r = glm::radians(d);
    glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    // The rightmost factor acts on a vector first. QuatToEuler takes apart the matrix of this same
    // product, so the two must change together.
    return qy * qx * qz;
}

// Brings an angle into [0, 360): -90 becomes 270. Values within about 1e-4 below 360 become 0, so
// rounding noise around zero does not read as a full turn.
static float Wrap360(float a) {
    float w = std::fmod(a, 360.0f);
    if (w < 0) w += 360.0f;
    if (w >= 360.0f - 1e-4f) w = 0.0f;
    return w;
}

glm::vec3 QuatToEuler(const glm::quat& q) {
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // glm stores matrices by column, so the indices are swapped here to let the formulas below use
    // (row, column).
    auto at = [&](int row, int col) { return m[col][row]; };
    // Rounding can push the sine just past 1, where asin would give NaN.
    float sx = std::clamp(-at(1, 2), -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    // Near x = ±90 degrees (from about 89.7) y and z turn about the same axis and only their
    // combination is known. The other branch then sets z to 0 and lets y carry the whole turn:
    // (90, 50, 20) reads back as (90, 30, 0).
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(at(0, 2), at(2, 2));
        z = std::atan2(at(1, 0), at(1, 1));
    } else {
        y = std::atan2(-at(2, 0), at(0, 0));
        z = 0;
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

// ---- creation and identity ----

int GameObject::ExecutionOrderOf(const ClassInfo& cls) { return cls.executionOrder; }

const ClassInfo& GameObject::StaticClass() {
    static const ClassInfo info = [] {
        ClassInfo c;
        c.name = "GameObject";
        c.type = &typeid(GameObject);
        c.parent = &Object::StaticClass();
        c.lifecycle = 0;
        return c;
    }();
    return info;
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    return Engine::Current().CreateObject(std::move(name), parent);
}

GameObject::~GameObject() = default;

std::string GameObject::Path() const {
    if (!parent_) return name_;
    return parent_->Path() + "/" + name_;
}

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_) {
        if (!o->activeSelf_) return false;
    }
    return true;
}

// Lifecycle steps run only when the effective state flips, so the old state is read before the
// flag is written. Under an inactive parent just the flag changes, and it takes effect when the
// parent is shown.
void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    bool was = ActiveInHierarchy();
    activeSelf_ = active;
    Engine::NoteStructureChange();
    bool now = ActiveInHierarchy();
    if (was == now) return;
    Engine* e = Engine::CurrentOrNull();
    if (!e) return;
    if (now)
        e->ActivateTree(*this);
    else
        e->DeactivateTree(*this);
}

void GameObject::MarkChildrenChanged() {
    for (auto& c : children_) c->MarkChanged();
}

// Stops at the first object without a mark, so it relies on a clear mark meaning that the marks
// above are clear too. LocalToWorld keeps to this by reading the parent before clearing its own.
void GameObject::UnmarkUp() const {
    for (const GameObject* o = this; o && o->subtreeMarked_; o = o->parent_) o->subtreeMarked_ = false;
}

// Clearing the flag also drops the marks up the chain, as recomputing a cached world transform
// does.
void GameObject::SetHasChanged(bool changed) {
    changed_ = changed;
    if (!changed) UnmarkUp();
}

// ---- transform ----

void GameObject::SetLocalRotation(const glm::quat& q) {
    localRotation_ = glm::normalize(q);
    MarkChanged();
}

// Returns the angles last set, as long as the rotation is still exactly the one they produced: a
// yaw set to 450 reads back as 450, not 90. For a root, world and local rotation are the same, so
// angles stored by SetEuler serve as well. Otherwise the angles are derived from the quaternion.
glm::vec3 GameObject::LocalEuler() const {
    if (localEulerValid_ && localEulerQuat_ == localRotation_) return localEulerHint_;
    if (!parent_ && worldEulerValid_ && worldEulerQuat_ == localRotation_) return worldEulerHint_;
    return QuatToEuler(localRotation_);
}

void GameObject::SetLocalEuler(const glm::vec3& degrees) {
    SetLocalRotation(EulerToQuat(degrees));
    localEulerHint_ = degrees;
    // Stored after SetLocalRotation has normalized it, because the getters compare for exact
    // equality.
    localEulerQuat_ = localRotation_;
    localEulerValid_ = true;
}

void GameObject::SetLocalScale(const glm::vec3& s) {
    localScale_ = s;
    MarkChanged();
}

// Recomputes only when stale, pulling the parent chain up to date first through the recursive
// call.
const glm::mat4& GameObject::LocalToWorld() const {
    if (!worldValid_) {
        // Scale acts first, then rotation, then translation: with scale 2, no rotation and
        // position (5, 0, 0), the local point (1, 0, 0) lands at (7, 0, 0) under no parent.
        glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                          glm::scale(glm::mat4(1.0f), localScale_);
        world_ = parent_ ? parent_->LocalToWorld() * local : local;
        worldValid_ = true;
        subtreeMarked_ = false;  // the parent's read cleared its own mark
    }
    return world_;
}

// The inverse has its own flag, so it is computed only for objects that are asked for it. It needs
// a non-zero scale on every axis up the chain.
const glm::mat4& GameObject::WorldToLocal() const {
    if (!worldInverseValid_) {
        worldInverse_ = glm::inverse(LocalToWorld());
        worldInverseValid_ = true;
    }
    return worldInverse_;
}

// Needs only the parent's matrix, since an object's own rotation and scale do not move its origin.
glm::vec3 GameObject::Position() const {
    if (!parent_) return localPosition_;
    return glm::vec3(parent_->LocalToWorld() * glm::vec4(localPosition_, 1.0f));
}

// Requires a parent, which is dereferenced without a check.
void GameObject::SetPositionUnderParent(const glm::vec3& p) {
    SetLocalPosition(glm::vec3(parent_->WorldToLocal() * glm::vec4(p, 1.0f)));
}

glm::quat GameObject::Rotation() const {
    if (!parent_) return localRotation_;
    if (!worldRotationValid_) {
        // Composed from the quaternions alone, so scale in the chain has no effect on it.
        worldRotation_ = parent_->Rotation() * localRotation_;
        worldRotationValid_ = true;
        UnmarkUp();  // a root's rotation has no cache, so its mark goes here
    }
    return worldRotation_;
}

void GameObject::SetRotation(const glm::quat& q) {
    if (!parent_)
        SetLocalRotation(q);
    else
        SetLocalRotation(glm::inverse(parent_->Rotation()) * q);
}

// Works like LocalEuler but compares with the world rotation, so turning a parent makes the stored
// angles stale without anyone clearing them.
glm::vec3 GameObject::Euler() const {
    glm::quat world = Rotation();
    if (worldEulerValid_ && worldEulerQuat_ == world) return worldEulerHint_;
    if (!parent_ && localEulerValid_ && localEulerQuat_ == localRotation_) return localEulerHint_;
    return QuatToEuler(world);
}

void GameObject::SetEuler(const glm::vec3& degrees) {
    SetRotation(EulerToQuat(degrees));
    worldEulerHint_ = degrees;
    // Read back instead of reusing the quaternion made from the angles: under a parent the value
    // goes through the inverse and back, and rounding could make the exact comparison in Euler
    // fail.
    worldEulerQuat_ = Rotation();
    worldEulerValid_ = true;
    if (!parent_) {
        localEulerHint_ = degrees;
        localEulerQuat_ = localRotation_;
        localEulerValid_ = true;
    }
}

// Multiplies the scales axis by axis and leaves out the rotations between them, so under a turned
// parent with uneven scale it is an approximation.
glm::vec3 GameObject::LossyScale() const { return parent_ ? parent_->LossyScale() * localScale_ : localScale_; }

glm::vec3 GameObject::Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
glm::vec3 GameObject::Right() const { return Rotation() * glm::vec3(1, 0, 0); }
glm::vec3 GameObject::Up() const { return Rotation() * glm::vec3(0, 1, 0); }

glm::vec3 GameObject::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(LocalToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 GameObject::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(WorldToLocal() * glm::vec4(world, 1.0f));
}

// Rotation only: position and scale do not change a direction or its length.
glm::vec3 GameObject::TransformDirection(const glm::vec3& local) const { return Rotation() * local; }

// In Self space the delta follows the object's own axes, unscaled: (0, 0, 2) at yaw 90 moves it 2
// along world +x.
void GameObject::Translate(const glm::vec3& delta, Space space) {
    SetPosition(Position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void GameObject::Rotate(const glm::vec3& degrees, Space space) {
    glm::quat r = EulerToQuat(degrees);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == Space::Self)
        SetLocalRotation(localRotation_ * r);
    else
        SetRotation(r * Rotation());
}

void GameObject::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    glm::vec3 dir = target - Position();
    // A target at the object's own position gives no direction, so the rotation is left alone.
    if (glm::length(dir) < 1e-6f) return;
    SetRotation(LookRotation(dir, worldUp));
}

// ---- hierarchy ----

void GameObject::SetParent(GameObject* parent, bool keepWorldPose) {
    if (parent == parent_) return;
    // Walks up from the new parent; meeting this object there would close a loop, and the
    // recursive walks up and down the tree would never end.
    for (GameObject* p = parent; p; p = p->parent_) {
        if (p == this) {
            Log::Error(Str("cannot put ", Path(), " under its own child ", parent->Path()));
            return;
        }
    }
    Engine& e = Engine::Current();
    Engine::NoteStructureChange();
    // Read before relinking, because these values are computed through the old parent.
    glm::vec3 worldPos = Position();
    glm::quat worldRot = Rotation();
    glm::vec3 worldScale = LossyScale();
    bool wasActive = ActiveInHierarchy();

    std::unique_ptr<GameObject> self;
    if (parent_) {
        auto& siblings = parent_->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == this; });
        self = std::move(*it);
        siblings.erase(it);
    } else {
        self = e.DetachRoot(*this);
    }
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(std::move(self));
        // Surviving a scene load is a property of roots, so an object put under a parent loses it.
        survives_ = false;
    } else {
        e.MoveToRoot(std::move(self));
    }
    if (keepWorldPose) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        glm::vec3 parentScale = parent ? parent->LossyScale() : glm::vec3(1.0f);
        // Undoes the parent's scale: world 6 under a parent of 2 gives local 3. The floor avoids a
        // division by zero.
        SetLocalScale(worldScale / glm::max(parentScale, glm::vec3(1e-6f)));
    }
    // Needed also when the local pose is kept, as the same local values give another world pose
    // under the new parent.
    MarkChanged();
    bool nowActive = ActiveInHierarchy();
    if (wasActive != nowActive) {
        if (nowActive)
            e.ActivateTree(*this);
        else
            e.DeactivateTree(*this);
    }
}

GameObject* GameObject::Child(int index) const {
    if (index < 0 || index >= ChildCount()) {
        Log::Error(Str(Path(), " has no child ", index, " (it has ", ChildCount(), ")"));
        return nullptr;
    }
    return children_[static_cast<size_t>(index)].get();
}

// Looks at direct children only, inactive ones included, and returns the first match in sibling
// order.
GameObject* GameObject::FindChild(std::string_view name) const {
    for (auto& c : children_) {
        if (c->name_ == name) return c.get();
    }
    return nullptr;
}

// Follows the path down from this object. Empty parts are skipped, so "/a//b" equals "a/b", and a
// path with no names returns null. It does not go back: of two children named "a", only the first
// is searched further.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* at = this;
    size_t start = 0;
    while (at && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string_view part =
            path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (!part.empty()) at = at->FindChild(part);
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return at == this ? nullptr : const_cast<GameObject*>(at);
}

int GameObject::SiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : Engine::Current().Roots();
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) return static_cast<int>(i);
    }
    return -1;
}

// Does nothing on a root, whose order the engine holds.
void GameObject::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& list = parent_->children_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& c) { return c.get() == this; });
    std::unique_ptr<GameObject> self = std::move(*it);
    list.erase(it);
    Engine::NoteStructureChange();
    // Clamped after the removal, so the index counts the other children only: with four children,
    // 9 becomes 3 and the object goes last.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, std::move(self));
}

GameObject& GameObject::Root() {
    GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return *o;
}

// ---- components ----

void GameObject::Attach(Component* c, int executionOrder, uint32_t lifecycle) {
    c->owner_ = this;
    c->executionOrder_ = executionOrder;
    c->lifecycle_ = lifecycle;
    // Ownership of the component passes to this object here. Its owner, order and lifecycle bits
    // are set before, because waking it may use them.
    components_.emplace_back(c);
    Engine& e = Engine::Current();
    Engine::NoteStructureChange();
    // In an open batch or under an inactive object the component is not woken here; closing the
    // batch or a later activation does it.
    if (!e.InBatch() && ActiveInHierarchy()) e.WakeComponent(*c);
}

Component* GameObject::AddComponent(const ClassInfo& cls) {
    // The isComponent check is what makes the cast of the factory's result below valid.
    if (!cls.factory || !cls.isComponent) {
        Log::Error(Str("class ", cls.name, " cannot be added as a component"));
        return nullptr;
    }
    auto* c = static_cast<Component*>(cls.factory());
    Attach(c, cls.executionOrder, cls.lifecycle);
    return c;
}

// ---- scene-wide lookups ----

namespace {
// A match must begin at a name boundary: "Room/Lamp" fits "House/Room/Lamp" but not
// "BigRoom/Lamp".
bool PathEndsWith(const GameObject& o, std::string_view path) {
    std::string full = o.Path();
    if (full == path) return true;
    return full.size() > path.size() && full.compare(full.size() - path.size(), path.size(), path) == 0 &&
           full[full.size() - path.size() - 1] == '/';
}
// Depth first, parent before children. An inactive object hides its whole subtree, so testing each
// object's own flag is enough when the walk begins at a root.
GameObject* FindActive(GameObject& o, const std::function<bool(GameObject&)>& match) {
    if (!o.ActiveSelf()) return nullptr;
    if (match(o)) return &o;
    for (auto& c : o.Children()) {
        if (auto* f = FindActive(*c, match)) return f;
    }
    return nullptr;
}
void FindAllActive(GameObject& o, const std::function<bool(GameObject&)>& match, std::vector<GameObject*>& out) {
    if (!o.ActiveSelf()) return;
    if (match(o)) out.push_back(&o);
    for (auto& c : o.Children()) FindAllActive(*c, match, out);
}
}  // namespace

GameObject* GameObject::FindInScene(std::string_view path) {
    // The last name must match, so only objects with that name pay for building their path.
    std::string_view last = path.substr(path.rfind('/') == std::string_view::npos ? 0 : path.rfind('/') + 1);
    for (auto& r : Engine::Current().Roots()) {
        if (r->IsDestroying()) continue;
        auto* f = FindActive(
            *r, [&](GameObject& o) { return o.Name() == last && !o.IsDestroying() && PathEndsWith(o, path); });
        if (f) return f;
    }
    return nullptr;
}

// Unlike the finders here it includes inactive roots, and without an engine it returns an empty
// list.
std::vector<GameObject*> GameObject::SceneRoots() {
    std::vector<GameObject*> out;
    Engine* e = Engine::CurrentOrNull();
    if (!e) return out;
    out.reserve(e->Roots().size());
    for (auto& r : e->Roots()) {
        if (!r->IsDestroying()) out.push_back(r.get());
    }
    return out;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (auto& r : Engine::Current().Roots()) {
        auto* f = FindActive(*r, [&](GameObject& o) { return o.CompareTag(tag) && !o.IsDestroying(); });
        if (f) return f;
    }
    return nullptr;
}

std::vector<GameObject*> GameObject::FindAllWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (auto& r : Engine::Current().Roots()) {
        FindAllActive(
            *r, [&](GameObject& o) { return o.CompareTag(tag) && !o.IsDestroying(); }, out);
    }
    return out;
}

// ---- object functions ----

void Destroy(GameObject* object, float delay) {
    if (!object) return;
    if (delay > 0)
        Engine::Current().DestroyAfter(*object, delay);
    else
        Engine::Current().RequestDestroy(*object);
}

void Destroy(Component* component, float delay) {
    if (!component) return;
    if (delay > 0)
        Engine::Current().DestroyAfter(*component, delay);
    else
        Engine::Current().RequestDestroy(*component);
}

void DontDestroyOnLoad(GameObject& object) {
    GameObject& root = object.Root();
    if (&root != &object) {
        Log::Warning(Str("DontDestroyOnLoad applies to roots; ", object.Path(), " is moved to the root"));
        object.SetParent(nullptr, true);
    }
    // Set after the move, on an object that is now surely a root; SetParent clears it if the
    // object later goes under a parent.
    object.survives_ = true;
}

namespace {
using HandleMap = std::unordered_map<uint32_t, Handle>;  // original handle index -> copy

void RemapValue(void* value, const TypeDesc& type, const HandleMap& map);

void RemapFields(void* self, const std::vector<const FieldInfo*>& fields, const HandleMap& map) {
    for (const FieldInfo* f : fields) RemapValue(f->address(self), *f->type, map);
}

// Redirects references that point into the cloned tree to the matching copies, and leaves those
// pointing outside it as they are. Lists and records are searched recursively, so a reference
// inside a list of records is found too.
void RemapValue(void* value, const TypeDesc& type, const HandleMap& map) {
    switch (type.kind) {
        case TypeKind::ObjectRef: {
            Handle h = type.getHandle(value);
            if (h.IsNull()) return;
            auto it = map.find(h.index);
            // The map is keyed by index alone, so the handle must also still resolve; a stale
            // reference that happens to share an index is left alone.
            if (it != map.end() && HandleTable::Resolve(h)) type.setHandle(value, it->second);
            return;
        }
        case TypeKind::List: {
            size_t n = type.listSize(value);
            for (size_t i = 0; i < n; ++i) RemapValue(type.listAt(value, i), *type.element, map);
            return;
        }
        case TypeKind::Record: {
            const RecordInfo* r = type.record();
            for (const FieldInfo& f : r->fields) RemapValue(f.address(value), *f.type, map);
            return;
        }
        default: return;
    }
}

// Copies an object, its components and its children, recording each original and copy for the
// later remapping. The caller must hold a batch open, or components would wake before their fields
// are filled in.
GameObject* CloneTree(const GameObject& src, GameObject* parent, HandleMap& map,
                      std::vector<std::pair<Component*, const Component*>>& pairs) {
    GameObject* copy = GameObject::Create(src.Name(), parent);
    copy->SetTag(src.Tag());
    copy->SetLayer(src.Layer());
    copy->SetLocalPosition(src.LocalPosition());
    // Set through Euler angles rather than the quaternion, so angles such as 450 survive the copy.
    copy->SetLocalEuler(src.LocalEuler());
    copy->SetLocalScale(src.LocalScale());
    copy->SetActive(src.ActiveSelf());
    map[src.GetHandle().index] = copy->GetHandle();
    for (auto& c : src.Components()) {
        // A component marked for destroying gets no copy and no map entry, so references to it are
        // not redirected.
        if (c->IsDestroying()) continue;
        const ClassInfo& cls = c->GetClass();
        Component* nc = copy->AddComponent(cls);
        if (!nc) continue;
        for (const FieldInfo* f : cls.AllFields()) {
            // Field addresses are counted from the Object base, hence the explicit cast before the
            // pointer becomes untyped. Types without a copy function keep the value the new
            // component was constructed with.
            if (f->type->copy)
                f->type->copy(f->address(static_cast<Object*>(nc)), f->address(static_cast<Object*>(c.get())));
        }
        if (!c->Enabled()) nc->SetEnabled(false);
        map[c->GetHandle().index] = nc->GetHandle();
        pairs.emplace_back(nc, c.get());
    }
    for (auto& child : src.Children()) CloneTree(*child, copy, map, pairs);
    return copy;
}
}  // namespace

GameObject* Instantiate(const GameObject& original, GameObject* parent) {
    Engine& e = Engine::Current();
    e.BeginBatch();
    HandleMap map;
    std::vector<std::pair<Component*, const Component*>> pairs;
    GameObject* copy = CloneTree(original, parent, map, pairs);
    // A second pass, because a field may refer to an object that is cloned later than its owner;
    // only now is the map complete.
    for (auto& pair : pairs) {
        Component* nc = pair.first;
        const Component* src = pair.second;
        RemapFields(static_cast<Object*>(nc), nc->GetClass().AllFields(), map);
        // Runs after this component's own references are redirected, but components later in the
        // list still hold references to the originals. A throw is logged and the remaining
        // components are still handled.
        Engine::GuardOn("OnCloned", *nc, [&] { nc->OnCloned(*src); });
    }
    e.EndBatch();
    return copy;
}

GameObject* Instantiate(const GameObject& original, const glm::vec3& position, GameObject* parent) {
    Engine& e = Engine::Current();
    // This outer batch keeps the inner Instantiate from waking the copy, so Awake already sees the
    // final position and rotation.
    e.BeginBatch();
    GameObject* copy = Instantiate(original, parent);
    copy->SetPosition(position);
    // Takes the original's world rotation, so the new parent's own turn does not add to it; the
    // scale stays the local one.
    copy->SetRotation(original.Rotation());
    e.EndBatch();
    return copy;
}

}  // namespace eng
