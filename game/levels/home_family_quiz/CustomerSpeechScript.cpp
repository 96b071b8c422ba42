/*
 * Forwards the watcher's look events to the running boss eating level and drops them when there is
 * none.
 */
#include "game/levels/home_family_quiz/CustomerSpeechScript.h"

#include "engine/core/Reflect.h"
#include "game/levels/home_family_quiz/EatingController_Boss.h"

// Does nothing, but stays in the reflected methods so that an event naming it finds its target.
void CustomerSpeechScript::BossStartTurning() {}

void CustomerSpeechScript::BossLookingAtPA() {
    if (EatingController_Boss::Instance) EatingController_Boss::Instance->WatcherLooksAtPA();
}

void CustomerSpeechScript::BossLookingAtBoard() {
    if (EatingController_Boss::Instance) EatingController_Boss::Instance->WatcherLooksAtBoard();
}

ENG_REFLECT_IMPL(CustomerSpeechScript, eng::Behaviour, ENG_FIELDS(),
                 ENG_METHODS(BossStartTurning, BossLookingAtPA, BossLookingAtBoard))
