// What the two secret-eating levels share: the eater behind a dish of cookies, the watcher's
// looks, the catches and the win on the last cookie. While the eat target is held the eater takes
// cookies one by one; being seen while eating, or taking a cookie while the watcher looks, is a
// catch. `EatingController` (the office: the boss watches, a catch only flashes the danger sign)
// and `EatingController_Boss` (a customer watches, the third catch loses, each catch lights a mark)
// differ in their opening and in `CaughtByTheBoss`. The eat target (`EatNow`), the eater's events
// (`PlayerNewScript`) and the watchers' events find the running one through `Running()`.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "game/levels/common/LevelScript.h"

class PlayerNewScript;

class EatingLevel : public LevelScript {
public:
    ObjectRef CallButton, BossMainText;
    ObjectRef DangerImage, CameraReff, TapToEat, Effect1, Effect2, ResultsParent;
    bool PlayerCanEat = true;
    bool BossLooking = false;
    bool PlayerUnderEating = false;
    eng::Ref<eng::Animator> PlayerAnim;
    eng::Ref<PlayerNewScript> PlayerNewScriptReff;
    int CatchedTimes = 0;
    ObjectRef MeetingRoomTemp;
    ObjectRef RunObjTemp;

    // The eating level that is running (office or boss-story copy), or null.
    static EatingLevel* Running();

    // ---- the eat target ----
    void PressEat();
    void ReleaseEat();
    // ---- the watcher ----
    void WatcherLooksAtPA();
    void WatcherLooksAtBoard();
    // One catch.
    virtual void CaughtByTheBoss();
    // The last cookie eaten: the eater stops, the effects show, the level is won.
    void AteTheLastCookie();

    ENG_REFLECT(EatingLevel)

protected:
    // The boss-story copy's count and marks, between the danger sign and the sound.
    virtual void CountCatch() {}
};
