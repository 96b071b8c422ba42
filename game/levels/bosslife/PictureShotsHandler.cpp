/*
 * Shows the layout that matches the current picture count, both when the object is enabled and
 * when a caller has changed the static count and asks for a refresh.
 */
#include "game/levels/bosslife/PictureShotsHandler.h"

#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"

eng::Ref<PictureShotsHandler> PictureShotsHandler::Instance;
int PictureShotsHandler::PicsIndex = 1;

namespace {
const bool kReset = eng::Statics::OnReset([] {
    PictureShotsHandler::Instance = nullptr;
    PictureShotsHandler::PicsIndex = 1;
});
}  // namespace

void PictureShotsHandler::Awake() { Instance = this; }

void PictureShotsHandler::OnEnable() { ShowLayout(); }

void PictureShotsHandler::ShowLayout() {
    for (const eng::Ref<eng::GameObject>& layout : ObjectsArray) {
        if (layout) layout->SetActive(false);
    }
    // PicsIndex 3 turns on element 2; with three layouts, 4 leaves them all off, as does a null
    // entry.
    if (PicsIndex >= 1 && static_cast<int>(ObjectsArray.size()) >= PicsIndex && ObjectsArray[PicsIndex - 1])
        ObjectsArray[PicsIndex - 1]->SetActive(true);
}

ENG_REFLECT_IMPL(PictureShotsHandler, eng::Behaviour, ENG_FIELDS(ObjectsArray), ENG_METHODS(ShowLayout))
