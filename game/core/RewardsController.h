// The trivia reward page, on `GameManager.RewardsObject`: when shown it counts the trivia as a
// played level (position, levels played, trivia bars and trivias done, chapter bar, promotion
// step, the level report), shows the salary before and after, and pays a plain amount or, for a
// watched video, a larger one; the cash counts up while the coins fly, then the scene reloads.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/CoinEffectScript.h"

class RewardsController : public eng::Behaviour {
public:
    using ObjectRef = eng::Ref<eng::GameObject>;
    using TextRef = eng::Ref<eng::Text>;
    using ButtonRef = eng::Ref<eng::Button>;

    TextRef TotalCoins, EarnedCoins, PlayerNameText;
    ButtonRef DoubleRewardBtn, ContinueBtn;              // made interactable when the page shows
    ButtonRef AcceptButtonClicked, DoubleButtonClicked;  // made non-interactable once a payment is chosen
    eng::Ref<CoinEffectScript> CoinEff;
    TextRef OldSalaryTxt, NewSalaryTxt, CoinsEarnedTxt;
    ObjectRef UnlockPlayerParent, UnlockOrnamentParent, TagParent, TagPosition;

    void OnEnable() override;
    void OnDisable() override;

    void ContinueBtnClicked();
    void RewardBtnClicked();
    void RewardVideoSuccess();
    void TweenCompleteCoins();
    void changeMotionBlur2(float value);
    void ContinueBtnClick();
    void TweenComp();
    void changeMotionBlur(float value);
    void TweenCompCoin(float value);
    void CoinsBtnClick();
    void IncreasePA_Promotion();

    ENG_REFLECT(RewardsController)

private:
    // Pays `amount`: the coins fly at once, the cash counts up, then the scene reloads.
    void Pay(int amount);
    void HidePage();
};
