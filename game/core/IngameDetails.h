// The HUD (page 0): the day and cash texts, the angel and savage meters with their percentages,
// the promotion bar with the job title and its pointer, and the trivia bar, which also decides
// whether a trivia level is due. It carries the pause button, four claim buttons for full meters
// (the scene decides when they show; code never shows them) and the not-enough-cash notice the
// closet shows. Every activation resets a full meter to 0 and saves.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

class IngameDetails : public eng::Behaviour {
public:
    using ObjectRef = eng::Ref<eng::GameObject>;
    using TextRef = eng::Ref<eng::Text>;
    using ImageRef = eng::Ref<eng::UiImage>;

    static eng::Ref<IngameDetails> Instance;

    TextRef LevelNumber, TotalCoins;
    ObjectRef NotEnoughCoins;
    ImageRef AnglePAFill, SavagePAFill;
    TextRef AnglePAText, SavagePAText;
    ObjectRef PromitionFillParent;
    ImageRef PromitionFill;
    ObjectRef PromotionPointer;
    TextRef PlayerNameText;
    ImageRef TriviaFill;
    float tempFill = 0;
    int TriviaLevelRange = 3;

    void Awake() override;
    void OnEnable() override;

    void UpdateIngameText();
    void UpdateBar();
    void CheckBar();
    void TweenComp();
    void ButtonClicked();
    void ShowPausePage();
    void AngleClaimBtnClicked();
    void SavageClaimBtnClicked();
    void AngleCashClaimBtnClicked();
    void SavageCashClaimBtnClicked();

    ENG_REFLECT(IngameDetails)

    // A full meter claimed: back to 0, then the accessory worn or the cash paid.
    void Claim(int32_t& meter, bool* accessory);
};
