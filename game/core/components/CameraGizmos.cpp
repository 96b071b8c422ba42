#include "game/core/components/CameraGizmos.h"
