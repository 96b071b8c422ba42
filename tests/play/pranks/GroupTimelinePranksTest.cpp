// The three pranks told in sub-scenes (fart pills at position 89, fire at 102, burger at 114) played
// through the real game: each path of each level and its time from the press, the resumed starts of
// the two with a checkpoint, what the fire prank's tap and late signals do, the burger prank's start
// at creation without any speed call, and the save the result page leaves.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/FakeAdverts.h"
#include "game/core/GameManager.h"
#include "game/core/LevelController.h"
#include "game/core/UpdateOfficeController.h"
#include "game/levels/pranks/Prank10_FartPillsController.h"
#include "game/levels/pranks/Prank6_BurgerController.h"
#include "game/levels/pranks/Prank9_FireController.h"
#include "tests/play/pranks/PrankPlay.h"
#include "tests/support/LevelPlay.h"
#include "tests/support/PlayHarness.h"

using namespace levelplay;

namespace {
// These paths leave out the level's root, so the same four buttons serve all three levels through
// `Choose`; the `IsShown` checks put `Level::root` in front themselves.
constexpr const char* kCandle = "Stage1/Option1";
constexpr const char* kLighter = "Stage1/Option2";
constexpr const char* kRope = "Stage2/Option1";
constexpr const char* kOil = "Stage2/Option2";
// `Level::checkpoint` is a reference, so the burger needs something to bind to; all of its paths
// expect 0.
const int32_t kNoCheckpoint = 0;

// The times count from the last press of a path, not from the start of play: the 9.0 of the fart
// pills' oil runs from the oil press, after the lighter has already opened stage 2.
struct Level {
    const char* name;
    int position;
    std::string root;
    // Bound to the level's static index, so a read after a run gives the value that run left; a
    // copy would keep the one from program start.
    const int32_t& checkpoint;
    bool tap;  // false: the level plays from its creation
    // Seconds from each press to its end (the lighter: to stage 2).
    double candle, lighter, rope, oil;
};

const Level kFartPills{
    "fart pills", 89, "FartPillsPrank/", Prank10_FartPillsController::LevelProgressIndex, true, 5.0, 3.5, 5.0, 9.0};
// The rope's end is the rope group's `ShowLevelComplete`, 4 s into its timeline.
const Level kFire{"fire", 102, "FirePrank/", Prank9_FireController::LevelProgressIndex, true, 2.0, 4.5, 4.0, 11.0};
const Level kBurger{"burger", 114, "BurgerPrank/", kNoCheckpoint, false, 11.0, 3.5, 10.0, 13.0};

// The levels with a tap must show their `Message_2` as well as the panel; the burger is judged by
// the panel alone.
bool StageTwoOpen(PlayHarness& game, const Level& level) {
    return game.IsShown(level.root + "Canvas/Stage2") && (!level.tap || game.IsShown(level.root + "Canvas/Message_2"));
}

// Takes a new game to where stage 1 can be waited for. For the burger that is right after `Begin`;
// the others need the tap first. `PlayPaths` expects `PrankLevelPlaying` as soon as this returns.
void Start(PlayHarness& game, const Level& level) {
    Begin(game);
    const std::string tap = level.root + "Canvas/TapToStart";
    if (level.tap) game.WaitUntilShown(tap, 5.0).Tap(tap);
}
}  // namespace

TEST(GroupTimelinePranks, EachPathOfEachLevelEndsWhenAndHowItShould) {
    using prankplay::End;
    for (const Level* level : {&kFartPills, &kFire, &kBurger}) {
        SCOPED_TRACE(level->name);
        // The two levels with a tap are also the two with a checkpoint, so `tap` decides both:
        // fart pills and fire expect 1 once the lighter has opened stage 2 and still 1 after the
        // oil, the burger expects 0.
        const int32_t kept = level->tap ? 1 : 0;  // the checkpoint a stage-2 loss leaves
        prankplay::PlayPaths(
            level->position,
            {
                {"candle", {kCandle}, level->candle, End::Lost, 0},
                {"lighter", {kLighter}, level->lighter, End::StageTwo, kept},
                {"rope", {kLighter, kRope}, level->rope, End::Won, 0},
                {"oil", {kLighter, kOil}, level->oil, End::Lost, kept},
            },
            [&](PlayHarness& game) { Start(game, *level); },
            [&](PlayHarness& game) { return StageTwoOpen(game, *level); }, level->checkpoint);
    }
}

// Loses through the oil, replays within the same run so that the static checkpoint carries over,
// then wins through the rope to see it go back to 0.
TEST(GroupTimelinePranks, AnOilLossResumesAtStageTwoAtOnceAndAWinClearsIt) {
    struct Resume {
        const Level& level;
        int cameraMarker;
        // A function instead of a stored pointer: the replay makes a new level object, and each
        // call reads the `Instance` of that moment, as the base type both levels share.
        std::function<GroupTimelinePrank*()> instance;
        std::function<void(PlayHarness&)> check;  // the level's own staging
    };
    const Resume resumes[] = {
        {kFartPills, 0, [] { return Prank10_FartPillsController::Instance.Get(); },
         [](PlayHarness&) { EXPECT_FALSE(Prank10_FartPillsController::Instance->Group1->ActiveSelf()); }},
        {kFire, 2, [] { return Prank9_FireController::Instance.Get(); },
         [](PlayHarness& game) {
             const Prank9_FireController& fire = *Prank9_FireController::Instance;
             EXPECT_TRUE(fire.FanTemp->ActiveSelf());
             EXPECT_FALSE(fire.Group0->ActiveSelf());
             EXPECT_FALSE(game.Manager().BossParentReff->ActiveSelf());
             EXPECT_FALSE(game.Manager().PlayerParentReff->ActiveSelf());
         }},
    };
    for (const Resume& r : resumes) {
        SCOPED_TRACE(r.level.name);
        PlayHarness game = PlayHarness::AtPosition(r.level.position);
        Start(game, r.level);
        Choose(game, kLighter);
        Choose(game, kOil);
        ASSERT_TRUE(game.RunUntil(LevelEnded, 15.0));
        ASSERT_EQ(r.level.checkpoint, 1);

        // Taken before the replay, because the first start is already in the count and only the
        // resumed one may add to it.
        const int startsBefore = prankplay::StartsReported(game);
        game.WaitUntilShown("ResultPage/Panel/Screen/ReplayBtn").Tap("ResultPage/Panel/Screen/ReplayBtn");
        // Until the scene reloads, the old level still answers as present and started. It has
        // ended, though, so `!LevelEnded()` is what makes the wait go on until the new one is
        // there.
        ASSERT_TRUE(game.RunUntil([&] { return r.instance() && r.instance()->Started() && !LevelEnded(); }, 5.0));
        GameManager& gm = game.Manager();
        EXPECT_TRUE(StageTwoOpen(game, r.level)) << "stage 2 at once";
        EXPECT_FALSE(game.IsShown(r.level.root + "Canvas/TapToStart"));
        EXPECT_TRUE(gm.SkipButton->ActiveSelf());
        EXPECT_TRUE(gm.CameraReff->ActiveSelf());
        EXPECT_TRUE(Near(gm.CameraReff->Position(), r.instance()->AllPositions[r.cameraMarker]->Position()));
        r.check(game);
        game.Seconds(1.0);
        EXPECT_EQ(prankplay::StartsReported(game), startsBefore + 1) << "the start is reported once";

        // The rope takes as long after a resumed start as after a fresh one: 5.0 s for the fart
        // pills, 4.0 s for the fire.
        const double at = Choose(game, kRope);
        EXPECT_NEAR(SecondsUntil(game, at, LevelEnded), r.level.rope, Slack(game));
        EXPECT_TRUE(GameManager::LevelCompletedBool);
        EXPECT_EQ(r.level.checkpoint, 0);
    }
}

TEST(GroupTimelinePranks, TheFireTapLeavesOnlyTheFirstCabinLookAndALateLevelCompleteIsIgnored) {
    PlayHarness game = PlayHarness::AtPosition(kFire.position);
    Begin(game);
    GameManager& gm = game.Manager();
    EXPECT_FALSE(gm.CameraReff->ActiveSelf());
    EXPECT_FALSE(gm.BossParentReff->ActiveSelf());
    eng::GameObject& cabin = *UpdateOfficeController::Instance->BossCabin_Parent;
    ASSERT_GE(cabin.ChildCount(), 2);
    // Leaves only the last look active, the opposite of what the tap should produce, so the check
    // below passes only if the tap switches the last one off and the first one on. With a single
    // child both would be the same, hence the count of at least two above.
    for (int i = 0; i < cabin.ChildCount(); ++i) cabin.Child(i)->SetActive(i == cabin.ChildCount() - 1);

    game.WaitUntilShown("FirePrank/Canvas/TapToStart", 5.0).Tap("FirePrank/Canvas/TapToStart").Step();
    Prank9_FireController& fire = *Prank9_FireController::Instance;
    for (int i = 0; i < cabin.ChildCount(); ++i) EXPECT_EQ(cabin.Child(i)->ActiveSelf(), i == 0) << i;
    EXPECT_TRUE(fire.BossSpeakText->ActiveSelf());
    EXPECT_FALSE(gm.SkipButton->ActiveSelf()) << "the fire prank offers the skip only on a resumed start";
    EXPECT_FALSE(gm.PlayerParentReff->ActiveSelf());

    Choose(game, kLighter);
    Choose(game, kOil);
    ASSERT_TRUE(game.RunUntil([&] { return fire.Group6->ActiveSelf(); }, 10.0)) << "the oil group shows the extro";
    EXPECT_TRUE(fire.BossLeaveText->ActiveSelf());
    ASSERT_TRUE(game.RunUntil(LevelEnded, 10.0));
    const size_t advertCalls = game.Adverts().Calls().size();
    // Calls by hand what the rope's timeline calls at its end, now that the level is already lost.
    // If it still counted, the loss would turn into a win and the checkpoint would go from 1 to 0.
    fire.ShowLevelComplete();
    game.Seconds(1.0);
    EXPECT_FALSE(GameManager::LevelCompletedBool) << "the oil's loss stands";
    EXPECT_EQ(Prank9_FireController::LevelProgressIndex, 1);
    EXPECT_GT(game.Adverts().Calls().size(), advertCalls) << "a repeated level end only asks for an advert";
}

TEST(GroupTimelinePranks, TheBurgerPlaysFromItsCreationAndNeverTouchesTheSpeed) {
    PlayHarness game = PlayHarness::AtPosition(kBurger.position);
    Begin(game);
    GameManager& gm = game.Manager();
    EXPECT_TRUE(LevelController::Instance->PlayBegan()) << "reported as the level is created";
    EXPECT_TRUE(GameManager::PrankLevelPlaying);
    EXPECT_FALSE(UpdateOfficeController::Instance->MeetingRoom_Parent->ActiveSelf());
    EXPECT_FALSE(gm.CameraReff->ActiveSelf());
    EXPECT_TRUE(gm.SkipButton->ActiveSelf());
    EXPECT_TRUE(Prank6_BurgerController::Instance->Group1->ActiveSelf());
    EXPECT_FALSE(game.IsShown("BurgerPrank/Canvas/TapToStart"));

    eng::Time::SetTimeScale(1.5f);  // a speed no step of the level may reset
    Choose(game, kLighter);
    ASSERT_TRUE(game.RunUntil([&] { return StageTwoOpen(game, kBurger); }, 10.0));
    Choose(game, kRope);
    ASSERT_TRUE(game.RunUntil(LevelEnded, 15.0));
    EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 1.5f);
    EXPECT_FALSE(gm.FastForwardBtn->ActiveSelf());
    // The scale is global, so it goes back to normal before the replay below.
    eng::Time::SetTimeScale(1.0f);

    prankplay::Replay(game, Prank6_BurgerController::Instance);
    EXPECT_TRUE(Prank6_BurgerController::Instance->Group1->ActiveSelf()) << "every creation plays the opening";
}

TEST(GroupTimelinePranks, TheResultPageSavesTheSavageMeterAfterAWinAndTheAngelMeterAfterALoss) {
    for (const Level* level : {&kFartPills, &kFire, &kBurger}) {
        for (const bool won : {true, false}) {
            SCOPED_TRACE(std::string(level->name) + (won ? ": rope" : ": candle"));
            PlayHarness game = PlayHarness::AtPosition(level->position);
            Start(game, *level);
            if (won) {
                Choose(game, kLighter);
                Choose(game, kRope);
            } else {
                Choose(game, kCandle);
            }
            // The longest of these waits is the burger's candle at 11.0 s, so 20 s leaves room.
            ASSERT_TRUE(game.RunUntil(LevelEnded, 20.0));
            // Has to come before anything presses Next: the helper first reads the save as it
            // stands and compares it with the one Next leaves.
            prankplay::ExpectSavedAfterResultPage(game, level->position, won);
        }
    }
}

TEST(GroupTimelinePranks, TheFireBossRigHasItsControllerWithACaption) {
    // The list of "Equals" values is empty, so only the state named `OffStage` is looked up, and
    // for a named state the helper asks for a caption but not for a clip.
    prankplay::ExpectStatesWithCaptions({{"Controllers/Boss_PrankFire", {}, {"OffStage"}}});
}
