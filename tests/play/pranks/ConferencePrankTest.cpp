// The conference-room prank played through the real game from a save at its position (25): each
// path and its time from the press, the three-button outcomes (their panel never shows, so their
// handlers are called), the retry checkpoint across a new creation of the level, and the save the
// result page leaves.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resource.h"
#include "game/core/GameManager.h"
#include "game/core/LevelController.h"
#include "game/levels/pranks/ConferencePrankController.h"
#include "tests/play/pranks/PrankPlay.h"
#include "tests/support/LevelPlay.h"
#include "tests/support/PlayHarness.h"

using namespace levelplay;

namespace {
// The scene's start button is available as soon as the level begins, so Start below taps it
// without a wait.
constexpr int kPosition = 25;
constexpr const char* kTapToStart = "ConferencePrank/Canvas/TapToStart";
constexpr const char* kStage2 = "ConferencePrank/Canvas/Stage2";
constexpr const char* kMessage2 = "ConferencePrank/Canvas/Message_2";
constexpr const char* kChicken = "Stage1/Option1";
constexpr const char* kFart = "Stage1/Option2";
constexpr const char* kAcRemote = "Stage2/Option1";
constexpr const char* kProjector = "Stage2/Option2";

// Returns the controller that is current at the time of the call. A reference taken before Replay
// belongs to the old creation, so tests fetch a new one afterwards.
ConferencePrankController& Level() {
    EXPECT_TRUE(ConferencePrankController::Instance) << "no ConferencePrankController in the scene";
    return *ConferencePrankController::Instance;
}

bool StageTwoOpen(PlayHarness& game) { return game.IsShown(kStage2) && game.IsShown(kMessage2); }

void Start(PlayHarness& game) {
    Begin(game);
    game.Tap(kTapToStart);
}
}  // namespace

TEST(ConferencePrank, EachPathEndsWhenAndHowItShould) {
    using prankplay::End;
    // A lambda rather than a stored reference, because each path plays on its own creation of the
    // level; the controller must be looked up when the handler runs, not when the table is built.
    auto level = [] { return &Level(); };
    // The last number is the checkpoint expected afterwards: 1 once stage 2 is reached, still 1
    // after losing there with the AC remote, and 0 after the projector's win. The glue loses from
    // stage 1, so it leaves 0. The three handler paths have no buttons to press, and their ends
    // lie 3 s apart: 6.1, 9.1 and 12.1 s.
    prankplay::PlayPaths(
        kPosition,
        {
            {"chicken", {kChicken}, 10.5, End::StageTwo, 1},
            {"fart", {kFart}, 12.0, End::StageTwo, 1},
            {"AC remote", {kChicken, kAcRemote}, 8.5, End::Lost, 1},
            {"projector", {kFart, kProjector}, 11.0, End::Won, 0},
            {"glue", {}, 6.1, End::Lost, 0, [&] { level()->AddGlueBtnClick(0); }},
            {"scissors", {}, 9.1, End::Won, 0, [&] { level()->AddSiscorsBtnClick(1); }},
            {"duster", {}, 12.1, End::Won, 0, [&] { level()->AddDusturBtnClick(2); }},
        },
        [](PlayHarness& game) {
            Start(game);
            // Choose would wait for its button, but the directly called handlers have none.
            // Without this wait they would run while the opening is still going on.
            game.WaitUntilShown("Stage1/Option1");
        },
        StageTwoOpen, ConferencePrankController::LevelProgressIndex);
}

TEST(ConferencePrank, TheSpeechPlaysThreeSecondsAndTheExitHidesTheThirdPrompt) {
    PlayHarness game = PlayHarness::AtPosition(kPosition);
    Start(game);
    ConferencePrankController& level = Level();
    game.Step(2);
    EXPECT_TRUE(level.BossStartText->ActiveSelf());
    EXPECT_TRUE(game.Manager().SkipButton->ActiveSelf());
    // Counted from this call, two frames after the tap, and not from the tap itself.
    const double shown = SecondsUntilShown(game, kChicken);
    EXPECT_NEAR(shown, 4.0, Slack(game));
    EXPECT_FALSE(level.BossStartText->ActiveSelf());
    level.Message_3->SetActive(true);  // nothing shows it; the exit hides it all the same
    Choose(game, kChicken);
    // 1.1 s is just past the moment the prompts go. The further second below brings the clock to
    // about 2.1 s after the press, when the chicken is in place.
    game.Seconds(1.1);
    EXPECT_FALSE(level.Message_3->ActiveSelf());
    EXPECT_FALSE(game.IsShown("ConferencePrank/Canvas/Message_1"));
    game.Seconds(1.0);
    EXPECT_TRUE(level.RubberChicken->ActiveSelf()) << "the chicken sits on the boss's chair";
}

TEST(ConferencePrank, ALossInStageTwoResumesAtStageTwoAndAWinClearsIt) {
    PlayHarness game = PlayHarness::AtPosition(kPosition);
    Start(game);
    Choose(game, kChicken);
    Choose(game, kAcRemote);
    ASSERT_TRUE(game.RunUntil(LevelEnded, 15.0));
    // The checkpoint is a static member, so it outlives this creation of the level and decides how
    // the next one starts.
    ASSERT_EQ(ConferencePrankController::LevelProgressIndex, 1);

    prankplay::Replay(game, ConferencePrankController::Instance);
    GameManager& gm = game.Manager();
    // Fetched after Replay, since the creation that was lost is no longer the current one.
    ConferencePrankController& level = Level();
    const double startedAt = game.GameTime();
    EXPECT_FALSE(game.IsShown(kTapToStart));
    EXPECT_FALSE(gm.UpgradeButtons->ActiveSelf());
    EXPECT_FALSE(gm.SkipButton->ActiveSelf()) << "no skip-level button on this resumed start";
    EXPECT_FALSE(level.BossStartText->ActiveSelf());
    // There is no button to tap on a resumed start, so the level has to report the start itself,
    // before the first step.
    EXPECT_TRUE(LevelController::Instance && LevelController::Instance->PlayBegan()) << "the start is reported at once";
    EXPECT_TRUE(Near(gm.PlayerParentReff->Position(), level.AllPositions[3]->Position()));
    EXPECT_TRUE(Near(gm.BossParentReff->Position(), level.AllPositions[4]->Position()));
    // The animators need to run before their state names can be read. Both rigs are expected in
    // their controllers' default states, which a later test pins down.
    game.Step(2);
    EXPECT_EQ(gm.BossAnimReff->CurrentStateName(), "Talk 0");
    EXPECT_EQ(gm.PlayerAnimReff->CurrentStateName(), "SittingIdle_1");
    // The checkpoint holds 1 after the chicken and after the fart alike, so a resumed level can't
    // tell which was chosen and shows neither prop.
    EXPECT_FALSE(level.RubberChicken->ActiveSelf());
    EXPECT_FALSE(level.FartSprayEffect->ActiveSelf());
    EXPECT_NEAR(SecondsUntil(game, startedAt, [&] { return StageTwoOpen(game); }), 1.0, Slack(game));
    EXPECT_TRUE(Near(gm.CameraReff->Position(), level.AllPositions[9]->Position()));

    const double at = Choose(game, kProjector);
    // The same 11.0 s as in the path table: resuming must not change the timing of stage 2.
    EXPECT_NEAR(SecondsUntil(game, at, LevelEnded), 11.0, Slack(game));
    EXPECT_TRUE(GameManager::LevelCompletedBool);
    EXPECT_EQ(ConferencePrankController::LevelProgressIndex, 0);
    // Replayed a second time to show the effect of the cleared checkpoint, not just its value.
    prankplay::Replay(game, ConferencePrankController::Instance);
    EXPECT_TRUE(game.IsShown(kTapToStart)) << "a win sends the next creation back to the opening";
}

TEST(ConferencePrank, TheResultPageSavesTheSavageMeterAfterAWinAndTheAngelMeterAfterALoss) {
    // Both outcomes go through the chicken and part only in stage 2. Each gets a new harness, so
    // the first save can't stand in for the second.
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won ? "projector" : "AC remote");
        PlayHarness game = PlayHarness::AtPosition(kPosition);
        Start(game);
        Choose(game, kChicken);
        Choose(game, won ? kProjector : kAcRemote);
        ASSERT_TRUE(game.RunUntil(LevelEnded, 15.0));
        prankplay::ExpectSavedAfterResultPage(game, kPosition, won);
    }
}

// Each entry names a controller, the values the level gives it and the states it plays by name.
// The lists are kept by hand: a new value or state in the level has to be added here, or a missing
// clip or caption goes unnoticed.
TEST(ConferencePrank, EveryValueTheLevelSetsHasAStateWithAClipAndACaption) {
    prankplay::ExpectStatesWithCaptions({
        {"Controllers/Zoda_Conference", {3, 5, 6, 7, 8, 9}, {"SittingIdle_1"}},
        {"Controllers/Boss_Conference", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 20, 21}, {"Talk 0"}},
    });
}

TEST(ConferencePrank, TheRigsRestWhereTheResumedStartPutsThem) {
    PlayHarness::Options options;
    // Only the assets are needed, so the game isn't loaded; the harness still supplies the
    // resource loading and the log printed on failure.
    options.loadGame = false;
    PlayHarness game(options);
    for (const auto& [path, named] : {std::pair{"Controllers/Zoda_Conference", "SittingIdle_1"},
                                      std::pair{"Controllers/Boss_Conference", "Talk 0"}}) {
        const auto controller = eng::Resources::Load<eng::AnimatorController>(path);
        ASSERT_TRUE(controller) << game.LogText();
        // defaultState is an index into states, and at() throws if it is out of range. If the
        // default changed, a resumed start would show the rigs in the wrong pose.
        EXPECT_EQ(controller->states.at(controller->defaultState).name, named) << path;
    }
}
