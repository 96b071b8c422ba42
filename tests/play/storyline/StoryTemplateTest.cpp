// The timeline story template's own behaviours, played on its members: the run gate holding the
// scene until the walk ends, fast-forward and the signals that bring normal speed back, and the
// becomes-boss scene whose cabin ends the level after the answer and whose save lands at once.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneLoader.h"
#include "game/core/GameManager.h"
#include "game/core/LevelController.h"
#include "game/levels/storyline/BossHuwaiController.h"
#include "game/levels/storyline/PABecomeBossController.h"
#include "tests/play/storyline/StoryPlay.h"

using namespace levelplay;

namespace {
bool Shown(const PlayHarness& game, const char* path) { return game.IsShown(path); }
}  // namespace

// Group1 stands here for StartLevel having run: it is off while the walk runs, on one frame after
// the walk's end, and then switched off by hand to expose a second run. The walk is set up on the
// live LevelController between LoadGame and Begin, since the walk is made at the first frame and
// would miss later changes. MidPathCompleted = false is what makes the walk due.
TEST(StoryTemplate, AWalkDueHoldsTheSceneAndItStartsOnceInTheFrameAfterTheWalkEnds) {
    GameData save = storyplay::SaveAt(41, 5);
    save.MidPathCompleted = false;
    PlayHarness::Options options;
    options.save = save;
    options.loadGame = false;
    PlayHarness game(options);
    game.LoadGame();
    ASSERT_TRUE(LevelController::Instance) << game.LogText();
    // The scene as a walk level: a walk object to make, and a reward due.
    LevelController& level = *LevelController::Instance;
    level.MidPointObjectReff = MidPointObject::Closet;
    level.RunMiniGameObject = eng::SceneLoader::Instantiate("Prefabs/Kit/Markers", &level.Owner());
    ASSERT_TRUE(level.RunMiniGameObject);
    // Kept inactive so that the object handed in does not itself show; the walk the scene makes is
    // looked for in RunObjTemp.
    level.RunMiniGameObject->SetActive(false);
    Begin(game);
    BossHuwaiController& scene = *BossHuwaiController::Instance;
    ASSERT_TRUE(scene.RunObjTemp) << "the walk is made at the first frame";
    game.Seconds(2.0);
    EXPECT_FALSE(scene.Group1->ActiveSelf()) << "no StartLevel while the walk runs";

    // Setting the static flag by hand stands in for reaching the end of the path, so the test need
    // not play the walk. A single frame must then both drop RunObjTemp and switch Group1 on.
    LevelController::RumMiniGameCompleted = true;
    game.Step();
    EXPECT_FALSE(scene.RunObjTemp);
    EXPECT_TRUE(scene.Group1->ActiveSelf()) << "StartLevel in the frame after the walk's end";
    // With the group off again, another StartLevel in the next five frames would switch it back
    // on, which makes a repeat visible.
    scene.Group1->SetActive(false);
    game.Step(5);
    EXPECT_FALSE(scene.Group1->ActiveSelf()) << "StartLevel ran once";
}

// Fast-forward is tapped twice because the answer stage resets the scale to 1 and hides the
// button. The second tap has to wait for the button to come back during the outcome.
TEST(StoryTemplate, FastForwardRunsTheWaitsFasterUntilAnAnswerStageBringsNormalSpeedBack) {
    PlayHarness game = PlayHarness::FromSave(storyplay::SaveAt(41, 5));
    storyplay::Open(game, "KissOrSlap");
    game.WaitUntilShown("Canvas/FastForward", 1.0).Tap("Canvas/FastForward");
    EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 1.5f);
    game.WaitUntilShown("KissOrSlap/Canvas/Stage0", 10.0);
    EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 1.0f) << "the answer stage restores normal speed";
    EXPECT_FALSE(Shown(game, "Canvas/FastForward"));

    Choose(game, "KissOrSlap/Canvas/Stage0/Option1");
    game.WaitUntilShown("Canvas/FastForward", 3.0).Tap("Canvas/FastForward");
    game.Step();
    // Counted in frame seconds, which the time scale does not stretch: 4 game seconds at 1.5 pass
    // in 4 / 1.5 = 2.67. At normal speed this answer's end comes 5.5 s after the tap, so the
    // button is back about 1.5 s into the outcome.
    EXPECT_NEAR(FrameSecondsUntil(game, LevelEnded), 4.0 / 1.5, Slack(game)) << "the outcome's 4 s wait at 1.5";
    EXPECT_TRUE(GameManager::LevelCompletedBool);
}

// In this scene the reset comes one step earlier than in KissOrSlap: WifeText brings the scale
// back to 1 while Stage0 is still hidden. The order checked is the boss's line, her line, then the
// panel, with her line gone once the panel is up.
TEST(StoryTemplate, TheBossKissingWifeBringsNormalSpeedBeforeThePanel) {
    PlayHarness game = PlayHarness::FromSave(storyplay::SaveAt(88, 4));
    storyplay::Open(game, "BossKissing");
    EXPECT_TRUE(Shown(game, "BossKissing/Canvas/BossIntroText")) << "the boss's line is on from the tap";
    game.WaitUntilShown("Canvas/FastForward", 1.0).Tap("Canvas/FastForward");
    EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 1.5f);
    game.WaitUntilShown("BossKissing/Canvas/WifeText", 10.0);
    EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(Shown(game, "BossKissing/Canvas/Stage0")) << "the panel opens when her line hides";
    game.WaitUntilShown("BossKissing/Canvas/Stage0", 5.0);
    EXPECT_FALSE(Shown(game, "BossKissing/Canvas/WifeText"));
}

// The chapter (3 to 4) and the boss (4 to 5) must be in the save before the tap, so they are read
// while the tap button is still waiting. The answer then decides only won or lost, and the end is
// timed from the moment Group4 shows.
TEST(StoryTemplate, BecomingBossSavesChapterFourAndTheManagerBeforeTheTapAndTheCabinEndsIt) {
    struct Case {
        const char* answer;  // null: no answer before the cabin
        bool won;
    };
    for (const Case& c : {Case{"Stage0/Option1", true}, Case{nullptr, true}, Case{"Stage0/Option2", false}}) {
        SCOPED_TRACE(c.answer ? c.answer : "no answer");
        GameData before = storyplay::SaveAt(97, 4);
        before.StoryLevelPlayingIndex = 3;
        PlayHarness game = PlayHarness::FromSave(before);
        Begin(game);
        game.WaitUntilShown("PABecomeBoss/Canvas/TapToStart", 5.0);
        const std::optional<GameData> early = game.SavedData();
        ASSERT_TRUE(early);
        EXPECT_EQ(early->StoryLevelPlayingIndex, 4);
        EXPECT_EQ(early->BossSelectedIndex, 5);
        game.Tap("PABecomeBoss/Canvas/TapToStart");
        if (c.answer) Choose(game, std::string("PABecomeBoss/Canvas/") + c.answer);
        ASSERT_TRUE(game.RunUntil([&] { return Shown(game, "PABecomeBoss/Stage/Group4"); }, 15.0));
        EXPECT_FALSE(LevelEnded()) << "only the cabin ends the level";
        EXPECT_NEAR(SecondsUntil(game, game.GameTime(), LevelEnded), 4.0, Slack(game));
        EXPECT_EQ(GameManager::LevelCompletedBool, c.won);
        // Index is 1 for Option1 and also when no answer was given, so silence counts as the
        // winning branch; Option2 alone gives 2.
        EXPECT_EQ(PABecomeBossController::Instance->Index, c.won ? 1 : 2);
        // `before` is the baseline for the result page's save, so it takes on the chapter that was
        // already stored before the tap.
        before.StoryLevelPlayingIndex = 4;
        storyplay::ExpectSaved(game, before, c.won, 5);
    }
}
