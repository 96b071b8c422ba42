#include "game/core/services/RemoteConfigVariables.h"

eng::Ref<RemoteConfigVariables> RemoteConfigVariables::Instance;
