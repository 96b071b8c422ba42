// Components and resources the loader tests build from content: one field of every reflected
// kind, a prefab with answers bound by name, and a component whose constructor fails.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Engine.h"
#include "engine/core/Reflect.h"
#include "engine/core/Resource.h"
#include "engine/ui/EventBinding.h"

namespace scenetest {

// A static inside an inline function is one object for the whole program, so components and tests
// in different source files share the list. It outlives a test, which is why the fixture clears
// it.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
}

enum class Pace { Slow, Normal, Fast };
// Initialising this constant is what registers the names. The numbers must match the enumerators:
// Slow is 0, Normal 1, Fast 2.
inline const bool kPaceNames = eng::RegisterEnumNames<Pace>("Pace", {{"Slow", 0}, {"Normal", 1}, {"Fast", 2}});

// Two empty types, so a sound and a picture differ only in their resource type.
class Sound : public eng::Resource {};
class Picture : public eng::Resource {};

struct Row {
    std::string Label;
    std::vector<std::string> Tags;
    ENG_RECORD(Row)
};

struct Inner {
    // A default that is not empty lets a test tell a field left out of content from one that was
    // read as empty.
    std::string Label = "default";
    float Weight = 1.0f;
    eng::Ref<eng::GameObject> Where;
    std::vector<Row> Rows;
    ENG_RECORD(Inner)
};

// A binding record of the plainest shape: target and method only.
struct Call {
    eng::Ref<eng::GameObject> Target;
    std::string Method;
    ENG_RECORD(Call)
};

class Holder : public eng::Behaviour {
public:
    int Held = 0;
    void Hold() { ++Held; }
    ENG_REFLECT(Holder)
};

class AllKinds : public eng::Behaviour {
public:
    bool Flag = false;
    int Count = 0;
    int16_t Small = 0;
    float Ratio = 0;
    double Precise = 0;
    std::string Word;
    glm::vec2 V2{0.0f};
    glm::vec3 V3{0.0f};
    glm::vec4 V4{0.0f};
    glm::quat Turn{1, 0, 0, 0};
    glm::quat TurnQ{1, 0, 0, 0};
    eng::Color Tint, TintA, TintList;
    // Normal is neither of the values the tests expect, Fast here and Slow below, so a field the
    // loader skipped cannot pass by chance.
    Pace Mode = Pace::Normal;
    Pace ModeNumber = Pace::Normal;
    eng::Ref<eng::GameObject> Self, Child, SceneThing;
    eng::Ref<Holder> Cup;
    std::shared_ptr<Sound> Noise;
    std::vector<int> Numbers;
    std::vector<eng::Ref<eng::GameObject>> Points;
    Inner Inside;
    std::vector<Inner> Many;
    Call OnDone;
    bool ChildSetAtAwake = false;

    void Awake() override {
        // Records whether Child is set at this moment; a check after the load could not tell it
        // from a reference set after Awake.
        ChildSetAtAwake = static_cast<bool>(Child);
        Journal().push_back(Word + ".Awake");
    }
    void Start() override { Journal().push_back(Word + ".Start"); }
    void Done() {}

    ENG_REFLECT(AllKinds)
};

// Quiz holds a Ref<Answer>, and Answer is defined further down.
class Answer;

class Quiz : public eng::Behaviour {
public:
    std::vector<eng::Ref<eng::GameObject>> Panels;
    eng::Ref<Answer> FirstYes;
    eng::Ref<eng::GameObject> Picked;
    std::string Said;
    int Score = 0;
    void Pick(eng::Ref<eng::GameObject> other) { Picked = other; }
    void Say(std::string text) { Said = std::move(text); }
    void AddScore(int n) { Score += n; }
    ENG_REFLECT(Quiz)
};

// Raises a scene-bound event that hands its handlers the object passed on.
class Relay : public eng::Behaviour {
public:
    std::vector<eng::EventBinding> OnPassed;
    void Pass(eng::Ref<eng::GameObject> other) {
        eng::InvokeBindings(OnPassed, *this, "OnPassed", eng::Ref<eng::Object>(other));
    }
    ENG_REFLECT(Relay)
};

class Answer : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> Other;
    Call Chosen;
    ENG_REFLECT(Answer)
};

class Faulty : public eng::Behaviour {
public:
    // Throwing here means no object is ever completed, so Awake cannot run on one, and a
    // "Faulty.Awake" entry in the journal would be a sign of failure.
    Faulty() { throw std::runtime_error("Faulty cannot be made"); }
    void Awake() override { Journal().push_back("Faulty.Awake"); }
    ENG_REFLECT(Faulty)
};

}  // namespace scenetest
