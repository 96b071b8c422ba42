// The coffee timeline level: the answer that passes `timeline1` first runs the embedded paint
// mini-game behind a full-screen fade; when the wall is painted a second fade brings the scene back
// and `timeline1` plays from its start. The other answer plays its own timeline at once.
// One answer per showing of the panel: the panel stays up until the fade's swap hides it, and a
// second tap there would start a second fade or play the other outcome behind the painting.
#pragma once

#include "game/levels/common/ReplyLatch.h"
#include "game/levels/storyline/SimpleTimelineLevelWith2OptionsCallbacks.h"

class PaintWallControllerMiniGame;

class CoffieeLevelSimpleTimelineLevelWith2OptionsCallbacks : public SimpleTimelineLevelWith2OptionsCallbacks {
public:
    std::shared_ptr<eng::TimelineAsset> timeline1;
    eng::Ref<PaintWallControllerMiniGame> miniGame;
    ObjectRef gameScene;

    void OnTimeStopped() override;
    void OnAnsBtnClicked(std::shared_ptr<eng::TimelineAsset> playableAsset) override;
    // Called by the mini-game through `onPaintDone`, every time it calls.
    void OnGameCompleted();

private:
    ReplyLatch answers_;

    ENG_REFLECT(CoffieeLevelSimpleTimelineLevelWith2OptionsCallbacks)
};
