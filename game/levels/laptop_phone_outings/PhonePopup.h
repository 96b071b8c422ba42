// A phone popup that its own control closes (the home screen's no-notifications popup).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class PhonePopup : public eng::Behaviour {
public:
    void ClosePopup() { Owner().SetActive(false); }

    ENG_REFLECT(PhonePopup)
};
