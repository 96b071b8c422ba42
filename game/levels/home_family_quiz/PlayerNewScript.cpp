/*
 * Keeps the dish and the cookie in hand in step, and tells the running EatingLevel when a cookie
 * is taken under the boss's eye or the last one is eaten. Taking only hides child 0; eating
 * removes it, so a release in between can bring it back.
 */
#include "game/levels/home_family_quiz/PlayerNewScript.h"

#include "engine/core/Reflect.h"
#include "game/levels/home_family_quiz/EatingLevel.h"

void PlayerNewScript::ShowCookieNow() {
    if (!DishObject || DishObject->ChildCount() == 0) return;
    DishObject->Child(0)->SetActive(false);
    if (CookieObject) CookieObject->SetActive(true);
    EatingLevel* level = EatingLevel::Running();
    if (level && level->BossLooking) level->CaughtByTheBoss();
}

void PlayerNewScript::HideCookieNow() {
    if (CookieObject) CookieObject->SetActive(false);
    if (CrumbleEffect) {
        // Switching off and on again activates the effect anew even if it is still active from the
        // previous cookie.
        CrumbleEffect->SetActive(false);
        CrumbleEffect->SetActive(true);
    }
    if (!DishObject) return;
    const int before = DishObject->ChildCount();
    // The eaten cookie leaves the dish at once, so the next count sees it gone.
    if (before > 0) {
        eng::GameObject* eaten = DishObject->Child(0);
        eaten->SetParent(nullptr);
        eng::Destroy(eaten);
    }
    // The count dates from before the removal: 3 means two are left, so nothing is reported; 1
    // means the dish is now empty.
    if (before > 1) return;
    if (EatingLevel* level = EatingLevel::Running()) level->AteTheLastCookie();
}

void PlayerNewScript::CookieReleased() {
    if (EatingLevel* level = EatingLevel::Running()) LevelScript::SetEquals(level->PlayerAnim, 0);
    if (DishObject) {
        for (int i = 0; i < DishObject->ChildCount(); ++i) DishObject->Child(i)->SetActive(true);
    }
    if (CookieObject) CookieObject->SetActive(false);
}

ENG_REFLECT_IMPL(PlayerNewScript, eng::Behaviour, ENG_FIELDS(CookieObject, DishObject, CrumbleEffect),
                 ENG_METHODS(ShowCookieNow, HideCookieNow, CookieReleased))
