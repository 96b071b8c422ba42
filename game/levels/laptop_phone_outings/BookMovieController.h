// The cinema booking: the hospital's opening without a keyboard. After the site's welcome page and
// its button the player picks a film: the romantic one wins 5 s after the choice; the horror one
// loses with a shout, 5 s after the choice, or 2 s when `NeededDelay` is cleared.
#pragma once

#include <memory>

#include "game/levels/laptop_phone_outings/LaptopBookingLevel.h"

class BookMovieController : public LaptopBookingLevel {
public:
    static eng::Ref<BookMovieController> Instance;

    bool NeededDelay = true;
    ObjectRef RestaurantScreen, GetAppointmentBtn, BookButtons, EffectFinal, ShoutSound, WelcomeImage;
    std::shared_ptr<eng::TimelineAsset> Playable_1, Playable_2;  // romantic, horror
    eng::Ref<eng::TimelinePlayer> PlayableDir;

    void Awake() override;
    void GetAppointmentBtnClick();
    void Romantic_BtnClick();
    void Horror_BtnClick();
    eng::Task RomanticFilm();
    eng::Task HorrorFilm();

    ENG_REFLECT(BookMovieController)

protected:
    std::vector<std::string> OptionalFields() const override { return {"RunObjTemp", "OptionsArray", "ShoutSound"}; }
    eng::Task LiftTheCallNow() override;

private:
    bool Film(const std::shared_ptr<eng::TimelineAsset>& asset);
};
