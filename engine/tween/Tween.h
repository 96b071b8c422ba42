// Tweens as level code writes them: moves (world or local, all axes or one), move-from, Euler
// rotations (numbers interpolated as written, so 250 -> 450 turns on past 360), scales (all, x and
// y, one axis), scale-from, and value tweens (float, vector, colour) that report every value.
//
//   eng::Tween::ScaleTo(button, eng::Axis::XY, 1.15f, 0.5f).SetEase(eng::Ease::Linear);
//   eng::Tween::MoveTo(camera, marker->Position(), 1.5f).SetDelay(0.15f).OnComplete(gm, "CameraTweenComp");
//
// Tweens run in game time after their delay (real time when asked), read their start value when the
// delay is over, and follow the rules of TweenSystem.h. Settings given after a tween started apply
// from the next update; set a tween's delay and loops before appending it to a sequence.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenState.h"

namespace eng {

class CameraComponent;
class Graphic;
class Material;
class MeshRenderer;
class RectTransform;
class SpriteRenderer;

// One axis, x and y together (scale pulses), or all three (uniform scale).
enum class Axis { X, Y, Z, XY, All };

// The object a transform tween drives. A missing object gives an empty handle and a log line.
struct TweenObject {
    GameObject* object = nullptr;
    TweenObject(GameObject& o) : object(&o) {}
    TweenObject(GameObject* o) : object(o) {}
    TweenObject(const Ref<GameObject>& r) : object(r.Get()) {}
};

// The component a property tween drives: a reference, a pointer or a Ref. A missing one gives an
// empty handle and a log line.
template <typename T>
struct TweenTarget {
    T* ptr = nullptr;
    TweenTarget(T& t) : ptr(&t) {}
    TweenTarget(T* t) : ptr(t) {}
    template <typename U>
    requires std::is_convertible_v<U*, T*> TweenTarget(const Ref<U>& r) : ptr(r.Get()) {}
};

// The object a value tween or sequence belongs to (any object or component), or none.
struct TweenOwner {
    Handle handle;
    TweenOwner(std::nullptr_t) {}
    TweenOwner(const Object& o) : handle(o.GetHandle()) {}
    TweenOwner(const Object* o) : handle(o ? o->GetHandle() : Handle{}) {}
    template <typename T>
    TweenOwner(const Ref<T>& r) : handle(r ? r.GetHandle() : Handle{}) {}
};

// The receiver of a callback by name: a component (CallMethod) or an object (SendMessage).
struct CallTarget {
    Handle handle;
    CallTarget(const Object& o) : handle(o.GetHandle()) {}
    CallTarget(const Object* o) : handle(o ? o->GetHandle() : Handle{}) {}
    template <typename T>
    CallTarget(const Ref<T>& r) : handle(r.GetHandle()) {}
};

class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

    TweenHandle& SetDelay(float seconds);
    TweenHandle& SetEase(Ease ease);
    // count -1 loops for ever; a finite loop completes after its last loop.
    TweenHandle& SetLoops(int count, LoopType type = LoopType::Restart);
    TweenHandle& SetRealtime(bool realtime = true);
    // Value tweens: the method gets the float value on every update.
    TweenHandle& OnUpdate(CallTarget target, std::string method);
    TweenHandle& OnComplete(std::function<void()> fn);
    // A method of the tween's own object.
    TweenHandle& OnComplete(std::string method);
    TweenHandle& OnComplete(CallTarget target, std::string method);

    TweenStatus Status() const { return state_ ? state_->status : TweenStatus::Killed; }
    // Pending or running.
    bool IsActive() const { return state_ && !state_->Finished(); }
    explicit operator bool() const { return IsActive(); }
    // Ends it without its completion; idempotent.
    void Kill() const;
    float Duration() const { return state_ ? static_cast<float>(state_->duration) : 0.0f; }
    const std::shared_ptr<TweenState>& State() const { return state_; }

private:
    std::shared_ptr<TweenState> state_;
};

// Tweens played one after another (Append) or together with the last appended (Join), with one
// completion at the end. A tween joins one sequence at most, before it starts; its delay counts
// from its place in the sequence. Limits: a sequence plays once (no loops); an endless child counts
// as one loop.
class TweenSequence {
public:
    TweenSequence() = default;
    explicit TweenSequence(TweenHandle handle) : handle_(std::move(handle)) {}

    TweenSequence& Append(const TweenHandle& tween);
    TweenSequence& Join(const TweenHandle& tween);
    TweenSequence& AppendInterval(float seconds);
    TweenSequence& SetDelay(float seconds);
    TweenSequence& SetRealtime(bool realtime = true);
    TweenSequence& OnComplete(std::function<void()> fn);
    TweenSequence& OnComplete(CallTarget target, std::string method);

    TweenStatus Status() const { return handle_.Status(); }
    bool IsActive() const { return handle_.IsActive(); }
    void Kill() const;
    float Duration() const;
    const TweenHandle& AsTween() const { return handle_; }

private:
    bool Add(const TweenHandle& tween, bool join);
    TweenHandle handle_;
};

class Tween {
public:
    static TweenHandle MoveTo(TweenObject object, const glm::vec3& position, float seconds);
    static TweenHandle MoveTo(TweenObject object, Axis axis, float value, float seconds);
    static TweenHandle MoveLocalTo(TweenObject object, const glm::vec3& position, float seconds);
    static TweenHandle MoveLocalTo(TweenObject object, Axis axis, float value, float seconds);
    // Jumps to `position` when it starts, then moves back to where the object was.
    static TweenHandle MoveFrom(TweenObject object, const glm::vec3& position, float seconds);
    static TweenHandle MoveLocalFrom(TweenObject object, const glm::vec3& position, float seconds);

    static TweenHandle RotateTo(TweenObject object, const glm::vec3& euler, float seconds);
    static TweenHandle RotateTo(TweenObject object, Axis axis, float degrees, float seconds);
    static TweenHandle RotateLocalTo(TweenObject object, const glm::vec3& euler, float seconds);
    static TweenHandle RotateLocalTo(TweenObject object, Axis axis, float degrees, float seconds);

    // Local scale.
    static TweenHandle ScaleTo(TweenObject object, const glm::vec3& scale, float seconds);
    static TweenHandle ScaleTo(TweenObject object, Axis axis, float value, float seconds);
    static TweenHandle ScaleFrom(TweenObject object, const glm::vec3& scale, float seconds);

    static TweenHandle Value(TweenOwner owner, float from, float to, float seconds,
                             std::function<void(float)> onUpdate = {});
    static TweenHandle Value(TweenOwner owner, const glm::vec3& from, const glm::vec3& to, float seconds,
                             std::function<void(const glm::vec3&)> onUpdate);
    static TweenHandle Value(TweenOwner owner, const Color& from, const Color& to, float seconds,
                             std::function<void(const Color&)> onUpdate);

    // ---- property tweens: value tweens (they never replace one another) that read their start
    // when the delay is over, belong to the component's object (Kill(object) ends them) and end
    // quietly with the component. ----
    // Alpha or whole colour of an interface image or text, a world sprite or a mesh renderer.
    static TweenHandle Fade(TweenTarget<Graphic> graphic, float alpha, float seconds);
    static TweenHandle ColourTo(TweenTarget<Graphic> graphic, const Color& colour, float seconds);
    static TweenHandle Fade(TweenTarget<SpriteRenderer> sprite, float alpha, float seconds);
    static TweenHandle ColourTo(TweenTarget<SpriteRenderer> sprite, const Color& colour, float seconds);
    static TweenHandle Fade(TweenTarget<MeshRenderer> renderer, float alpha, float seconds);
    static TweenHandle ColourTo(TweenTarget<MeshRenderer> renderer, const Color& colour, float seconds);
    // A renderer's named float ("_OutlineWidth"); a float it does not have yet starts at 0.
    static TweenHandle FloatTo(TweenTarget<MeshRenderer> renderer, std::string property, float value, float seconds);
    // An element's anchored position, both axes or Axis::X / Axis::Y alone.
    static TweenHandle AnchorPosTo(TweenTarget<RectTransform> rect, const glm::vec2& position, float seconds);
    static TweenHandle AnchorPosTo(TweenTarget<RectTransform> rect, Axis axis, float value, float seconds);
    static TweenHandle OrthoSizeTo(TweenTarget<CameraComponent> camera, float size, float seconds);
    static TweenHandle FieldOfViewTo(TweenTarget<CameraComponent> camera, float degrees, float seconds);
    // A shared material: these belong to no object (a scene load ends them) and are ended by
    // Kill(material); a material that is freed ends them quietly.
    static TweenHandle FloatTo(const std::shared_ptr<Material>& material, std::string property, float value,
                               float seconds);
    static TweenHandle ColourTo(const std::shared_ptr<Material>& material, const Color& colour, float seconds);
    static TweenHandle Fade(const std::shared_ptr<Material>& material, float alpha, float seconds);

    // With no owner the sequence belongs to the first tween appended.
    static TweenSequence Sequence(TweenOwner owner = nullptr);

    // Ends every tween and sequence of the object (or of the component), property tweens of its
    // components included, without completions. Returns how many ended.
    static int Kill(const Object& owner);
    // Ends every tween of the material (also inside sequences), without completions.
    static int Kill(const Resource& material);
    static bool IsTweening(const Object& owner);
    static int ActiveCount();
};

}  // namespace eng
