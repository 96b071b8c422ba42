// The restaurant booking for the boss and his wife: after the boss's call the player types the
// booking site's password ("QUIETOFFICE", masked) and picks a restaurant. One star loses, with the
// player wincing at a grubby place; five stars win, the boss dining with his wife.
#pragma once

#include "game/levels/laptop_phone_outings/LaptopBookingLevel.h"

class GuidedKeyboard;

class BookResturantController : public LaptopBookingLevel {
public:
    static eng::Ref<BookResturantController> Instance;

    eng::Ref<GuidedKeyboard> GuidedKeys;
    ObjectRef RestaurantScreen, UglyRestuarant, NeatRestuarant, ConfiteeEffect;
    AnimatorRef BossWifeAnim;

    void Awake() override;
    void Book1Star(ObjectRef OtherButton);
    void Book5Star(ObjectRef OtherButton);
    eng::Task UglyRestuarantSelected();
    eng::Task NeatRestuarantSelected();

    ENG_REFLECT(BookResturantController)

protected:
    eng::Task LiftTheCallNow() override;
};
