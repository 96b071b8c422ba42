// The coin flight of the walk's cash pickups. The game manager only holds it; the walk work fills
// its flight.
#pragma once

#include "engine/core/Component.h"

class CoinEffect_Midpath : public eng::Behaviour {
    ENG_REFLECT(CoinEffect_Midpath)
};
