#include "game/core/PlayerCharacter.h"

eng::Ref<PlayerCharacter> PlayerCharacter::Instance;

void PlayerCharacter::Awake() { Instance = this; }
