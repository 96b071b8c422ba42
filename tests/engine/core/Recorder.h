// Test components that write what happens to them into one shared journal.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace coretest {

// A static local of an inline function is one object for the whole program, so test files and
// components share the same list. It outlives each engine, which is why CoreFixture clears it.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
}

class Recorder : public eng::Behaviour {
public:
    // Read at the moment an entry is written: a new label changes later entries and leaves earlier
    // ones alone.
    std::string Label = "r";
    int Count = 0;
    float Speed = 1.5f;
    std::string Word;
    eng::Ref<eng::GameObject> Target;

    void Awake() override { Journal().push_back(Label + ".Awake"); }
    void OnEnable() override { Journal().push_back(Label + ".OnEnable"); }
    void Start() override { Journal().push_back(Label + ".Start"); }
    void Update() override { Journal().push_back(Label + ".Update"); }
    void FixedUpdate() override { Journal().push_back(Label + ".FixedUpdate"); }
    void LateUpdate() override { Journal().push_back(Label + ".LateUpdate"); }
    void OnDisable() override { Journal().push_back(Label + ".OnDisable"); }
    void OnDestroy() override { Journal().push_back(Label + ".OnDestroy"); }

    void Ping() { Journal().push_back(Label + ".Ping"); }
    void Add(int n) { Count += n; }
    void SetSpeed(float s) { Speed = s; }
    void Say(std::string w) { Word = std::move(w); }
    void Point(eng::Ref<eng::GameObject> t) { Target = t; }
    // Writes "begin" during the start call itself and "end" after half a second of game time. If
    // the sequence is ended during the wait, "end" is never written.
    eng::Task Steps() {
        Journal().push_back(Label + ".Steps begin");
        co_await eng::Wait(0.5);
        Journal().push_back(Label + ".Steps end");
    }

    ENG_REFLECT(Recorder)
};

// Runs before every default-order component.
class EarlyRecorder : public eng::Behaviour {
public:
    static constexpr int kExecutionOrder = -100;
    void Awake() override { Journal().push_back("early.Awake"); }
    void Start() override { Journal().push_back("early.Start"); }
    ENG_REFLECT(EarlyRecorder)
};

// A component with no frame steps of its own.
class Quiet : public eng::Behaviour {
public:
    int Calls = 0;
    void Touch() { ++Calls; }
    ENG_REFLECT(Quiet)
};

// Matches the whole entry, label included: "r.Start" does not match "r.Steps begin".
inline bool Has(const std::string& entry) {
    for (auto& e : Journal()) {
        if (e == entry) return true;
    }
    return false;
}

// Gives the first match, or -1 if there is none. Since -1 is below every real index, a test
// comparing two positions for order must also check that both entries exist.
inline int IndexOf(const std::string& entry) {
    auto& j = Journal();
    for (size_t i = 0; i < j.size(); ++i) {
        if (j[i] == entry) return static_cast<int>(i);
    }
    return -1;
}

// A fresh engine per test, quiet log, journal cleared.
struct CoreFixture {
    // The engine member is built before this body runs, so whatever its construction logs or
    // journals is cleared too.
    CoreFixture() {
        eng::Log::SetEcho(false);
        eng::Log::Clear();
        Journal().clear();
    }
    // Members are destroyed after this body, so echo is already back on while the engine shuts
    // down.
    ~CoreFixture() { eng::Log::SetEcho(true); }
    eng::Engine engine;
};

}  // namespace coretest
