#include "game/core/components/BaseGizmos.h"
