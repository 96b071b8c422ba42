// GameManager's level-facing operations: the rigs and the camera, the random idle, the opening
// camera move, the game speed, cash, the level-end confetti, level advances, the promotion step and
// the trivia bar with its gift box and skip offer.
#include "game/core/GameManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Saturate.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Platform.h"
#include "engine/tween/Tween.h"
#include "game/core/IngameDetails.h"
#include "game/core/LevelController.h"
#include "game/core/PlayerHoldingObjects.h"
#include "game/core/UIManager.h"
#include "game/core/services/MyAdsManager.h"
#include "game/core/services/MyAnalyticsManager.h"

namespace {
void SetActiveIfSet(const GameManager::ObjectRef& object, bool active) {
    if (object) object->SetActive(active);
}

void ReloadScene() { eng::Engine::Current().Scenes().ReloadActive(); }
}  // namespace

// ---- rigs and camera ----

void GameManager::ShowHidePlayerBossCam(bool player, bool boss, bool cam) {
    if (eng::GameObject* o = SceneObject(PlayerParentReff, "PlayerParentReff")) o->SetActive(player);
    if (eng::GameObject* o = SceneObject(BossParentReff, "BossParentReff")) o->SetActive(boss);
    if (eng::GameObject* o = SceneObject(CameraReff, "CameraReff")) o->SetActive(cam);
}

void GameManager::ShowZodaRandomAimation() {
    const int idle = eng::Random::Range(51, 55);
    if (PlayerAnimReff) PlayerAnimReff->SetInteger("Equals", idle);
    if (!PlayerHoldings) return;
    if (idle == 52) SetActiveIfSet(PlayerHoldings->RandomPopcornBucket, true);
    if (idle == 53) SetActiveIfSet(PlayerHoldings->RandomClothStitching, true);
}

void GameManager::InitialCameraAngle() {
    const int chapter = StoryLevelPlayingIndex;
    eng::GameObject* camera = SceneObject(CameraReff, "CameraReff");
    if (!camera) return;
    if (chapter < 1 || chapter > static_cast<int>(CamInitialPositions.size()) || !CamInitialPositions[chapter - 1]) {
        eng::Log::Warning(eng::Str("GameManager: `CamInitialPositions` has no marker for chapter ", chapter,
                                   "; the camera stays where it is"));
        return;
    }
    const eng::GameObject& marker = *CamInitialPositions[chapter - 1];
    camera->SetPosition(marker.Position());
    camera->SetEuler(marker.Euler());
    if (chapter > 3) return;
    eng::GameObject* from = SceneObject(UpgradePosition, "UpgradePosition");
    if (!from) return;
    eng::Tween::MoveFrom(camera, from->Position(), 1.5f)
        .SetEase(eng::Ease::Linear)
        .OnComplete(*this, "CameraTweenComp");
    camera->SetEuler(from->Euler());
    eng::Tween::RotateTo(camera, marker.Euler(), 1.5f).SetEase(eng::Ease::Linear);
}

void GameManager::CameraTweenComp() { Invoke("ActivateCollider", 0.7f); }

void GameManager::ActivateCollider() {
    // Play may begin before the opening camera settles (an early tap to start); the desk phone
    // stays inert once it has, so a tap cannot pull the camera away from the running level.
    if (LevelController::Instance && LevelController::Instance->PlayBegan()) return;
    if (!MobilePhoneRinging3d) return;
    if (auto* collider = MobilePhoneRinging3d->GetComponent<eng::BoxCollider>()) collider->SetEnabled(true);
}

// ---- speed ----

void GameManager::GameNormalSpeed() {
    eng::Time::SetTimeScale(1.0f);
    SetActiveIfSet(FastForwardBtn, false);
}

void GameManager::ShowFastForwardBtn() {
    if (!ShowFastForwardButtonStatus) return;
    eng::Time::SetTimeScale(1.0f);
    SetActiveIfSet(FastForwardBtn, true);
}

void GameManager::FastForwardBtnClick() {
    eng::Time::SetTimeScale(1.5f);
    SetActiveIfSet(FastForwardBtn, false);
    if (Haptics == 1) eng::Platform::Haptics().Play(eng::HapticKind::Selection);
}

// ---- cash and level end ----

void GameManager::IncreaseCash(int cash) {
    // Cash stays a 32-bit value: a payout past the top stops there instead of turning negative.
    GameCoins = eng::SaturatedAdd(GameCoins, cash);
    if (IngameDetails::Instance) IngameDetails::Instance->UpdateIngameText();
    SaveGameData();
}

void GameManager::DetuctCash(int cash) {
    // No floor: callers test the price against the cash first.
    GameCoins = eng::SaturatedAdd(GameCoins, -static_cast<int64_t>(cash));
    if (IngameDetails::Instance) IngameDetails::Instance->UpdateIngameText();
    SaveGameData();
}

eng::Task GameManager::ShowConfiteEffect() {
    if (!ConfiteEffects.empty()) SetActiveIfSet(ConfiteEffects[0], true);
    co_await eng::Wait(0.5);
    if (ConfiteEffects.size() > 1) SetActiveIfSet(ConfiteEffects[1], true);
}

// ---- level advances ----

void GameManager::IncreaseLevel() {
    CurrentLevel = eng::SaturatedAdd(CurrentLevel, 1);
    TotalLevelsPlayed = eng::SaturatedAdd(TotalLevelsPlayed, 1);
    MidPathCompleted = false;
    SaveGameData();
}

void GameManager::DecreaseLevel() {
    CurrentLevel = eng::SaturatedAdd(CurrentLevel, -1);
    TotalLevelsPlayed = eng::SaturatedAdd(TotalLevelsPlayed, -1);
    MidPathCompleted = false;
    SaveGameData();
}

void GameManager::NextLevelClick() {
    IncreaseLevel();
    ReloadScene();
}

void GameManager::PrankBossClicked() {
    PrankLevelPlaying = true;
    if (LevelReff) eng::Destroy(LevelReff.Get());
    ShowSelectedCharacter();
    if (UIManager::Instance) UIManager::Instance->HideAllPages();
    SetActiveIfSet(UpgradeButtons, false);
}

void GameManager::ShowDirectUpgradePage() { ShowDirectUpgrade = TotalLevelsPlayed == 9; }

void GameManager::IncreasePromotion() {
    // The first two titles fill in 6 steps, the later ones in 9.
    PromoteVal = (PlayerPromotionIndex == 1 || PlayerPromotionIndex == 2) ? 100.0f / 6.0f : 100.0f / 9.0f;
}

// ---- trivia bar ----

void GameManager::IncreaseTriviaBarPercentage() {
    if (BarPercentage < 5) BarPercentage += 1;
    if (BarPercentage >= 5) BarPercentage = 5;
    SaveGameData();
}

void GameManager::DecreaseTriviaBarPercentage() {
    if (BarPercentage > 0) BarPercentage -= 1;
    SaveGameData();
}

void GameManager::GiftBoxBtnClick() {
    BarPercentage = 0;
    SaveGameData();
    eng::Ref<GameManager> self(this);
    MyAdsManager::DisplayInterstitialIfTimerMatch(MyAdsManager::FSLocations::Trivia_Success, [self] {
        if (!self) return;
        // The emptied bar shows at once.
        if (IngameDetails::Instance) IngameDetails::Instance->ButtonClicked();
        self->SaveGameData();
        SetActiveIfSet(self->RewardsObject, true);
    });
}

void GameManager::TriviaYesBtnClicked() {
    eng::Log::Info("Show Trivia Skip Rewarded Video Ad here");
    eng::Ref<GameManager> self(this);
    MyAdsManager::DisplayRvGiveRewardAndNoAdPopup(MyAdsManager::RVLocations::trivia_skip, [self] {
        if (self) self->TriviaSkip_VideoSuccess();
    });
}

void GameManager::TriviaSkip_VideoSuccess() {
    BarPercentage = 0;
    TriviaLevelBarCount = eng::SaturatedAdd(TriviaLevelBarCount, 1);
    TriviaLevelPlaying = false;
    TriviaLevelsCompleted = eng::SaturatedAdd(TriviaLevelsCompleted, 1);
    IncreaseLevel();
    IncreaseTriviaBarPercentage();
    // At least the chapter's start, where the start-up's trivia skip asks for more than it.
    if (!StartingLevelOfEachStory.empty() && CurrentLevel >= StartingLevelOfEachStory[0]) AddToPlayingChapterBar();
    SaveGameData();
    MyAnalyticsManager::Analytics_LevelComplete(CurrentLevel, MyAnalyticsManager::EventMissionType::Levels,
                                                MyAnalyticsManager::levelEventData.startedType);
    ReloadScene();
}

void GameManager::TriviaNoBtnClick() { SetActiveIfSet(TriviaClosePopup, false); }
