// Turns trigger contacts into scene-bound events that receive the other object. Every beginning
// contact is logged with the other's tag; then contacts of objects whose tag is not `matchTag` are
// ignored (an empty `matchTag` lets every object through), and the rest raise `onTriggerEnter`,
// `onTriggerStay` (each physics step) or `onTriggerExit`, logged by name when `logs` is on.
// `color1` is the colour the scene editor draws the box in.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/physics/ContactListener.h"
#include "engine/ui/EventBinding.h"

class ObjectTriggerEvent : public eng::Behaviour, public eng::ContactListener {
public:
    std::string matchTag = "Untagged";
    bool logs = true;
    std::vector<eng::EventBinding> onTriggerEnter;
    std::vector<eng::EventBinding> onTriggerExit;
    std::vector<eng::EventBinding> onTriggerStay;
    eng::Color color1{0.0f, 1.0f, 0.0f, 1.0f};

    void OnTriggerEnter(const eng::Contact& other) override;
    void OnTriggerStay(const eng::Contact& other) override;
    void OnTriggerExit(const eng::Contact& other) override;

    ENG_REFLECT(ObjectTriggerEvent)

private:
    void Raise(const eng::Contact& other, const std::vector<eng::EventBinding>& event, const char* name,
               const char* line);
};
