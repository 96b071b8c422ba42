// The black overlay between scenes: fades in, then calls `onActivated`; fades out, then
// `onDeactivated`.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"

namespace eng {
class UiImage;
}

class SceneTransitionCanvas : public eng::Behaviour {
public:
    static eng::Ref<SceneTransitionCanvas> instance;

    eng::Ref<eng::UiImage> blackImage;
    std::function<void()> onActivated, onDeactivated;

    void Awake() override;
    void Start() override;
    void Active();
    void DeActive();
    void OnActivated();
    void OnDeactivated();

    ENG_REFLECT(SceneTransitionCanvas)
};
