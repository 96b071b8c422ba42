// The analytics facade and the SDK wrapper over the scripted publisher and SDK: level reports with
// their parameter texts and "level_001" style names, the start-type record, the phone events and a
// failing SDK that must not stop the game.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/platform/FakePublisher.h"
#include "engine/platform/Platform.h"
#include "game/core/GameManager.h"
#include "game/core/services/GameAnalyticsController.h"
#include "game/core/services/MyAnalyticsManager.h"
#include "tests/play/services/ServiceFixture.h"

using namespace services_test;
using AM = MyAnalyticsManager;

// Runs the same four reports for each start type, with a new harness each time so that the
// recorded calls hold one case only. Completion is reported one level down (8 gives 7, 1001 gives
// 1000), while a failure keeps its number (125 stays 125).
TEST(Analytics, LevelReportsCarryTheirParametersAndTheSdkLevelTag) {
    struct Case {
        AM::EventMissionStartedType type;
        const char* text;
    };
    for (const Case& c :
         {Case{AM::EventMissionStartedType::New, "new"}, Case{AM::EventMissionStartedType::Retry, "retry"},
          Case{AM::EventMissionStartedType::Replay, "replay"}}) {
        PlayHarness game(BootOnly());
        const std::string params = std::string("missionType=levels, missionStartedType=") + c.text;
        AM::AnalyticsForLevelStarted(7, AM::EventMissionType::Levels, c.type);
        // Completion is called with the advanced level: the level just played is reported.
        AM::Analytics_LevelComplete(8, AM::EventMissionType::Levels, c.type);
        AM::Analytics_LevelFail(125, AM::EventMissionType::Levels, c.type);
        AM::Analytics_LevelComplete(1001, AM::EventMissionType::Levels, c.type);

        // The whole list is compared, so order and number count too: a start makes two publisher
        // calls, LevelUp and then MissionStarted, and the other reports make one each.
        EXPECT_EQ(game.Publisher().Calls(),
                  (std::vector<std::string>{"LevelUp(7, {})", "MissionStarted(7, {Level=7, " + params + "})",
                                            "MissionComplete({Level=7, " + params + "})",
                                            "MissionFailed({Level=125, " + params + "})",
                                            "MissionComplete({Level=1000, " + params + "})"}))
            << c.text;
        // Filtered to progression calls, so other SDK calls do not matter here. Names are padded
        // to at least three digits: 7 becomes level_007, and 1000 keeps its four digits.
        EXPECT_EQ(Matching(game.AnalyticsSdk().Calls(), "Progression"),
                  (std::vector<std::string>{"Progression(start, level_007)", "Progression(complete, level_007)",
                                            "Progression(fail, level_125)", "Progression(complete, level_1000)"}))
            << c.text;
        EXPECT_TRUE(GameManager::PhoneLevelAvailable);
    }
}

// The two zero cases differ: a start at level 0 reaches neither service, while a fail at level 0
// still reaches the publisher and is turned down only on the SDK side.
TEST(Analytics, IntroLevelIsNeverReportedAndLevelZeroIsRefusedWithoutBreakingTheCaller) {
    PlayHarness game(BootOnly());
    AM::AnalyticsForLevelStarted(0, AM::EventMissionType::Levels, AM::EventMissionStartedType::New);
    EXPECT_TRUE(game.Publisher().Calls().empty());
    EXPECT_TRUE(Matching(game.AnalyticsSdk().Calls(), "Progression").empty());

    // Level 0 at a fail: the publisher hears it, the SDK refuses it, and the call returns.
    EXPECT_NO_THROW(AM::Analytics_LevelFail(0, AM::EventMissionType::Levels, AM::EventMissionStartedType::New));
    // The list was empty after the start above, so this one call comes from the fail.
    EXPECT_EQ(game.Publisher().Calls().size(), 1u);
    EXPECT_TRUE(Matching(game.AnalyticsSdk().Calls(), "Progression").empty());
    EXPECT_TRUE(game.Logged("Level num should start from 1"));
    EXPECT_TRUE(GameManager::PhoneLevelAvailable);

    // Called directly, the wrapper throws for level 0. The same refusal through the facade is only
    // logged, so code that calls the wrapper itself must be ready for the exception.
    EXPECT_THROW(GameAnalyticsController::LevelBasedProgressionRelated::LogLevelStartEvent(0), std::invalid_argument);
    EXPECT_EQ(GameAnalyticsController::Utility::GetLevelNumberInEventFormat(1), "level_001");
    EXPECT_EQ(GameAnalyticsController::Utility::GetLevelNumberInEventFormat(42), "level_042");
}

// Makes four different reports while the SDK throws on each, and checks that none of them lets the
// exception out.
TEST(Analytics, AFailingSdkIsLoggedAndTheReportsStillReachThePublisher) {
    PlayHarness game(BootOnly());
    // Installed after the harness has booted, so the failures counted below come from the four
    // reports and not from start-up.
    eng::Platform::Install(std::make_unique<ThrowingSdk>());
    EXPECT_NO_THROW(AM::AnalyticsForLevelStarted(3, AM::EventMissionType::Levels, AM::EventMissionStartedType::New));
    EXPECT_NO_THROW(AM::Analytics_LevelComplete(4, AM::EventMissionType::Levels, AM::EventMissionStartedType::New));
    EXPECT_NO_THROW(AM::Analytics_RvClicked(MyAdsManager::RVLocations::level_skip));
    EXPECT_NO_THROW(GameAnalyticsController::Miscellaneous::NewDesignEvent("IntroStart"));
    // The start at level 3 gives two calls, LevelUp and MissionStarted, and the completion gives
    // the third. The video click and the design event add none.
    EXPECT_EQ(game.Publisher().Calls().size(), 3u);
    // One logged failure for each of the four reports, as each makes one SDK call that throws.
    EXPECT_EQ(game.CountLogged("sdk down"), 4);
}

TEST(Analytics, PhoneEventsCarryTheMissionNumberOrNone) {
    PlayHarness game(BootOnly());
    AM::Analytics_PhoneAction(std::nullopt, AM::PhoneLevelFeature::Chatting);
    AM::Analytics_PhoneAction(11, AM::PhoneLevelFeature::VideoCalls);
    AM::Analytics_OpenPhone(11);
    // The value 9 matches no feature name: the event is still sent, but without the feature key,
    // as the last expected entry shows.
    AM::Analytics_PhoneAction(5, static_cast<AM::PhoneLevelFeature>(9));
    EXPECT_EQ(game.Publisher().Calls(),
              (std::vector<std::string>{"CustomEvent(6, phoneAction, {lastMissionID=<none>, feature=chating}, untimed, "
                                        "external)",
                                        "CustomEvent(6, phoneAction, {lastMissionID=11, feature=videocalls}, untimed, "
                                        "external)",
                                        "CustomEvent(6, openPhone, {lastMissionID=11}, untimed, external)",
                                        "CustomEvent(6, phoneAction, {lastMissionID=5}, untimed, external)"}));
}
