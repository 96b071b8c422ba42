/*
 * The pointer handlers decide whether a release counts, using two flags, and the first that does
 * schedules `RemoveBtn`, which finishes the job after the delay.
 */
#include "game/core/components/RemoveButtonComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"

void RemoveButtonComponent::OnPointerExit(const eng::PointerEvent& event) {
    (void)event;
    ReleasedOutside = true;
}

void RemoveButtonComponent::OnPointerUp(const eng::PointerEvent& event) {
    (void)event;
    if (!ReleasedOutside && !ButtonClicked) {
        // The method is found by its name, so renaming it means changing this string and the
        // reflected list too.
        Invoke("RemoveBtn", 0.025f);
        ButtonClicked = true;
        if (GameManager::Instance) {
            GameManager& gm = *GameManager::Instance;
            // The emojis are shared through the game manager, so one left over from an earlier
            // button is hidden first.
            if (gm.GoodEmojie) gm.GoodEmojie->SetActive(false);
            if (gm.BadEmojie) gm.BadEmojie->SetActive(false);
        }
    }
    // Cleared on every release, so sliding off cancels that press alone.
    ReleasedOutside = false;
}

void RemoveButtonComponent::RemoveBtn() {
    if (auto* button = Owner().GetComponent<eng::Button>()) button->SetEnabled(false);
    if (PrankLevel || !GameManager::Instance) return;
    GameManager& gm = *GameManager::Instance;
    const eng::Ref<eng::GameObject>& emoji = GoodEmojie ? gm.GoodEmojie : gm.BadEmojie;
    if (!emoji) return;
    emoji->SetPosition(Owner().Position());
    emoji->SetActive(true);
}

ENG_REFLECT_IMPL(RemoveButtonComponent, eng::Behaviour, ENG_FIELDS(GoodEmojie, PrankLevel), ENG_METHODS(RemoveBtn))
