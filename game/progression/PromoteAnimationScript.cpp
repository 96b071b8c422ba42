// Registers the class with the content loader.
#include "game/progression/PromoteAnimationScript.h"
