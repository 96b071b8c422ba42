/*
 * Runs the hairstyle popup on the static steps of EuipCharacterScript. Declining reloads the
 * scene, EquipHair wears the newest style, and BuyHairNow marks that style as owned first and then
 * goes through EquipHair as well. No coins are taken on any of these paths.
 */
#include "game/progression/EuipHairScript.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "game/core/GameManager.h"
#include "game/core/IngameDetails.h"
#include "game/core/SoundManager.h"
#include "game/progression/EuipCharacterScript.h"

void EuipHairScript::OnEnable() { EuipCharacterScript::ShowNewestItem(CharactersParent, TotalCoins, Index); }

void EuipHairScript::NoThanksBtnClick() { EuipCharacterScript::ReloadGame(); }

void EuipHairScript::BuyHairNow() {
    if (!GameManager::Instance) return;
    GameManager& gm = *GameManager::Instance;
    if (IngameDetails::Instance) IngameDetails::Instance->UpdateIngameText();
    const int newest = gm.HairStylesUnlocked;
    // The newest style is numbered from 1 and the array from 0: number 4 sets entry 3. The lower
    // bound matters because a count of 0 would index entry -1.
    if (newest >= 1 && newest <= static_cast<int>(gm.UnlockedHairArray.size())) {
        gm.UnlockedHairArray[static_cast<size_t>(newest - 1)] = 1;
    } else {
        eng::Log::Error(eng::Str("EuipHairScript: the save has no hairstyle ", newest, " to take"));
    }
    gm.SaveGameData();
    EquipHair();
    if (SoundManager::Instance) SoundManager::Instance->Collected_Play();
}

void EuipHairScript::EquipHair() { EuipCharacterScript::EquipNewestHair(); }

ENG_REFLECT_IMPL(EuipHairScript, eng::Behaviour,
                 ENG_FIELDS(CharactersParent, TotalCoins, Index, NotEnoughCoins, CostText),
                 ENG_METHODS(NoThanksBtnClick, BuyHairNow, EquipHair))
