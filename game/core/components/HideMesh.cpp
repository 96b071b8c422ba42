#include "game/core/components/HideMesh.h"
