#include "game/core/components/HideUIinTime.h"

#include "engine/core/GameObject.h"

void HideUIinTime::OnEnable() { Invoke("HideNow", time); }

void HideUIinTime::HideNow() { Owner().SetActive(false); }
