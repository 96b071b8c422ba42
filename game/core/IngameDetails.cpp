/*
 * Draws the HUD from the values in GameManager and writes back the few that the HUD itself
 * settles. Activation clears full meters, saves, then redraws the texts and bars; a claim empties
 * one meter, grants the accessory or the cash, redraws and saves. UpdateBar ties the redraw
 * together: CheckBar fills the trivia bar and TweenComp decides TriviaLevelPlaying, so that flag
 * is refreshed with the bars. Without a GameManager the methods that need it log a warning and
 * return.
 */
#include "game/core/IngameDetails.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Saturate.h"
#include "engine/core/Statics.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerHoldingObjects.h"
#include "game/core/UIManager.h"
#include "game/core/UiRefs.h"

eng::Ref<IngameDetails> IngameDetails::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { IngameDetails::Instance = nullptr; });

constexpr int kCashClaim = 550;

GameManager* Manager() {
    if (!GameManager::Instance)
        eng::Log::Warning("IngameDetails: no GameManager in the scene; the HUD is left as it is");
    return GameManager::Instance.Get();
}

// Bar sizes: the first trivia bar fills in 3 counted levels, the second in 4, every later one in 5.
int BarSize(int barsDone) { return barsDone == 0 ? 3 : barsDone == 1 ? 4 : 5; }
}  // namespace

void IngameDetails::Awake() { Instance = this; }

// The resets come before SaveGameData and UpdateBar, so both the save and the drawn bars hold the
// cleared meters.
void IngameDetails::OnEnable() {
    GameManager* gm = Manager();
    if (!gm) return;
    // A full meter was handled by the claim page before the reload: it starts again from 0.
    if (gm->AnglePAFillValue >= 100) gm->AnglePAFillValue = 0;
    if (gm->SavagePAFillValue >= 100) gm->SavagePAFillValue = 0;
    const int titles = static_cast<int>(gm->PlayerPromotionName.size());
    const int title = gm->PlayerPromotionIndex;
    // PlayerPromotionIndex counts the names from 1: index 1 shows entry 0, and index 0 shows an
    // empty title. Once the index reaches the number of names, the text is left alone and the next
    // line hides the bar.
    if (title < titles) uirefs::SetText(PlayerNameText, title >= 1 ? gm->PlayerPromotionName[title - 1] : "");
    uirefs::SetActive(PromitionFillParent, gm->CurrentLevel > 6 && title < titles);
    gm->SaveGameData();
    UpdateIngameText();
    UpdateBar();
    tempFill = gm->PromotionFillValue;
    uirefs::SetFill(PromitionFill, tempFill / 100.0f);
    // The pointer follows the fill at 5.2 units per percent: 50 gives x 260, and 100 gives 520.
    if (PromotionPointer) PromotionPointer->SetLocalPosition({tempFill * 5.2f, 65.0f, 0.0f});
}

void IngameDetails::UpdateIngameText() {
    GameManager* gm = Manager();
    if (!gm) return;
    const int played = gm->TotalLevelsPlayed;
    // A new game has played none and shows its first day.
    if (played == 0)
        uirefs::SetText(LevelNumber, "Day 01");
    else if (played >= 1 && played <= 9)
        uirefs::SetText(LevelNumber, eng::Str("Day 0", played));
    else
        uirefs::SetText(LevelNumber, eng::Str("Day ", played));
    uirefs::SetText(TotalCoins, std::to_string(gm->GameCoins));
}

void IngameDetails::UpdateBar() {
    GameManager* gm = Manager();
    if (!gm) return;
    CheckBar();
    TweenComp();
    uirefs::SetText(AnglePAText, eng::Str(gm->AnglePAFillValue, "%"));
    uirefs::SetFill(AnglePAFill, static_cast<float>(gm->AnglePAFillValue) / 100.0f);
    uirefs::SetText(SavagePAText, eng::Str(gm->SavagePAFillValue, "%"));
    uirefs::SetFill(SavagePAFill, static_cast<float>(gm->SavagePAFillValue) / 100.0f);
}

// BarPercentage is used as a number of levels, not a percentage: with TriviaLevelBarCount 1 and 2
// levels counted, the fill is 2 / 4 = 0.5. A negative bar count leaves the bar untouched.
void IngameDetails::CheckBar() {
    GameManager* gm = Manager();
    if (!gm || gm->TriviaLevelBarCount < 0) return;
    const float counted = gm->BarPercentage;
    if (gm->TriviaLevelBarCount >= 2) {
        eng::Log::Info(eng::Str("Trivia Level Percentage : ", counted / 3.0f * 100.0f));
    }
    uirefs::SetFill(TriviaFill, counted / static_cast<float>(BarSize(gm->TriviaLevelBarCount)));
}

// With TriviaLevelBarCount 0 the range is 3, so the flag is true at a BarPercentage of 3 and false
// at 2. A negative count keeps the previous range, and the flag is still recomputed from it.
void IngameDetails::TweenComp() {
    GameManager* gm = Manager();
    if (!gm) return;
    if (gm->TriviaLevelBarCount >= 0) TriviaLevelRange = BarSize(gm->TriviaLevelBarCount);
    GameManager::TriviaLevelPlaying = gm->BarPercentage >= static_cast<float>(TriviaLevelRange);
}

void IngameDetails::ButtonClicked() { CheckBar(); }

void IngameDetails::ShowPausePage() {
    if (UIManager::Instance)
        UIManager::Instance->ShowPausePage();
    else
        eng::Log::Warning("IngameDetails: no UIManager in the scene; the pause page cannot open");
}

void IngameDetails::AngleClaimBtnClicked() {
    if (GameManager* gm = Manager()) Claim(gm->AnglePAFillValue, &gm->AngleRingEquiped);
}

void IngameDetails::SavageClaimBtnClicked() {
    if (GameManager* gm = Manager()) Claim(gm->SavagePAFillValue, &gm->DevilHornsEquiped);
}

void IngameDetails::AngleCashClaimBtnClicked() {
    if (GameManager* gm = Manager()) Claim(gm->AnglePAFillValue, nullptr);
}

void IngameDetails::SavageCashClaimBtnClicked() {
    if (GameManager* gm = Manager()) Claim(gm->SavagePAFillValue, nullptr);
}

// `meter` refers to the field inside GameManager, so zeroing it here changes what is saved. A null
// `accessory` selects the cash payment. The callers have checked through Manager() that the
// instance exists, so it is dereferenced without a test.
void IngameDetails::Claim(int32_t& meter, bool* accessory) {
    GameManager& gm = *GameManager::Instance;
    meter = 0;
    if (accessory) {
        // The other accessory keeps its flag; the rig shows the horns whenever theirs is set.
        *accessory = true;
        if (gm.PlayerHoldings) gm.PlayerHoldings->ShowSelectedHairAndOrnament();
    } else {
        gm.GameCoins = eng::SaturatedAdd(gm.GameCoins, kCashClaim);
        UpdateIngameText();
    }
    UpdateBar();
    gm.SaveGameData();
}

ENG_REFLECT_IMPL(IngameDetails, eng::Behaviour,
                 ENG_FIELDS(LevelNumber, TotalCoins, NotEnoughCoins, AnglePAFill, SavagePAFill, AnglePAText,
                            SavagePAText, PromitionFillParent, PromitionFill, PromotionPointer, PlayerNameText,
                            TriviaFill),
                 ENG_METHODS(UpdateIngameText, UpdateBar, CheckBar, TweenComp, ButtonClicked, ShowPausePage,
                             AngleClaimBtnClicked, SavageClaimBtnClicked, AngleCashClaimBtnClicked,
                             SavageCashClaimBtnClicked))
