/*
 * Keeps three things in step while the player pages through the bosses: the model on show, the two
 * arrows and the one button that fits the boss. Paging changes only Index; the manager's
 * BossSelectedIndex changes when the player selects, and that choice is then saved. Opening the
 * picker starts again from the saved boss, so paging without selecting leaves no trace.
 */
#include "game/progression/UpgradeBossScript.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "game/core/GameManager.h"
#include "game/core/ShowOneOf.h"
#include "game/core/SoundManager.h"
#include "game/core/UiRefs.h"

using uirefs::SetActive;

namespace {
// An arrow is either live or greyed.
void SetArrow(const eng::Ref<eng::GameObject>& live, const eng::Ref<eng::GameObject>& greyed, bool active) {
    SetActive(live, active);
    SetActive(greyed, !active);
}

void ButtonSound() {
    if (SoundManager::Instance) SoundManager::Instance->ButtonSound_play();
}
}  // namespace

void UpgradeBossScript::OnEnable() {
    if (!GameManager::Instance) {
        eng::Log::Warning("UpgradeBossScript: no GameManager in the scene; the picker shows nothing");
        return;
    }
    const int selected = GameManager::Instance->BossSelectedIndex;
    // ShowCharacter does not set Index, so it is set separately here; the arrows count on from it.
    ShowCharacter(selected);
    Index = selected;
    // The boss on show is the chosen one at this point, so the buttons are set without comparing.
    SetActive(LockedButton, false);
    SetActive(SelectButton, false);
    SetActive(SelectedButton, true);
}

void UpgradeBossScript::ShowCharacter(int index) {
    ShowOneOf(BossCharacterArray, index, "BossCharacterArray", Owner());
    const int count = static_cast<int>(BossCharacterArray.size());
    if (index < 2) {
        SetArrow(LeftArrow, LeftArrowDull, false);
        SetArrow(RightArrow, RightArrowDull, true);
    } else {
        SetArrow(LeftArrow, LeftArrowDull, true);
        // Bosses count from 1, so the last one equals count: with 4 models the right arrow is live
        // at 3 and greyed at 4.
        SetArrow(RightArrow, RightArrowDull, index < count);
    }
}

void UpgradeBossScript::RightArrowClicked() {
    SetArrow(LeftArrow, LeftArrowDull, true);
    const int count = static_cast<int>(BossCharacterArray.size());
    // Index stops at the last boss instead of wrapping round: with 4 models a step from 3 gives 4,
    // and another step gives 5, which is put back to 4.
    if (++Index >= count) {
        Index = count;
        SetArrow(RightArrow, RightArrowDull, false);
    }
    // Must follow the clamp, since it shows the model for Index and sets both arrows again from
    // it.
    ShowCharacter(Index);
    ShowButtonsForIndex();
    ButtonSound();
}

void UpgradeBossScript::LeftArrowClicked() {
    SetArrow(RightArrow, RightArrowDull, true);
    // The mirror of the right arrow: a step from 2 gives 1, and a step from 1 gives 0, which is
    // put back to 1.
    if (--Index <= 1) {
        Index = 1;
        SetArrow(LeftArrow, LeftArrowDull, false);
    }
    ShowCharacter(Index);
    ShowButtonsForIndex();
    ButtonSound();
}

void UpgradeBossScript::ShowButtonsForIndex() {
    if (!GameManager::Instance) return;
    const GameManager& gm = *GameManager::Instance;
    // Exactly one of the three buttons shows. With 2 bosses unlocked and boss 1 chosen, boss 1
    // gets SelectedButton, boss 2 SelectButton and boss 3 LockedButton.
    const bool locked = Index > gm.BossesUnlockedCount;
    SetActive(LockedButton, locked);
    SetActive(SelectedButton, !locked && Index == gm.BossSelectedIndex);
    SetActive(SelectButton, !locked && Index != gm.BossSelectedIndex);
}

void UpgradeBossScript::SelectCharacteClicked() {
    if (!GameManager::Instance) return;
    GameManager& gm = *GameManager::Instance;
    // Relies on ShowButtonsForIndex, which offers SelectButton only for an unlocked boss. The
    // choice is stored before SaveGameData so that the save contains it.
    gm.BossSelectedIndex = Index;
    SetActive(LockedButton, false);
    SetActive(SelectButton, false);
    SetActive(SelectedButton, true);
    gm.SaveGameData();
    ButtonSound();
}

ENG_REFLECT_IMPL(UpgradeBossScript, eng::Behaviour,
                 ENG_FIELDS(BossCharacterArray, LeftArrow, RightArrow, LeftArrowDull, RightArrowDull, LockedButton,
                            SelectButton, SelectedButton),
                 ENG_METHODS(ShowCharacter, RightArrowClicked, LeftArrowClicked, SelectCharacteClicked))
