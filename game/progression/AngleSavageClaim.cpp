/*
 * Presents one pending reward and settles it on the player's tap. `OnEnable` chooses what to show
 * from the two meters and `ShowAngleDevilIndex`. Headwear and outfit claims save and reload the
 * scene at once, while a cash claim saves at once but reloads only when its coin count-up has
 * finished.
 */
#include "game/progression/AngleSavageClaim.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Saturate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Statics.h"
#include "engine/tween/Tween.h"
#include "game/core/CoinEffectScript.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerHoldingObjects.h"
#include "game/core/UIManager.h"

int AngleSavageClaim::ShowAngleDevilIndex = 0;

namespace {
// The index outlives scene reloads, so a reset of the statics has to clear it explicitly.
const bool kReset = eng::Statics::OnReset([] { AngleSavageClaim::ShowAngleDevilIndex = 0; });

void SetShown(const eng::Ref<eng::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void ReloadScene() { eng::Engine::Current().Scenes().ReloadActive(); }
}  // namespace

void AngleSavageClaim::OnEnable() {
    GameManager* gm = GameManager::Instance.Get();
    if (!gm) return;
    eng::Log::Info(eng::Str("AngleSavageClaim : angel ", gm->AnglePAFillValue, " savage ", gm->SavagePAFillValue));
    const int index = ShowAngleDevilIndex;
    // The index has to fit the meter: 1, 3 and 5 are handled here, 2, 4 and 6 in the savage
    // branch. With the angel meter at 100 and index 5, the cash image and the angel cash button
    // appear, even if the savage meter is full too.
    if (gm->AnglePAFillValue >= 100) {
        if (index == 5) {
            SetShown(CashImage, true);
            SetShown(AngleCashClaimButton, true);
            // Both cash rewards share one image, so the other meter's button is hidden to leave a
            // single claim.
            SetShown(SavageCashClaimButton, false);
        }
        if (index == 3) SetShown(AngleOutfit, true);
        if (index == 1) SetShown(AngleImage, true);
    } else if (gm->SavagePAFillValue >= 100) {
        if (index == 6) {
            SetShown(CashImage, true);
            SetShown(SavageCashClaimButton, true);
            SetShown(AngleCashClaimButton, false);
        }
        if (index == 4) SetShown(DevilOutfit, true);
        if (index == 2) SetShown(SavageImage, true);
    }
    if (TotalCoins) TotalCoins->SetText(std::to_string(gm->GameCoins));
    if (UIManager::Instance && UIManager::Instance->AllPages.size() > 2)
        SetShown(UIManager::Instance->AllPages[2], false);
}

// One flag sets both headwear fields, so a claim never leaves ring and horns equipped together:
// `ring` true stores true and false, `ring` false the reverse.
void AngleSavageClaim::ClaimHeadwear(const ObjectRef& button, bool ring) {
    SetShown(button, false);
    GameManager* gm = GameManager::Instance.Get();
    if (!gm) return;
    if (gm->PlayerHoldings) gm->PlayerHoldings->ShowSelectedHairAndOrnament();
    gm->AngleRingEquiped = ring;
    gm->DevilHornsEquiped = !ring;
    SaveAndReload();
}

void AngleSavageClaim::AngleClaimBtnClicked() { ClaimHeadwear(AngleClaimButton, true); }

void AngleSavageClaim::SavageClaimBtnClicked() { ClaimHeadwear(SavageClaimButton, false); }

// The result page has already given and put on the outfit.
void AngleSavageClaim::AngleOutfitClaimBtnClicked() { SaveAndReload(); }

void AngleSavageClaim::DevilOutfitClaimBtnClicked() { SaveAndReload(); }

void AngleSavageClaim::AngleCashClaimBtnClicked() {
    if (GameManager::Instance) ClaimCash(GameManager::Instance->AnglePAFillValue, AngleCashClaimButton);
}

void AngleSavageClaim::SavageCashClaimBtnClicked() {
    if (GameManager::Instance) ClaimCash(GameManager::Instance->SavagePAFillValue, SavageCashClaimButton);
}

// `meter` refers to the field inside `GameManager`, so clearing it changes the state saved below.
// Callers check the instance first, as it is dereferenced here without a test.
void AngleSavageClaim::ClaimCash(int32_t& meter, const ObjectRef& button) {
    GameManager& gm = *GameManager::Instance;
    meter = 0;
    // Hidden before the count-up, which lasts 1.25 s of delay plus 1.5 s, so that a second tap
    // cannot pay again.
    SetShown(button, false);
    const int before = gm.GameCoins;
    // The sum stops at the integer limit instead of overflowing. From 1200 coins the balance
    // becomes 1700 at once, and the tween only counts the text from one to the other.
    gm.GameCoins = eng::SaturatedAdd(gm.GameCoins, kCashReward);
    eng::Tween::Value(*this, static_cast<float>(before), static_cast<float>(gm.GameCoins), 1.5f)
        .SetDelay(1.25f)
        .SetEase(eng::Ease::OutExpo)
        .OnUpdate(*this, "changeMotionBlur2")
        .OnComplete(*this, "ShowLevelCompletePage");
    // Saves the final balance now, so the payment does not depend on the animation running to its
    // end.
    gm.SaveGameData();
    if (auto* coins = Owner().GetComponent<CoinEffectScript>()) coins->SetEnabled(true);
}

void AngleSavageClaim::changeMotionBlur2(float newValue) {
    // Not "$" + std::to_string(...): GCC 12 at -O3 warns falsely (-Wrestrict) inside that operator+.
    if (TotalCoins) TotalCoins->SetText(eng::Str("$", static_cast<int>(newValue)));
}

// Opens no page: it is the tween's completion step and only reloads, since `ClaimCash` has already
// saved.
void AngleSavageClaim::ShowLevelCompletePage() { ReloadScene(); }

void AngleSavageClaim::SaveAndReload() {
    if (GameManager::Instance) GameManager::Instance->SaveGameData();
    ReloadScene();
}

// The tween names `changeMotionBlur2` and `ShowLevelCompletePage` as strings, so a rename must
// change those strings and this list together.
ENG_REFLECT_IMPL(AngleSavageClaim, eng::Behaviour,
                 ENG_FIELDS(AngleImage, SavageImage, AngleOutfit, DevilOutfit, CashImage, AngleClaimButton,
                            SavageClaimButton, AngleCashClaimButton, SavageCashClaimButton, TotalCoins),
                 ENG_METHODS(AngleClaimBtnClicked, SavageClaimBtnClicked, AngleOutfitClaimBtnClicked,
                             DevilOutfitClaimBtnClicked, AngleCashClaimBtnClicked, SavageCashClaimBtnClicked,
                             changeMotionBlur2, ShowLevelCompletePage))
