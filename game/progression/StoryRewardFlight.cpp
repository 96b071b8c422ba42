/*
 * Pays one story reward and animates the payment. ClaimableEntry comes first: it checks that the
 * manager, the map and the reward exist and that the status is 1, and returns a pointer through
 * which the caller can change that status. Pay then credits the cash, starts the counter and the
 * coins, and switches the reward's look, without touching the status itself.
 */
#include "game/progression/StoryRewardFlight.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Saturate.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/core/UiRefs.h"
#include "game/progression/StoryLineScript.h"
#include "game/progression/StoryProgress.h"

StoryRewardFlight::StoryRewardFlight(const CoinFlightStyle& style) : CoinFlight(style), TravelTime(style.moveSeconds) {}

void StoryRewardFlight::changeFillValue(int newValue) {
    if (StoryLineScript::Instance) uirefs::SetText(StoryLineScript::Instance->GameCoinsText, std::to_string(newValue));
}

void StoryRewardFlight::TweenCompleted1() { LandingTick(); }

// Without a parent set, the coins hang under the reward itself.
eng::GameObject& StoryRewardFlight::CoinParent() { return SetParentObj ? *SetParentObj : Owner(); }

int32_t* StoryRewardFlight::ClaimableEntry(int entry) const {
    if (!GameManager::Instance || !StoryLineScript::Instance) {
        eng::Log::Warning(eng::Str(Owner().Path(), ": no game manager or story map; the reward pays nothing"));
        return nullptr;
    }
    std::vector<int32_t>* rewards = storyprogress::Rewards(*GameManager::Instance, StoryNumber);
    if (!rewards || entry < 0 || entry >= static_cast<int>(rewards->size())) {
        eng::Log::Warning(
            eng::Str(Owner().Path(), ": chapter ", StoryNumber, " has no reward ", entry + 1, "; nothing is paid"));
        return nullptr;
    }
    // A reference into the manager's array, so the address returned below stays valid only while
    // that array is not resized.
    int32_t& status = (*rewards)[entry];
    if (status != 1) {
        eng::Log::Info(eng::Str(Owner().Path(), ": reward ", entry + 1, " of chapter ", StoryNumber, " is ",
                                status == 2 ? "already collected" : "not claimable yet", "; nothing is paid"));
        return nullptr;
    }
    return &status;
}

// Needs a live GameManager, which a non-null result from ClaimableEntry has already established.
eng::TweenHandle StoryRewardFlight::Pay(int cash) {
    GameManager& gm = *GameManager::Instance;
    // The old total is kept for the count-up. With 500 coins and a reward of 200, GameCoins is 700
    // at once, while the text starts from 500 after the delay.
    const int before = gm.GameCoins;
    gm.GameCoins = eng::SaturatedAdd(gm.GameCoins, cash);
    // The tween finds changeFillValue by its name, so a rename must also change this string and
    // the reflected list below.
    eng::TweenHandle countUp =
        eng::Tween::Value(*this, static_cast<float>(before), static_cast<float>(gm.GameCoins), 1.0f)
            .SetDelay(0.5f)
            .SetEase(eng::Ease::OutExpo)
            .OnUpdate(*this, "changeFillValue");
    StartCoinEffect();
    if (eng::GameObject* normal = Owner().Child(0)) normal->SetActive(true);
    if (eng::GameObject* claimable = Owner().Child(1)) claimable->SetActive(false);
    // The claimable look is gone; so is the tap that would pay again.
    if (auto* button = Owner().GetComponent<eng::Button>()) button->SetInteractable(false);
    return countUp;
}

ENG_REFLECT_IMPL(StoryRewardFlight, CoinFlight, ENG_FIELDS(SetParentObj, TravelTime, StoryNumber),
                 ENG_METHODS(changeFillValue, TweenCompleted1))
