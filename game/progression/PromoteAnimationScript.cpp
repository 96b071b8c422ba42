/*
 * Plays the promotion cut-scene and records the promotion. OnEnable raises the job title, empties
 * the promotion bar and saves at once, while a tween drives changePromotionFill; the tween's end
 * starts ActivateNow, which reveals the remaining objects in timed steps. HidePromotionAnimation
 * then leaves by reloading the scene.
 */
#include "game/progression/PromoteAnimationScript.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/tween/Tween.h"
#include "game/core/GameManager.h"
#include "game/core/ShowOneOf.h"
#include "game/core/SoundManager.h"
#include "game/core/UiRefs.h"

namespace {
// Activates only the parent, so the object itself can stay hidden until its own step.
void ShowParent(eng::GameObject* object) {
    if (object && object->Parent()) object->Parent()->SetActive(true);
}
}  // namespace

void PromoteAnimationScript::OnEnable() {
    if (!GameManager::Instance) {
        eng::Log::Warning("PromoteAnimationScript: no GameManager in the scene; the cut-scene does nothing");
        return;
    }
    GameManager& gm = *GameManager::Instance;
    uirefs::SetActive(PromotionPointer, true);
    uirefs::SetActive(PromotionBag, false);
    ShowParent(PromotedToObj.Get());
    ShowOneOf(AllTimelines, gm.StoryLevelPlayingIndex, "AllTimelines", Owner());
    // The tween finds its callbacks by name, so both strings must match methods listed in
    // ENG_METHODS below.
    eng::Tween::Value(*this, 80.0f, 100.0f, 2.0f)
        .SetEase(eng::Ease::OutExpo)
        .OnUpdate(*this, "changePromotionFill")
        .OnComplete(*this, "OnComplete");
    if (PlayerNameText) ShowParent(&PlayerNameText->Owner());
    const int titles = static_cast<int>(gm.PlayerPromotionName.size());
    // The title number counts from 1 and stops at the list's length: with 5 titles, 4 becomes 5
    // and 5 stays 5. The text is then read at the number minus 1.
    if (gm.PlayerPromotionIndex < titles) ++gm.PlayerPromotionIndex;
    uirefs::SetText(PlayerNameText, "");
    const int title = gm.PlayerPromotionIndex - 1;
    // An empty title list fails this test, so the label keeps the empty string set above and a
    // warning is logged.
    if (title >= 0 && title < titles)
        uirefs::SetText(PlayerNameText, gm.PlayerPromotionName[title]);
    else
        eng::Log::Warning(eng::Str("PromoteAnimationScript: no job title ", gm.PlayerPromotionIndex));
    if (AllNames) {
        std::vector<ObjectRef> pictures;
        // ShowOneOf takes a list of references, so the children are gathered into one first.
        for (const auto& child : AllNames->Children()) pictures.emplace_back(child.get());
        ShowOneOf(pictures, gm.PlayerPromotionIndex, "AllNames", Owner());
    }
    // Emptied in the same save as the raised title, so the stored data cannot hold the new title
    // with a bar that is still full.
    gm.PromotionFillValue = 0;
    gm.SaveGameData();
    if (SoundManager::Instance) SoundManager::Instance->PlayArea_play();
}

void PromoteAnimationScript::changePromotionFill(float newValue) {
    // The value is a percentage and the fill a fraction. At 80 the fill is 0.8 and the pointer's x
    // is 416; at 100 they are 1.0 and 520. The pointer's y stays at 65.
    uirefs::SetFill(PromitionFill, newValue / 100.0f);
    if (PromotionPointer) PromotionPointer->SetLocalPosition({newValue * 5.2f, 65.0f, 0.0f});
}

void PromoteAnimationScript::OnComplete() { StartSequence(ActivateNow()); }

// Starts when the sweep ends, so its waits add to the tween's 2 s. The name's text was filled in
// by OnEnable and needs only to be switched on here.
eng::Task PromoteAnimationScript::ActivateNow() {
    uirefs::SetActive(PromotionPointer, false);
    uirefs::SetActive(PromotionBag, true);
    uirefs::SetActive(CongratsImage, true);
    uirefs::SetActive(ConfiteeEffect, true);
    co_await eng::Wait(1.0f);
    uirefs::SetActive(PromotedToObj, true);
    co_await eng::Wait(1.0f);
    if (PlayerNameText) PlayerNameText->Owner().SetActive(true);
    co_await eng::Wait(1.0f);
    uirefs::SetActive(TapToStartBtn, true);
}

// The bar is empty now, so the reload loads the level at `CurrentLevel`.
void PromoteAnimationScript::HidePromotionAnimation() { eng::Engine::Current().Scenes().ReloadActive(); }

ENG_REFLECT_IMPL(PromoteAnimationScript, eng::Behaviour,
                 ENG_FIELDS(AllTimelines, PromitionFill, PromotionPointer, PromotionBag, CongratsImage, ConfiteeEffect,
                            PromotedToObj, PlayerNameText, AllNames, TapToStartBtn),
                 ENG_METHODS(changePromotionFill, OnComplete, HidePromotionAnimation))
