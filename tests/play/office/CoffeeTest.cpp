// The coffee level played through the real game from a save at its position (5): the trousers
// choice decides the outcome whatever follows, an early end loses, the stain goes on the selected
// boss model, and the serve prompt restores normal speed.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/fx/MeshRenderer.h"
#include "game/core/ActivateTheBossCharacter.h"
#include "game/core/BossHoldingIndividual.h"
#include "game/core/GameManager.h"
#include "game/levels/office/CooffeeController.h"
#include "tests/support/LevelPlay.h"
#include "tests/support/PlayHarness.h"

using namespace levelplay;

namespace {
constexpr int kPosition = 5;
constexpr const char* kCall = "Coffee/Canvas/CallButton/Answer";
constexpr const char* kServe = "Coffee/Canvas/TapToServe";
constexpr const char* kClean = "SpillAnswer/Option1";
constexpr const char* kNewPair = "SpillAnswer/Option2";
constexpr const char* kFindOut = "FindOut/Option1";
constexpr const char* kMissOut = "FindOut/Option2";
constexpr const char* kTakeBlame = "Blame/Option1";
constexpr const char* kBlameBoss = "Blame/Option2";

// Brings the level past the call and the serve prompt, leaving the trousers choice as the first
// answer a test gives.
void CallAndServe(PlayHarness& game) {
    Begin(game);
    game.WaitUntilShown(kCall, 5.0).Tap(kCall);
    Choose(game, kServe);
}
}  // namespace

TEST(Coffee, TheTrousersChoiceDecidesTheOutcomeWhateverFollows) {
    struct Path {
        const char* spill;
        const char* blame;  // null: miss out
        bool won;
    };
    // The last two rows differ only in the trousers answer and still end differently, which shows
    // that this answer alone decides. The first two add the blame scene to each outcome.
    const Path paths[] = {
        {kClean, kTakeBlame, false},
        {kNewPair, kBlameBoss, true},
        {kClean, nullptr, false},
        {kNewPair, nullptr, true},
    };
    for (const Path& p : paths) {
        SCOPED_TRACE(std::string(p.spill) + (p.blame ? std::string(" ") + p.blame : " miss out"));
        // Kept beside the game because ExpectResultSave compares the result with the save the
        // level started from.
        const GameData save = PlayHarness::SaveAt(kPosition);
        PlayHarness game = PlayHarness::FromSave(save);
        CallAndServe(game);
        Choose(game, p.spill);
        if (p.blame) {
            Choose(game, kFindOut);
            const double at = Choose(game, p.blame);
            // Compares pointers, not text. It works because the table holds the constants
            // themselves; a row with its own string literal might not match.
            const bool tookIt = p.blame == kTakeBlame;
            EXPECT_EQ(game.IsShown("Coffee/Canvas/PA_Text_1"), tookIt);
            EXPECT_EQ(game.IsShown("Coffee/Canvas/PA_Text_2"), !tookIt);
            // the closing scene starts 1.5 s after the answer and ends the level 2.5 s in
            EXPECT_NEAR(SecondsUntil(game, at, LevelEnded), 4.0, Slack(game));
        } else {
            const double at = Choose(game, kMissOut);
            // Missing out skips the closing scene, so the level ends at the tap, within the slack.
            EXPECT_NEAR(SecondsUntil(game, at, LevelEnded), 0.0, Slack(game));
        }
        EXPECT_EQ(GameManager::LevelCompletedBool, p.won);
        EXPECT_EQ(CooffeeController::Instance->Status, p.won ? 1 : 0);
        ExpectResultSave(game, save, p.won);
    }
}

TEST(Coffee, AnEndBeforeTheTrousersChoiceLoses) {
    PlayHarness game = PlayHarness::AtPosition(kPosition);
    CallAndServe(game);
    // The choice is on screen but unanswered when the end is forced.
    game.WaitUntilShown(kClean, 5.0);
    CooffeeController::Instance->ShowLCLF();  // a timeline signal reached before either choice
    game.Step();
    EXPECT_TRUE(GameManager::LevelFailedBool);
    EXPECT_FALSE(GameManager::LevelCompletedBool);
}

TEST(Coffee, TheServePromptRestoresNormalSpeedAndTheSpillStainsTheSelectedBoss) {
    GameData save = PlayHarness::SaveAt(kPosition);
    // This index counts from 1, so 3 selects the model at position 2 in BossReff.
    save.BossSelectedIndex = 3;
    PlayHarness game = PlayHarness::FromSave(save);
    Begin(game);
    game.WaitUntilShown(kCall, 5.0).Tap(kCall);
    // Speeds the game up first; without this the later check for a scale of 1.0 would pass even if
    // the prompt restored nothing.
    game.WaitUntilShown("Canvas/FastForward", 10.0).Tap("Canvas/FastForward");
    game.Step();
    EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 1.5f);
    game.WaitUntilShown(kServe, 10.0);
    EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 1.0f) << "the serve prompt plays at normal speed";
    game.Tap(kServe);
    // Once the trousers choice shows, the spill has happened and the stain can be checked.
    game.WaitUntilShown(kClean, 5.0);

    const ActivateTheBossCharacter& bosses = *game.Manager().ActivateBossAgain;
    // Goes through all five models, so a stain on an unselected boss fails as well as a missing
    // one. With index 3, model 2 must be stained and models 0, 1, 3 and 4 must not.
    for (int model = 0; model < 5; ++model) {
        const BossHoldingIndividual& boss = *bosses.BossReff[model]->GetComponent<BossHoldingIndividual>();
        // A stain is a change of the body material's colour to the boss's own CoffeeDress colour,
        // so each model is compared with its own value.
        const bool stained = boss.BodyMaterial->Colour == boss.CoffeeDress;
        EXPECT_EQ(stained, model == 2) << "boss model " << model + 1;
    }
}
