#include "game/core/services/MyAdsManager.h"

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/platform/ServiceCalls.h"

MyAdsManager::GameUIState MyAdsManager::currentUIState = MyAdsManager::GameUIState::UNKNOWN;

namespace {
const bool kReset = eng::Statics::OnReset([] { MyAdsManager::currentUIState = MyAdsManager::GameUIState::UNKNOWN; });

constexpr const char* kRvNames[] = {
    "levelcomplete_multiplier", "levelcomplete_replay", "triviafailed_tryagain", "trivia_completed", "trivia_skip",
    "level_skip", "closet_midpath", "hairstyle_midpath", "jewellery_midpath", "office_midpath", "dog_midpath",
    "personality_test_reveal", "pranklevel_skip", "closet_store", "hairstyle_store", "jewellery_store",
    "office_store", "mobile_chatting", "mobile_dating", "mobile_videocall", "mobile_email", "level_ans_rocket",
    "level_ans_torture", "customize_boss", "unlock_story", "suspenselevel", "get_bitcoins", "get_testtube",
    "flying_rv"};
constexpr const char* kFsNames[] = {"Unknown",        "EuropeanUnion", "USA",           "Level_Completed",
                                    "Prank_Retry",    "Trivia_Fail",   "Trivia_Success", "Idle_Menu",
                                    "Idle_Gameplay",  "In_Level_60sec", "Mobile_Apps",  "Store_PlusButton",
                                    "Store_BackButton"};
constexpr const char* kStateNames[] = {"UNKNOWN", "HOME", "IN_LEVEL", "LEVEL_END", "MIDPATH"};

template <size_t N>
const char* NameIn(const char* const (&names)[N], int value) {
    return value >= 0 && value < static_cast<int>(N) ? names[value] : "?";
}
}  // namespace

const char* MyAdsManager::NameOf(GameUIState state) { return NameIn(kStateNames, static_cast<int>(state)); }
const char* MyAdsManager::NameOf(RVLocations placement) { return NameIn(kRvNames, static_cast<int>(placement)); }
const char* MyAdsManager::NameOf(FSLocations placement) { return NameIn(kFsNames, static_cast<int>(placement)); }

void MyAdsManager::ChangeUIState(GameUIState state) {
    currentUIState = state;
    eng::ServiceCalls::Record("MyAdsManager", eng::Str("ChangeUIState(", NameOf(state), ")"));
}

void MyAdsManager::DisplayInterstitialIfTimerMatch(FSLocations placement, std::function<void()> action) {
    eng::ServiceCalls::Record("MyAdsManager", eng::Str("DisplayInterstitialIfTimerMatch(", NameOf(placement), ")"));
    // No advert shows, so the caller's flow goes on at once.
    if (action) action();
}

void MyAdsManager::DisplayRvGiveRewardAndNoAdPopup(RVLocations placement, std::function<void()> actionOnReward) {
    // No video is ready: nothing is earned.
    (void)actionOnReward;
    eng::ServiceCalls::Record("MyAdsManager", eng::Str("DisplayRvGiveRewardAndNoAdPopup(", NameOf(placement), ")"));
}
