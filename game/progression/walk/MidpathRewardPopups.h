// The walk's five reward popups, one pattern: shown by their gate with the offered item's preview;
// accept asks for a rewarded video and, once it is watched, gives the item, wears it, re-dresses
// the walking rig, saves and resumes the walk; decline sets the advert state `HOME` and resumes
// with nothing given or saved. The outfit, hairstyle and ornament offered are the level's
// `PersinalityTestIndex`; the office item is the slot the walk drew (`MidPath_Office_Index`).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/services/MyAdsManager.h"

class GameManager;

class MidpathRewardPopup : public eng::Behaviour {
public:
    using ObjectRef = eng::Ref<eng::GameObject>;

    eng::Ref<eng::Text> TotalCoins;  // "$ " and the cash

    void OnEnable() override;

    ENG_REFLECT(MidpathRewardPopup)

protected:
    virtual void ShowPreview() {}
    // The accept button: the video at `placement`, then `reward` if the popup still lives.
    template <typename Popup>
    void AskForVideo(MyAdsManager::RVLocations placement, void (Popup::*reward)()) {
        const eng::Ref<Popup> self = static_cast<Popup*>(this);
        MyAdsManager::DisplayRvGiveRewardAndNoAdPopup(placement, [self, reward] {
            if (self) ((*self).*reward)();
        });
    }
    // The walk resumes and the popup hides (both ends of every popup).
    void CloseAndResume();
    void Decline();
    void RefreshCoins();
    static void ButtonSound();
    static void Save();
};

// The popups that offer a closet item: its preview is child `PersinalityTestIndex` - 1.
class MidpathItemPopup : public MidpathRewardPopup {
public:
    ObjectRef UnlockPlayerParent;
    int CharacterIndex = 0;

    ENG_REFLECT(MidpathItemPopup)

protected:
    void ShowPreview() override;
    // The video's reward: the offered item owned and worn, the walking rig re-dressed, saved.
    void GiveItem(std::vector<int32_t> GameManager::*owned, int32_t GameManager::*worn, const char* what,
                  void (*redress)());
};

class Midpath_Closet_Reward : public MidpathItemPopup {
public:
    ObjectRef NeededCashText;
    void AcceptButtonClicked();
    void NoThanksButtonClicked();
    void VideoSuccess();
    ENG_REFLECT(Midpath_Closet_Reward)
};

class Midpath_Hairstyle_Reward : public MidpathItemPopup {
public:
    void AcceptButtonClicked();
    void NoThanksButtonClicked();
    void VideoSuccess();
    ENG_REFLECT(Midpath_Hairstyle_Reward)
};

class Midpath_Jewelry_Reward : public MidpathItemPopup {
public:
    void AcceptButtonClicked();
    void NoThanksButtonClicked();
    void VideoSuccess();
    ENG_REFLECT(Midpath_Jewelry_Reward)
};

class Midpath_Office_Reward : public MidpathRewardPopup {
public:
    ObjectRef UnlockOfficeParent;  // one preview per office slot 1 to 18
    void AcceptButtonClicked();
    void NoThanksButtonClicked();
    void RewardVideoSuccess();
    // Owns and selects office slot `MidPath_Office_Index`; a slot above 18 grants nothing.
    void GetOfficeObject();
    ENG_REFLECT(Midpath_Office_Reward)

protected:
    void ShowPreview() override;
};

class Midpath_DogAdopt : public MidpathRewardPopup {
public:
    void AdoptButtonClicked();
    void NoThanksButtonClicked();
    void LeaveItButtonClick();
    void AdoptVideoSuccess();
    ENG_REFLECT(Midpath_DogAdopt)
};
