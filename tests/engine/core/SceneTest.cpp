/*
 * Checks when scene loads take effect, using small scenes whose builder callbacks create the
 * objects. A load asked for during play is a request: the running handler or sequence step
 * finishes first, and the swap comes at the end of the frame. LoadNow builds at once, which the
 * tests use to set up. An async load advances by frames and can wait at its last progress value
 * until activation is allowed. The tests read the outcome from build counts, the shared journal,
 * the active index and the log.
 */
#include <gtest/gtest.h>
#include "engine/core/Reflect.h"

#include "tests/engine/core/Recorder.h"

using namespace coretest;
using namespace eng;

namespace {
// Kept outside the component, because the reload destroys the component that raises it.
int savesAfterRequest = 0;
class Reloader : public Behaviour {
public:
    void Reload() {
        Engine::Current().Scenes().ReloadActive();
        ++savesAfterRequest;  // the rest of the handler still runs
        Journal().push_back("after request");
    }
    // The first wait makes the reload request come from a step resumed by the engine, not from the
    // StartSequence call. The code then runs on to the second wait, so "same step" is written
    // before the old scene goes.
    Task ReloadThenGoOn() {
        co_await NextFrame();
        Engine::Current().Scenes().ReloadActive();
        Journal().push_back("same step");
        co_await NextFrame();
        Journal().push_back("never");
    }
    void OnDestroy() override { Journal().push_back("destroyed"); }
    ENG_REFLECT(Reloader)
};
ENG_REFLECT_IMPL(Reloader, Behaviour, ENG_FIELDS(), ENG_METHODS(Reload, ReloadThenGoOn))

}  // namespace

TEST(Scenes, ALoadAskedInAHandlerHappensAfterTheHandler) {
    CoreFixture f;
    Engine& e = f.engine;
    int builds = 0;
    // The builder runs once per load of scene 1, so the count tells how many times the scene was
    // really built.
    e.Scenes().Register(1, "Game", [&] {
        ++builds;
        GameObject::Create("Manager")->AddComponent<Reloader>();
    });
    e.Scenes().LoadNow(1);
    e.Frame(1.0 / 60);
    auto* r = GameObject::FindInScene("Manager")->GetComponent<Reloader>();
    savesAfterRequest = 0;
    CallMethod(*r, "Reload");
    EXPECT_EQ(savesAfterRequest, 1);
    EXPECT_EQ(builds, 1) << "not yet: at the end of the frame";
    EXPECT_EQ(Journal().back(), "after request");
    // The pending reload is carried out within this frame. Building the new scene writes nothing
    // to the journal, so the old component's "destroyed" stays the last entry.
    e.Frame(1.0 / 60);
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(Journal().back(), "destroyed");

    // The reload destroyed the first Reloader, so r no longer points to a live component and the
    // new one must be looked up.
    auto* r2 = GameObject::FindInScene("Manager")->GetComponent<Reloader>();
    r2->StartSequence("ReloadThenGoOn");
    e.Frame(1.0 / 60);
    EXPECT_TRUE(Has("same step"));
    EXPECT_FALSE(Has("never")) << "the load ends the old scene's sequences";
    EXPECT_EQ(builds, 3);
}

TEST(Scenes, AsyncLoadReportsProgressAndCanHoldAtNinetyPercent) {
    CoreFixture f;
    Engine& e = f.engine;
    e.Scenes().Register(0, "Boot", [] {});
    e.Scenes().Register(1, "Game", [] { GameObject::Create("Office"); });
    e.Scenes().LoadNow(0);
    e.Scenes().SetAsyncSchedule({0.0f, 0.12f, 0.5f, 0.9f});
    auto op = e.Scenes().LoadAsync(1);
    op->SetAllowActivation(false);
    // Progress is read before each frame runs: the first reading is 0 and three frames later it is
    // 0.9. The last two readings show it holding there while activation is off, with Boot still
    // active.
    std::vector<float> seen;
    for (int i = 0; i < 6; ++i) {
        seen.push_back(op->Progress());
        e.Frame(1.0 / 60);
    }
    EXPECT_EQ(seen, (std::vector<float>{0.0f, 0.12f, 0.5f, 0.9f, 0.9f, 0.9f}));
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(e.Scenes().ActiveIndex(), 0);
    // The loading is already finished, so a single frame is enough to activate the scene and build
    // Office.
    op->SetAllowActivation(true);
    e.Frame(1.0 / 60);
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(e.Scenes().ActiveIndex(), 1);
    EXPECT_NE(GameObject::FindInScene("Office"), nullptr);
}

// Neither the index nor the name was registered. A frame runs before the log is read, so the frame
// that would carry out a load is shown to get past both requests.
TEST(Scenes, UnknownScenesAreLoggedAndIgnored) {
    CoreFixture f;
    f.engine.Scenes().Load(7);
    f.engine.Scenes().Load("Nowhere");
    f.engine.Frame(1.0 / 60);
    EXPECT_TRUE(Log::Contains("no scene with index 7"));
    EXPECT_TRUE(Log::Contains("no scene named \"Nowhere\""));
}
