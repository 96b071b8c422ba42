// Registers the class with the content loader.
#include "game/progression/CoinEffect_Midpath.h"
