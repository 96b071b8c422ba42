// The advert facade: the banner, interstitials and rewarded videos by placement, over the
// publisher's advert service. Each interstitial or rewarded request keeps one record, so its
// continue or reward runs at most once whatever mix of answers, callbacks and errors arrives.
// Every request is also recorded with the outside-service calls. Main thread only.
#pragma once

#include <functional>
#include <string>

class MyAdsManager {
public:
    enum class GameUIState { UNKNOWN = 0, HOME = 1, IN_LEVEL = 2, LEVEL_END = 3, MIDPATH = 4 };
    enum class RVLocations {
        levelcomplete_multiplier,
        levelcomplete_replay,
        triviafailed_tryagain,
        trivia_completed,
        trivia_skip,
        level_skip,
        closet_midpath,
        hairstyle_midpath,
        jewellery_midpath,
        office_midpath,
        dog_midpath,
        personality_test_reveal,
        pranklevel_skip,
        closet_store,
        hairstyle_store,
        jewellery_store,
        office_store,
        mobile_chatting,
        mobile_dating,
        mobile_videocall,
        mobile_email,
        level_ans_rocket,
        level_ans_torture,
        customize_boss,
        unlock_story,
        suspenselevel,
        get_bitcoins,
        get_testtube,
        flying_rv
    };
    enum class FSLocations {
        Unknown,
        EuropeanUnion,
        USA,
        Level_Completed,
        Prank_Retry,
        Trivia_Fail,
        Trivia_Success,
        Idle_Menu,
        Idle_Gameplay,
        In_Level_60sec,
        Mobile_Apps,
        Store_PlusButton,
        Store_BackButton
    };

    static GameUIState currentUIState;
    // Seconds since the last advert and in the level; reset by adverts, read by nothing yet.
    static float adGapTimer;
    static float levelTimer;

    static void ChangeUIState(GameUIState state);
    static GameUIState CurrentUIState() { return currentUIState; }
    static void DisplayInterstitialIfTimerMatch(FSLocations placement, std::function<void()> action);
    static void DisplayInterstitial(FSLocations placement, std::function<void()> action);
    static void DisplayRvGiveRewardAndNoAdPopup(RVLocations placement, std::function<void()> actionOnReward);
    static bool IsAdCooldownTimeMatch() { return true; }

    static void DisplayBanner();
    static void HideBanner();
    static int GetBannerHeight();
    static bool HasRV();
    static void DisplayRV(const std::string& placement, std::function<void(bool)> onResult);
    static bool IsIntroCompleted();

    static void OnLevelStart();
    static void OnLevelEnd();
    static void HidePopupAndResetTimer();

    static const char* NameOf(GameUIState state);
    static const char* NameOf(RVLocations placement);
    static const char* NameOf(FSLocations placement);
};
