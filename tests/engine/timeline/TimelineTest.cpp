/*
 * Runs a timeline player inside a small live scene and checks which signals fire, in what order
 * and at what time, and how tracks move the bound objects. The fixture builds the scene, binds
 * track names to objects and loads a story asset; some tests replace it with a signals-only asset
 * made in code. Time advances only through engine frames. Signals reach a level script that
 * records them and may pause or stop the player from inside the handler, in the middle of an
 * update. The last test feeds broken JSON to the parser and reads the log.
 */
#include <gtest/gtest.h>
#include "engine/core/Reflect.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/timeline/TimelinePlayer.h"
#include "engine/tween/Tween.h"

using namespace eng;

namespace {
constexpr double kFrame = 1.0 / 60;

// The level's receiver of signals; what each handler does to the player is set per test.
class LevelScript : public Behaviour {
public:
    enum class OnPause { Pause, Stop, Nothing };
    TimelinePlayer* player = nullptr;
    OnPause onPause = OnPause::Pause;
    std::vector<std::string> heard;
    std::vector<double> at;
    // Entries of heard and at share an index, but only until a test clears heard, since at is not
    // cleared with it. The time is -1 when no player is set.
    void Note(const char* what) {
        heard.push_back(what);
        at.push_back(player ? player->CurrentTime() : -1);
    }
    void PauseNow() {
        // Noted before acting, because a stop rewinds the player and the recorded time would then
        // be 0.
        Note("PauseNow");
        if (onPause == OnPause::Pause) player->Pause();
        if (onPause == OnPause::Stop) player->Stop();
    }
    void AfterPause() { Note("AfterPause"); }
    void ShowFirstOptions() { Note("ShowFirstOptions"); }
    void ShowLF() { Note("ShowLF"); }
    ENG_REFLECT(LevelScript)
};
// Signals carry the handler's name as text, so a new handler has to be listed here as well as
// declared.
ENG_REFLECT_IMPL(LevelScript, eng::Behaviour, ENG_FIELDS(), ENG_METHODS(PauseNow, AfterPause, ShowFirstOptions, ShowLF))

struct Fixture {
    Fixture() {
        Log::SetEcho(false);
        Log::Clear();
        Resources::SetContentRoot(std::string(DESKDAY_SOURCE_DIR) + "/tests/engine/timeline/data");
        // Emptied so that the story is loaded from the content root just set and not taken from an
        // earlier load.
        Resources::ClearCache();
        engine.Frame(kFrame);
        level = GameObject::Create("Level")->AddComponent<LevelScript>();
        group1 = GameObject::Create("Group1");
        group2 = GameObject::Create("Group2");
        camera = GameObject::Create("Camera");
        boss = GameObject::Create("Boss");
        auto controller = std::make_shared<AnimatorController>();
        // The 2 s length of Idle is relied on below: the fade into Talk is expected to last half
        // of it, 1 s.
        controller->states = {{"Idle", nullptr, 2.0f, true, ""}, {"Talk", nullptr, 1.0f, false, ""}};
        boss->AddComponent<Animator>()->SetController(controller);
        player = GameObject::Create("PlayableDir_1")->AddComponent<TimelinePlayer>();
        level->player = player;
        // The names must match the track names in the story asset, and "Level" also the track that
        // Signals makes. Spelling out the first pair fixes the element type for the rest.
        for (auto [track, object] : {std::pair{"Group1", group1},
                                     {"Group2", group2},
                                     {"Camera", camera},
                                     {"Boss", boss},
                                     {"Level", &level->Owner()}}) {
            player->Bind(track, object);
        }
        // The listener holds a pointer to this fixture, so the fixture must stay where it was
        // built.
        player->AddStoppedListener([this](TimelinePlayer&) { ++stops; });
        story = Resources::Load<TimelineAsset>("Timelines/Story_Test");
        player->Asset = story;
    }
    ~Fixture() {
        Resources::ClearCache();
        Log::SetEcho(true);
    }
    void Seconds(double s) {
        // Rounded, because the division can land just below a whole number and truncation would
        // then drop a frame. With s = 0.25 this runs 15 frames.
        for (int i = 0, n = static_cast<int>(std::lround(s / kFrame)); i < n; ++i) engine.Frame(kFrame);
    }
    // Declared first and therefore destroyed last, after the story asset. The scene pointers below
    // do not own their objects.
    Engine engine;
    LevelScript* level;
    GameObject *group1, *group2, *camera, *boss;
    TimelinePlayer* player;
    std::shared_ptr<TimelineAsset> story;
    int stops = 0;
};

std::shared_ptr<TimelineAsset> Signals(std::vector<std::pair<double, const char*>> list, double duration) {
    auto a = std::make_shared<TimelineAsset>();
    a->tracks.push_back({"Level", TrackKind::Signals, {}, {}, {}, {}});
    for (auto [t, m] : list) a->signals.push_back({t, 0, m});
    // A stable sort keeps signals of equal time in the order given, which the test with two
    // signals at 0.1 depends on.
    std::stable_sort(a->signals.begin(), a->signals.end(),
                     [](const auto& x, const auto& y) { return x.time < y.time; });
    a->duration = duration;
    return a;
}
}  // namespace

TEST(Timeline, PausedByItsOwnSignalThenResumedFiresEachLaterSignalOnce) {
    Fixture f;
    ASSERT_TRUE(f.story);
    EXPECT_DOUBLE_EQ(f.player->Duration(), 4.0);
    f.player->Play();
    f.Seconds(1.0);
    EXPECT_EQ(f.level->heard, std::vector<std::string>{"PauseNow"}) << "the rest of the update is not fired";
    EXPECT_EQ(f.player->State(), PlayState::Paused);
    EXPECT_DOUBLE_EQ(f.player->CurrentTime(), 1.0) << "the time stays at the pausing signal";
    f.Seconds(2.0);
    EXPECT_EQ(f.level->heard.size(), 1u) << "nothing fires while paused";
    EXPECT_DOUBLE_EQ(f.player->CurrentTime(), 1.0);

    f.player->Play();  // after a pause, play continues from there
    // AfterPause belonged to the update that the pause cut short, so a single frame is enough to
    // deliver it. PauseNow must not fire a second time, or the player would pause again at once.
    f.Seconds(kFrame);
    EXPECT_EQ(f.level->heard, (std::vector<std::string>{"PauseNow", "AfterPause"}));
    // 1.0 s, one frame and another 3.0 s run just past the 4.0 s duration, so the time has to be
    // held at the end.
    f.Seconds(3.0);
    EXPECT_EQ(f.level->heard, (std::vector<std::string>{"PauseNow", "AfterPause", "ShowFirstOptions", "ShowLF"}));
    EXPECT_NEAR(f.level->at[2], 2.5, 1e-9) << "handlers see the signal's own time";
    EXPECT_EQ(f.player->State(), PlayState::Playing) << "hold keeps the last frame";
    EXPECT_DOUBLE_EQ(f.player->CurrentTime(), 4.0);
    EXPECT_EQ(f.stops, 0);
}

TEST(Timeline, TracksDriveActivationTransformAndAnimator) {
    Fixture f;
    // Without this, PauseNow would halt the player at 1.0 and the later checks would never see the
    // tracks move on.
    f.level->onPause = LevelScript::OnPause::Nothing;
    f.player->Play();
    f.Seconds(1.0);
    EXPECT_TRUE(f.group1->ActiveSelf());
    EXPECT_FALSE(f.group2->ActiveSelf());
    EXPECT_NEAR(f.camera->LocalPosition().z, -4.0f, 1e-4f);
    EXPECT_NEAR(f.camera->LocalEuler().x, 15.0f, 1e-4f);
    auto* animator = f.boss->GetComponent<Animator>();
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    f.Seconds(1.5);
    EXPECT_FALSE(f.group1->ActiveSelf());
    EXPECT_TRUE(f.group2->ActiveSelf());
    EXPECT_NEAR(f.camera->LocalPosition().z, -3.0f, 1e-4f) << "holds the last key";
    EXPECT_EQ(animator->CurrentStateName(), "Talk");
    ASSERT_GE(animator->History().size(), 2u);
    // The fade is the last record but one. The size check above keeps this index from wrapping
    // below zero.
    const auto& fade = animator->History()[animator->History().size() - 2];
    EXPECT_EQ(fade.kind, AnimatorRecord::Kind::CrossFade);
    EXPECT_FLOAT_EQ(fade.seconds, 1.0f) << "half of the 2 s idle";
    // This brings the total to 4.5 s, past the 4.0 s end of the story.
    f.Seconds(2.0);
    EXPECT_TRUE(f.group2->ActiveSelf()) << "a range that runs to the end holds";
}

TEST(Timeline, SignalsCrossedInOneUpdateFireInTimeOrderAndAStopEndsThem) {
    Fixture f;
    // Given out of time order on purpose, with two signals sharing 0.1 to show that ties keep
    // their order.
    f.player->SetAsset(
        Signals({{0.2, "ShowLF"}, {0.05, "AfterPause"}, {0.1, "PauseNow"}, {0.1, "ShowFirstOptions"}}, 1.0));
    f.level->onPause = LevelScript::OnPause::Nothing;
    // One long update that crosses all four signal times at once.
    f.engine.Frame(0.3);
    EXPECT_EQ(f.level->heard, (std::vector<std::string>{"AfterPause", "PauseNow", "ShowFirstOptions", "ShowLF"}));

    f.level->heard.clear();
    f.level->onPause = LevelScript::OnPause::Stop;
    f.player->Stop();
    EXPECT_EQ(f.stops, 1);
    f.player->Play();
    f.engine.Frame(0.3);
    // The handler stops the player at 0.1, so the other signal at 0.1 and the one at 0.2 are
    // dropped although the update covered them.
    EXPECT_EQ(f.level->heard, (std::vector<std::string>{"AfterPause", "PauseNow"})) << "a stop emits nothing more";
    EXPECT_EQ(f.player->State(), PlayState::Stopped);
    EXPECT_DOUBLE_EQ(f.player->CurrentTime(), 0.0) << "stop rewinds";
    // One stop came from the test's own call and one from inside the handler.
    EXPECT_EQ(f.stops, 2);
    f.Seconds(1.0);
    EXPECT_EQ(f.level->heard.size(), 2u);

    // A short loop crossed three times in one update fires three times.
    f.level->heard.clear();
    f.player->WrapMode = TimelineWrap::Loop;
    f.player->SetAsset(Signals({{0.05, "ShowLF"}}, 0.1));
    f.engine.Frame(kFrame);
    // With the frame before, about 0.317 s have passed. The 0.1 s loop meets its signal at 0.05,
    // 0.15 and 0.25, and the next at 0.35 is not reached.
    f.engine.Frame(0.3);
    EXPECT_EQ(f.level->heard, (std::vector<std::string>(3, "ShowLF")));
}

TEST(Timeline, FastForwardShortensTimelinesAndTweensAlike) {
    Fixture f;
    Time::SetTimeScale(1.5f);
    f.player->SetAsset(Signals({{1.5, "ShowLF"}}, 2.0));
    GameObject* bar = GameObject::Create("Bar");
    auto tween = Tween::MoveTo(bar, {1, 0, 0}, 1.5f);
    // 59 frames at scale 1.5 make 1.475 s, just short of the 1.5 s at which both the signal and
    // the tween are due. The single frame that follows reaches it.
    f.Seconds(1.0 - kFrame);
    EXPECT_TRUE(f.level->heard.empty());
    EXPECT_EQ(tween.Status(), TweenStatus::Running);
    f.Seconds(kFrame);
    EXPECT_EQ(f.level->heard, std::vector<std::string>{"ShowLF"}) << "1.5 s of timeline in 1 s";
    EXPECT_EQ(tween.Status(), TweenStatus::Done) << "1.5 s of tween in 1 s";
    Time::SetTimeScale(0.0f);
    double t = f.player->CurrentTime();
    f.Seconds(1.0);
    EXPECT_DOUBLE_EQ(f.player->CurrentTime(), t) << "stands still at scale 0";
    // The scale is set on Time and not on this fixture, so it is put back for the tests that run
    // afterwards.
    Time::SetTimeScale(1.0f);
}

TEST(Timeline, ControlsKeepTheirMeaning) {
    Fixture f;
    f.level->onPause = LevelScript::OnPause::Nothing;
    f.player->InitialTime = 0.5f;
    f.player->Play();
    f.Seconds(0.25);
    f.player->Play();  // already playing: nothing
    f.Seconds(0.25);
    // 0.5 + 0.25 + 0.25 = 1.0; had the second Play started over, the time would be 0.75.
    EXPECT_NEAR(f.player->CurrentTime(), 1.0, 1e-9) << "started at the initial time";
    f.player->SetTime(2.9);
    f.Seconds(0.2);
    EXPECT_EQ(f.level->heard, (std::vector<std::string>{"PauseNow", "AfterPause", "ShowLF"})) << "a jump skips 2.5";
    f.player->Stop();
    // Playing 0.2 s from 2.4 crosses the signal at 2.5. Starting from the initial time of 0.5
    // would not come near it.
    f.player->SetTime(2.4);
    f.player->Play();
    f.Seconds(0.2);
    EXPECT_EQ(f.level->heard.back(), "ShowFirstOptions") << "a time set while stopped is where play begins";
    f.level->heard.clear();
    f.stops = 0;

    // Wrap modes at the end.
    f.player->WrapMode = TimelineWrap::None;
    // From about 2.6, two more seconds pass the end at 4.0.
    f.Seconds(2.0);
    EXPECT_EQ(f.player->State(), PlayState::Stopped);
    EXPECT_EQ(f.stops, 1) << "wrap none stops at the end and says so";
    f.level->heard.clear();
    f.player->InitialTime = 0;
    f.player->WrapMode = TimelineWrap::Loop;
    f.player->Play();
    // Two full passes of the 4 s story, so a signal inside it is met twice.
    f.Seconds(8.0);
    EXPECT_EQ(std::count(f.level->heard.begin(), f.level->heard.end(), "ShowLF"), 2) << "each loop fires again";
    EXPECT_EQ(f.player->State(), PlayState::Playing);

    // Hiding the player's object stops it; showing it plays again from the start.
    f.player->Owner().SetActive(false);
    EXPECT_EQ(f.player->State(), PlayState::Stopped);
    // Counted from the reset above: the end of the story was the first stop, hiding the object the
    // second, and disabling the player below the third.
    EXPECT_EQ(f.stops, 2);
    f.player->Owner().SetActive(true);
    EXPECT_EQ(f.player->State(), PlayState::Playing) << "plays on activation";
    f.player->SetEnabled(false);
    EXPECT_EQ(f.player->State(), PlayState::Stopped);
    EXPECT_EQ(f.stops, 3);
    f.player->SetEnabled(true);

    // A new asset plays from its start, whatever the initial time.
    f.level->heard.clear();
    f.player->InitialTime = 0.9f;
    // The signal sits on the very first instant, so playing has to include its own start.
    // Beginning at 0.9 would already have left it behind.
    f.player->SetAsset(Signals({{0.0, "ShowFirstOptions"}}, 1.0));
    f.Seconds(0.1);
    EXPECT_EQ(f.level->heard, std::vector<std::string>{"ShowFirstOptions"});
}

TEST(Timeline, BadAssetsAndBindingsAreReported) {
    Fixture f;
    struct Case {
        const char* text;
        const char* says;
    };
    const Case cases[] = {
        {R"({"asset": "Timeline", "tracks": [})", "not valid JSON"},
        {R"({"asset": "Timeline", "tracks": [{"name": "A", "type": "sound"}]})", "use activation, animation"},
        {R"({"asset": "Timeline", "tracks": [{"name": "A", "type": "activation", "ranges": [[2, 1]]}]})",
         "ends before it starts"},
        {R"({"asset": "Timeline", "tracks": [{"name": "A", "type": "signals", "signals": [{"time": 1}]}]})",
         "\"method\""},
        {R"({"asset": "Timeline", "tracks": [{"type": "signals"}]})", "needs a \"name\""},
        {R"({"asset": "Timeline", "tracks": [{"name": "A", "type": "animation", "items": [{"start": 1}]}]})",
         "one of \"state\" or \"clip\""},
    };
    for (const Case& c : cases) {
        Log::Clear();
        // The text comes from the case; the path is passed along so that the error can name the
        // file at fault.
        EXPECT_FALSE(TimelineAsset::Parse(c.text, "Timelines/Case.json")) << c.text;
        EXPECT_EQ(Log::Count(LogLevel::Error), 1u) << c.text;
        EXPECT_TRUE(Log::Contains("Timelines/Case.json")) << c.text;
        EXPECT_TRUE(Log::Contains(c.says)) << c.text << " should say " << c.says;
    }
    Log::Clear();
    f.player->Bindings.clear();
    f.player->Play();
    f.Seconds(1.5);
    // The story's five tracks are Group1, Group2, Camera, Boss and Level. The player ran for 90
    // frames, so a warning repeated each frame would show up here.
    EXPECT_EQ(Log::Count(LogLevel::Warning), 5u) << "one line per unbound track";
    EXPECT_TRUE(Log::Contains("track \"Camera\" has no live binding"));
    Log::Clear();
    f.player->Play();
    f.player->Asset = nullptr;
    // Play does nothing on a player that is already playing, so it has to be stopped before the
    // next Play can notice the missing asset.
    f.player->Stop();
    f.player->Play();
    EXPECT_TRUE(Log::Contains("no timeline asset"));
}
