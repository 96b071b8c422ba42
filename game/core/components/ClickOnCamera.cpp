#include "game/core/components/ClickOnCamera.h"
