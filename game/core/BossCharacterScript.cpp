/*
 * Publishes the boss rig that awoke last through a static handle, giving access to its chair and
 * animator.
 */
#include "game/core/BossCharacterScript.h"

#include "engine/core/Reflect.h"

eng::Ref<BossCharacterScript> BossCharacterScript::Instance;

void BossCharacterScript::Awake() { Instance = this; }

ENG_REFLECT_IMPL(BossCharacterScript, eng::Behaviour, ENG_FIELDS(BossChair, BossAninReff), ENG_METHODS())
