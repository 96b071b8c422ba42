// GameManager's ways into the upgrade screens from a waiting level (the closet, the office-upgrade
// overview, the office set view, the boss picker and the story map) and out of them. Every way in
// also takes the level's call or tap-to-start button away; every way out reloads the scene, so the
// level that was waiting is rebuilt from the save.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "game/core/GameManager.h"
#include "game/core/LevelController.h"
#include "game/core/SoundManager.h"
#include "game/core/UIManager.h"
#include "game/core/UpdateOfficeController.h"
#include "game/core/services/MyAdsManager.h"

namespace {
// Switches between a waiting level and the upgrade screens by turning scene objects, cameras and
// UI pages on and off. The click handlers call a method that opens the screen and then put away
// the buttons of the waiting level. Several ways in destroy the level, and nothing here makes it
// again: the exit clicks reload the scene for that, while HideUpgradeNow and HideCharUpgradeNow
// only switch objects back. These constants are the page indices given to
// UIManager::SetPageActive.
constexpr int kOfficeUpgradePage = 5;
constexpr int kClosetPage = 6;
constexpr int kOfficeSetPage = 7;
constexpr int kBossPickerPage = 10;

// For objects a scene may lack: an empty reference is passed over without the warning SceneObject
// gives.
void SetActiveIfSet(const GameManager::ObjectRef& object, bool active) {
    if (object) object->SetActive(active);
}

void SetPage(int index, bool active) {
    if (UIManager::Instance) UIManager::Instance->SetPageActive(index, active);
}

void HideAllPages() {
    if (UIManager::Instance) UIManager::Instance->HideAllPages();
}

void ButtonSound() {
    if (SoundManager::Instance) SoundManager::Instance->ButtonSound_play();
}

// The waiting level's boss-call interface and tap-to-start button, where it has them.
void HideLevelOpening() {
    // Some callers have already destroyed the level when they get here, so the controller is
    // tested first.
    if (!LevelController::Instance) return;
    SetActiveIfSet(LevelController::Instance->BossCallingUI, false);
    SetActiveIfSet(LevelController::Instance->TapToStartBtn, false);
}

void ReloadAtNormalSpeed() {
    // The time scale is global and FastForwardBtnClick may have left it at 1.5, so it is put back
    // before the scene is rebuilt.
    eng::Time::SetTimeScale(1.0f);
    ButtonSound();
    eng::Engine::Current().Scenes().ReloadActive();
}

const char* TrueFalse(bool value) { return value ? "True" : "False"; }
}  // namespace

// ---- ways in ----

void GameManager::UpgradeButtonClicked() {
    ShowUpgradeNow();
    HideLevelOpening();
    SetActiveIfSet(UpgradeButtons, false);
    SetActiveIfSet(UpgradeBackButton, true);
}

void GameManager::ShowUpgradeNow() {
    SetActiveIfSet(PlayerParentReff, false);
    SetActiveIfSet(PlayerChairReff, false);
    eng::GameObject* camera = SceneObject(CameraReff, "CameraReff");
    eng::GameObject* marker = SceneObject(UpgradePosition, "UpgradePosition");
    // The move needs both objects, but the page opens without them. Both tweens share delay and
    // length, so position and angle arrive together after 0.15 + 1.0 = 1.15 seconds.
    if (camera && marker) {
        eng::Tween::MoveTo(camera, marker->Position(), 1.0f).SetDelay(0.15f).SetEase(eng::Ease::Linear);
        eng::Tween::RotateTo(camera, marker->Euler(), 1.0f).SetDelay(0.15f).SetEase(eng::Ease::Linear);
    }
    SetPage(kOfficeUpgradePage, true);
}

void GameManager::UpgradeCharacterClicked() {
    ShowCharacterUpgradeNow();
    SetActiveIfSet(UpgradeButtons, false);
    SetActiveIfSet(UpgradeBackButton, true);
    HideLevelOpening();
}

void GameManager::ShowCharacterUpgradeNow() {
    if (eng::GameObject* closet = SceneObject(CharacterUpgradeParent, "CharacterUpgradeParent"))
        closet->SetActive(true);
    SetActiveIfSet(CameraReff, false);
    // After this the level can only come back through a scene reload.
    if (LevelReff) eng::Destroy(LevelReff.Get());
    SetPage(kClosetPage, true);
}

// Opens the closet as ShowCharacterUpgradeNow does, but as a task, and it leaves the level in
// place.
eng::Task GameManager::showUpgrade() {
    co_await eng::Wait(0.0);
    SetActiveIfSet(CharacterUpgradeParent, true);
    SetActiveIfSet(CameraReff, false);
    SetPage(kClosetPage, true);
}

void GameManager::UpgradeBossClicked() {
    // Has to come before the picker opens, or it would close the picker's page too.
    HideAllPages();
    showBossUpgradeNow();
    SetActiveIfSet(UpgradeButtons, false);
    HideLevelOpening();
    ButtonSound();
}

void GameManager::showBossUpgradeNow() {
    SetActiveIfSet(CameraReff, false);
    if (LevelReff) eng::Destroy(LevelReff.Get());
    SetPage(kBossPickerPage, true);
}

void GameManager::StoryboardBossClicked() {
    // The same order holds here: the map's page opens after the others are hidden. This way in
    // keeps the level and the main camera.
    HideAllPages();
    showBossStoryBoard();
    SetActiveIfSet(UpgradeButtons, false);
    HideLevelOpening();
    ButtonSound();
}

void GameManager::UpgradeSetClick() {
    SetActiveIfSet(SportsAreaParent, true);
    SetActiveIfSet(UpgradeButtons, false);
    SetActiveIfSet(CameraReff, false);
    if (eng::GameObject* camera = SceneObject(UpgradeCamReff, "UpgradeCamReff")) camera->SetActive(true);
    // Without the controller the view still opens; only its buttons and camera control are left
    // out.
    UpdateOfficeController* office = UpdateOfficeController::Instance.Get();
    if (office) {
        SetActiveIfSet(office->AllButtons, true);
        office->AccessCamera = true;
    } else {
        eng::Log::Warning("GameManager: no UpdateOfficeController in the scene; the office view has no areas to tap");
    }
    HideAllPages();
    SetPage(kOfficeSetPage, true);
    if (office) office->SetCameraToDefaultPositions();
    if (LevelReff) eng::Destroy(LevelReff.Get());
    SetActiveIfSet(BossParentReff, false);
    // Switching off the parent hides the phone with it. An object at the top of the scene has no
    // parent, hence the second test.
    if (MobilePhoneRinging3d && MobilePhoneRinging3d->Parent()) MobilePhoneRinging3d->Parent()->SetActive(false);
}

void GameManager::ShowBossChair() {
    eng::GameObject* chairs = SceneObject(BossChairReff, "BossChairReff");
    if (!chairs) return;
    for (const auto& chair : chairs->Children()) chair->SetActive(false);
    // BossCabin_Selected counts from 0, unlike BossSelectedIndex, so nothing is subtracted: 2
    // shows the third chair. A negative value never reaches Child.
    if (eng::GameObject* chair = BossCabin_Selected >= 0 ? chairs->Child(BossCabin_Selected) : nullptr) {
        chair->SetActive(true);
    } else {
        eng::Log::Warning(eng::Str("GameManager: `BossChairReff` has no chair ", BossCabin_Selected,
                                   " for `BossCabin_Selected`; none is shown"));
    }
}

// ---- ways out ----

void GameManager::HideUpgradeClicked() {
    UpdateOfficeController* office = UpdateOfficeController::Instance.Get();
    // With the flag set, the reload is handed to the advert call as its callback, and the return
    // keeps the direct reload below from running as well.
    if (office && office->CanShowAd_Upgrade) {
        MyAdsManager::DisplayInterstitialIfTimerMatch(MyAdsManager::FSLocations::Store_BackButton, ReloadAtNormalSpeed);
        return;
    }
    ReloadAtNormalSpeed();
    if (!office) return;
    office->CanShowAd_Upgrade = true;
    eng::Log::Error(eng::Str("CanShowAd_Upgrade 3 : ", TrueFalse(office->CanShowAd_Upgrade)));
}

void GameManager::HideUpgradeClicked_Outfit() { ReloadAtNormalSpeed(); }

// Reverses the object and page changes of ShowUpgradeNow without a reload. It does not move the
// camera.
void GameManager::HideUpgradeNow() {
    SetActiveIfSet(PlayerParentReff, true);
    SetActiveIfSet(PlayerChairReff, true);
    SetPage(kOfficeUpgradePage, false);
    SetPage(UIManager::kHudPage, true);
}

// Makes no level, so it fits after showUpgrade, which keeps the level; after
// ShowCharacterUpgradeNow a reload is needed to get one.
void GameManager::HideCharUpgradeNow() {
    ShowSelectedCharacter();
    SetActiveIfSet(CameraReff, true);
    SetActiveIfSet(CharacterUpgradeParent, false);
    SetPage(kClosetPage, false);
    SetPage(UIManager::kHudPage, true);
}
