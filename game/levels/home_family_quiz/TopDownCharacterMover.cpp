/*
 * Moves the chosen outfit's model by the joystick and passes cleaning animations on to its relays.
 * `Awake` picks the model and fills the second relay slot and the cleaning animator from it.
 * `FixedUpdate` then refreshes the wall flag that `Update` hands to the stick's walk.
 */
#include "game/levels/home_family_quiz/TopDownCharacterMover.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "game/core/GameManager.h"
#include "game/levels/home_family_quiz/InputScript.h"
#include "game/levels/home_family_quiz/JoystickControlls_CleanHome.h"

eng::Ref<TopDownCharacterMover> TopDownCharacterMover::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { TopDownCharacterMover::Instance = nullptr; });
}  // namespace

void TopDownCharacterMover::Awake() {
    Instance = this;
    const int outfit = GameManager::Instance ? GameManager::Instance->CharacterSelected : 1;
    // Outfits count from 1 and the list from 0: with three models, outfits 1 to 3 use entries 0 to
    // 2, and 0 or 4 is logged and leaves the relays and animator as they were.
    if (outfit < 1 || outfit > static_cast<int>(PlayerCharacters.size()) || !PlayerCharacters[outfit - 1]) {
        eng::Log::Error(eng::Str("TopDownCharacterMover on ", Owner().Path(), ": no model for outfit ", outfit));
        return;
    }
    eng::GameObject& model = *PlayerCharacters[outfit - 1];
    model.SetActive(true);
    // Growing the list keeps the scene's relay in entry 0 and makes room for the outfit's in entry
    // 1.
    if (CharAnimControllerReff.size() < 2) CharAnimControllerReff.resize(2);
    CharAnimControllerReff[1] = model.GetComponent<CharAnimController>();
    PlayerCleaningAnim = model.GetComponent<eng::Animator>();
}

void TopDownCharacterMover::Update() {
    // A false result ends the frame here, so the walking animation is not restarted while the
    // character stands still.
    if (!WalkByStick(Owner(), joyStick.Get(), speed, CharacterHittingWall, 10.5f)) return;
    if (PlayerCleaningAnim) PlayerCleaningAnim->CrossFadeInSeconds("WalkClean", 0.1f);
}

void TopDownCharacterMover::FixedUpdate() {
    layerMask = -257;  // every layer but 8
    CharacterHittingWall = WallAhead(Owner(), 0.2f, CharacterHittingWall, nullptr);
}

void TopDownCharacterMover::WalkClean() {
    // Entries may be empty, for instance when the outfit's model has no relay component.
    for (const eng::Ref<CharAnimController>& relay : CharAnimControllerReff)
        if (relay) relay->WalkClean();
}

void TopDownCharacterMover::Clean() {
    for (const eng::Ref<CharAnimController>& relay : CharAnimControllerReff)
        if (relay) relay->Clean();
}

ENG_REFLECT_IMPL(TopDownCharacterMover, eng::Behaviour,
                 ENG_FIELDS(cam, _input, rb, MovementSpeed, RotationSpeed, _camera, fillPos, cube,
                            CharAnimControllerReff, PlayerCharacters, PlayerCleaningAnim, speed, joyStick,
                            CharacterHittingWall),
                 ENG_METHODS(WalkClean, Clean))
