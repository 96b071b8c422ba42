// Property tweens: value tweens aimed at one property of a component or of a shared material.
#include <cmath>
#include <memory>
#include <utility>

#include "engine/camera/CameraComponent.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/fx/Material.h"
#include "engine/fx/MeshRenderer.h"
#include "engine/fx/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace eng {
namespace {
// NaN fails the comparison and infinity the finite test, so both become 0 with a warning, as a
// negative length does.
double Seconds(float seconds, const char* what) {
    if (seconds >= 0.0f && std::isfinite(seconds)) return seconds;
    Log::Warning(Str("Tween::", what, ": length ", seconds, " is not a number of seconds >= 0; using 0"));
    return 0.0;
}

// `read` gives the property as a vec4 when the tween starts; `write` takes each new value.
template <typename T, typename Read, typename Write>
TweenHandle Make(T* target, const glm::vec4& to, float seconds, const char* what, Read read, Write write) {
    // The empty handle returned here accepts the chained setters and ignores them, so callers need
    // no check of their own.
    if (!target) {
        Log::Error(
            Str("Tween::", what, " on a missing component: no tween made (check the reference is set and alive)"));
        return TweenHandle{};
    }
    auto s = std::make_shared<TweenState>();
    s->kind = TweenKind::Value;
    s->channel = TweenChannel::Value;
    s->hasOwner = true;
    // The owner is the object that holds the component, and OnComplete with only a method name
    // sends to it. The component itself is recorded separately as the target.
    s->owner = target->Owner().GetHandle();
    s->target = target->GetHandle();
    s->duration = Seconds(seconds, what);
    s->end = to;
    // The callbacks hold this reference and not the raw pointer, because the component can be
    // destroyed while the tween waits or runs. Each call looks it up again; once it is gone, reads
    // give zeros and writes are dropped.
    Ref<T> ref(target);
    // Left as a callback so that a tween which is delayed or placed late in a sequence sets off
    // from the value the property has by then, not from the one it had when the tween was made.
    s->readStart = [ref, read] {
        T* t = ref.Get();
        return t ? read(*t) : glm::vec4(0.0f);
    };
    s->onValue = [ref, write](const glm::vec4& v) {
        if (T* t = ref.Get()) write(*t, v);
    };
    // Added once the state is filled in. The returned handle shares that state, so a delay or ease
    // chained after this call still reaches the tween.
    Engine::Current().System<TweenSystem>().Add(s);
    return TweenHandle(s);
}

template <typename Read, typename Write>
TweenHandle MakeOnMaterial(const std::shared_ptr<Material>& material, const glm::vec4& to, float seconds,
                           const char* what, Read read, Write write) {
    // The material counterpart of Make, with the same empty handle for a missing target.
    if (!material) {
        Log::Error(Str("Tween::", what, " on a missing material: no tween made"));
        return TweenHandle{};
    }
    auto s = std::make_shared<TweenState>();
    s->kind = TweenKind::Value;
    s->channel = TweenChannel::Value;
    // Unlike Make, this sets no owner: a material may be shared by several objects, so the
    // resource fields identify it instead.
    s->resource = material;
    s->resourceKey = material.get();
    s->duration = Seconds(seconds, what);
    s->end = to;
    // A weak pointer, so these two callbacks do not keep the material alive. After its release the
    // start reads as zeros and new values go nowhere.
    std::weak_ptr<Material> weak = material;
    s->readStart = [weak, read] {
        auto m = weak.lock();
        return m ? read(*m) : glm::vec4(0.0f);
    };
    s->onValue = [weak, write](const glm::vec4& v) {
        if (auto m = weak.lock()) write(*m, v);
    };
    Engine::Current().System<TweenSystem>().Add(s);
    return TweenHandle(s);
}

// Packs any single number, not just an alpha, into x of the vec4 that tweens carry; the matching
// writers take v.x back out. A camera size of 5 travels as (5, 0, 0, 0).
glm::vec4 Alpha(float a) { return {a, 0, 0, 0}; }

// Colours tween all four channels; fades tween alpha alone, so a colour set meanwhile keeps its rgb.
template <typename T>
TweenHandle FadeColour(T* target, float alpha, float seconds, const char* what) {
    return Make(
        target, Alpha(alpha), seconds, what, [](T& t) { return Alpha(t.Colour.a); },
        [](T& t, const glm::vec4& v) { t.Colour.a = v.x; });
}
// Fits any component with a Colour member, without a common base class. Alpha is part of the goal,
// so tweening to a colour with alpha 1 also brings a faded component back to opaque.
template <typename T>
TweenHandle WholeColour(T* target, const Color& colour, float seconds, const char* what) {
    return Make(
        target, colour.ToVec4(), seconds, what, [](T& t) { return t.Colour.ToVec4(); },
        [](T& t, const glm::vec4& v) { t.Colour = Color::FromVec4(v); });
}
}  // namespace

TweenHandle Tween::Fade(TweenTarget<Graphic> graphic, float alpha, float seconds) {
    return FadeColour(graphic.ptr, alpha, seconds, "Fade");
}
TweenHandle Tween::ColourTo(TweenTarget<Graphic> graphic, const Color& colour, float seconds) {
    return WholeColour(graphic.ptr, colour, seconds, "ColourTo");
}
TweenHandle Tween::Fade(TweenTarget<SpriteRenderer> sprite, float alpha, float seconds) {
    return FadeColour(sprite.ptr, alpha, seconds, "Fade");
}
TweenHandle Tween::ColourTo(TweenTarget<SpriteRenderer> sprite, const Color& colour, float seconds) {
    return WholeColour(sprite.ptr, colour, seconds, "ColourTo");
}
TweenHandle Tween::Fade(TweenTarget<MeshRenderer> renderer, float alpha, float seconds) {
    return FadeColour(renderer.ptr, alpha, seconds, "Fade");
}
TweenHandle Tween::ColourTo(TweenTarget<MeshRenderer> renderer, const Color& colour, float seconds) {
    return WholeColour(renderer.ptr, colour, seconds, "ColourTo");
}

TweenHandle Tween::FloatTo(TweenTarget<MeshRenderer> renderer, std::string property, float value, float seconds) {
    // The name is captured by value in both callbacks, since they outlive this call and a
    // reference to the parameter would dangle.
    return Make(
        renderer.ptr, Alpha(value), seconds, "FloatTo",
        [property](MeshRenderer& r) { return Alpha(r.GetFloat(property)); },
        [property](MeshRenderer& r, const glm::vec4& v) { r.SetFloat(property, v.x); });
}

TweenHandle Tween::AnchorPosTo(TweenTarget<RectTransform> rect, const glm::vec2& position, float seconds) {
    // The position travels in x and y; the writer drops z and w.
    return Make(
        rect.ptr, glm::vec4(position, 0, 0), seconds, "AnchorPosTo",
        [](RectTransform& r) { return glm::vec4(r.AnchoredPosition, 0, 0); },
        [](RectTransform& r, const glm::vec4& v) { r.AnchoredPosition = glm::vec2(v); });
}

TweenHandle Tween::AnchorPosTo(TweenTarget<RectTransform> rect, Axis axis, float value, float seconds) {
    // XY and All are refused too, because this form carries one number. Moving both axes takes the
    // vec2 overload.
    if (axis != Axis::X && axis != Axis::Y) {
        Log::Error("Tween::AnchorPosTo: an anchored position has the axes X and Y only; no tween made");
        return TweenHandle{};
    }
    // Indexes the vec2 directly, and only that component is read and written, so something else
    // can drive the other axis meanwhile. From (10, 20), moving Y to 50 ends at (10, 50).
    const int i = axis == Axis::X ? 0 : 1;
    return Make(
        rect.ptr, Alpha(value), seconds, "AnchorPosTo", [i](RectTransform& r) { return Alpha(r.AnchoredPosition[i]); },
        [i](RectTransform& r, const glm::vec4& v) { r.AnchoredPosition[i] = v.x; });
}

TweenHandle Tween::OrthoSizeTo(TweenTarget<CameraComponent> camera, float size, float seconds) {
    return Make(
        camera.ptr, Alpha(size), seconds, "OrthoSizeTo", [](CameraComponent& c) { return Alpha(c.OrthographicSize); },
        [](CameraComponent& c, const glm::vec4& v) { c.OrthographicSize = v.x; });
}

TweenHandle Tween::FieldOfViewTo(TweenTarget<CameraComponent> camera, float degrees, float seconds) {
    // The angle is passed on as given, in the unit that FieldOfView itself uses.
    return Make(
        camera.ptr, Alpha(degrees), seconds, "FieldOfViewTo", [](CameraComponent& c) { return Alpha(c.FieldOfView); },
        [](CameraComponent& c, const glm::vec4& v) { c.FieldOfView = v.x; });
}

TweenHandle Tween::FloatTo(const std::shared_ptr<Material>& material, std::string property, float value,
                           float seconds) {
    // Writes to the material itself, so the change shows wherever that material is shared.
    return MakeOnMaterial(
        material, Alpha(value), seconds, "FloatTo", [property](Material& m) { return Alpha(m.GetFloat(property)); },
        [property](Material& m, const glm::vec4& v) { m.SetFloat(property, v.x); });
}

TweenHandle Tween::ColourTo(const std::shared_ptr<Material>& material, const Color& colour, float seconds) {
    return MakeOnMaterial(
        material, colour.ToVec4(), seconds, "ColourTo", [](Material& m) { return m.Colour.ToVec4(); },
        [](Material& m, const glm::vec4& v) { m.Colour = Color::FromVec4(v); });
}

TweenHandle Tween::Fade(const std::shared_ptr<Material>& material, float alpha, float seconds) {
    // Only alpha is read and written, as in FadeColour, so the material keeps any rgb set during
    // the fade.
    return MakeOnMaterial(
        material, Alpha(alpha), seconds, "Fade", [](Material& m) { return Alpha(m.Colour.a); },
        [](Material& m, const glm::vec4& v) { m.Colour.a = v.x; });
}

int Tween::Kill(const Resource& material) {
    // Asks for the engine without requiring one, so cleanup code that runs when none is current
    // gets 0.
    auto* e = Engine::CurrentOrNull();
    return e ? e->System<TweenSystem>().KillAllOf(material) : 0;
}

}  // namespace eng
