// The result page: its activation, continue (plain or multiplied), replay, the fail configuration's
// retry and skip, and the outfit offer. The progress steps are in LevelCompletePageSteps.cpp.
#include "game/core/LevelCompletePage.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Saturate.h"
#include "engine/core/Statics.h"
#include "engine/platform/Platform.h"
#include "engine/tween/Tween.h"
#include "game/core/GameManager.h"
#include "game/core/IngameDetails.h"
#include "game/core/SoundManager.h"
#include "game/core/services/MyAdsManager.h"
#include "game/core/services/MyAnalyticsManager.h"
#include "game/progression/AngleSavageClaim.h"

eng::Ref<LevelCompletePage> LevelCompletePage::Instance;
bool LevelCompletePage::Completed_GoodPA = true;

namespace {
// Statics outlive the page and the scene, so a reset has to put both back to their starting values
// by hand. The constant exists so that this handler gets registered during static initialisation.
const bool kReset = eng::Statics::OnReset([] {
    LevelCompletePage::Instance = nullptr;
    LevelCompletePage::Completed_GoodPA = true;
});

using Started = MyAnalyticsManager::EventMissionStartedType;

void SetActiveIfSet(const LevelCompletePage::ObjectRef& object, bool active) {
    if (object) object->SetActive(active);
}

void SetTextIfSet(const LevelCompletePage::TextRef& text, std::string value) {
    if (text) text->SetText(std::move(value));
}

void SetLevelRecord(int level, Started type) { MyAnalyticsManager::levelEventData = {level, type}; }

void ReloadScene() { eng::Engine::Current().Scenes().ReloadActive(); }

SoundManager* Sounds() { return SoundManager::Instance.Get(); }

// The level count, or the level itself when the scene has no level order to bound it by.
void ClampToLevelOrder(GameManager& gm) {
    // The count is also the highest level allowed: with 40 entries, level 41 becomes 40 and level
    // 40 stays.
    const int count = static_cast<int>(gm.AllLevels.size());
    if (count == 0) {
        eng::Log::Warning("LevelCompletePage: `AllLevels` is empty; `CurrentLevel` is left unclamped");
        return;
    }
    if (gm.CurrentLevel > count) gm.CurrentLevel = count;
}
}  // namespace

void LevelCompletePage::Awake() {
    Instance = this;
    // Still the position of the level just played.
    if (!GameManager::Instance) return;
    SetTextIfSet(LevelNumber, eng::Str("DAY ", GameManager::Instance->CurrentLevel, " COMPLETED !"));
}

// The order of the steps matters. The promotion test reads CurrentLevel before IncreaseLevel runs,
// StoryLineHandle and IncreaseValues_GoodBadPA run after it, and CheckBar comes later still
// because the salary step calls IncreaseTriviaBarPercentage. Activating the page again repeats the
// bookkeeping, so it should become active once per level.
void LevelCompletePage::OnEnable() {
    if (!GameManager::Instance) {
        eng::Log::Error("LevelCompletePage: no `GameManager` in the scene; the result page does nothing");
        return;
    }
    GameManager& gm = *GameManager::Instance;
    MyAdsManager::OnLevelEnd();
    ShowUnlockedPage = 0;
    GameManager::GameRunning = false;
    eng::Platform::Haptics().Play(eng::HapticKind::Success);
    SetTextIfSet(TotalCoins, eng::Str("$ ", gm.GameCoins));
    if (Sounds()) Sounds()->LevelComplete_play();
    SetTextIfSet(EarnedCoins, "$0");

    if (LevelCompleteBool) {
        const bool beforeFirstChapter =
            !gm.StartingLevelOfEachStory.empty() && gm.CurrentLevel < gm.StartingLevelOfEachStory[0];
        if (beforeFirstChapter && StripCoins) StripCoins->SetLocalPosition({0.0f, -10.0f, 0.0f});
        if (gm.CurrentLevel > 6)
            IncreasePA_Promotion();
        else
            SetActiveIfSet(PromitionFillParent, false);
        gm.IncreaseLevel();
        StoryLineHandle();
        IncreaseValues_GoodBadPA();
        SetActiveIfSet(gm.FlyingObject, false);
        MyAnalyticsManager::Analytics_LevelComplete(gm.CurrentLevel, MyAnalyticsManager::EventMissionType::Levels,
                                                    MyAnalyticsManager::levelEventData.startedType);
    } else {
        // A lost level earns nothing: with GainedCash at 0, a continue through NextLevel adds no
        // cash.
        GainedCash = 0;
        SetTextIfSet(TotalCoins, eng::Str("$ ", gm.GameCoins));
        SetTextIfSet(EarnedCoins, eng::Str("$ ", 0));
        MyAnalyticsManager::Analytics_LevelFail(gm.CurrentLevel, MyAnalyticsManager::EventMissionType::Levels,
                                                MyAnalyticsManager::levelEventData.startedType);
    }

    SetActiveIfSet(ZodaImage, GameManager::PrankLevelPlaying);
    SetActiveIfSet(BossImage, !GameManager::PrankLevelPlaying);
    SetActiveIfSet(gm.SkipButton, false);
    if (!GameManager::PrankLevelPlaying) CheckBar();
    gm.ShowDirectUpgradePage();
    gm.GameNormalSpeed();
    if (gm.CurrentLevel == 4 || gm.CurrentLevel == 21) eng::Platform::Publisher().ShowRateUs();
}

// ---- multiplier and continue ----

void LevelCompletePage::SelectMultiplier(int times) {
    // The product is taken in 64 bits and then limited to the int range, so a large salary cannot
    // wrap. With GainedCash 400, times 3 shows +$1200. Nothing is paid here; the amount waits in
    // RotateSelectedCoins until ClaimCoins_VideoSuccess.
    RotateSelectedCoins = eng::Saturated(static_cast<int64_t>(times) * GainedCash);
    SetTextIfSet(RotateCashText, eng::Str("+$", RotateSelectedCoins));
}

void LevelCompletePage::Reward_2x() { SelectMultiplier(2); }
void LevelCompletePage::Reward_3x() { SelectMultiplier(3); }
void LevelCompletePage::Reward_5x() { SelectMultiplier(5); }

void LevelCompletePage::NextLevel() { PayAndContinue(GainedCash, false); }

void LevelCompletePage::NextLevel_Rotate() {
    eng::Log::Info("Show Claim Coins Rewarded Video Ad here");
    // The callback holds a Ref instead of the bare pointer and tests it, because the page may be
    // gone by the time the ad reports back.
    eng::Ref<LevelCompletePage> self(this);
    MyAdsManager::DisplayRvGiveRewardAndNoAdPopup(MyAdsManager::RVLocations::levelcomplete_multiplier, [self] {
        if (self) self->ClaimCoins_VideoSuccess();
    });
}

// The multiplied amount replaces the salary.
void LevelCompletePage::ClaimCoins_VideoSuccess() { PayAndContinue(RotateSelectedCoins, true); }

// The cash is added and saved at once; the tween just counts the text up from the old amount to
// the new one, so an interrupted count-up does not affect the payment. It waits 1.5 seconds and
// runs for 1.5, so NextLevelButtonAction follows about 3 seconds after the click.
void LevelCompletePage::PayAndContinue(int amount, bool saveAtOnce) {
    if (!GameManager::Instance) return;
    GameManager& gm = *GameManager::Instance;
    SetLevelRecord(gm.CurrentLevel, Started::New);
    GameManager::PrankLevelPlaying = false;
    GameManager::TriviaLevelPlaying = false;
    if (coinEffect) coinEffect->SetEnabled(true);
    // The ways to continue are switched off before paying, so a second click during the count-up
    // cannot pay again.
    if (NextButton) {
        NextButton->SetInteractable(false);
        NextButton->Owner().SetActive(false);
    }
    SetActiveIfSet(ReplayBtn, false);
    SetActiveIfSet(RotatingParent, false);
    SetActiveIfSet(ContinueBtn, false);
    const int before = gm.GameCoins;
    gm.GameCoins = eng::SaturatedAdd(gm.GameCoins, amount);
    if (saveAtOnce) gm.SaveGameData();
    eng::Tween::Value(*this, static_cast<float>(before), static_cast<float>(gm.GameCoins), 1.5f)
        .SetDelay(1.5f)
        .SetEase(eng::Ease::OutExpo)
        .OnUpdate(*this, "changeMotionBlur2")
        .OnComplete(*this, "NextLevelButtonAction");
    if (Sounds()) Sounds()->ButtonSound_play();
    // Continuing clears the mid-path mark, while replay and retry set it; the save below carries
    // the cleared mark to the next scene.
    gm.MidPathCompleted = false;
    gm.SaveGameData();
}

// Runs when the count-up ends, or directly after a skip. A full meter with a non-zero
// ShowAngleDevilIndex opens the claim object and stays in this scene. Otherwise the scene reloads,
// and a claim object that is not set falls through to the same reload so that the player is not
// stuck.
void LevelCompletePage::NextLevelButtonAction() {
    if (!GameManager::Instance) return;
    GameManager& gm = *GameManager::Instance;
    const bool meterFull = gm.AnglePAFillValue >= 100 || gm.SavagePAFillValue >= 100;
    // A claim page with no reward named would have no way out.
    if (meterFull && AngleSavageClaim::ShowAngleDevilIndex != 0) {
        if (gm.RewardHornsOrRing) {
            gm.RewardHornsOrRing->SetActive(true);
            return;
        }
        eng::Log::Warning("LevelCompletePage: `RewardHornsOrRing` is not set in the scene; reloading instead");
    }
    ReloadScene();
}

void LevelCompletePage::changeMotionBlur(float value) {
    SetTextIfSet(EarnedCoins, eng::Str("+$", eng::WholePart(value)));
}

void LevelCompletePage::changeMotionBlur2(float value) {
    SetTextIfSet(TotalCoins, eng::Str("$", eng::WholePart(value)));
}

// ---- replay ----

void LevelCompletePage::SameLevel() { SameLevel_VideoSuccess(); }

// Takes back bookkeeping done on activation, in an order that matters: UndoChapterBar needs the
// advanced CurrentLevel and the ShowDirectStory flag as they stand, so it runs before
// DecreaseLevel and before the flag is cleared.
void LevelCompletePage::SameLevel_VideoSuccess() {
    if (!GameManager::Instance) return;
    GameManager& gm = *GameManager::Instance;
    // The page has already advanced the level, so the one being replayed is CurrentLevel - 1.
    SetLevelRecord(gm.CurrentLevel - 1, Started::Replay);
    ClampToLevelOrder(gm);
    if (!gm.StartingLevelOfEachStory.empty() && gm.CurrentLevel >= gm.StartingLevelOfEachStory[0]) {
        eng::Log::Error(eng::Str(gm.StoryLevelPlayingIndex, "----", gm.CurrentLevel, "  -------  ",
                                 gm.StartingLevelOfEachStory[0]));
        UndoChapterBar();
        GameManager::ShowDirectUpgrade = false;
    }
    gm.DecreaseLevel();
    gm.DecreaseTriviaBarPercentage();
    gm.ShowDirectStory = false;
    gm.SaveGameData();
    // IncreasedPA_value is the 10 or 5 points the page last added, so a meter that went from 30 to
    // 40 returns to 30. Completed_GoodPA must still name the meter that was filled.
    if (Completed_GoodPA)
        gm.AnglePAFillValue = eng::SaturatedAdd(gm.AnglePAFillValue, -static_cast<int64_t>(IncreasedPA_value));
    else
        gm.SavagePAFillValue = eng::SaturatedAdd(gm.SavagePAFillValue, -static_cast<int64_t>(IncreasedPA_value));
    gm.PromotionFillValue -= gm.PromoteVal;
    if (gm.PromotionFillValue < 0) gm.PromotionFillValue = 0;
    // The reload lands after this handler: the save below reaches the next scene.
    ReloadScene();
    gm.MidPathCompleted = true;
    gm.SaveGameData();
}

// Two cases share the table. With ShowDirectStory set, the chapter index, boss and lock entry go
// back first, and the decrement then hits the earlier chapter's bar: index 3 returns to 2, boss 4
// and lock entry 1 are set, and StoryFillBarStatus[1] loses one. Without the flag only the current
// chapter's bar loses one, StoryFillBarStatus[2] for index 3.
void LevelCompletePage::UndoChapterBar() {
    GameManager& gm = *GameManager::Instance;
    const auto& starts = gm.StartingLevelOfEachStory;
    const int level = gm.CurrentLevel;
    const int count = static_cast<int>(gm.AllLevels.size());
    // False for a chapter without an entry in `starts`, so a short list makes its rows fail
    // instead of reading past the end.
    auto from = [&](int chapter) { return chapter < static_cast<int>(starts.size()) && level >= starts[chapter]; };

    // The chapter a just-begun one switches back to, the boss it restores (0: unchanged) and the
    // lock entry it sets; the first row that holds applies.
    struct Row {
        bool holds;
        int back, boss, lockSlot;
        bool decrement;
    };
    const int idx = gm.StoryLevelPlayingIndex;
    // The first row skips the decrement when ShowDirectStory is set, since chapter 1 has no
    // earlier chapter whose bar could give one back. The last row compares with the end of
    // AllLevels instead of a chapter start: with 40 levels it needs level 40.
    const Row rows[] = {
        {from(0) && idx == 1, 1, 1, 0, !gm.ShowDirectStory},
        {from(1) && idx == 2, 1, 1, 0, true},
        {from(2) && idx == 3, 2, 4, 1, true},
        {from(3) && idx == 4, 3, 0, 2, true},
        {level > count - 1 && idx == 5, 4, 0, 3, true},
    };
    const Row* row = nullptr;
    for (const Row& r : rows) {
        if (r.holds) {
            row = &r;
            break;
        }
    }
    if (!row) return;
    if (gm.ShowDirectStory) {
        gm.StoryLevelPlayingIndex = row->back;
        if (row->boss) gm.BossSelectedIndex = row->boss;
        if (row->lockSlot < static_cast<int>(gm.StoryLockUnlockStatus.size())) {
            gm.StoryLockUnlockStatus[row->lockSlot] = 1;
        }
    }
    if (!row->decrement) return;
    // Chapters count from 1 and bars from 0. The index is read again because the step above may
    // have moved it back.
    const int bar = gm.StoryLevelPlayingIndex - 1;
    if (bar >= 0 && bar < static_cast<int>(gm.StoryFillBarStatus.size())) {
        gm.StoryFillBarStatus[bar] = eng::SaturatedAdd(gm.StoryFillBarStatus[bar], -1);
    } else {
        eng::Log::Warning(
            eng::Str("LevelCompletePage: chapter ", gm.StoryLevelPlayingIndex, " has no bar to take from"));
    }
}

// ---- fail configuration ----

void LevelCompletePage::SameLevel_Prank() {
    if (!GameManager::Instance) return;
    GameManager& gm = *GameManager::Instance;
    // The fail configuration did not advance the level, so the record uses CurrentLevel as it is
    // and there is nothing to undo.
    SetLevelRecord(gm.CurrentLevel, Started::Retry);
    ClampToLevelOrder(gm);
    gm.MidPathCompleted = true;
    gm.SaveGameData();
    ReloadScene();
}

void LevelCompletePage::NextLevelInLevelFail() {
    eng::Ref<LevelCompletePage> self(this);
    MyAdsManager::DisplayRvGiveRewardAndNoAdPopup(MyAdsManager::RVLocations::pranklevel_skip, [self] {
        if (self) self->NextLevelVideoSuccess();
    });
}

// The skip books less than a win: the level, the chapter bar and the trivia count move on, but no
// promotion points, meter points or salary are given. Since a reload takes effect after this
// handler, the calls after NextLevelButtonAction still run in the present scene.
void LevelCompletePage::NextLevelVideoSuccess() {
    if (!GameManager::Instance) return;
    GameManager& gm = *GameManager::Instance;
    SetLevelRecord(gm.CurrentLevel, Started::New);
    gm.IncreaseLevel();
    StoryLineHandle();
    GameManager::PrankLevelPlaying = false;
    GameManager::TriviaLevelPlaying = false;
    ShowUnlockedPage = 0;
    NextLevelButtonAction();
    gm.IncreaseTriviaBarPercentage();
    if (Sounds()) Sounds()->ButtonSound_play();
}

// ---- outfit offer ----

void LevelCompletePage::EquipBtnClick() {
    if (!GameManager::Instance) return;
    GameManager& gm = *GameManager::Instance;
    // The entry counts from 0 and CharacterSelected from 1: with DressUnlokcedCount 0 the offer is
    // entry 2, and the selected outfit becomes 3.
    const int entry = gm.DressUnlokcedCount + 2;
    // The outfit arrays end at entry 8: past it there is nothing to sell.
    const int outfits = static_cast<int>(std::min(PriceOfCharacters.size(), gm.UnlockedCharacters.size()));
    if (entry >= 9 || entry < 0 || entry >= outfits) {
        eng::Log::Warning(eng::Str("LevelCompletePage: no outfit to offer at entry ", entry, "; nothing is bought"));
        return;
    }
    const int price = PriceOfCharacters[entry];
    eng::Log::Info(eng::Str(gm.GameCoins, "********************", price));
    if (gm.GameCoins < price) return;
    gm.GameCoins = eng::SaturatedAdd(gm.GameCoins, -static_cast<int64_t>(price));
    if (IngameDetails::Instance) IngameDetails::Instance->UpdateIngameText();
    gm.SaveGameData();
    gm.CharacterSelected = gm.DressUnlokcedCount + 3;
    gm.UnlockedCharacters[entry] = 1;
    gm.SaveGameData();
    if (Sounds()) Sounds()->Collected_Play();
    IncreaseValues_GoodBadPA();
}

void LevelCompletePage::NoThanksBtnClicked() { IncreaseValues_GoodBadPA(); }

// The tweens name their callbacks by string, such as changeMotionBlur2 or changeAngleFill, so
// renaming a listed method means changing those strings too.
ENG_REFLECT_IMPL(LevelCompletePage, eng::Behaviour,
                 ENG_FIELDS(LevelCompleteBool, LevelNumber, TotalCoins, EarnedCoins, RotateCashText, coinEffect,
                            NextButton, ReplayBtn, RotatingParent, ContinueBtn, ZodaImage, BossImage, StripCoins,
                            PriceOfCharacters, AnglePA, SavagePA, AnglePA_FillText, AnglePA_FillImage,
                            SavagePA_FillImage, LevelCompleteScreen, StoryLineBar, StoryObjects, BarFillingImageArray,
                            BarFillingTextArray, PromitionFillParent, PromitionFill, PromotionPointer, PlayerNameText,
                            TriviaFillBar),
                 ENG_METHODS(NextLevel, NextLevel_Rotate, ClaimCoins_VideoSuccess, Reward_2x, Reward_3x, Reward_5x,
                             NextLevelButtonAction, SameLevel, SameLevel_VideoSuccess, SameLevel_Prank,
                             NextLevelInLevelFail, NextLevelVideoSuccess, EquipBtnClick, NoThanksBtnClicked,
                             changeMotionBlur, changeMotionBlur2, IncreasePA_Promotion, StoryLineHandle,
                             IncreaseValues_GoodBadPA, CheckBar, ShowBarFillCompleted, changePromotionFill,
                             changeFillValue, changeAngleFill, changeSavageFill))
