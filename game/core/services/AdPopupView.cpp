// Registers the class with the content loader.
#include "game/core/services/AdPopupView.h"
