// Registers the class with the content loader.
#include "game/progression/StoryLineScript.h"
