// The popup's class registers itself through its reflection table here.
#include "game/levels/laptop_phone_outings/PhonePopup.h"
