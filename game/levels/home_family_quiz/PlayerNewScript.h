// The eater's cookie handler: her eating animation's two events take the next cookie from the dish
// (`ShowCookieNow`) and eat it (`HideCookieNow`); `CookieReleased` puts a cookie in hand back.
// The dish's children are the cookies left, child 0 the next.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class PlayerNewScript : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> CookieObject, DishObject, CrumbleEffect;

    void ShowCookieNow();
    void HideCookieNow();
    void CookieReleased();

    ENG_REFLECT(PlayerNewScript)
};
