/*
 * Shows the newest unlocked item and equips it on request. The static steps keep no state of their
 * own, which lets the hairstyle popup call them too; they read and write the game manager. Both
 * equip paths store the selection, save, and then reload the active scene.
 */
#include "game/progression/EuipCharacterScript.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "game/core/GameManager.h"
#include "game/core/SoundManager.h"
#include "game/core/UiRefs.h"

void EuipCharacterScript::ShowNewestItem(const eng::Ref<eng::GameObject>& pictures, const eng::Ref<eng::Text>& cash,
                                         int kind) {
    if (!GameManager::Instance) return;
    const GameManager& gm = *GameManager::Instance;
    // The unlocked count doubles as the 1-based number of the newest item, so a count of 3 shows
    // child 2.
    const int newest = kind == 1 ? gm.HairStylesUnlocked : kind == 2 ? gm.BossesUnlockedCount : gm.PetsUnlocked;
    if (pictures) {
        // The pictures are all switched off first, so a count of 0 leaves none showing.
        for (const auto& picture : pictures->Children()) picture->SetActive(false);
        if (newest > 0) {
            if (eng::GameObject* picture = pictures->Child(newest - 1))
                picture->SetActive(true);
            else
                eng::Log::Warning(eng::Str(pictures->Path(), ": no picture ", newest, " of the newest item"));
        }
    }
    uirefs::SetText(cash, std::to_string(gm.GameCoins));
}

void EuipCharacterScript::ReloadGame() {
    if (SoundManager::Instance) SoundManager::Instance->ButtonSound_play();
    eng::Engine::Current().Scenes().ReloadActive();
}

void EuipCharacterScript::EquipNewestHair() {
    if (!GameManager::Instance) return;
    GameManager& gm = *GameManager::Instance;
    gm.HairSelected = gm.HairStylesUnlocked;
    // Saved before the reload, so that the new selection is already stored when the scene is
    // loaded again.
    gm.SaveGameData();
    ReloadGame();
}

void EuipCharacterScript::OnEnable() { ShowNewestItem(CharactersParent, TotalCoins, Index); }

void EuipCharacterScript::NoThanksBtnClick() { ReloadGame(); }

void EuipCharacterScript::EquipBossCharacter() {
    if (!GameManager::Instance) return;
    GameManager& gm = *GameManager::Instance;
    // As with hair, the count serves as the 1-based selection: 4 unlocked bosses select boss 4.
    gm.BossSelectedIndex = gm.BossesUnlockedCount;
    gm.SaveGameData();
    ReloadGame();
}

void EuipCharacterScript::EquipHair() { EquipNewestHair(); }

ENG_REFLECT_IMPL(EuipCharacterScript, eng::Behaviour, ENG_FIELDS(CharactersParent, TotalCoins, Index),
                 ENG_METHODS(NoThanksBtnClick, EquipBossCharacter, EquipHair))
