// The office's six upgradeable areas (desk, boss cabin, reception, meeting room, sports, office
// wall), each a parent whose children are its looks, and the references of the office-upgrade
// view: its camera rig with the default pose and one pose per area, the area buttons, hints, cash
// text and not-enough-cash notice. Its start step shows the saved look of every area. Limits: one
// per scene; the save says which look an area shows, this only shows it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class GameManager;

class UpdateOfficeController : public eng::Behaviour {
public:
    using ObjectRef = eng::Ref<eng::GameObject>;
    using ObjectList = std::vector<ObjectRef>;

    static constexpr int kAreaCount = 6;

    static eng::Ref<UpdateOfficeController> Instance;

    ObjectRef PaDesk_Parent, BossCabin_Parent, Reception_Parent, MeetingRoom_Parent, Sports_Parent, OfficeWall_Parent;
    ObjectRef CameraRef;
    ObjectRef DefaultPosition;
    ObjectList AllPositions;  // the camera rig's pose for area 1 to 6, at entry area - 1
    bool AccessCamera = true;
    ObjectRef AllButtons;
    eng::Ref<eng::Text> GameCoins;
    ObjectRef NotEnoughCoins;
    std::vector<eng::Ref<eng::Button>> InactiveButtons;
    ObjectRef Help_1, Help_2;
    ObjectRef TutorialSwipe;
    ObjectList BossCabinHideObis_StralMoney;
    bool CanShowAd_Upgrade = true;

    void Awake() override;
    void Start() override;
    void AdjustTheUpgradedSet();
    void SetCameraToDefaultPositions();
    void HideBossCabinItms();
    void HideShowButtons(int status);

    // Area 1 to 6 in the order above: its parent, or null for another number.
    ObjectRef AreaParent(int area) const;
    // The save's unlock array and selection of area 1 to 6 (null for another number).
    static std::vector<int32_t>* Unlocked(GameManager& gm, int area);
    static int32_t* Selected(GameManager& gm, int area);
    // The child an area shows for a selection: the desk counts from 1 (item 1 is its child 0), the
    // other areas show child 0 until an item is bought and items 1 to 3 as children 1 to 3.
    static int LookIndex(int area, int selected);

    ENG_REFLECT(UpdateOfficeController)
};
