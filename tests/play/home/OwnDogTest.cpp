// The player's own dog from saves at its levels' positions: the choice (11) saves the first tapped
// dog and wins 4.8 s later, with no tap taken before the tap to start; the training (40) shows the
// saved dog alone and reads single-finger swipes past 15% of the screen height, three tricks in
// order, won 2 s after the last; the outfit walk (57) moves while held and ends at the dog's local
// x 262, either outfit wins 2 s later, and after the ninth level it opens the office view instead.
#include <gtest/gtest.h>

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/input/Input.h"
#include "game/core/GameManager.h"
#include "game/levels/home_family_quiz/DressDogController.h"
#include "game/levels/home_family_quiz/TrainDogController.h"
#include "tests/support/LevelPlay.h"
#include "tests/support/PlayHarness.h"

using namespace levelplay;

namespace {
constexpr int kChoose = 11, kTrain = 40, kDress = 57;
constexpr glm::vec2 kFinger{540.0f, 960.0f};

// A one-finger swipe of `delta` pixels over four frames.
void Swipe(PlayHarness& game, glm::vec2 delta) {
    eng::Input::InjectPointerDown(kFinger);
    game.Step();
    for (int i = 1; i <= 4; ++i) {
        eng::Input::InjectPointerMove(kFinger + delta * (static_cast<float>(i) / 4.0f));
        game.Step();
    }
    eng::Input::InjectPointerUp(kFinger + delta);
    game.Step();
}

TrainDogController& Training() { return *TrainDogController::Instance; }

void ToTheTraining(PlayHarness& game) {
    Begin(game);
    Choose(game, "TrainDog/Canvas/TapToStart");
    game.WaitUntilShown("Canvas/LeftTxt", 5.0);
}

double ToTheWalk(PlayHarness& game) {
    Begin(game);
    Choose(game, "DressDog/Canvas/CallButton/Answer");
    game.WaitUntilShown("Canvas/TapMove", 10.0);
    return game.GameTime();
}

float DogX(const PlayHarness& game) { return game.Find("Street/Dog")->LocalPosition().x; }
}  // namespace

TEST(ChooseDog, TheFirstTappedDogIsSavedAndWinsFourPointEightSecondsLater) {
    struct Row {
        int dog, second;
    };
    for (const Row& r : {Row{3, 1}, Row{1, 4}}) {
        SCOPED_TRACE(r.dog);
        GameData save = PlayHarness::SaveWalkedAt(kChoose);
        save.DogSelected = 2;
        PlayHarness game = PlayHarness::FromSave(save);
        Begin(game);
        const std::string dog = "Dogs/Dog" + std::to_string(r.dog);
        const glm::vec3 waiting = game.Seconds(1.0).Find(dog)->Position();
        game.Tap(dog).Seconds(0.8);
        EXPECT_TRUE(Near(game.Find(dog)->Position(), waiting)) << "no dog before the tap to start";
        Choose(game, "SelectDog/Canvas/TapToStart");
        EXPECT_TRUE(game.IsShown("Yard/Arrows"));
        const double tapped = Choose(game, dog);
        game.Step(2).Tap("Dogs/Dog" + std::to_string(r.second));
        EXPECT_NEAR(SecondsUntil(game, tapped, LevelEnded), 4.8, Slack(game));
        EXPECT_TRUE(GameManager::LevelCompletedBool);
        EXPECT_EQ(game.SavedData()->DogSelected, r.dog) << "the first tap decides";
        ExpectResultSave(game, save, true);
        EXPECT_EQ(game.SavedData()->DogSelected, r.dog);
    }
}

TEST(TrainDog, ASaveWithDogThreeShowsDogThreeAlone) {
    GameData save = PlayHarness::SaveWalkedAt(kTrain);
    save.DogSelected = 3;
    PlayHarness game = PlayHarness::FromSave(save);
    Begin(game);
    game.Seconds(0.2);
    for (int dog = 1; dog <= 4; ++dog) EXPECT_EQ(game.IsShown("Dogs/Dog" + std::to_string(dog)), dog == 3) << dog;
}

TEST(TrainDog, ASwipeNeedsMoreThanFifteenPercentOfTheHeightAndTheWiderWayDecides) {
    struct Row {
        glm::vec2 delta;
        int awaited, after;  // `Index` before and after the swipe
    };
    const Row rows[] = {
        {{-288, 0}, 1, 1},     // exactly the threshold: a tap
        {{-289, 0}, 1, 0},     // the turn
        {{289, 0}, 1, 1},      // right: no trick waits for it
        {{-300, -310}, 1, 1},  // down is wider
        {{300, 300}, 2, 0},    // a tie is vertical: the jump
        {{0, -400}, 2, 2},     // down while the jump waits
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.delta.x) + ", " + std::to_string(r.delta.y));
        PlayHarness game = PlayHarness::FromSave(PlayHarness::SaveWalkedAt(kTrain));
        ToTheTraining(game);
        EXPECT_EQ(Training().dragDistance, 288.0f);
        if (r.awaited == 2) {
            Swipe(game, {-400, 0});
            game.WaitUntilShown("Canvas/JumpTxt", 5.0);
        }
        Swipe(game, r.delta);
        EXPECT_EQ(Training().Index, r.after);
    }
}

TEST(TrainDog, ThreeTricksInOrderWinTwoSecondsAfterTheDownSwipe) {
    const GameData save = PlayHarness::SaveWalkedAt(kTrain);
    PlayHarness game = PlayHarness::FromSave(save);
    ToTheTraining(game);
    Swipe(game, {-400, 0});
    const double turned = game.GameTime();
    EXPECT_FALSE(game.IsShown("Canvas/LeftTxt"));
    Swipe(game, {0, 400});  // during the turn: not remembered
    EXPECT_NEAR(SecondsUntil(game, turned, [&] { return game.IsShown("Canvas/JumpTxt"); }), 3.0, Slack(game));
    EXPECT_EQ(Training().Index, 2);
    Swipe(game, {0, 400});
    game.WaitUntilShown("Canvas/SleepTxt", 5.0);
    // A second finger rests where the last swipe began, so lifting it alone reads as a tap.
    eng::Input::InjectTouchDown(1, kFinger);
    Swipe(game, {0, -400});
    EXPECT_EQ(Training().Index, 3) << "two fingers read no swipe";
    eng::Input::InjectTouchUp(1, kFinger);
    game.Step();
    EXPECT_EQ(Training().Index, 3);
    Swipe(game, {0, -400});
    const double swiped = game.GameTime();
    EXPECT_NEAR(SecondsUntil(game, swiped, LevelEnded), 2.0, Slack(game));
    EXPECT_TRUE(GameManager::LevelCompletedBool);
    ExpectResultSave(game, save, true);
}

TEST(DressDog, TheWalkMovesOnlyWhileHeldAndEndsAtLocalXTwoSixtyTwo) {
    PlayHarness game = PlayHarness::FromSave(PlayHarness::SaveWalkedAt(kDress));
    ToTheWalk(game);
    const float start = DogX(game);
    game.Seconds(0.5);
    EXPECT_EQ(DogX(game), start) << "no walk without a hold";
    game.Press("Street/Dog/WalkArea").Seconds(1.0);
    const float walked = DogX(game);
    EXPECT_NEAR(walked - start, 6.0f, 0.3f) << "6 units a second";
    EXPECT_FALSE(game.IsShown("Canvas/TapMove"));
    game.Release().Step(2);
    EXPECT_NEAR(DogX(game), walked, 0.25f) << "the release stops the three at once";
    EXPECT_TRUE(game.IsShown("Canvas/TapMove")) << "and brings the hint back";
    game.Press("Street/Dog/WalkArea");
    ASSERT_TRUE(game.RunUntil([&] { return !game.IsShown("Street/Dog/WalkArea"); }, 5.0));
    const float end = DogX(game);
    EXPECT_GE(end, 262.0f);
    EXPECT_LT(end - 6.0f * static_cast<float>(game.FrameTime()), 262.0f) << "the first frame past 262";
    game.Seconds(0.3);
    EXPECT_EQ(DogX(game), end) << "the held press moves nothing more";
    EXPECT_NEAR(SecondsUntilShown(game, "Canvas/SelectDressText", 2.0), 0.2, Slack(game));
    game.Release();
}

TEST(DressDog, EitherOutfitWinsTwoSecondsAfterItsTap) {
    struct Row {
        const char* outfit;
        const char* on;
        const char* off;
    };
    for (const Row& r :
         {Row{"Street/Outfit1", "Dog/Raincoat", "Dog/Tutu"}, Row{"Street/Outfit2", "Dog/Tutu", "Dog/Raincoat"}}) {
        SCOPED_TRACE(r.outfit);
        const GameData save = PlayHarness::SaveWalkedAt(kDress);
        PlayHarness game = PlayHarness::FromSave(save);
        ToTheWalk(game);
        game.Press("Street/Dog/WalkArea");
        game.WaitUntilShown("Canvas/SelectDressText", 8.0);
        game.Release();
        const double tapped = Choose(game, r.outfit);
        game.Step(2);
        EXPECT_TRUE(game.IsShown(r.on));
        EXPECT_FALSE(game.IsShown(r.off));
        EXPECT_NEAR(SecondsUntil(game, tapped, LevelEnded), 2.0, Slack(game));
        EXPECT_TRUE(GameManager::LevelCompletedBool);
        ExpectResultSave(game, save, true);
    }
}

TEST(DressDog, AfterTheNinthLevelItOpensTheOfficeViewAndNoCallRings) {
    PlayHarness::Options options;
    options.save = PlayHarness::SaveWalkedAt(kDress);
    options.loadGame = false;
    PlayHarness game(options);
    GameManager::ShowDirectUpgrade = true;
    game.LoadGame();
    Begin(game);
    game.Seconds(3.0);
    EXPECT_TRUE(game.IsShown("Canvas/OfficeSetPage"));
    EXPECT_FALSE(game.Manager().PhoneVibrateAnim->ActiveSelf()) << "no call rings";
    EXPECT_FALSE(DressDogController::Instance) << "the level made way for the view";
}
