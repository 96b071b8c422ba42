/*
 * Publishes the player component through a static handle at Awake and reflects its animator field.
 */
#include "game/core/PlayerCharacter.h"

#include "engine/core/Reflect.h"

eng::Ref<PlayerCharacter> PlayerCharacter::Instance;

void PlayerCharacter::Awake() { Instance = this; }

ENG_REFLECT_IMPL(PlayerCharacter, eng::Behaviour, ENG_FIELDS(PlayerAninReff), ENG_METHODS())
