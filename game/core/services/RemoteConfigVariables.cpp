/*
 * Registers the config record and its holder component for reflection by field name, and defines
 * the shared pointer that Awake fills.
 */
#include "game/core/services/RemoteConfigVariables.h"

#include "engine/core/Reflect.h"

eng::Ref<RemoteConfigVariables> RemoteConfigVariables::Instance;

ENG_RECORD_IMPL(FirebaseVariables, ENG_FIELDS(Key, Value))

ENG_REFLECT_IMPL(RemoteConfigVariables, eng::Behaviour,
                 ENG_FIELDS(LevelOrder, PrankLevelOrder, InterstialIntervel, CharacterPrices, OfficeUpgradePrices,
                            RemoteVariables),
                 ENG_METHODS())
