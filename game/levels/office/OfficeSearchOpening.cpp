/*
 * Sets the stage for an office search, then lets PhoneCallOpening choose between the call and the
 * direct upgrade.
 */
#include "game/levels/office/OfficeSearchOpening.h"

#include "game/core/GameManager.h"
#include "game/core/PhoneCallOpening.h"
#include "game/core/UpdateOfficeController.h"

void OfficeSearchOpening::StartLevel(eng::Component& level, const LevelScript::ObjectList& AllPositions) {
    PhoneCallOpening::PlaceActorsAndCamera(AllPositions, 2, 3);
    LevelScript::HideAll(GameManager::Instance->BossAndMeetingRoomWall);
    PhoneCallOpening::CallOrDirectUpgrade(level, kDirectUpgrade);
    // The call or upgrade is already under way here, so a scene without a meeting room only skips
    // the choice of variant.
    if (!UpdateOfficeController::Instance || !UpdateOfficeController::Instance->MeetingRoom_Parent) return;
    eng::GameObject& rooms = *UpdateOfficeController::Instance->MeetingRoom_Parent;
    // Child 0 is switched on and its siblings off, whatever state the scene saved them in.
    for (int i = 0; i < rooms.ChildCount(); ++i) rooms.Child(i)->SetActive(i == 0);
}
