// The offer of the room's gift once every ordinary item is placed without the special item: Yes
// earns the gift (the room game has no advert placement, so it is granted at once), No goes on to
// the room's end. The answer reaches `result` when the popup has closed; it shows once per run.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"

namespace eng {
class UiImage;
}

class SpecialGiftRemainingPopup : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> popupRoot;
    eng::Ref<eng::UiImage> tint;
    std::function<void(bool)> result;
    bool finalvalue = false;

    void DisplayAnimation();
    void OnYesClicked();
    void OnNoClicked();
    void onAdSuccess();
    void HideAinmation();
    void DestoryPopup();

    ENG_REFLECT(SpecialGiftRemainingPopup)

private:
    bool answered_ = false;
};
