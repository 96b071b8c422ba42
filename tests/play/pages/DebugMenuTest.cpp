// The developer menu: ten quick taps on the HUD's day label open it; the typed position is checked
// whole before the jump; the cash buttons change memory only; close waits three frames.
#include <gtest/gtest.h>

#include "engine/platform/Platform.h"
#include "game/core/DebugMenu.h"
#include "tests/play/pages/PagesFixture.h"

using namespace pages;

namespace {
constexpr const char* kTrigger = "Hud/Day/DebugTrigger";
constexpr const char* kMenu = "DebugMenu/Panel";
// This one text serves both as the start of the menu's range line and as the error for a number
// outside the range. It is a std::string so that the tests can append to it and take its c_str().
const std::string kRange = "Select Level from range of 1-124";

void TapTrigger(PlayHarness& game, int times) {
    for (int i = 0; i < times; ++i) game.Tap(kTrigger);
}

bool MenuShown(const PlayHarness& game) { return game.IsShown(kMenu); }

// ASSERT_TRUE needs a function that returns void, and on failure it leaves only this helper, not
// the test that called it.
void OpenMenu(PlayHarness& game) {
    TapTrigger(game, 10);
    ASSERT_TRUE(MenuShown(game));
}
}  // namespace

TEST(DebugMenu, TenTapsWithinThreeSecondsOpenIt) {
    PlayHarness game = PlayHarness::FromSave(SaveAt());
    TapTrigger(game, 9);
    EXPECT_FALSE(MenuShown(game));
    game.Seconds(3.2);  // past 3 s after the first tap: the count starts again
    // If the first nine taps still counted, this one would be the tenth and open the menu. It
    // counts as the first instead, so the nine below bring the count to 1 + 9 = 10.
    TapTrigger(game, 1);
    EXPECT_FALSE(MenuShown(game)) << "nine, a pause, one more";
    TapTrigger(game, 9);
    EXPECT_TRUE(MenuShown(game)) << "ten counted from the tap after the pause";
}

TEST(DebugMenu, ShowsVersionRangeLevelAndCash) {
    GameData save = SaveAt();
    save.GameCoins = 420;
    PlayHarness game = PlayHarness::FromSave(save);
    eng::Platform::App().SetVersion("2.3.4");
    OpenMenu(game);
    EXPECT_EQ(TextOf(game, std::string(kMenu) + "/Version"), "v2.3.4");
    EXPECT_EQ(TextOf(game, std::string(kMenu) + "/LevelRange"),
              kRange + "\n Current level index : " + std::to_string(kIdlePosition));
    EXPECT_EQ(TextOf(game, std::string(kMenu) + "/Coins"), "Coins : 420");
    EXPECT_EQ(TextOf(game, std::string(kMenu) + "/Error"), "");
}

TEST(DebugMenu, TypedPositionIsCheckedWholeBeforeTheJump) {
    struct Case {
        const char* typed;
        const char* error;  // null: the jump
    };
    const std::string range = kRange;
    // 0 and 125 lie just outside 1-124, and -3 reads as a number, so all three get the range text.
    // "12x", a leading space and an empty field are not whole numbers, and the message repeats the
    // typed text unchanged, hence the two spaces before 13. 99999999999 is too large for a 32-bit
    // int and has its own message.
    const Case cases[] = {
        {"0", range.c_str()},
        {"125", range.c_str()},
        {"-3", range.c_str()},
        {"12x", "Not a whole number: 12x"},
        {" 13", "Not a whole number:  13"},
        {"", "Not a whole number: "},
        {"99999999999", "Number too large: 99999999999"},
        {"13", nullptr},
    };
    for (const Case& c : cases) {
        PlayHarness game = PlayHarness::FromSave(SaveAt());
        OpenMenu(game);
        // The empty case leaves the field untouched, so SetLevel meets it as the menu opened it.
        if (*c.typed) TypeInto(game, std::string(kMenu) + "/Input", c.typed);
        const int loads = Loads(game);
        game.Tap(std::string(kMenu) + "/SetLevel");
        if (c.error) {
            EXPECT_EQ(TextOf(game, std::string(kMenu) + "/Error"), c.error) << '"' << c.typed << '"';
            EXPECT_EQ(Loads(game), loads) << c.typed;
            EXPECT_EQ(game.SavedData()->CurrentLevel, kIdlePosition) << c.typed;
            continue;
        }
        // Only the valid 13 gets here: one more scene load, the menu gone and the new position
        // already in the save.
        EXPECT_EQ(Loads(game), loads + 1);
        EXPECT_FALSE(MenuShown(game));
        EXPECT_EQ(game.SavedData()->CurrentLevel, 13);
        game.Step(1);
        EXPECT_EQ(game.Manager().LoadedLevelNumber(), 96) << "the indoor-rain prank starts";
    }
}

TEST(DebugMenu, CashButtonsChangeMemoryOnly) {
    GameData save = SaveAt();
    save.GameCoins = 100;
    PlayHarness game = PlayHarness::FromSave(save);
    OpenMenu(game);
    game.Tap(std::string(kMenu) + "/AddCoins");
    game.Tap(std::string(kMenu) + "/AddCoins");
    // Each tap adds 250, so 100 + 2 * 250 = 600 in memory while the save still holds 100.
    EXPECT_EQ(TextOf(game, std::string(kMenu) + "/Coins"), "Coins : 600");
    EXPECT_EQ(game.SavedData()->GameCoins, 100) << "saved with the next save of anything else";
    game.Tap(std::string(kMenu) + "/ResetCoins");
    EXPECT_EQ(TextOf(game, std::string(kMenu) + "/Coins"), "Coins : 0");
    // The reset left 0, so one more tap makes 250, and the explicit save is what carries it to
    // disk.
    game.Tap(std::string(kMenu) + "/AddCoins");
    game.Manager().SaveGameData();
    EXPECT_EQ(game.SavedData()->GameCoins, 250);
}

TEST(DebugMenu, CloseWaitsThreeFramesAndTheNextTenTapsOpenAFreshOne) {
    PlayHarness game = PlayHarness::FromSave(SaveAt());
    OpenMenu(game);
    game.Tap(std::string(kMenu) + "/Close");
    game.Step(1);
    EXPECT_TRUE(MenuShown(game));
    // One frame after the tap the menu is still up; these two complete the three.
    game.Step(2);
    EXPECT_FALSE(MenuShown(game));
    OpenMenu(game);
    EXPECT_EQ(TextOf(game, std::string(kMenu) + "/Error"), "") << "a fresh menu";
}
