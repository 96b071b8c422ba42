// A headless engine with one canvas, helpers that build elements, and components that record
// what reaches them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resource.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

namespace uitest {

// Methods content binds to buttons, recording each call as "Name(arg)".
class Receiver : public eng::Behaviour {
public:
    std::vector<std::string> calls;
    void Hit() { calls.push_back("Hit()"); }
    void Count(int n) { calls.push_back("Count(" + std::to_string(n) + ")"); }
    void Named(std::string s) { calls.push_back("Named(" + s + ")"); }
    void Flag(bool b) { calls.push_back(b ? "Flag(true)" : "Flag(false)"); }
    // Tenths, cut towards zero, so the text needs no float formatting: 0.5 is recorded as
    // Amount(5), and 0.25 becomes 2.5 and then Amount(2).
    void Amount(float f) { calls.push_back("Amount(" + std::to_string(static_cast<int>(f * 10)) + ")"); }
    void Pick(eng::Ref<eng::GameObject> o) { calls.push_back("Pick(" + (o ? o->Name() : std::string("none")) + ")"); }
    void Show(std::shared_ptr<eng::Resource> a) {
        calls.push_back("Show(" + (a ? a->Path() : std::string("none")) + ")");
    }
    // Pairs with the ENG_REFLECT_IMPL line in UiFixture.cpp, which lists the methods by name:
    // renaming one here means changing that list too.
    ENG_REFLECT(Receiver)
};

// Every pointer event that reaches it, by name, with the event.
class PointerLog : public eng::Behaviour,
                   public eng::IPointerEnterHandler,
                   public eng::IPointerExitHandler,
                   public eng::IPointerDownHandler,
                   public eng::IPointerUpHandler,
                   public eng::IPointerClickHandler,
                   public eng::IBeginDragHandler,
                   public eng::IDragHandler,
                   public eng::IEndDragHandler {
public:
    // Runs parallel to events: Note appends to both, so names[i] is the name of events[i]. Clear
    // both together or the pairing is lost.
    std::vector<std::string> names;
    std::vector<eng::PointerEvent> events;
    void OnPointerEnter(const eng::PointerEvent& e) override { Note("enter", e); }
    void OnPointerExit(const eng::PointerEvent& e) override { Note("exit", e); }
    void OnPointerDown(const eng::PointerEvent& e) override { Note("down", e); }
    void OnPointerUp(const eng::PointerEvent& e) override { Note("up", e); }
    void OnPointerClick(const eng::PointerEvent& e) override { Note("click", e); }
    void OnBeginDrag(const eng::PointerEvent& e) override { Note("begin", e); }
    void OnDrag(const eng::PointerEvent& e) override { Note("drag", e); }
    void OnEndDrag(const eng::PointerEvent& e) override { Note("end", e); }
    // The names without hover events.
    std::vector<std::string> Presses() const {
        // Order is kept but positions shift: enter, down, up, click, exit gives down, up, click,
        // so an index into this result does not index events.
        std::vector<std::string> out;
        for (const auto& n : names)
            if (n != "enter" && n != "exit") out.push_back(n);
        return out;
    }
    ENG_REFLECT(PointerLog)

private:
    // Every handler above ends here, which keeps the two lists the same length. The event is
    // stored by value, so it can be read after the dispatch is over.
    void Note(const char* name, const eng::PointerEvent& e) {
        names.push_back(name);
        events.push_back(e);
    }
};

// Presses only, like a button: drags go past it to whatever handles them above.
class ClickLog : public eng::Behaviour,
                 public eng::IPointerDownHandler,
                 public eng::IPointerUpHandler,
                 public eng::IPointerClickHandler {
public:
    std::vector<std::string> names;
    void OnPointerDown(const eng::PointerEvent&) override { names.push_back("down"); }
    void OnPointerUp(const eng::PointerEvent&) override { names.push_back("up"); }
    void OnPointerClick(const eng::PointerEvent&) override { names.push_back("click"); }
    ENG_REFLECT(ClickLog)
};

using Names = std::vector<std::string>;

// Members are built before the constructor's body runs, so the engine already exists when the
// canvas is created, and it is still alive in the destructor's body.
struct UiFixture {
    UiFixture() {
        // The log is reached through static calls and outlives a fixture, so lines left by an
        // earlier test are cleared before this one starts.
        eng::Log::SetEcho(false);
        eng::Log::Clear();
        canvasObject = eng::GameObject::Create("Canvas");
        canvas = canvasObject->AddComponent<eng::Canvas>();
    }
    ~UiFixture() { eng::Log::SetEcho(true); }

    // An image of `size` whose centre sits `offset` from its parent's centre.
    eng::GameObject* Element(const std::string& name, glm::vec2 offset, glm::vec2 size,
                             eng::GameObject* parent = nullptr) {
        eng::GameObject* o = eng::GameObject::Create(name, parent ? parent : canvasObject);
        eng::RectTransform& rt = eng::RectTransform::Of(*o);
        rt.SizeDelta = size;
        rt.AnchoredPosition = offset;
        o->AddComponent<eng::UiImage>();
        return o;
    }
    // Window pixels of a point `offset` from the screen's centre, at the default 1080x1920.
    static glm::vec2 At(glm::vec2 offset) { return glm::vec2(540, 960) + offset; }

    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) engine.Frame(1.0 / 60);
    }
    // Press and release are both queued before the one frame, so a single frame has to deal with
    // the whole tap.
    void Tap(glm::vec2 p) {
        eng::Input::InjectPointerDown(p);
        eng::Input::InjectPointerUp(p);
        Frame();
    }
    // Takes steps + 2 frames: one for the press, one per move, one for the release. From x 0 to
    // 100 in 4 steps the moves land on 25, 50, 75 and 100; with 0 steps the pointer is released at
    // the end without a move.
    void Drag(glm::vec2 from, glm::vec2 to, int steps) {
        eng::Input::InjectPointerDown(from);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            eng::Input::InjectPointerMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            Frame();
        }
        eng::Input::InjectPointerUp(to);
        Frame();
    }

    eng::Engine engine;
    // Plain pointers: they do not keep the canvas alive, so a test that destroys it must not use
    // them afterwards.
    eng::GameObject* canvasObject = nullptr;
    eng::Canvas* canvas = nullptr;
};

}  // namespace uitest
