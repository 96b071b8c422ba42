// The reflection table of PhoneStageCell.h.
#include "game/levels/laptop_phone_outings/PhoneStageCell.h"

#include "engine/core/Reflect.h"

ENG_RECORD_IMPL(PhoneStageCell, ENG_FIELDS(N, Stage, Button, Exchange, Line, Panel, Ends))
