#include "game/core/components/CameraJoystick.h"

eng::Ref<CameraJoystick> CameraJoystick::Instance;

void CameraJoystick::Awake() { Instance = this; }
