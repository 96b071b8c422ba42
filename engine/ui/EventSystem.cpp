// Pointer event routing to interface elements and 3D colliders, and the input field focus.
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/camera/CameraComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/ui/InputField.h"

namespace eng {

namespace {

// Uses the same filter as Send, so an object whose only handlers are disabled or being destroyed
// is passed over and the search goes on to its parent.
template <typename I>
bool Handles(const GameObject& o) {
    for (const auto& c : o.Components()) {
        if (!c->IsDestroying() && c->IsActiveAndEnabled() && dynamic_cast<I*>(c.get())) return true;
    }
    return false;
}

// Starts with the object itself and climbs, so a hit on a button's label finds a handler on the
// button. Returns null when the chain has none.
template <typename I>
GameObject* FindHandler(GameObject* o) {
    for (; o; o = o->Parent()) {
        if (Handles<I>(*o)) return o;
    }
    return nullptr;
}

// The object that takes a press: the nearest that handles down, up or click.
GameObject* PressTarget(GameObject* o) {
    for (; o; o = o->Parent()) {
        if (Handles<IPointerDownHandler>(*o) || Handles<IPointerUpHandler>(*o) || Handles<IPointerClickHandler>(*o))
            return o;
    }
    return nullptr;
}

// Calls `call` on every active, enabled component of `o` that implements I.
template <typename I, typename F>
bool Send(GameObject* o, const char* what, F&& call) {
    if (!o) return false;
    // The list is copied first because a handler may add components while the events go out, which
    // would upset a loop over the live list.
    std::vector<Component*> list;
    for (const auto& c : o->Components()) list.push_back(c.get());
    bool any = false;
    for (Component* c : list) {
        // Checked just before each call, not while the list is built: an earlier handler may have
        // disabled or destroyed this component.
        if (c->IsDestroying() || !c->IsActiveAndEnabled()) continue;
        if (I* handler = dynamic_cast<I*>(c)) {
            any = true;
            Engine::GuardOn(what, *c, [&] { call(*handler); });
        }
    }
    return any;
}

bool Contains(const std::vector<GameObject*>& list, const GameObject* o) {
    return std::find(list.begin(), list.end(), o) != list.end();
}

}  // namespace

EventSystem& EventSystem::Current() { return Engine::Current().System<EventSystem>(); }

void EventSystem::Attach(Engine& engine) {
    engine.System<InputSystem>();  // its hook first: events read this frame's input
    engine.AddHook(Phase::Input, "interface events", [this] { Step(); });
}

// Drops everything silently: no exit, up, end-drag or end-edit is sent. A pointer still held then
// starts from a fresh entry, so its later release finds nothing pressed and sends nothing.
void EventSystem::OnSceneUnload() {
    pointers_.clear();
    focused_.Reset();
}

InputField* EventSystem::Focused() const {
    Component* c = focused_.Get();
    // The cast holds because SetFocus, the one place that sets focused_, takes an InputField. A
    // field being destroyed counts as no focus.
    return c && !c->IsDestroying() ? static_cast<InputField*>(c) : nullptr;
}

void EventSystem::SetFocus(InputField* field) {
    InputField* old = Focused();
    if (old == field) return;
    // The focus moves before the old field's EndEdit runs, so a listener that asks Focused()
    // already gets the new field, or null.
    focused_ = Ref<Component>(field);
    if (old) old->EndEdit.Invoke(old->DebugName(), old->Value);
}

EventSystem::Hit EventSystem::Raycast(glm::vec2 screen) {
    if (auto ui = CanvasWalk::Raycast(CanvasWalk::Current(), screen)) return {ui->object, ui->worldPosition, true};
    CameraComponent* camera = CameraComponent::Main();
    if (!camera) return {};
    glm::vec3 vp = camera->ScreenToViewportPoint(glm::vec3(screen, 0.0f));
    // Outside the main camera's viewport no 3D object can be hit, though interface elements were
    // already tried over the whole window.
    if (vp.x < 0.0f || vp.x > 1.0f || vp.y < 0.0f || vp.y > 1.0f) return {};
    float reach = camera->FarPlane - camera->NearPlane;
    // Written as a negated test so that a NaN distance is turned away too.
    if (!(reach > 0.0f)) return {};
    Ray ray = camera->ScreenPointToRay(screen);
    int ignore = Layers::NameToLayer("Ignore Raycast");
    // Clears only the ignored layer's bit: index 2 gives ~4, every layer but that one. With no
    // such layer the mask is -1, all bits set.
    int32_t mask = ignore >= 0 ? ~(int32_t(1) << ignore) : -1;
    auto hit = Physics::Raycast(ray.origin, ray.direction, reach, mask, true);
    if (!hit || !hit->object || hit->object->IsDestroying()) return {};
    return {hit->object, hit->point, false};
}

// Reads the press, press position and drag flag from the pointer as it is now, so callers must
// build the event before they clear those fields or it would report no pressed object.
PointerEvent EventSystem::MakeEvent(int id, const Pointer& p, glm::vec2 delta, const Hit& hit) const {
    PointerEvent e;
    e.pointerId = id;
    e.position = p.position;
    e.delta = delta;
    e.pressPosition = p.pressPosition;
    e.worldPosition = hit.world;
    e.hasWorldPosition = hit.object != nullptr;
    e.over = hit.object;
    e.pressed = p.press.Get();
    e.dragging = p.dragging;
    return e;
}

void EventSystem::Hover(int id, Pointer& p, const Hit& hit) {
    // Kept buffers: a pointer resting on the page asks this every frame.
    std::vector<GameObject*>& now = hoverNow_;
    now.clear();
    // Innermost first, so exits and enters also go out from the child to its ancestors.
    for (GameObject* o = hit.object; o; o = o->Parent()) now.push_back(o);
    std::vector<GameObject*>& before = hoverBefore_;
    before.clear();
    for (const Ref<GameObject>& r : p.hovered) {
        // Objects that no longer exist drop out here and get no exit.
        if (GameObject* o = r.Get()) before.push_back(o);
    }
    if (now == before) return;
    // Stored before the events are sent, while `before` still holds the old chain for comparing.
    // Moving from button A to button B in one panel gives A an exit and B an enter; the panel is
    // in both chains and hears nothing.
    p.hovered.clear();
    for (GameObject* o : now) p.hovered.emplace_back(o);
    PointerEvent e = MakeEvent(id, p, glm::vec2(0.0f), hit);
    for (GameObject* o : before) {
        if (!Contains(now, o))
            Send<IPointerExitHandler>(o, "OnPointerExit", [&](IPointerExitHandler& h) { h.OnPointerExit(e); });
    }
    for (GameObject* o : now) {
        if (!Contains(before, o))
            Send<IPointerEnterHandler>(o, "OnPointerEnter", [&](IPointerEnterHandler& h) { h.OnPointerEnter(e); });
    }
}

void EventSystem::Press(int id, Pointer& p, const Hit& hit) {
    p.pressed = true;
    p.pressedThisFrame = true;
    // Decides who sends the drags: Move for interface presses, the end of Step for 3D ones. A
    // press on nothing counts as neither, since it has no drag object.
    p.pressIn3D = hit.object && !hit.ui;
    p.dragging = false;
    p.eligibleForClick = true;
    p.pressPosition = p.position;
    p.press.Reset();
    p.drag.Reset();
    if (InputField* field = Focused()) {
        bool onField = false;
        // A press on a child of the focused field, such as its text, keeps the focus. Otherwise
        // editing ends here, before the new target hears of the press.
        for (GameObject* o = hit.object; o && !onField; o = o->Parent()) onField = o == &field->Owner();
        if (!onField) SetFocus(nullptr);
    }
    if (!hit.object) return;
    GameObject* target = PressTarget(hit.object);
    p.press = target;
    // Looked up apart from the press target, so a button inside a scrolling list can take the
    // press while the list takes the drag.
    p.drag = FindHandler<IDragHandler>(hit.object);
    if (target) {
        PointerEvent e = MakeEvent(id, p, glm::vec2(0.0f), hit);
        Send<IPointerDownHandler>(target, "OnPointerDown", [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
    }
}

void EventSystem::Release(int id, Pointer& p, const Hit& hit, bool cancelled) {
    // A lift with no press on record sends nothing.
    if (!p.pressed) return;
    GameObject* press = p.press.Get();
    // Only Move sets `dragging`, and it skips 3D presses, so those get no end-drag.
    GameObject* drag = p.dragging ? p.drag.Get() : nullptr;
    PointerEvent e = MakeEvent(id, p, glm::vec2(0.0f), hit);
    // Settled before any handler runs, so what OnPointerUp shows or hides can't change the
    // outcome. The press target is looked up again from the hit, so pressing a button's label and
    // releasing on its edge still clicks. A cancelled press gets its up and end-drag but no click.
    bool click = !cancelled && press && p.eligibleForClick && hit.object && PressTarget(hit.object) == press;
    // The pointer is cleared before the handlers run; they work from the event and local pointers
    // taken above.
    p.pressed = false;
    p.dragging = false;
    p.press.Reset();
    p.drag.Reset();
    if (press) Send<IPointerUpHandler>(press, "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    if (click)
        Send<IPointerClickHandler>(press, "OnPointerClick", [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
    if (drag) Send<IEndDragHandler>(drag, "OnEndDrag", [&](IEndDragHandler& h) { h.OnEndDrag(e); });
}

void EventSystem::Move(int id, Pointer& p, glm::vec2 delta, const Hit& hit) {
    if (!p.pressed || p.pressIn3D) return;
    GameObject* drag = p.drag.Get();
    if (!drag) return;
    if (!p.dragging) {
        // One enabled drag handler that declines the threshold is enough to start the drag at once
        // for the whole object.
        bool threshold = true;
        for (const auto& c : drag->Components()) {
            if (auto* h = dynamic_cast<IDragHandler*>(c.get()); h && c->IsActiveAndEnabled() && !h->UsesDragThreshold())
                threshold = false;
        }
        // Measured straight from the press point, not along the path. From (100, 100), a move to
        // (105, 105) is about 7.1 pixels and waits; (106, 108) is exactly 10 and starts the drag.
        if (threshold && glm::length(p.position - p.pressPosition) < kDragThreshold) return;
        p.dragging = true;
        PointerEvent begin = MakeEvent(id, p, delta, hit);
        Send<IBeginDragHandler>(drag, "OnBeginDrag", [&](IBeginDragHandler& h) { h.OnBeginDrag(begin); });
        // When one object takes both press and drag, as a slider might, it keeps the press, and
        // releasing over it still clicks.
        if (GameObject* press = p.press.Get(); press != drag) {
            // The drag belongs to something else (a list around a button): the button lets go.
            p.eligibleForClick = false;
            p.press.Reset();
            if (press)
                Send<IPointerUpHandler>(press, "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(begin); });
        }
    }
    // Built anew after the begin step, so `pressed` is null here if the pressed object has just
    // let go. The step that starts a drag sends both begin and drag.
    PointerEvent e = MakeEvent(id, p, delta, hit);
    Send<IDragHandler>(drag, "OnDrag", [&](IDragHandler& h) { h.OnDrag(e); });
}

void EventSystem::Step() {
    InputSystem& input = Engine::Current().System<InputSystem>();
    for (auto& [id, p] : pointers_) {
        // Taken before the frame's steps are applied, so the 3D drag below can report the whole
        // frame's movement as one delta.
        p.frameStart = p.position;
        p.pressedThisFrame = false;
    }
    // Brought up to date every frame, so elements' world positions are current for the game's
    // code too; each hit test does the same, after handlers that may show, hide or move elements.
    CanvasWalk::Current();
    auto hitAt = [&](glm::vec2 screen) { return Raycast(screen); };
    for (const PointerStep& s : input.PointerSteps()) {
        Pointer& p = pointers_[s.id];
        switch (s.kind) {
            case PointerStepKind::Move: {
                p.present = true;
                p.position = s.position;
                Hit hit = hitAt(p.position);
                Hover(s.id, p, hit);
                Move(s.id, p, s.delta, hit);
                break;
            }
            case PointerStepKind::Down: {
                p.present = true;
                p.position = s.position;
                Hit hit = hitAt(p.position);
                Hover(s.id, p, hit);
                Press(s.id, p, hit);
                break;
            }
            case PointerStepKind::Up:
            case PointerStepKind::Cancel: {
                p.position = s.position;
                Hit hit = hitAt(p.position);
                // Released before the hover is cleared, so the up and click handlers run while a
                // finger's target still counts as hovered.
                Release(s.id, p, hit, s.kind == PointerStepKind::Cancel);
                if (!s.fromMouse) {
                    p.present = false;
                    Hover(s.id, p, {});
                }
                break;
            }
            case PointerStepKind::Leave:
                // Only the hover ends; a press stays on record so that a later release can still
                // reach its object.
                p.present = false;
                Hover(s.id, p, {});
                break;
        }
    }
    // Elements and objects move under a still pointer too.
    for (auto& [id, p] : pointers_) {
        if (!p.present) continue;
        Hit hit = hitAt(p.position);
        Hover(id, p, hit);
        // 3D drags are sent once a frame here rather than once a step, even with no movement, so a
        // held object hears of it each frame. They have no threshold and no begin event.
        if (p.pressed && p.pressIn3D && !p.pressedThisFrame) {
            if (GameObject* drag = p.drag.Get()) {
                PointerEvent e = MakeEvent(id, p, p.position - p.frameStart, hit);
                Send<IDragHandler>(drag, "OnDrag", [&](IDragHandler& h) { h.OnDrag(e); });
            }
        }
    }
    // Done after the loop, since erasing inside it would break the iteration. An absent pointer
    // that is still pressed is kept until its release.
    std::erase_if(pointers_, [](const auto& entry) { return !entry.second.present && !entry.second.pressed; });
    // Runs after all pointer steps, so a field focused by a click this frame also gets this
    // frame's text, and one that has just lost the focus gets none.
    if (InputField* field = Focused()) {
        if (!field->IsActiveAndEnabled())
            SetFocus(nullptr);
        else
            field->ApplyTyped(input.Text());
    }
}

}  // namespace eng
