// The advert facade, as the game calls it. For now each request is only recorded with the
// outside-service calls and answers as a service with nothing to show: an interstitial continues
// at once, a rewarded video gives nothing. The services work shows the adverts.
#pragma once

#include <functional>

class MyAdsManager {
public:
    enum class GameUIState { UNKNOWN = 0, HOME = 1, IN_LEVEL = 2, LEVEL_END = 3, MIDPATH = 4 };
    enum class RVLocations {
        levelcomplete_multiplier, levelcomplete_replay, triviafailed_tryagain, trivia_completed, trivia_skip,
        level_skip, closet_midpath, hairstyle_midpath, jewellery_midpath, office_midpath, dog_midpath,
        personality_test_reveal, pranklevel_skip, closet_store, hairstyle_store, jewellery_store, office_store,
        mobile_chatting, mobile_dating, mobile_videocall, mobile_email, level_ans_rocket, level_ans_torture,
        customize_boss, unlock_story, suspenselevel, get_bitcoins, get_testtube, flying_rv
    };
    enum class FSLocations {
        Unknown, EuropeanUnion, USA, Level_Completed, Prank_Retry, Trivia_Fail, Trivia_Success, Idle_Menu,
        Idle_Gameplay, In_Level_60sec, Mobile_Apps, Store_PlusButton, Store_BackButton
    };

    static GameUIState currentUIState;

    static void ChangeUIState(GameUIState state);
    static void DisplayInterstitialIfTimerMatch(FSLocations placement, std::function<void()> action);
    static void DisplayRvGiveRewardAndNoAdPopup(RVLocations placement, std::function<void()> actionOnReward);

    static const char* NameOf(GameUIState state);
    static const char* NameOf(RVLocations placement);
    static const char* NameOf(FSLocations placement);
};
