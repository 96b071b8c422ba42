// The phone's picture view in the photo-evidence level: one layout of `ObjectsArray` shows at a
// time, the one for the shots counted so far (`PicsIndex`, 1-based). The count starts at 1 when the
// game starts and is never reset, so it rises across plays of the level; a count past the layouts
// shows none of them.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class PictureShotsHandler : public eng::Behaviour {
public:
    static eng::Ref<PictureShotsHandler> Instance;
    static int PicsIndex;

    std::vector<eng::Ref<eng::GameObject>> ObjectsArray;

    void Awake() override;
    void OnEnable() override;
    void ShowLayout();

    ENG_REFLECT(PictureShotsHandler)
};
