// The car painting opened by an intro timeline: the boss shows off the car he has been given, the
// timeline pauses for the tap to start, and on its signal the paint stage opens as in the call's
// level. The closing shot follows Done (or the fourth tyre's camera move) and the level is won
// 2.7 s later, without the cut-scene. The walk into the office may come first.
#pragma once

#include "engine/timeline/TimelinePlayer.h"
#include "game/levels/bosslife/CarPaintingLevel.h"

class GiftCarPaintingController : public CarPaintingLevel {
public:
    static eng::Ref<GiftCarPaintingController> Instance;

    eng::Ref<eng::TimelinePlayer> PlayableDir_1;  // the intro, playing when shown

    void Awake() override;
    void Start() override;

    void StartLevel() override;
    // ---- the intro's signals and the tap ----
    void PauseNow();
    void PlayNow();
    void ShowMainGameView();
    eng::Task LiftTheCallNow();
    eng::Task Showresult() override;

    ENG_REFLECT(GiftCarPaintingController)
};
