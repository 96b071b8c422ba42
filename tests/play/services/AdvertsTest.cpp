// The advert facade over the scripted advert service, in the game scene at level 12: interstitials
// that do not show and that show, rewarded videos watched, closed early, not ready and failing,
// and the one-grant rule when the service both answers and fails in one request.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/platform/FakeAdverts.h"
#include "engine/platform/Platform.h"
#include "engine/platform/ServiceCalls.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/core/services/MyAdsManager.h"
#include "game/core/services/NoAdsPopupManager.h"
#include "tests/play/services/ServiceFixture.h"

using namespace services_test;
using Ads = MyAdsManager;

namespace {
PlayHarness AtLevel12() { return PlayHarness::AtPosition(12); }

// The game scene's own start-up calls are not part of the test.
void Settle(PlayHarness& game) {
    game.Step(2);
    eng::ServiceCalls::Clear();
}

// The calls since the test's own start, with the game's continue or reward marked in the record.
struct Counter {
    int runs = 0;
    std::function<void()> Action(const char* mark) {
        return [this, mark] {
            ++runs;
            eng::ServiceCalls::Record("test", mark);
        };
    }
};

// An advert service that takes the request and then fails inside the same call.
class ShowThenThrowAdverts : public eng::FakeAdverts {
public:
    bool callbackFirst = false;  // end the request before failing
    void ShowRewarded(const std::string& placement, eng::AdCallback done) override {
        FakeAdverts::ShowRewarded(placement, done);
        if (callbackFirst) FinishLast(eng::AdOutcome::Watched);
        throw std::runtime_error("service broke");
    }
    bool ShowInterstitial(const std::string& placement, eng::AdCallback done) override {
        FakeAdverts::ShowInterstitial(placement, done);
        if (callbackFirst) FinishLast(eng::AdOutcome::Closed);
        throw std::runtime_error("service broke");
    }
};
}  // namespace

TEST(Adverts, InterstitialThatWillNotShowContinuesAtOnceThenSendsTheOpenEvent) {
    PlayHarness game = AtLevel12();
    Settle(game);
    game.Adverts().SetInterstitialWillShow(false);
    Counter cont;
    Ads::DisplayInterstitialIfTimerMatch(Ads::FSLocations::Level_Completed, cont.Action("continue"));
    EXPECT_EQ(cont.runs, 1);
    game.Step(3);  // the late "not shown" callback changes nothing
    EXPECT_EQ(cont.runs, 1);

    const std::vector<std::string> calls = game.ServiceCalls();
    EXPECT_LT(IndexOf(calls, "test.continue"), IndexOf(calls, "Design(Ads_Log:FS_Open:Level_Completed:level_012)"));
    EXPECT_EQ(IndexOf(calls, "FS_Close"), -1);
    EXPECT_EQ(IndexOf(calls, "ShowBanner"), -1);
}

TEST(Adverts, InterstitialThatShowsContinuesWhenClosedThenBannerAndCloseEvent) {
    PlayHarness game = AtLevel12();
    Settle(game);
    Counter cont;
    Ads::DisplayInterstitialIfTimerMatch(Ads::FSLocations::Level_Completed, [&] {
        cont.Action("continue")();
        ++GameManager::Instance->CurrentLevel;  // the close event reads the level when sent
    });
    game.Step(3);
    EXPECT_EQ(cont.runs, 0) << "the flow waits for the advert";
    EXPECT_TRUE(game.Called("analytics.Design(Ads_Log:FS_Open:Level_Completed:level_012)"));

    ASSERT_TRUE(game.Adverts().FinishLast(eng::AdOutcome::Closed));
    game.Step(2);
    EXPECT_EQ(cont.runs, 1);
    const std::vector<std::string> calls = game.ServiceCalls();
    const int continued = IndexOf(calls, "test.continue");
    EXPECT_LT(continued, IndexOf(calls, "adverts.ShowBanner"));
    EXPECT_LT(IndexOf(calls, "adverts.ShowBanner"),
              IndexOf(calls, "Design(Ads_Log:FS_Close:Level_Completed:level_013)"));
}

TEST(Adverts, InterstitialNotShownWithAFailingSdkContinuesOnce) {
    PlayHarness game = AtLevel12();
    Settle(game);
    eng::Platform::Install(std::make_unique<ThrowingSdk>());
    game.Adverts().SetInterstitialWillShow(false);
    Counter cont;
    Ads::DisplayInterstitial(Ads::FSLocations::Trivia_Fail, cont.Action("continue"));
    game.Step(3);
    EXPECT_EQ(cont.runs, 1);
    EXPECT_TRUE(game.Logged("sdk down"));
}

// The service takes the interstitial and fails in the same call, with or without ending it first:
// the guard lets the caller go on, and the close that follows does not do it again.
TEST(Adverts, InterstitialThatShowsAndThenFailsContinuesOnce) {
    for (bool callbackFirst : {false, true}) {
        PlayHarness game = AtLevel12();
        Settle(game);
        auto adverts = std::make_unique<ShowThenThrowAdverts>();
        ShowThenThrowAdverts* service = adverts.get();
        service->callbackFirst = callbackFirst;
        eng::Platform::Install(std::move(adverts));
        Counter cont;
        Ads::DisplayInterstitial(Ads::FSLocations::Level_Completed, cont.Action("continue"));
        EXPECT_EQ(cont.runs, 1) << "the guard goes on at once";
        if (!callbackFirst) service->FinishLast(eng::AdOutcome::Closed);
        game.Step(3);
        EXPECT_EQ(cont.runs, 1) << "callback first: " << callbackFirst;
        EXPECT_TRUE(game.Logged("service broke"));
    }
}

TEST(Adverts, RewardedWatchedGivesTheRewardOnceThenTheBanner) {
    PlayHarness game = AtLevel12();
    Settle(game);
    Counter reward;
    Ads::DisplayRvGiveRewardAndNoAdPopup(Ads::RVLocations::level_skip, reward.Action("reward"));
    EXPECT_TRUE(game.Called("analytics.Design(Ads_Log:RV_Clicked:level_skip:level_012)"));
    EXPECT_EQ(reward.runs, 0);
    ASSERT_TRUE(game.Adverts().FinishLast(eng::AdOutcome::Watched));
    game.Step(2);
    EXPECT_EQ(reward.runs, 1);
    const std::vector<std::string> calls = game.ServiceCalls();
    EXPECT_LT(IndexOf(calls, "Design(Ads_Log:RV_Close:level_skip:level_012)"), IndexOf(calls, "test.reward"));
    EXPECT_LT(IndexOf(calls, "test.reward"), IndexOf(calls, "adverts.ShowBanner"));
}

TEST(Adverts, RewardedClosedEarlyGivesNothingButShowsTheBanner) {
    PlayHarness game = AtLevel12();
    Settle(game);
    Counter reward;
    Ads::DisplayRvGiveRewardAndNoAdPopup(Ads::RVLocations::trivia_skip, reward.Action("reward"));
    ASSERT_TRUE(game.Adverts().FinishLast(eng::AdOutcome::Closed));
    game.Step(2);
    EXPECT_EQ(reward.runs, 0);
    EXPECT_FALSE(game.Called("RV_Close"));
    EXPECT_NE(IndexOf(game.ServiceCalls(), "adverts.ShowBanner"), -1);
}

TEST(Adverts, RewardedNotReadyShowsOneNoVideoPopupAndGivesNothing) {
    PlayHarness game = AtLevel12();
    Settle(game);
    ASSERT_TRUE(NoAdsPopupManager::Instance) << "the game scene holds the no-video popups";
    NoAdsPopupManager& popups = *NoAdsPopupManager::Instance;

    game.Adverts().SetRewardedReady(false);
    Counter reward;
    Ads::DisplayRvGiveRewardAndNoAdPopup(Ads::RVLocations::closet_store, reward.Action("reward"));
    Ads::DisplayRvGiveRewardAndNoAdPopup(Ads::RVLocations::closet_store, reward.Action("reward"));
    game.Step(2);
    EXPECT_EQ(reward.runs, 0);
    ASSERT_EQ(popups.PopupCount(), 1);
    EXPECT_TRUE(popups.Owner().Child(1)->ActiveInHierarchy());
    EXPECT_EQ(Matching(game.ServiceCalls(), "Design(Ads_Log:RV_Clicked:closet_store:level_012)").size(), 2u);
    EXPECT_FALSE(game.Called("adverts.ShowRewarded"));
    EXPECT_FALSE(game.Called("adverts.ShowBanner"));

    // Its close control removes that popup and leaves the template.
    popups.Owner().Child(1)->FindChild("Close")->GetComponent<eng::Button>()->Click();
    game.Step(2);
    EXPECT_EQ(popups.PopupCount(), 0);
    EXPECT_FALSE(popups.Owner().Child(0)->ActiveSelf());

    // A video ready at the next request: any popup goes.
    Ads::DisplayRvGiveRewardAndNoAdPopup(Ads::RVLocations::closet_store, reward.Action("reward"));
    game.Adverts().SetRewardedReady(true);
    Ads::DisplayRvGiveRewardAndNoAdPopup(Ads::RVLocations::closet_store, reward.Action("reward"));
    EXPECT_EQ(popups.PopupCount(), 0);
}

TEST(Adverts, RewardedFailingWithAnErrorGivesTheRewardOnce) {
    PlayHarness game = AtLevel12();
    Settle(game);
    Counter reward;
    Ads::DisplayRvGiveRewardAndNoAdPopup(Ads::RVLocations::level_skip, reward.Action("reward"));
    ASSERT_TRUE(game.Adverts().FinishLast(eng::AdOutcome::Error, "no fill"));
    game.Step(2);
    EXPECT_EQ(reward.runs, 1);
    EXPECT_FALSE(game.Adverts().FinishLast(eng::AdOutcome::Watched)) << "the request had ended";
    game.Step(2);
    EXPECT_EQ(reward.runs, 1);
}

// The service takes the request and then fails inside the same call, before or after answering
// "watched": the guard and the callback together still give one reward.
TEST(Adverts, RewardedThatShowsAndThenFailsGivesOneReward) {
    for (bool callbackFirst : {false, true}) {
        PlayHarness game = AtLevel12();
        Settle(game);
        auto adverts = std::make_unique<ShowThenThrowAdverts>();
        ShowThenThrowAdverts* service = adverts.get();
        service->callbackFirst = callbackFirst;
        eng::Platform::Install(std::move(adverts));
        Counter reward;
        Ads::DisplayRvGiveRewardAndNoAdPopup(Ads::RVLocations::trivia_skip, reward.Action("reward"));
        game.Step(2);
        if (!callbackFirst) {
            service->FinishLast(eng::AdOutcome::Watched);
            game.Step(2);
        }
        EXPECT_EQ(reward.runs, 1) << "callback first: " << callbackFirst;
        EXPECT_TRUE(game.Logged("service broke"));
    }
}

TEST(Adverts, BannerRefusedIsLoggedOnly) {
    PlayHarness game = AtLevel12();
    Settle(game);
    game.Adverts().SetBannerAnswer(false);
    Ads::DisplayBanner();
    EXPECT_TRUE(game.Logged("the banner was refused"));
}
