// Scene objects: a name, tag, layer, active flag, a transform (local position, rotation, scale;
// world getters and setters; Euler angles in degrees), ordered children and components.
// Conventions: left-handed, x right, y up, z forward; Euler angles apply z, then x, then y.
// A transform reports the Euler angles last written to it until its rotation changes another way;
// otherwise angles read in [0, 360). Objects are owned by the engine (roots) or their parent.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {

namespace detail {
// Out of line: the class tables are complete only in the engine's sources.
bool ClassIs(const Component& component, const ClassInfo& table);
bool TableIsFor(const ClassInfo& table, const std::type_info& type);

// True when T lists its own class table (not only one it inherits), so a table check can stand in
// for a dynamic_cast: an object is a T when its class table is T's or descends from it.
template <typename T>
bool HasOwnTable() {
    if constexpr (requires { T::StaticClass(); }) {
        static const bool own = TableIsFor(T::StaticClass(), typeid(T));
        return own;
    } else {
        return false;
    }
}
}  // namespace detail

enum class Space { World, Self };

class GameObject : public Object {
public:
    // Creates an active object under `parent` (or at the root of the scene).
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    ~GameObject() override;

    static const ClassInfo& StaticClass();
    const ClassInfo& GetClass() const override { return StaticClass(); }
    std::string DebugName() const override { return Path(); }

    // ---- identity ----
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    std::string Path() const;  // "Root/Child/Leaf"

    // ---- activation ----
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // ---- transform, local ----
    const glm::vec3& LocalPosition() const { return localPosition_; }
    void SetLocalPosition(const glm::vec3& p) {
        localPosition_ = p;
        MarkChanged();
    }
    const glm::quat& LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const glm::quat& q);
    glm::vec3 LocalEuler() const;
    void SetLocalEuler(const glm::vec3& degrees);
    const glm::vec3& LocalScale() const { return localScale_; }
    void SetLocalScale(const glm::vec3& s);

    // ---- transform, world ----
    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& p) {
        if (!parent_)
            SetLocalPosition(p);
        else
            SetPositionUnderParent(p);
    }
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& q);
    glm::vec3 Euler() const;
    void SetEuler(const glm::vec3& degrees);
    glm::vec3 LossyScale() const;
    // Cached until this object or one above it moves.
    const glm::mat4& LocalToWorld() const;
    const glm::mat4& WorldToLocal() const;
    glm::vec3 Forward() const;
    glm::vec3 Right() const;
    glm::vec3 Up() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const;
    void Translate(const glm::vec3& delta, Space space = Space::Self);
    void Rotate(const glm::vec3& degrees, Space space = Space::Self);
    void LookAt(const glm::vec3& target, const glm::vec3& worldUp = {0, 1, 0});
    // Set by any transform change; cleared by whoever reads it.
    bool HasChanged() const { return changed_; }
    void SetHasChanged(bool changed);
    // Watched objects count their transform changes (theirs and those from above) in one number
    // for the whole process, so a layer can tell "nothing it lays out has moved" at a glance.
    void WatchMoves() { watched_ = true; }
    static uint64_t WatchedMoves() { return watchedMoves_; }

    // ---- hierarchy ----
    GameObject* Parent() const { return parent_; }
    void SetParent(GameObject* parent, bool keepWorldPose = true);
    int ChildCount() const { return static_cast<int>(children_.size()); }
    GameObject* Child(int index) const;
    GameObject* FindChild(std::string_view name) const;  // a direct child by name
    GameObject* Find(std::string_view path) const;       // "a/b/c" below this object
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }
    GameObject& Root();

    // ---- components ----
    template <typename T>
    T* AddComponent() {
        auto* c = new T();
        // Read the steps off T itself, so a class without its own table still gets them.
        uint32_t bits = (detail::Overrides<T>(&T::Update, &Component::Update) ? kHasUpdate : 0u) |
                        (detail::Overrides<T>(&T::FixedUpdate, &Component::FixedUpdate) ? kHasFixedUpdate : 0u) |
                        (detail::Overrides<T>(&T::LateUpdate, &Component::LateUpdate) ? kHasLateUpdate : 0u);
        int order = ExecutionOrderOf(T::StaticClass());
        if constexpr (requires { T::kExecutionOrder; }) order = T::kExecutionOrder;
        Attach(c, order, bits);
        return c;
    }
    Component* AddComponent(const ClassInfo& cls);  // for the content loader
    static int ExecutionOrderOf(const ClassInfo& cls);
    template <typename T>
    T* GetComponent() const {
        for (auto& c : components_) {
            if (T* t = As<T>(c.get()); t && !c->IsDestroying()) return t;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_) {
            if (T* t = As<T>(c.get()); t && !c->IsDestroying()) out.push_back(t);
        }
        return out;
    }
    // The component as a T, or null: by the class tables when T has its own, else dynamic_cast
    // (interfaces and classes without a table).
    template <typename T>
    static T* As(Component* c) {
        if constexpr (std::is_base_of_v<Component, T>) {
            if (detail::HasOwnTable<T>()) return detail::ClassIs(*c, T::StaticClass()) ? static_cast<T*>(c) : nullptr;
        }
        return dynamic_cast<T*>(c);
    }
    // Root first, in hierarchy order; inactive objects only when asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& child : children_) {
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <typename T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_) {
            if (auto* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Survives scene loads (roots only; a child is moved to the root first).
    bool SurvivesLoads() const { return survives_; }

    // ---- scene-wide lookups (active objects only) ----
    // The first active object whose path is `path` or ends with "/" + `path`.
    static GameObject* FindInScene(std::string_view path);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindAllWithTag(std::string_view tag);
    // The first component of type T in the loaded scene, survivors included: roots in scene order,
    // each in hierarchy order (root first). Inactive objects only when asked.
    template <typename T>
    static T* FindObjectOfType(bool includeInactive = false) {
        for (GameObject* root : SceneRoots()) {
            if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <typename T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> out;
        for (GameObject* root : SceneRoots()) root->CollectInChildren<T>(out, includeInactive);
        return out;
    }
    // The roots of the scene that are not being destroyed, in scene order.
    static std::vector<GameObject*> SceneRoots();

private:
    friend class Engine;
    friend void DontDestroyOnLoad(GameObject& object);
    GameObject() = default;
    void Attach(Component* c, int executionOrder, uint32_t lifecycle);
    // Inline for the common leaf object; children are marked out of line. A subtree marked whole
    // since its last read needs no second walk: nothing in it has been read (and made valid) since.
    void MarkChanged() {
        if (subtreeMarked_) return;
        if (watched_) ++watchedMoves_;
        changed_ = true;
        worldValid_ = worldInverseValid_ = worldRotationValid_ = false;
        if (!children_.empty()) MarkChildrenChanged();
        subtreeMarked_ = true;
    }
    // This object is read (or its flag cleared): it and every object above are no longer marked whole.
    void UnmarkUp() const;
    void MarkChildrenChanged();
    void SetPositionUnderParent(const glm::vec3& p);
    void ClearEulerHints() { localEulerValid_ = worldEulerValid_ = false; }
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (auto& c : components_) {
            if (T* t = As<T>(c.get()); t && !c->IsDestroying()) out.push_back(t);
        }
        for (auto& child : children_) child->CollectInChildren<T>(out, includeInactive);
    }

    // What a move touches first (flags, family, local pose), the names after.
    int layer_ = 0;
    bool activeSelf_ = true;
    bool survives_ = false;
    bool changed_ = true;
    bool compactChildren_ = false;    // a destroy pass drops gone children at its end
    bool compactComponents_ = false;  // the same for gone components
    // Next to the changed flag, since a move writes all of them (the cache itself is below).
    mutable bool worldValid_ = false;
    mutable bool worldInverseValid_ = false;
    mutable bool worldRotationValid_ = false;
    // Every object here and below is changed with its caches invalid, so MarkChanged may stop.
    mutable bool subtreeMarked_ = false;
    bool watched_ = false;
    static inline uint64_t watchedMoves_ = 0;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;

    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1, 0, 0, 0};
    glm::vec3 localScale_{1.0f};
    std::string name_;
    std::string tag_ = "Untagged";
    // Euler angles as last written, valid while the rotation they produced is unchanged.
    mutable glm::vec3 localEulerHint_{0.0f};
    mutable glm::quat localEulerQuat_{1, 0, 0, 0};
    mutable bool localEulerValid_ = false;
    mutable glm::vec3 worldEulerHint_{0.0f};
    mutable glm::quat worldEulerQuat_{1, 0, 0, 0};
    mutable bool worldEulerValid_ = false;
    // World pose, worked out on demand and kept until a change here or above.
    mutable glm::mat4 world_{1.0f};
    mutable glm::mat4 worldInverse_{1.0f};
    mutable glm::quat worldRotation_{1, 0, 0, 0};
};

// ---- object functions ----

// Destroys at the end of this frame (or after `delay` seconds of game time).
void Destroy(GameObject* object, float delay = 0.0f);
void Destroy(Component* component, float delay = 0.0f);
void DontDestroyOnLoad(GameObject& object);
// Copies `original` with its children and components (reflected fields; references into the copy
// point at the copy). Creation steps of the copy run inside the call.
GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
GameObject* Instantiate(const GameObject& original, const glm::vec3& position, GameObject* parent = nullptr);

// Euler helpers shared with tweens and tests.
glm::quat EulerToQuat(const glm::vec3& degrees);
glm::vec3 QuatToEuler(const glm::quat& q);  // each angle in [0, 360)

}  // namespace eng
