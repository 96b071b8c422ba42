// The car drive's HUD: the angel and savage counts out of a fixed total, each as "n/7" and a fill,
// and the happy or unhappy icon for a second after each roadside object.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace eng {
class Text;
class UiImage;
}  // namespace eng

class CarLevelProgress : public eng::Behaviour {
public:
    int total = 7;
    int anglePAFillValue = 0;
    int savagePAFillValue = 0;
    eng::Ref<eng::Text> anglePAText, savagePAText;
    eng::Ref<eng::UiImage> anglePAFill, savagePAFill;
    eng::Ref<eng::GameObject> goodEmoji, badEmoji;

    void Update() override;
    void Refresh();
    void DisplayEmoji(bool good);
    void HideBothEmoji();

    ENG_REFLECT(CarLevelProgress)
};
