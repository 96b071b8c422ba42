// A save holding a number at the very top of the int range (cash, salary step, meter, chapter bar,
// levels played) plays a level end like any other: no signed overflow (the sanitizer pass checks)
// and no negative cash is saved; cash stays a 32-bit value, added with saturation.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "tests/play/resultpage/ResultPageFixture.h"

using namespace resultpage;

namespace {
constexpr int32_t kTop = std::numeric_limits<int32_t>::max();

struct Case {
    const char* field;
    void (*set)(GameData&);
    bool prank;  // a prank level fills the savage meter
};
const Case kCases[] = {
    {"GameCoins", [](GameData& d) { d.GameCoins = kTop; }, false},
    {"SalaryRange", [](GameData& d) { d.SalaryRange = kTop; }, false},
    {"SavagePAFillValue", [](GameData& d) { d.SavagePAFillValue = kTop; }, true},
    {"StoryFillBarStatus", [](GameData& d) { d.StoryFillBarStatus.at(0) = kTop; }, false},
    {"TotalLevelsPlayed", [](GameData& d) { d.TotalLevelsPlayed = kTop; }, false},
};
}  // namespace

TEST(NumbersAtTheTop, ALevelEndPaysWithSaturationAndSavesNoNegativeCash) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.field);
        GameData save = SaveAt(10);  // inside chapter 1, so the chapter bar counts
        save.GameCoins = 1000;
        c.set(save);
        PlayHarness game = PlayHarness::FromSave(save);
        GameManager::PrankLevelPlaying = c.prank;
        LevelCompletePage& page = EndLevel(game);
        EXPECT_GE(page.GainedCash, 250);
        EXPECT_GE(page.RotateSelectedCoins, page.GainedCash);
        const int32_t salary = page.GainedCash;
        game.Tap("ResultPage/Panel/Screen/NextButton");
        game.Seconds(3.2);  // the count-up, then the reload

        const GameData saved = *game.SavedData();
        const int64_t expected = std::min<int64_t>(int64_t{save.GameCoins} + salary, kTop);
        EXPECT_EQ(saved.GameCoins, expected);
        EXPECT_GE(saved.GameCoins, 0);
        EXPECT_EQ(saved.CurrentLevel, 11);
        EXPECT_GE(saved.TotalLevelsPlayed, 1);
        EXPECT_GE(saved.StoryFillBarStatus.at(0), 0);
        EXPECT_LE(saved.SavagePAFillValue, 100);
        EXPECT_GE(saved.SavagePAFillValue, 0);
        EXPECT_FALSE(game.Logged("threw")) << game.LogText();
    }
}

TEST(NumbersAtTheTop, AVideoMultiplierPaysFiveSalariesWithSaturation) {
    for (const Case& c : {kCases[0], kCases[1]}) {
        SCOPED_TRACE(c.field);
        GameData save = SaveAt(10);
        c.set(save);
        PlayHarness game = PlayHarness::FromSave(save);
        LevelCompletePage& page = EndLevel(game);
        game.Seconds(1.3);
        game.Tap("ResultPage/Panel/Screen/RotatingParent/X5");
        EXPECT_EQ(page.RotateSelectedCoins, c.set == kCases[1].set ? kTop : 5 * 250);
        game.Tap("ResultPage/Panel/Screen/ContinueBtn");
        WatchVideo(game);
        const GameData saved = *game.SavedData();
        EXPECT_EQ(saved.GameCoins, kTop);
    }
}

TEST(NumbersAtTheTop, AReplayStepsBackInsideTheRange) {
    const struct {
        const char* field;
        void (*set)(GameData&);
        bool prank;
        int32_t GameData::*read;
        int32_t after;
    } cases[] = {
        // A meter at or past full reads 0 when the HUD shows at the level start; the level adds its 10
        // and the replay takes them back.
        {"SavagePAFillValue at the top", [](GameData& d) { d.SavagePAFillValue = kTop; }, true,
         &GameData::SavagePAFillValue, 0},
        {"TotalLevelsPlayed at the bottom",
         [](GameData& d) { d.TotalLevelsPlayed = std::numeric_limits<int32_t>::min(); }, false,
         &GameData::TotalLevelsPlayed, std::numeric_limits<int32_t>::min()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        GameData save = SaveAt(10);
        c.set(save);
        PlayHarness game = PlayHarness::FromSave(save);
        GameManager::PrankLevelPlaying = c.prank;
        EndLevel(game);
        game.Tap("ResultPage/Panel/Screen/ReplayBtn");
        game.Step(2);
        const GameData saved = *game.SavedData();
        EXPECT_EQ(saved.*c.read, c.after);
        EXPECT_EQ(saved.CurrentLevel, 10);
        EXPECT_EQ(saved.GameCoins, save.GameCoins);
    }
}
