// The restaurant booking for the boss's daughter: the same call and password as the boss's own
// booking, then each restaurant plays its own timeline in place of the office view. One star
// loses, five stars win, each 5 s after the answer.
#pragma once

#include <memory>

#include "game/levels/laptop_phone_outings/LaptopBookingLevel.h"

class GuidedKeyboard;

class BookResturantControllerForDaughter : public LaptopBookingLevel {
public:
    static eng::Ref<BookResturantControllerForDaughter> Instance;

    eng::Ref<GuidedKeyboard> GuidedKeys;
    ObjectRef RestaurantScreen, ConfiteeEffect, EffectFinal;
    std::shared_ptr<eng::TimelineAsset> Playable_1;  // the five-star outcome
    std::shared_ptr<eng::TimelineAsset> Playable_2;  // the one-star outcome
    eng::Ref<eng::TimelinePlayer> PlayableDir;

    void Awake() override;
    void Book1Star(ObjectRef OtherButton);
    void Book5Star(ObjectRef OtherButton);
    void Horror_BtnClick();
    void Romantic_BtnClick();
    void ShowLevelFail();
    void ShowLevelComplete();

    ENG_REFLECT(BookResturantControllerForDaughter)

protected:
    eng::Task LiftTheCallNow() override;
};
