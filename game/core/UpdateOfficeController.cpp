/*
 * Maps area numbers 1 to 6 to their scene parents, unlock arrays and saved selections, and shows
 * one look per area from them. `AreaParent`, `Unlocked` and `Selected` each index a table by area
 * - 1, so their tables and `kAreaNames` must keep the same order. `Start` applies the saved looks
 * once; after a selection changes, `AdjustTheUpgradedSet` has to run again to show it. The other
 * methods serve the upgrade view: its camera, hints and buttons.
 */
#include "game/core/UpdateOfficeController.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "engine/tween/Tween.h"
#include "game/core/GameManager.h"
#include "game/core/UiRefs.h"

eng::Ref<UpdateOfficeController> UpdateOfficeController::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { UpdateOfficeController::Instance = nullptr; });

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

// Used for log text only, but indexed for every area, so it needs `kAreaCount` entries.
constexpr const char* kAreaNames[] = {"PaDesk_Parent",      "BossCabin_Parent", "Reception_Parent",
                                      "MeetingRoom_Parent", "Sports_Parent",    "OfficeWall_Parent"};
}  // namespace

void UpdateOfficeController::Awake() { Instance = this; }

void UpdateOfficeController::Start() {
    if (GameManager::Instance) uirefs::SetText(GameCoins, std::to_string(GameManager::Instance->GameCoins));
    AdjustTheUpgradedSet();
    CanShowAd_Upgrade = true;
}

UpdateOfficeController::ObjectRef UpdateOfficeController::AreaParent(int area) const {
    const ObjectRef* parents[] = {&PaDesk_Parent,      &BossCabin_Parent, &Reception_Parent,
                                  &MeetingRoom_Parent, &Sports_Parent,    &OfficeWall_Parent};
    // The range is tested before the table is read: area 3 gives entry 2, while 0 or 7 gives an
    // empty reference.
    return area >= 1 && area <= kAreaCount ? *parents[area - 1] : ObjectRef{};
}

// The pointer leads into `gm` itself: writing through it changes the game manager's own data, and
// it is valid only as long as `gm` is.
std::vector<int32_t>* UpdateOfficeController::Unlocked(GameManager& gm, int area) {
    std::vector<int32_t>* arrays[] = {&gm.PADesk_Unlocked,      &gm.BossCabin_Unlocked, &gm.Reception_Unlocked,
                                      &gm.MeetingRoom_Unlocked, &gm.Sports_Unlocked,    &gm.OfficeWall_Unlocked};
    return area >= 1 && area <= kAreaCount ? arrays[area - 1] : nullptr;
}

int32_t* UpdateOfficeController::Selected(GameManager& gm, int area) {
    int32_t* selections[] = {&gm.PaDesk_Selected,      &gm.BossCabin_Selected, &gm.Reception_Selected,
                             &gm.MeetingRoom_Selected, &gm.Sports_Selected,    &gm.OfficeWall_Selected};
    return area >= 1 && area <= kAreaCount ? selections[area - 1] : nullptr;
}

// Desk selection 1 gives child 0 and selection 0 gives -1, which the caller treats as no look. In
// the other areas selection 0 is child 0.
int UpdateOfficeController::LookIndex(int area, int selected) { return area == 1 ? selected - 1 : selected; }

void UpdateOfficeController::AdjustTheUpgradedSet() {
    if (!GameManager::Instance) {
        eng::Log::Warning("UpdateOfficeController: no GameManager in the scene; the office keeps its looks");
        return;
    }
    GameManager& gm = *GameManager::Instance;
    for (int area = 1; area <= kAreaCount; ++area) {
        eng::GameObject* parent = AreaParent(area).Get();
        if (!parent) {
            eng::Log::Warning(eng::Str("UpdateOfficeController: `", kAreaNames[area - 1], "` is not set in the scene"));
        } else {
            // Every look goes off first, so at most one is shown, and none when the saved
            // selection has no child.
            for (const auto& look : parent->Children()) look->SetActive(false);
            // `Selected` cannot return null here, since the loop stays within 1 to `kAreaCount`.
            const int index = LookIndex(area, *Selected(gm, area));
            // A negative index is stopped before `Child`; the null test then covers a selection
            // for which there is no child.
            if (eng::GameObject* look = index >= 0 ? parent->Child(index) : nullptr) {
                look->SetActive(true);
            } else {
                eng::Log::Warning(eng::Str("UpdateOfficeController: `", kAreaNames[area - 1], "` has no look ", index,
                                           " for the saved selection; none is shown"));
            }
        }
        // Area 2 is the boss cabin. The chair is updated after the cabin's look is chosen, and
        // also when the cabin's parent is not set.
        if (area == 2) gm.ShowBossChair();
    }
}

void UpdateOfficeController::SetCameraToDefaultPositions() {
    // Done before the camera check, so the swipe hint appears even when the camera cannot move.
    if (!GameManager::ShowDirectUpgrade) uirefs::SetActive(TutorialSwipe, true);
    if (!CameraRef || !DefaultPosition) {
        eng::Log::Warning(
            "UpdateOfficeController: `CameraRef` or `DefaultPosition` is not set; the view keeps its pose");
        return;
    }
    // The move and the turn share one length and easing, so the camera reaches its place and its
    // angle together.
    eng::Tween::MoveTo(CameraRef.Get(), DefaultPosition->Position(), 0.5f).SetEase(eng::Ease::Linear);
    eng::Tween::RotateTo(CameraRef.Get(), DefaultPosition->Euler(), 0.5f).SetEase(eng::Ease::Linear);
}

void UpdateOfficeController::HideBossCabinItms() {
    for (const ObjectRef& item : BossCabinHideObis_StralMoney) uirefs::SetActive(item, false);
}

void UpdateOfficeController::HideShowButtons(int status) {
    // 0 locks the buttons; any other value, negative ones included, frees them.
    const bool free = status != 0;
    for (const auto& button : InactiveButtons) uirefs::SetInteractable(button, free);
    if (free) {
        // Freeing ends the direct-upgrade mode but leaves `CanShowAd_Upgrade` as it is. A lock
        // clears that flag, and a later free does not bring it back; `Start` sets it to true.
        GameManager::ShowDirectUpgrade = false;
        eng::Log::Error(eng::Str("CanShowAd_Upgrade 1 : ", TrueFalse(CanShowAd_Upgrade)));
    } else {
        CanShowAd_Upgrade = false;
        eng::Log::Error(eng::Str("CanShowAd_Upgrade 2 : ", TrueFalse(CanShowAd_Upgrade)));
    }
    // Both hints are visible exactly while the buttons are locked.
    uirefs::SetActive(Help_1, !free);
    uirefs::SetActive(Help_2, !free);
}

ENG_REFLECT_IMPL(UpdateOfficeController, eng::Behaviour,
                 ENG_FIELDS(PaDesk_Parent, BossCabin_Parent, Reception_Parent, MeetingRoom_Parent, Sports_Parent,
                            OfficeWall_Parent, CameraRef, DefaultPosition, AllPositions, AccessCamera, AllButtons,
                            GameCoins, NotEnoughCoins, InactiveButtons, Help_1, Help_2, TutorialSwipe,
                            BossCabinHideObis_StralMoney, CanShowAd_Upgrade),
                 ENG_METHODS(AdjustTheUpgradedSet, SetCameraToDefaultPositions, HideBossCabinItms, HideShowButtons))
