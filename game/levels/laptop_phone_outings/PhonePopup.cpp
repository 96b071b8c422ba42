// The popup's class registers itself through its reflection table here.
#include "game/levels/laptop_phone_outings/PhonePopup.h"
#include "engine/core/Reflect.h"

ENG_REFLECT_IMPL(PhonePopup, eng::Behaviour, ENG_FIELDS(), ENG_METHODS(ClosePopup))
