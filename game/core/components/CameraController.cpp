#include "game/core/components/CameraController.h"

eng::Ref<CameraController> CameraController::Instance;

void CameraController::Awake() { Instance = this; }
