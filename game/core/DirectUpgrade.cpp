/*
 * Swaps a level's opening for an upgrade screen. Due tells whether the swap applies now, from the
 * level's own form and the process-wide flag on GameManager; Open then carries it out through the
 * GameManager instance and finishes by placing the camera. Open does not ask Due itself, so the
 * caller checks first.
 */
#include "game/core/DirectUpgrade.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "game/core/GameManager.h"

namespace {
// Runs during static initialisation, before any level reads a form by name. The numbers repeat the
// enumerators' order in the header, so reordering the enum means changing them here too.
const bool kFormNames =
    eng::RegisterEnumNames<DirectUpgrade::Form>("DirectUpgradeForm", {{"None", 0}, {"Closet", 1}, {"OfficeView", 2}});
}  // namespace

// Stays true until something clears the flag, so a level that neither clears it nor opens a screen
// that does would be diverted again on its next start.
bool DirectUpgrade::Due() const { return form != Form::None && GameManager::ShowDirectUpgrade; }

// With Form::None neither branch opens a screen, yet the flag and the camera steps below still
// run, which is another reason to call this only when Due holds.
void DirectUpgrade::Open() const {
    if (!GameManager::Instance) {
        eng::Log::Error("DirectUpgrade: no GameManager in the scene; no upgrade screen opens");
        return;
    }
    GameManager& gm = *GameManager::Instance;
    if (form == Form::Closet) {
        // Only the closet switches the office camera off. The pose set at the end still reaches
        // it, because that step needs the object and not its active state.
        if (gm.CameraReff) gm.CameraReff->SetActive(false);
        gm.UpgradeCharacterClicked();
    } else if (form == Form::OfficeView) {
        gm.UpgradeSetClick();
    }
    if (clearsFlag) GameManager::ShowDirectUpgrade = false;
    // Placed after the screen's call so that this pose replaces any the call set directly. Without
    // a camera or a marker the screen still opens and the camera stays where it was.
    if (gm.CameraReff && gm.UpgradePosition) {
        gm.CameraReff->SetPosition(gm.UpgradePosition->Position());
        gm.CameraReff->SetEuler(gm.UpgradePosition->Euler());
    }
}
