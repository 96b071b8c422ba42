// The cooldown button of the office (the HUD's bonus button), on an injected wall clock: the
// lock before five levels, the stored press read whole, the countdown within the hour, the press
// and the grant bound beside it, and the button coming back when the wait is over.
#include <gtest/gtest.h>

#include <optional>

#include "engine/store/Settings.h"
#include "game/core/CountDownTimerOffline.h"
#include "tests/play/pages/PagesFixture.h"

using namespace pages;

namespace {
constexpr const char* kButton = "Hud/BonusButton";
constexpr int64_t kTicksPerSecond = eng::Time::kTicksPerSecond;

CountDownTimerOffline& Cooldown(const PlayHarness& game) {
    return *game.Find(kButton)->GetComponent<CountDownTimerOffline>();
}

// Shows the button again, so its activation reads the setting as the scene's start does.
void Reactivate(PlayHarness& game, CountDownTimerOffline& cooldown) {
    cooldown.Owner().SetActive(false);
    cooldown.Owner().SetActive(true);
    game.Step(1);
}
}  // namespace

TEST(Cooldown, StoredPressAndLevelsPlayedDecideTheButton) {
    struct Case {
        const char* name;
        int played;
        std::optional<std::string> stored;  // the setting's text; none: no setting
        int64_t pressedSecondsAgo;          // for a stored press written as ticks
        float msToWait;
        bool ready, locked;
        const char* countdown;  // the text while waiting
        bool logged;
    };
    const Case cases[] = {
        {"no setting", 5, std::nullopt, 0, 60000, true, false, nullptr, false},
        {"pressed 10 s ago", 5, "", 10, 60000, false, false, "00:50", false},
        {"59.6 s left", 5, "", 0, 59600, false, false, "00:60", false},
        {"wait over an hour", 9, "", 10, 7'200'000, false, false, "59:50", false},
        {"clock set back", 5, "", -3600, 60000, true, false, nullptr, false},
        {"wait over", 5, "", 61, 60000, true, false, nullptr, false},
        {"garbage", 5, "12 o'clock", 0, 60000, true, false, nullptr, true},
        {"trailing text", 5, "638000000000000000x", 0, 60000, true, false, nullptr, true},
        {"four played", 4, "", 10, 60000, false, true, "Day 5", false},
    };
    for (const Case& c : cases) {
        FixedClock clock;
        GameData save = SaveAt();
        save.TotalLevelsPlayed = c.played;
        PlayHarness game = PlayHarness::FromSave(save);
        CountDownTimerOffline& cooldown = Cooldown(game);
        if (c.stored) {
            const int64_t ticks = eng::Time::LocalNowTicks() - c.pressedSecondsAgo * kTicksPerSecond;
            eng::Settings::Main().SetString(CountDownTimerOffline::kSetting,
                                            c.stored->empty() ? std::to_string(ticks) : *c.stored);
        }
        cooldown.msToWait = c.msToWait;
        Reactivate(game, cooldown);
        game.Step(1);
        const bool frameShown = game.IsShown("BonusButton/Countdown");
        EXPECT_EQ(Interactable(game, kButton), c.ready) << c.name;
        EXPECT_EQ(game.IsShown("BonusButton/Lock"), c.locked) << c.name;
        if (c.countdown) {
            EXPECT_TRUE(frameShown) << c.name;
            EXPECT_EQ(TextOf(game, "BonusButton/Countdown/Time"), c.countdown) << c.name;
        } else {
            EXPECT_FALSE(frameShown) << c.name;
        }
        EXPECT_EQ(game.Logged("\"LastTimeClicked\" is not a tick count"), c.logged) << c.name;
    }
}

TEST(Cooldown, APressGrantsOnceStoresTheTimeAndTheButtonReturnsWhenTheWaitIsOver) {
    FixedClock clock;
    GameData save = SaveAt();
    save.GameCoins = 1000;
    PlayHarness game = PlayHarness::FromSave(save);
    CountDownTimerOffline& cooldown = Cooldown(game);
    ASSERT_TRUE(Interactable(game, kButton)) << "no press yet: ready";
    game.Tap(kButton);
    EXPECT_EQ(game.SavedData()->GameCoins, 1200) << "the grant bound beside the press";
    EXPECT_EQ(TextOf(game, "Hud/Cash/Text"), "1200");
    EXPECT_EQ(eng::Settings::Main().GetString(CountDownTimerOffline::kSetting),
              std::to_string(eng::Time::LocalNowTicks()));
    EXPECT_FALSE(Interactable(game, kButton));
    game.Tap(kButton);
    EXPECT_EQ(game.Manager().GameCoins, 1200) << "a locked button grants nothing";

    // The scene's wait is half an hour; the countdown shows after the next start.
    clock.utcSeconds += 10;
    Reactivate(game, cooldown);
    EXPECT_EQ(TextOf(game, "BonusButton/Countdown/Time"), "29:50");
    clock.utcSeconds += 1790;
    game.Step(1);
    EXPECT_FALSE(Interactable(game, kButton)) << "ready only once the wait is past";
    EXPECT_EQ(TextOf(game, "BonusButton/Countdown/Time"), "00:00");
    clock.utcSeconds += 1;
    game.Step(1);
    EXPECT_TRUE(Interactable(game, kButton));
    EXPECT_FALSE(game.IsShown("BonusButton/Countdown"));
}
