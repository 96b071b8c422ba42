// The coin flight on the result page: when the coins are made, when they land and go, the haptic
// tick of each landing, and the cases that fly nothing.
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/FakeHaptics.h"
#include "game/core/CoinEffectScript.h"
#include "tests/play/pages/PagesFixture.h"
#include "tests/play/resultpage/ResultPageFixture.h"

using namespace pages;

namespace {
constexpr const char* kFlight = "ResultPage/CoinEffect";

// Counts the coins that are visible at this moment, and gives 0 when the scene has no flight
// object.
int CoinsInFlight(const PlayHarness& game) {
    eng::GameObject* flight = game.Find(kFlight);
    int coins = 0;
    if (!flight) return 0;
    // The name keeps other children out of the count, and the active check leaves out coins that
    // are hidden.
    for (const auto& child : flight->Children()) coins += child->Name() == "CoinImage" && child->ActiveSelf();
    return coins;
}

// The total since the game started, including ticks from before the flight, so callers work with
// differences.
int LightTicks(const PlayHarness& game) {
    int ticks = 0;
    for (eng::HapticKind kind : game.Haptics().Played()) ticks += kind == eng::HapticKind::Light;
    return ticks;
}

// What Watch saw, in seconds from the tap on the next button, each list in the order of the
// events.
struct Flight {
    std::vector<double> made, gone, landed;
    // Stays -1 if no reload comes within the four seconds Watch allows.
    double countedUp = -1;  // the count-up's end, which reloads the scene
};

// Continues from the result page until the reload, times taken from the tap.
Flight Watch(PlayHarness& game) {
    game.Tap("ResultPage/Panel/Screen/NextButton");
    const double start = game.GameTime();
    const int loads = Loads(game);
    Flight f;
    int coins = 0, ticks = LightTicks(game);
    while (game.GameTime() - start < 4.0) {
        // One frame at a time, so each change is dated to the frame it happened in.
        game.Step(1);
        const double t = game.GameTime() - start;
        // The reload takes the remaining coins away with the old scene. Keeping the last count on
        // that frame stops them from being recorded as gone: two are still up then, and without
        // this the list would hold ten instead of eight.
        const int now = Loads(game) == loads ? CoinsInFlight(game) : coins;
        const int newTicks = LightTicks(game);
        // The last coin is made 0.5 s before the first goes, so a frame sees only one of the two.
        for (int i = coins; i < now; ++i) f.made.push_back(t);
        for (int i = now; i < coins; ++i) f.gone.push_back(t);
        // Ticks are still read on the reload frame, because the last coin lands just as the
        // count-up ends.
        for (int i = ticks; i < newTicks; ++i) f.landed.push_back(t);
        coins = now;
        ticks = newTicks;
        if (Loads(game) != loads) {
            f.countedUp = t;
            break;
        }
    }
    return f;
}
}  // namespace

TEST(CoinFlight, TenCoinsFromDelayTimeLandWithTheCountUp) {
    GameData save = resultpage::SaveAt(10);
    save.GameCoins = 1000;
    PlayHarness game = PlayHarness::FromSave(save);
    resultpage::EndLevel(game);
    CoinEffectScript& flight = *CoinEffectScript::Instance;
    EXPECT_FALSE(flight.Enabled()) << "kept disabled until the player continues";
    EXPECT_FLOAT_EQ(flight.DelayTime, 0.75f);
    const Flight f = Watch(game);
    const double frame = game.FrameTime();
    ASSERT_EQ(f.made.size(), 10u);
    // The first coin comes 0.1 s after the 0.75 s delay, and nine more intervals of 0.1 s put the
    // tenth at 1.75 s.
    EXPECT_NEAR(f.made.front(), 0.85, frame);
    EXPECT_NEAR(f.made.back(), 1.75, frame);
    for (size_t i = 1; i < f.made.size(); ++i) EXPECT_NEAR(f.made[i] - f.made[i - 1], 0.1, frame / 2) << i;
    ASSERT_EQ(f.landed.size(), 10u) << "one light tick per coin while the result page lives";
    // A coin lands 1.25 s after it is made, so the first tick is due at 2.10 s and the last at
    // 1.75 + 1.25 = 3.0 s.
    EXPECT_NEAR(f.landed.front(), 0.85 + 1.25, frame);
    EXPECT_NEAR(f.landed.back(), 3.0, frame);
    EXPECT_NEAR(f.countedUp, f.landed.back(), frame / 2) << "the last coin lands as the count-up ends";
    ASSERT_EQ(f.gone.size(), 8u) << "the ninth and tenth go at 3.05 s and 3.15 s, after the reload";
    // A coin stays 0.15 s beyond its landing. The eighth is made at 1.55 s and goes at 2.95 s,
    // just before the reload at 3.0 s.
    for (size_t i = 0; i < f.gone.size(); ++i) EXPECT_NEAR(f.gone[i] - f.made[i], 1.4, frame) << i;
}

TEST(CoinFlight, NoStartPointsFlyNothingAndASecondEnableStartsNothing) {
    for (bool emptyPositions : {true, false}) {
        PlayHarness game = PlayHarness::FromSave(resultpage::SaveAt(10));
        resultpage::EndLevel(game);
        CoinEffectScript& flight = *CoinEffectScript::Instance;
        if (emptyPositions) {
            for (const auto& point : flight.Positions->Children()) eng::Destroy(point.get());
            game.Step(1);
        }
        game.Tap("ResultPage/Panel/Screen/NextButton");
        // Half a second is still ahead of the first coin at 0.85 s, so a flight wrongly started
        // again here would show as more than ten coins.
        game.Seconds(0.5);
        flight.SetEnabled(true);  // already enabled: no second flight
        flight.Owner().SetActive(true);
        // Read after the tap, so a tick played before this point isn't taken for a landing.
        const int ticksBefore = LightTicks(game);
        int most = 0, made = 0, last = 0;
        // Stops as soon as the reload is pending, while the coins of this scene can still be
        // counted; 180 frames is the upper limit.
        for (int i = 0; i < 180 && !game.Engine().Scenes().LoadPending(); ++i) {
            game.Step(1);
            const int now = CoinsInFlight(game);
            // Only rises are added, so coins that go later don't lower the total.
            if (now > last) made += now - last;
            last = now;
            most = std::max(most, now);
        }
        EXPECT_EQ(made, emptyPositions ? 0 : 10) << "empty " << emptyPositions;
        EXPECT_EQ(LightTicks(game) - ticksBefore, emptyPositions ? 0 : 10) << "empty " << emptyPositions;
    }
}

TEST(CoinFlight, NoTickWithoutAResultPage) {
    PlayHarness game = PlayHarness::FromSave(SaveAt());
    // With a result page present the landings would tick, and the test would prove nothing.
    ASSERT_FALSE(LevelCompletePage::Instance);
    // The trivia reward page's flight, outside any result page.
    game.Find("Overlays")->Find("TriviaRewardPage")->SetActive(true);
    game.Step(1);
    CoinEffectScript& flight = *CoinEffectScript::Instance;
    // Without the delay, and at the pace of the first test, a coin lands after about 0.1 + 1.25 =
    // 1.35 s. The two seconds below thus include landings, and zero ticks means they were silent.
    flight.DelayTime = 0;
    flight.SetEnabled(true);
    game.Seconds(2.0);
    EXPECT_EQ(LightTicks(game), 0);
}
