/*
 * Sends one animation state along a chain of linked models. The four public states differ only in
 * the name and the walking flag they give `Relay`, which fades each model in turn and asks `Next`
 * where to go.
 */
#include "game/levels/home_family_quiz/CharAnimController.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "game/levels/home_family_quiz/CarpetLevel.h"
#include "game/levels/home_family_quiz/JoystickControlls_CleanHome.h"

eng::Ref<CharAnimController> CharAnimController::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { CharAnimController::Instance = nullptr; });
}  // namespace

void CharAnimController::Awake() { Instance = this; }

void CharAnimController::Start() {
    charAnim = Owner().GetComponent<eng::Animator>();
    // This relays as well, so a linked model can receive "Idle" before its own `Start`; if it has
    // no animator yet it is skipped, and its own `Start` sets it idle later.
    Idle();
}

CharAnimController* CharAnimController::Next() const {
    // The link is typed as the base class, so it is cast here; a link to another kind of object
    // gives null and ends the chain.
    return vacuumPresent ? dynamic_cast<CharAnimController*>(otherAnim.Get()) : nullptr;
}

void CharAnimController::Idle() { Relay("Idle", false); }
void CharAnimController::Clean() { Relay("Clean", false); }
void CharAnimController::Walk() { Relay("Walk", true); }
void CharAnimController::WalkClean() { Relay("WalkClean", true); }

void CharAnimController::DirtPour() {
    if (charAnim) charAnim->CrossFadeInSeconds("DirtPour", 0.2f);
}

void CharAnimController::Relay(const char* state, bool walking) {
    // Links must not loop (the content test follows every chain); a loop met anyway ends the relay
    // at the first model it would visit twice, with one error line.
    std::vector<const CharAnimController*> visited;
    // For links A to B to A, both models fade once, then the third step finds A again and stops.
    // The fades already made stay.
    for (CharAnimController* link = this; link; link = link->Next()) {
        for (const CharAnimController* seen : visited) {
            if (seen != link) continue;
            eng::Log::Error(eng::Str("CharAnimController on ", Owner().Path(), ": its otherAnim links loop"));
            return;
        }
        visited.push_back(link);
        if (walking) FirstWalkInRoom(link->carpetLevel.Get());
        // A model without an animator is passed over, but the chain goes on past it.
        if (link->charAnim) link->charAnim->CrossFadeInSeconds(state, 0.1f);
    }
}

ENG_REFLECT_IMPL(CharAnimLink, eng::Behaviour, ENG_FIELDS(), ENG_METHODS())
ENG_REFLECT_IMPL(CharAnimController, CharAnimLink, ENG_FIELDS(charAnim, carpetLevel, vacuumPresent, otherAnim),
                 ENG_METHODS(Idle, Clean, Walk, WalkClean, DirtPour))
