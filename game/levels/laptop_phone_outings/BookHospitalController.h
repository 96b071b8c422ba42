// The hospital appointment: after the boss's call the hospital's site greets the player; after its
// appointment button she types the boss's full name ("WPMOCNTHTBR", masked) and picks one of three
// departments. Neurology wins, the two others lose; each plays its own timeline and the result
// follows 5 s after the choice. The extra `Romantic_BtnClick` and `Horror_BtnClick` stay unbound.
#pragma once

#include <memory>

#include "game/levels/laptop_phone_outings/LaptopBookingLevel.h"

class GuidedKeyboard;

class BookHospitalController : public LaptopBookingLevel {
public:
    static eng::Ref<BookHospitalController> Instance;

    eng::Ref<GuidedKeyboard> GuidedKeys;
    ObjectRef RestaurantScreen, ConfiteeEffect, GetAppointmentBtn, BookButtons, EffectFinal, WelcomeImage;
    std::shared_ptr<eng::TimelineAsset> Playable_1, Playable_2, Playable_3;
    eng::Ref<eng::TimelinePlayer> PlayableDir;

    void Awake() override;
    void GetAppointmentBtnClick();
    void nuro_BtnClick();
    void colo_BtnClick();
    void dent_BtnClick();
    void Romantic_BtnClick();
    void Horror_BtnClick();
    void ShowLevelFail();
    void ShowLevelComplete();

    ENG_REFLECT(BookHospitalController)

protected:
    eng::Task LiftTheCallNow() override;

private:
    void Department(const std::shared_ptr<eng::TimelineAsset>& asset, bool won);
};
