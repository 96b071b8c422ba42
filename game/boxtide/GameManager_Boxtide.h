// The room game's manager: it owns the event hub and runs the end of a room: the gift popup when the
// special item is still to be offered, else the progress step and the end sequence into the main
// result page. Per room the popup opens once and the end starts once; item presses are ignored
// from the end's start.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "engine/core/Task.h"
#include "game/boxtide/GameEvents.h"

namespace eng {
class CameraComponent;
}
class ObjectManager;

class GameManager_Boxtide : public eng::Behaviour {
public:
    static eng::Ref<GameManager_Boxtide> instance;

    eng::Ref<eng::CameraComponent> inputCamera;
    eng::Ref<ObjectManager> objManager;
    GameEvents gameEvents;

    void Awake() override;
    void Start() override;

    void IntializeGame();
    void OnAllObjectsPlaced();
    void PopupResult(bool result);
    void StartLevelEndAnimation();
    void UpdateLevelProgres();
    eng::Task End_LevelScenario();
    void NextLevel();
    void SkipLevel();
    void SetDelayCall(std::function<void()> action, float delay);
    // The room game has no advert placement: the offer is granted at once.
    static void DisplayAdWithPopupAndCallback(const std::function<void()>& successCallback);
    static void DisplayNoAdPopup();

    // The end sequence has started: items take no more presses.
    static bool PressesIgnored();
    bool EndStarted() const { return endStarted_; }
    bool PopupShown() const { return popupShown_; }

    ENG_REFLECT(GameManager_Boxtide)

private:
    bool popupShown_ = false;
    bool endStarted_ = false;
};
