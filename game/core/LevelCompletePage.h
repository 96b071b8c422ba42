// The result page every level ends on, won or lost: when it becomes active it advances the level,
// reports it, moves the promotion bar, the chapter bar and the angel or savage meter, and offers the
// salary with a rewarded multiplier; its buttons continue (pay, count up, reload or open the claim
// page) or replay the level, undoing the bookkeeping. `LevelCompleteBool` false gives the fail
// configuration: nothing advances, a retry and a paid skip are offered.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/core/CoinEffectScript.h"

class LevelCompletePage : public eng::Behaviour {
public:
    using ObjectRef = eng::Ref<eng::GameObject>;
    using TextRef = eng::Ref<eng::Text>;
    using ImageRef = eng::Ref<eng::UiImage>;

    static eng::Ref<LevelCompletePage> Instance;
    // Which meter the page fills: true angel, false savage. Survives scene reloads.
    static bool Completed_GoodPA;

    bool LevelCompleteBool = true;
    TextRef LevelNumber, TotalCoins, EarnedCoins, RotateCashText;
    int RotateSelectedCoins = 0;
    int GainedCash = 0;
    // The page's coin flight, kept disabled until the player continues.
    eng::Ref<CoinEffectScript> coinEffect;
    eng::Ref<eng::Button> NextButton;
    ObjectRef ReplayBtn, RotatingParent, ContinueBtn;
    ObjectRef ZodaImage, BossImage, StripCoins;
    std::vector<int32_t> PriceOfCharacters;
    int ShowUnlockedPage = 0;

    // ---- progress steps (LevelCompletePageSteps.cpp) ----
    ObjectRef AnglePA, SavagePA;
    TextRef AnglePA_FillText;
    ImageRef AnglePA_FillImage, SavagePA_FillImage;
    int IncreasedPA_value = 0;
    ObjectRef LevelCompleteScreen;
    ObjectRef StoryLineBar;
    std::vector<ObjectRef> StoryObjects;
    std::vector<ImageRef> BarFillingImageArray;
    std::vector<TextRef> BarFillingTextArray;
    float tempFill_strt = 0;
    int tempNum_strt = 0;
    int levelTmp = 0;
    ObjectRef PromitionFillParent;
    ImageRef PromitionFill;
    ObjectRef PromotionPointer;
    TextRef PlayerNameText;
    ImageRef TriviaFillBar;

    void Awake() override;
    void OnEnable() override;

    void NextLevel();
    void NextLevel_Rotate();
    void ClaimCoins_VideoSuccess();
    void Reward_2x();
    void Reward_3x();
    void Reward_5x();
    void NextLevelButtonAction();
    void SameLevel();
    void SameLevel_VideoSuccess();
    void SameLevel_Prank();
    void NextLevelInLevelFail();
    void NextLevelVideoSuccess();
    void EquipBtnClick();
    void NoThanksBtnClicked();
    void changeMotionBlur(float value);
    void changeMotionBlur2(float value);

    void IncreasePA_Promotion();
    void StoryLineHandle();
    void IncreaseValues_GoodBadPA();
    void CheckBar();
    void ShowBarFillCompleted();
    void changePromotionFill(float v);
    void changeFillValue(float v);
    void changeAngleFill(float v);
    void changeSavageFill(float v);

    ENG_REFLECT(LevelCompletePage)

private:
    // Continue with `amount` added to the cash: shared by the plain and the multiplied payment.
    void PayAndContinue(int amount, bool saveAtOnce);
    void UndoChapterBar();
    void SelectMultiplier(int times);
};
