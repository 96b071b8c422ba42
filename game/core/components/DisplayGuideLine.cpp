#include "game/core/components/DisplayGuideLine.h"
