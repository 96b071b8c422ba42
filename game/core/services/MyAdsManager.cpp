/*
 * Shows banners, interstitials and rewarded videos through the platform's advert service and
 * decides when the caller's action runs. Each interstitial or rewarded request puts that action in
 * a shared AdRequest, which the service's callback and the error guard both hold, so whichever
 * comes first runs it and the other finds it done. Service errors run the action as well, so a
 * failing advert does not block the player. The statics carry the UI state and two timers between
 * calls, and a statics reset also cuts off callbacks of requests still open.
 */
#include "game/core/services/MyAdsManager.h"

#include <exception>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/platform/Platform.h"
#include "engine/platform/ServiceCalls.h"
#include "game/core/GameManager.h"
#include "game/core/services/AdPopupView.h"
#include "game/core/services/GameAnalyticsController.h"
#include "game/core/services/MyAnalyticsManager.h"
#include "game/core/services/NoAdsPopupManager.h"

MyAdsManager::GameUIState MyAdsManager::currentUIState = MyAdsManager::GameUIState::UNKNOWN;
float MyAdsManager::adGapTimer = 0.0f;
float MyAdsManager::levelTimer = 0.0f;

namespace {
// Only ever counts up: putting it back to 0 could make an old request look current again.
int requestGeneration = 0;

const bool kReset = eng::Statics::OnReset([] {
    // Orphans every open request: one made at generation 3 no longer matches once this is 4.
    ++requestGeneration;
    MyAdsManager::currentUIState = MyAdsManager::GameUIState::UNKNOWN;
    MyAdsManager::adGapTimer = 0.0f;
    MyAdsManager::levelTimer = 0.0f;
});

// Indexed by the RVLocations value, so the order must match the enum. The names are also sent to
// the advert service as placements, so changing one changes what is reported.
constexpr const char* kRvNames[] = {"levelcomplete_multiplier",
                                    "levelcomplete_replay",
                                    "triviafailed_tryagain",
                                    "trivia_completed",
                                    "trivia_skip",
                                    "level_skip",
                                    "closet_midpath",
                                    "hairstyle_midpath",
                                    "jewellery_midpath",
                                    "office_midpath",
                                    "dog_midpath",
                                    "personality_test_reveal",
                                    "pranklevel_skip",
                                    "closet_store",
                                    "hairstyle_store",
                                    "jewellery_store",
                                    "office_store",
                                    "mobile_chatting",
                                    "mobile_dating",
                                    "mobile_videocall",
                                    "mobile_email",
                                    "level_ans_rocket",
                                    "level_ans_torture",
                                    "customize_boss",
                                    "unlock_story",
                                    "suspenselevel",
                                    "get_bitcoins",
                                    "get_testtube",
                                    "flying_rv"};
// Indexed by the FSLocations value, under the same order rule; the names also go into the
// analytics texts.
constexpr const char* kFsNames[] = {
    "Unknown",         "EuropeanUnion", "USA",           "Level_Completed", "Prank_Retry", "Trivia_Fail",
    "Trivia_Success",  "Idle_Menu",     "Idle_Gameplay", "In_Level_60sec",  "Mobile_Apps", "Store_PlusButton",
    "Store_BackButton"};
constexpr const char* kStateNames[] = {"UNKNOWN", "HOME", "IN_LEVEL", "LEVEL_END", "MIDPATH"};

template <size_t N>
const char* NameIn(const char* const (&names)[N], int value) {
    // The array size comes from the template, so the bound follows the table: of five state names,
    // 4 gives "MIDPATH" and 5 gives "?".
    return value >= 0 && value < static_cast<int>(N) ? names[value] : "?";
}

// Without a game manager the level is 0, which reports show as "level_000" and IsIntroCompleted
// takes as not completed.
int CurrentLevelNow() { return GameManager::Instance ? GameManager::Instance->CurrentLevel : 0; }

// Rethrows to get at the message, because a catch-all has no exception object to ask. A null
// pointer, or something not derived from std::exception, gives "unknown error".
std::string ErrorText(std::exception_ptr error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {}
    return "unknown error";
}

// One advert request. The error guard and the service's callbacks can each want to hand out the
// reward or let the caller go on; the done flag makes sure the player gets it once: a level is
// skipped once, a trivia reward counted once, cash paid once.
struct AdRequest {
    // May be empty; RunOnce then just marks the request done.
    std::function<void()> action;
    bool done = false;
    // Taken when the request is made, so a later reset can be told from this copy.
    int generation = requestGeneration;

    // A request left open when the statics were reset (a test's game ending, its service ending
    // the request with an error) belongs to a game that has gone; nothing of it may run now.
    bool Orphaned() const {
        if (generation == requestGeneration) return false;
        eng::Log::Info("An advert request of an earlier run ended; ignored");
        return true;
    }

    void RunOnce() {
        if (done) return;
        // Set before the call. If the action throws inside DisplayInterstitial, the catch there
        // calls RunOnce again, and this stops a second run.
        done = true;
        if (action) action();
    }
};

void RemoveNoAdPopups() {
    if (NoAdsPopupManager::Instance) NoAdsPopupManager::Instance->RemovedAllNoAdsPopup();
}

// Settles a rewarded request. An error or a watched video runs the reward; any other outcome gives
// none. In all three cases the banner comes back and the no-video popups go.
void OnRewardResult(const std::shared_ptr<AdRequest>& request, MyAdsManager::RVLocations placement,
                    const eng::AdResult& result) {
    if (request->Orphaned()) return;
    if (result.outcome == eng::AdOutcome::Error) {
        // The service failed: the player still gets the reward.
        eng::Log::Error(eng::Str("Rewarded video failed at ", MyAdsManager::NameOf(placement), ": ", result.error));
        request->RunOnce();
    } else if (result.Watched()) {
        // Started over here as well as at the request, so the gap counts from the end of the video
        // and not from the tap.
        MyAdsManager::adGapTimer = 0.0f;
        MyAnalyticsManager::Analytics_RvWatched(placement);
        request->RunOnce();
    }
    eng::Log::Info(eng::Str("DisplayReward : ", MyAdsManager::NameOf(placement)));
    MyAdsManager::DisplayBanner();
    RemoveNoAdPopups();
}

// Settles an interstitial. The caller goes on whether the advert ended or failed, since the action
// here is the next step of the game and not a reward.
void OnInterstitialResult(const std::shared_ptr<AdRequest>& request, MyAdsManager::FSLocations placement,
                          const eng::AdResult& result) {
    // The false answer already let the caller go on; its late callback means nothing more.
    if (result.outcome == eng::AdOutcome::NotShown || request->Orphaned()) return;
    if (result.outcome == eng::AdOutcome::Error) {
        eng::Log::Error(eng::Str("Interstitial failed at ", MyAdsManager::NameOf(placement), ": ", result.error));
        request->RunOnce();
        // A failed interstitial leaves the gap timer alone, as no advert was seen.
        return;
    }
    MyAdsManager::adGapTimer = 0.0f;
    request->RunOnce();
    MyAdsManager::DisplayBanner();
    // Guarded because this runs inside the advert service's callback: a failing report must not
    // throw back into it.
    try {
        GameAnalyticsController::AdvertisementRelated::LogInterstitialAdCloseEventWithLevel(
            MyAdsManager::NameOf(placement), CurrentLevelNow());
    } catch (const std::exception& e) {
        eng::Log::Error(eng::Str("Interstitial close report failed: ", e.what()));
    }
}
}  // namespace

const char* MyAdsManager::NameOf(GameUIState state) { return NameIn(kStateNames, static_cast<int>(state)); }
const char* MyAdsManager::NameOf(RVLocations placement) { return NameIn(kRvNames, static_cast<int>(placement)); }
const char* MyAdsManager::NameOf(FSLocations placement) { return NameIn(kFsNames, static_cast<int>(placement)); }

// Accepts any state after any other; there is no check on transitions.
void MyAdsManager::ChangeUIState(GameUIState state) {
    currentUIState = state;
    eng::ServiceCalls::Record("MyAdsManager", eng::Str("ChangeUIState(", NameOf(state), ")"));
    eng::Log::Info(eng::Str("Current state : ", NameOf(state)));
}

void MyAdsManager::DisplayInterstitialIfTimerMatch(FSLocations placement, std::function<void()> action) {
    eng::ServiceCalls::Record("MyAdsManager", eng::Str("DisplayInterstitialIfTimerMatch(", NameOf(placement), ")"));
    // When the cooldown has not passed, nothing is shown and the action is not run, so callers
    // must not depend on it to go on.
    if (IsAdCooldownTimeMatch()) DisplayInterstitial(placement, std::move(action));
}

void MyAdsManager::DisplayInterstitial(FSLocations placement, std::function<void()> action) {
    // Shared because the service's callback can outlive this call.
    auto request = std::make_shared<AdRequest>();
    request->action = std::move(action);
    try {
        eng::Log::Info(eng::Str("DisplayInterstitial : ", NameOf(placement)));
        const bool shows = eng::Platform::Adverts().ShowInterstitial(
            NameOf(placement),
            [request, placement](const eng::AdResult& result) { OnInterstitialResult(request, placement, result); });
        if (!shows) {
            eng::Log::Error(eng::Str("Interstitial not shown at ", NameOf(placement)));
            // No advert will open, so the caller goes on at once; a late NotShown callback is then
            // ignored by OnInterstitialResult.
            request->RunOnce();
        }
        GameAnalyticsController::AdvertisementRelated::LogInterstitialAdOpenEventWithLevel(NameOf(placement),
                                                                                           CurrentLevelNow());
    } catch (...) {
        // Reached by any exception above, including one from the action or the open report.
        // RunOnce then makes sure the caller goes on, without repeating an action that already
        // ran.
        eng::Log::Error(eng::Str("DisplayInterstitial ", NameOf(placement), ": ", ErrorText(std::current_exception())));
        request->RunOnce();
    }
}

// Offers a rewarded video, or the no-video popup when none is ready. In that second case the
// action is not run: no video means no reward, unless something throws.
void MyAdsManager::DisplayRvGiveRewardAndNoAdPopup(RVLocations placement, std::function<void()> actionOnReward) {
    eng::ServiceCalls::Record("MyAdsManager", eng::Str("DisplayRvGiveRewardAndNoAdPopup(", NameOf(placement), ")"));
    auto request = std::make_shared<AdRequest>();
    request->action = std::move(actionOnReward);
    try {
        // The click is reported before readiness is checked, so taps that find no video count too.
        MyAnalyticsManager::Analytics_RvClicked(placement);
        if (HasRV()) {
            adGapTimer = 0.0f;
            // ResetPopup clears the countdown's callbacks without calling them, so a running
            // countdown cannot fire during the video.
            HidePopupAndResetTimer();
            eng::Platform::Adverts().ShowRewarded(NameOf(placement), [request, placement](const eng::AdResult& r) {
                OnRewardResult(request, placement, r);
            });
            RemoveNoAdPopups();
        } else {
            if (NoAdsPopupManager::Instance)
                NoAdsPopupManager::Instance->DisplayNoAdPopup();
            else
                eng::Log::Warning("No rewarded video ready, and no NoAdsPopupManager in the scene to say so");
            // Recorded whether or not a popup manager was there to show it.
            eng::ServiceCalls::Record("MyAdsManager", "DisplayNoAdPopup()");
        }
    } catch (...) {
        // The service failed before the player could watch: the reward is given (once).
        eng::Log::Error(
            eng::Str("DisplayRvGiveRewardAndNoAdPopup ", NameOf(placement), ": ", ErrorText(std::current_exception())));
        // Guarded separately so that a failure while clearing popups cannot keep the reward below
        // from being given.
        try {
            RemoveNoAdPopups();
        } catch (...) {
            eng::Log::Error("Removing the no-video popups failed");
        }
        request->RunOnce();
    }
}

// A refusal is logged and not thrown, so callers go on without a banner. OnRewardResult and
// OnInterstitialResult call it to bring the banner back after a video.
void MyAdsManager::DisplayBanner() {
    eng::ServiceCalls::Record("MyAdsManager", "DisplayBanner()");
    if (!eng::Platform::Adverts().ShowBanner()) eng::Log::Error("DisplayBanner: the banner was refused");
}

void MyAdsManager::HideBanner() {
    if (!eng::Platform::Adverts().HideBanner()) eng::Log::Error("HideBanner: refused");
}

int MyAdsManager::GetBannerHeight() { return eng::Platform::Adverts().BannerHeight(); }

bool MyAdsManager::HasRV() { return eng::Platform::Adverts().IsRewardedReady(); }

// The bare way to show a rewarded video: no AdRequest, so no run-once guard, no check for an
// earlier run, and no banner or popup handling. The caller learns only whether the video was
// watched.
void MyAdsManager::DisplayRV(const std::string& placement, std::function<void(bool)> onResult) {
    eng::Platform::Adverts().ShowRewarded(placement, [onResult = std::move(onResult)](const eng::AdResult& result) {
        if (onResult) onResult(result.Watched());
    });
}

// Level 0 counts as the intro, so this turns true from level 1 on.
bool MyAdsManager::IsIntroCompleted() { return CurrentLevelNow() > 0; }

void MyAdsManager::OnLevelStart() { ChangeUIState(GameUIState::IN_LEVEL); }

void MyAdsManager::OnLevelEnd() {
    // Clears the countdown first, so none started in the level carries over.
    HidePopupAndResetTimer();
    ChangeUIState(GameUIState::UNKNOWN);
}

void MyAdsManager::HidePopupAndResetTimer() {
    // Both the manager and its view may be missing, for instance in a scene without them; that is
    // only warned about.
    AdPopupView* view = GameManager::Instance ? GameManager::Instance->adPopupView.Get() : nullptr;
    if (view)
        view->ResetPopup();
    else
        eng::Log::Warning("HidePopupAndResetTimer: the game manager has no adPopupView");
    // Reset even when there was no view to hide.
    levelTimer = 0.0f;
}
