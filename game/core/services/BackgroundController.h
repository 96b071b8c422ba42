// The banner's background strip: one for the process, kept across scene loads. It listens to the
// banner's height but leaves the strip as it is.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

class BackgroundController : public eng::Behaviour {
public:
    static eng::Ref<BackgroundController> Instance;
    static int backgroundLastHeight;

    eng::Ref<eng::GameObject> backgroundImage;

    void Awake() override;
    void OnDestroy() override;
    void ShowBannersBackground(int adHeight);
    void DebugLog(const std::string& text);

    ENG_REFLECT(BackgroundController)

private:
    eng::Ref<eng::RectTransform> rect_;
    int bannerToken_ = 0;
};
