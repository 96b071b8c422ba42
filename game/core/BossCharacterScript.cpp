#include "game/core/BossCharacterScript.h"

eng::Ref<BossCharacterScript> BossCharacterScript::Instance;

void BossCharacterScript::Awake() { Instance = this; }
