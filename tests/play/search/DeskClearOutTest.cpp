// The desk clear-outs played from saves at their positions: the full level (4, position 6) with its
// walk-in, throws by real swipes (too short, capped strength, sideways pull), the ticks and Done
// from the third hit, and the end 2.5 s after the fifth throw; the stripped copy (101, position 90)
// ending by the same rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/GameManager.h"
#include "game/levels/office/CleanTableController.h"
#include "game/levels/office/DeskThrowingGame.h"
#include "game/levels/office/SwipeScript.h"
#include "tests/support/LevelPlay.h"

using namespace levelplay;

namespace {
constexpr glm::vec2 kSwipeFrom{300.0f, 300.0f};
constexpr float kHit = 400.0f;   // straight up, past the 350 px cap: lands in the bin
// 200 px is past the 130 px a throw needs, so a miss still uses up a thing: it leaves with
// strength 200 / 2.5 = 80, against 140 for a hit.
constexpr float kMiss = 200.0f;  // falls short of the bin

// A real swipe: press, one move, release `delta` away from the press.
void Swipe(PlayHarness& game, glm::vec2 delta) {
    // Each phase gets a frame of its own, so the game can see the press before the drag and the
    // drag before the release.
    eng::Input::InjectPointerDown(kSwipeFrom);
    game.Step();
    eng::Input::InjectPointerMove(kSwipeFrom + delta * 0.5f);
    game.Step();
    eng::Input::InjectPointerUp(kSwipeFrom + delta);
    game.Step();
}

GameData DeskSave() {
    GameData save = PlayHarness::SaveAt(6);
    save.ShowDirectStory = false;
    return save;
}

// Starts the full level and taps to start; returns the time of the tap.
double Started(PlayHarness& game) {
    Begin(game);
    return Choose(game, "DeskClearOut/Canvas/TapToStart");
}

void ToThrowing(PlayHarness& game) {
    Started(game);
    game.WaitUntilShown("DeskClearOut/ObjectsParent", 8.0).Step();
}

DeskThrowingGame& Desk() { return *DeskThrowingGame::Live(); }

// Throws the next thing, a hit or a miss, and lets it land.
void Throw(PlayHarness& game, bool hit) {
    Swipe(game, {0.0f, hit ? kHit : kMiss});
    // The wait covers the landing, which is what counts a hit, and the next thing's move to the
    // spot; a swipe made sooner could find nothing there to throw.
    game.Seconds(1.2);
}
}  // namespace

TEST(DeskClearOut, TheWalkInTakesSixSecondsBeforeTheThrowablesShow) {
    PlayHarness game = PlayHarness::FromSave(DeskSave());
    const double tapped = Started(game);
    EXPECT_FALSE(game.IsShown("DeskClearOut/ObjectsParent"));
    game.WaitUntilShown("DeskClearOut/Canvas/WhatsUpText", 4.0);
    EXPECT_NEAR(game.GameTime() - tapped, 3.0, Slack(game));
    // Counted from the moment the text appears, not from the tap: 3 s and 3 s make the six seconds
    // of the walk-in.
    EXPECT_NEAR(SecondsUntilShown(game, "DeskClearOut/ObjectsParent"), 3.0, Slack(game));
    EXPECT_FALSE(game.IsShown("DeskClearOut/Canvas/WhatsUpText"));
    EXPECT_FALSE(game.Manager().PlayerParentReff->ActiveSelf()) << "Zoda's rig goes for the throwing view";
    EXPECT_TRUE(game.IsShown("DeskClearOut/Canvas/HelpImageAnim"));
    EXPECT_FALSE(game.IsShown("DeskClearOut/ObjectsDummy"));
}

TEST(DeskClearOut, ASwipeThrowsOnlyPast130PixelsWithItsStrengthCappedAt350AndItsPullSideways) {
    PlayHarness game = PlayHarness::FromSave(DeskSave());
    ToThrowing(game);
    // A force acting for one physics step gives a body of mass 1 a speed of force times step,
    // which is what the rows are checked against; with a step of 0.02 s, strength 140 would give
    // 2.8.
    const float step = eng::Time::FixedDeltaTime();
    struct Row {
        glm::vec2 swipe;
        bool throws;
        float strength;  // the force on x and y
        float sideways;  // the force on z
    };
    // Strength is the swipe's length, at most 350, divided by 2.5. The last row is sqrt(120² +
    // 160²) = 200 px long, so 200 / 2.5 = 80, and its 120 px to the left give the sideways 4.8.
    const Row rows[] = {
        {{0, 130}, false, 0, 0},        // exactly 130: nothing
        {{0, 1000}, true, 140, 0},      // capped at 350 / 2.5
        {{0, 350}, true, 140, 0},       // the cap itself
        {{-120, 160}, true, 80, 4.8f},  // right to left: positive z, 200 px long
    };
    int thrown = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.swipe.y);
        game.Seconds(0.6);  // the next thing has reached the spot
        eng::GameObject* thing = Desk().ThrowObjects[static_cast<size_t>(thrown)].Get();
        ASSERT_TRUE(thing);
        Swipe(game, r.swipe);
        EXPECT_FALSE(game.IsShown("DeskClearOut/Canvas/HelpImageAnim")) << "every release hides the hint";
        EXPECT_EQ(thing->GetComponent<SwipeScript>()->ObjectThrown, r.throws);
        // A swipe that throws nothing leaves the thing in place and `thrown` unchanged, so the
        // next row swipes the same thing again.
        if (!r.throws) continue;
        ++thrown;
        const eng::Rigidbody& body = *thing->GetComponent<eng::Rigidbody>();
        // The throw shows in the velocity only once physics has stepped, and a frame may pass
        // without a step. The loop stops at the first frame with speed, before later steps can
        // change it; 0.5 only tells moving from resting.
        for (int i = 0; i < 3 && body.Velocity().x < 0.5f; ++i) game.Step();  // the next physics step
        const glm::vec3 v = body.Velocity();
        EXPECT_NEAR(v.x, r.strength * step, 0.05f);
        EXPECT_NEAR(v.z, r.sideways * step, 0.02f);
        // Index starts at 1, so it reads 2 after the first throw.
        EXPECT_EQ(Desk().Index, 1 + thrown);
    }
}

TEST(DeskClearOut, DoneShowsFromTheThirdHitWithTicksUpToThreeAndWins) {
    const GameData save = DeskSave();
    PlayHarness game = PlayHarness::FromSave(save);
    ToThrowing(game);
    // Four hits stay one short of the fifth throw, which would end the level by itself, so here
    // the win comes from the Done button.
    for (int hit = 1; hit <= 4; ++hit) {
        SCOPED_TRACE(hit);
        Throw(game, true);
        EXPECT_EQ(Desk().CorrectThrownObjects, hit);
        EXPECT_EQ(game.IsShown("DeskClearOut/Canvas/DoneButton"), hit >= 3);
        for (int t = 1; t <= 3; ++t)
            EXPECT_EQ(game.IsShown("CorrectParent/Tick" + std::to_string(t)), t <= hit) << "tick " << t;
    }
    Choose(game, "DeskClearOut/Canvas/DoneButton");
    game.Step();
    EXPECT_TRUE(GameManager::LevelCompletedBool);
    ExpectResultSave(game, save, true);
}

TEST(DeskClearOut, TwoAndAHalfSecondsAfterTheFifthThrowThreeHitsWinAndTwoLose) {
    struct Path {
        std::vector<bool> throws;
        bool won;
    };
    const Path paths[] = {
        {{true, false, true, false, true}, true},
        {{true, false, false, true, false}, false},
    };
    for (const Path& p : paths) {
        SCOPED_TRACE(p.won);
        const GameData save = DeskSave();
        PlayHarness game = PlayHarness::FromSave(save);
        ToThrowing(game);
        // All but the last throw get time to land. The last is a bare swipe, because the 2.5 s run
        // from its release and the wait in Throw would use up 1.2 s of them.
        for (size_t i = 0; i + 1 < p.throws.size(); ++i) Throw(game, p.throws[i]);
        Swipe(game, {0.0f, p.throws.back() ? kHit : kMiss});
        const double fifth = game.GameTime();
        EXPECT_NEAR(SecondsUntil(game, fifth, LevelEnded), 2.5, Slack(game));
        EXPECT_EQ(GameManager::LevelCompletedBool, p.won);
        // The winning path has two hits before its fifth throw, so the third must land and be
        // counted within the 2.5 s before the result is decided.
        EXPECT_EQ(Desk().CorrectThrownObjects, p.won ? 3 : 2);
        ExpectResultSave(game, save, p.won);
    }
}

TEST(StrippedDeskClearOut, CountsLikeTheFullLevelAndEndsTwoAndAHalfSecondsAfterTheFifthThrow) {
    struct Path {
        std::vector<bool> throws;
        bool won;
    };
    // The first path has its three hits before the last throw, yet the level still waits for the
    // fifth. The second ends on a hit that only makes two, so it loses.
    const Path paths[] = {
        {{true, true, false, true, false}, true},
        {{false, true, false, false, true}, false},
    };
    for (const Path& p : paths) {
        SCOPED_TRACE(p.won);
        const GameData save = PlayHarness::SaveAt(90);
        PlayHarness game = PlayHarness::FromSave(save);
        Begin(game);
        game.Seconds(0.6);
        for (size_t i = 0; i + 1 < p.throws.size(); ++i) Throw(game, p.throws[i]);
        Swipe(game, {0.0f, p.throws.back() ? kHit : kMiss});
        EXPECT_NEAR(SecondsUntil(game, game.GameTime(), LevelEnded), 2.5, Slack(game));
        EXPECT_EQ(GameManager::LevelCompletedBool, p.won);
        ExpectResultSave(game, save, p.won);
    }
}

TEST(BossStoryDeskClearOut, IgnoringLosesAtTheShoutsEndAndCleaningHandsOverToTheThrowingGame) {
    constexpr const char* kTap = "DeskClearOutBoss/Canvas/TapToStart";
    {
        // Each choice plays in its own block, so the first game is destroyed before the second is
        // built from a fresh save.
        SCOPED_TRACE("ignore");
        const GameData save = PlayHarness::SaveAt(115);
        PlayHarness game = PlayHarness::FromSave(save);
        Begin(game);
        game.WaitUntilShown(kTap, 5.0);
        EXPECT_FALSE(game.Manager().PlayerParentReff->ActiveSelf()) << "the scene plays with the rigs hidden";
        game.Seconds(0.6);  // the opening has paused for the tap
        Choose(game, kTap);
        game.WaitUntilShown("DeskClearOutBoss/Canvas/CollegueText", 5.0);
        const double ignored = Choose(game, "Choice/Option2");
        game.WaitUntilShown("DeskClearOutBoss/Canvas/BossShout", 5.0);
        // Both times are measured from the choice: the shout shows at 3 s and the level ends at
        // 5.5 s, so the shout lasts 2.5 s.
        EXPECT_NEAR(game.GameTime() - ignored, 1.5 + 1.5, Slack(game));
        EXPECT_NEAR(SecondsUntil(game, ignored, LevelEnded), 1.5 + 4.0, Slack(game));
        EXPECT_TRUE(GameManager::LevelFailedBool);
        EXPECT_FALSE(game.IsShown("DeskClearOutBoss/Canvas/BossShout"));
        ExpectResultSave(game, save, false);
    }
    {
        SCOPED_TRACE("clean");
        const GameData save = PlayHarness::SaveAt(115);
        PlayHarness game = PlayHarness::FromSave(save);
        Begin(game);
        game.Seconds(0.6);
        Choose(game, kTap);
        game.WaitUntilShown("DeskClearOutBoss/Canvas/CollegueText", 5.0);
        const double cleaned = Choose(game, "Choice/Option1");
        // Stops half a second short of the 1.5 + 2.0 = 3.5 s at which the things show, so a
        // throwing game that started early would be noticed.
        game.Seconds(3.0);
        EXPECT_FALSE(game.IsShown("DeskClearOutBoss/DeskClearOut/ObjectsParent")) << "not before StartGame";
        game.WaitUntilShown("DeskClearOutBoss/DeskClearOut/ObjectsParent", 2.0);
        EXPECT_NEAR(game.GameTime() - cleaned, 1.5 + 2.0, Slack(game)) << "at the clean-desk timeline's StartGame";
        EXPECT_TRUE(game.Manager().CameraReff->ActiveSelf());
        EXPECT_FALSE(game.IsShown("DeskClearOutBoss/Scene"));
        game.Seconds(0.6);
        // Two hits in four throws are not enough, so the win depends on the fifth swipe bringing
        // the third hit, as in the full level.
        for (const bool hit : {true, true, false, false}) Throw(game, hit);
        Swipe(game, {0.0f, kHit});
        EXPECT_NEAR(SecondsUntil(game, game.GameTime(), LevelEnded), 2.5, Slack(game));
        EXPECT_TRUE(GameManager::LevelCompletedBool);
        ExpectResultSave(game, save, true);
    }
}
