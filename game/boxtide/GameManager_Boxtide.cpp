/*
 * Decides what follows once all items are placed: the gift popup or the end of the room. The popup
 * answers through PopupResult, where a yes leads by the gift box back to the runner and a no ends
 * the room. Both ways of ending save the progress, start the timed sequence and then fire the
 * level-end event without waiting for the sequence. endStarted_ and popupShown_ are set but not
 * cleared here, so one manager object serves one room.
 */
#include "game/boxtide/GameManager_Boxtide.h"

#include "engine/core/GameObject.h"

#include "engine/camera/CameraComponent.h"
#include "engine/core/Log.h"
#include "engine/core/Saturate.h"
#include "engine/core/Statics.h"
#include "engine/store/Settings.h"
#include "engine/tween/Tween.h"
#include "game/boxtide/AudioManager.h"
#include "game/boxtide/BoxtideController.h"
#include "game/boxtide/CameraClickEffect.h"
#include "game/boxtide/CameraController_Boxtide.h"
#include "game/boxtide/GamePlayUI.h"
#include "game/boxtide/LevelRemoteDataHandler.h"
#include "game/boxtide/LevelView.h"
#include "game/boxtide/ObjectManager.h"
#include "game/boxtide/ParticleManager.h"
#include "game/boxtide/SpecialBox.h"
#include "game/boxtide/SpecialGiftRemainingPopup.h"
#include "game/boxtide/UIManager_Boxtide.h"
#include "game/core/UIManager.h"

eng::Ref<GameManager_Boxtide> GameManager_Boxtide::instance;

namespace {
// The constant exists for its initialiser, which registers the callback that clears the instance
// when statics are reset.
const bool kReset = eng::Statics::OnReset([] { GameManager_Boxtide::instance = nullptr; });
}  // namespace

void GameManager_Boxtide::Awake() { instance = this; }

void GameManager_Boxtide::Start() { objManager = ObjectManager::instance; }

bool GameManager_Boxtide::PressesIgnored() { return instance && instance->endStarted_; }

void GameManager_Boxtide::IntializeGame() {
    if (UIManager_Boxtide::instance && UIManager_Boxtide::instance->gameplayUI)
        UIManager_Boxtide::instance->gameplayUI->ValuesOfPlacementsTexts(0);
}

void GameManager_Boxtide::OnAllObjectsPlaced() {
    if (endStarted_ || !ObjectManager::instance) return;
    const CurrentLevelInfo& info = ObjectManager::instance->currentLevelInfo;
    // All three must hold for the offer: the room has a special item, its level data allows the
    // offer, and the item has not come out yet.
    if (info.HasSpecialObject() && info.ActiveSpecialObject() && !info.isSpecialObjectSpawned) {
        // the popup's answer decides; a re-drop while it is open opens nothing more
        if (popupShown_) return;
        SpecialGiftRemainingPopup* popup =
            UIManager_Boxtide::instance ? UIManager_Boxtide::instance->specialGiftRemainingPopup.Get() : nullptr;
        if (popup) {
            popupShown_ = true;
            // The popup keeps the callback for later, so it tests a reference instead of relying
            // on a bare this.
            eng::Ref<GameManager_Boxtide> self(this);
            popup->result = [self](bool result) {
                if (self) self->PopupResult(result);
            };
            popup->DisplayAnimation();
            return;
        }
        eng::Log::Error("GameManager_Boxtide: no gift popup; the room ends without the offer");
    }
    // Starting the end comes first, so level-end listeners already find the advanced level numbers
    // in the settings.
    StartLevelEndAnimation();
    gameEvents.FireOnLevelEnd(ObjectManager::instance->currentLevelInfo);
}

void GameManager_Boxtide::PopupResult(bool result) {
    if (!result) {
        if (endStarted_ || !ObjectManager::instance) return;
        StartLevelEndAnimation();
        gameEvents.FireOnLevelEnd(ObjectManager::instance->currentLevelInfo);
        return;
    }
    LevelView* room =
        ObjectManager::instance ? ObjectManager::instance->currentLevelInfo.currentLevelInstance.Get() : nullptr;
    SpecialBox* gift = room ? room->specialBox.Get() : nullptr;
    if (!gift) {
        ObjectManager::instance->SpecialBoxClicked();
        return;
    }
    eng::Ref<ObjectManager> runner = ObjectManager::instance;
    gift->onClick = [runner] {
        if (runner) runner->SpecialBoxClicked();
    };
    // a gift box that never dropped is shown, so its opening can bring the item out
    if (!gift->Owner().ActiveInHierarchy()) gift->DisplayGiftBox();
    gift->OnClickCallback();
}

void GameManager_Boxtide::StartLevelEndAnimation() {
    if (endStarted_) return;
    // Set before the work begins, so a second call returns at the test above and the progress
    // advances once.
    endStarted_ = true;
    UpdateLevelProgres();
    StartSequence(End_LevelScenario());
}

void GameManager_Boxtide::UpdateLevelProgres() {
    eng::Settings& settings = eng::Settings::Main();
    const int n = settings.GetInt("LevelNumber", 0);
    const int f = settings.GetInt("FakeLevelNumber", 1);
    const int total = LevelRemoteDataHandler::GetInstance().TotalLevel();
    // LevelNumber wraps to 0 after the last room while FakeLevelNumber keeps counting: with 30
    // rooms, 28 becomes 29 and 29 becomes 0. The saturated sum lets the test hold at the largest
    // int, so n + 1 is not computed there.
    settings.SetInt("LevelNumber", eng::SaturatedAdd(n, 1) > total - 1 ? 0 : n + 1);
    settings.SetInt("FakeLevelNumber", eng::SaturatedAdd(f, 1));
}

// Counted from the start, the room moves and the view begins to widen at 1.0 s, the confetti
// starts at 2.5 s and the result page shows at 3.0 s, just as the 2 s widening ends. The
// singletons are looked up again after a wait, since they may have gone by then.
eng::Task GameManager_Boxtide::End_LevelScenario() {
    const eng::Ref<GameManager_Boxtide> self(this);
    // With this off, swipes and edge scrolling stop writing the position, so zeroing it later
    // brings the view back to the centre through the controller's easing.
    if (CameraController_Boxtide::instance) CameraController_Boxtide::instance->isCameraStart = false;
    if (CameraClickEffect::instance) CameraClickEffect::instance->Click();
    co_await eng::Wait(1.0);
    if (ObjectManager::instance) ObjectManager::instance->LevelMove();
    if (CameraController_Boxtide::instance) {
        CameraController_Boxtide::instance->pos.x = 0.0f;
        CameraController_Boxtide::instance->posOffset.x = 0.0f;
    }
    if (eng::CameraComponent* main = eng::CameraComponent::Main()) eng::Tween::OrthoSizeTo(main, 35.0f, 2.0f);
    co_await eng::Wait(1.5);
    if (ParticleManager::instance) ParticleManager::instance->ParticleOnOff("Confetti", true);
    co_await eng::Wait(0.5);
    if (UIManager::Instance) UIManager::Instance->ShowLevelCompletePage();
    if (BoxtideController::Instance && BoxtideController::Instance->HelpText)
        BoxtideController::Instance->HelpText->SetActive(false);
}

void GameManager_Boxtide::NextLevel() {
    AudioManager::Play(&AudioManager::tapSound);
    if (ObjectManager::instance) ObjectManager::instance->LoadNextLevel();
}

void GameManager_Boxtide::SkipLevel() { AudioManager::Play(&AudioManager::tapSound); }

void GameManager_Boxtide::SetDelayCall(std::function<void()> action, float delay) {
    InvokeAfter(delay, [action = std::move(action)] {
        // Calling an empty std::function throws, hence the test.
        if (action) action();
    });
}

void GameManager_Boxtide::DisplayAdWithPopupAndCallback(const std::function<void()>& successCallback) {
    if (successCallback) successCallback();
}

void GameManager_Boxtide::DisplayNoAdPopup() { eng::Log::Error("NO ad popup"); }

ENG_REFLECT_IMPL(GameManager_Boxtide, eng::Behaviour, ENG_FIELDS(inputCamera),
                 ENG_METHODS(IntializeGame, OnAllObjectsPlaced, PopupResult, StartLevelEndAnimation, UpdateLevelProgres,
                             End_LevelScenario, NextLevel, SkipLevel))
