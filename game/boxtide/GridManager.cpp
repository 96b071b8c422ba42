/*
 * Judges one room item from press to release and keeps the shared placed count in step with it. A
 * press takes back an earlier placement, each Update during the hold recounts the probes and
 * recolours the outline, and the release acts on the last count made. The probes get their correct
 * cell names in Start and then set their own flags on contact. The placed and total counts live in
 * the CurrentLevelInfo that ObjectManager holds, so the items of a room work on the same numbers.
 */
#include "game/boxtide/GridManager.h"

#include "engine/core/GameObject.h"

#include "engine/fx/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "game/boxtide/BaseOutlineView.h"
#include "game/boxtide/CurrentLevelInfo.h"
#include "game/boxtide/GameManager_Boxtide.h"
#include "game/boxtide/GamePlayUI.h"
#include "game/boxtide/ObjectGrid.h"
#include "game/boxtide/ObjectManager.h"
#include "game/boxtide/ParticleManager.h"
#include "game/boxtide/RayHit.h"
#include "game/boxtide/SpecialObjectView.h"
#include "game/boxtide/UIManager_Boxtide.h"

namespace {
CurrentLevelInfo* Info() { return ObjectManager::instance ? &ObjectManager::instance->currentLevelInfo : nullptr; }

GamePlayUI* Hud() {
    return UIManager_Boxtide::instance && UIManager_Boxtide::instance->gameplayUI
               ? UIManager_Boxtide::instance->gameplayUI.Get()
               : nullptr;
}
}  // namespace

bool GridManager::isSpecialObject() const { return static_cast<bool>(specialObjectView); }

void GridManager::Start() {
    rayhitscript = Owner().GetComponent<RayHit>();
    objectgrids.clear();
    for (ObjectGrid* probe : Owner().GetComponentsInChildren<ObjectGrid>(true)) objectgrids.emplace_back(probe);
    AssignTagstoChilds();
    if (!baseOutlineView) baseOutlineView = Owner().GetComponent<BaseOutlineView>();
    if (baseOutlineView) baseOutlineView->Init();
}

void GridManager::AssignTagstoChilds() {
    for (const eng::Ref<ObjectGrid>& probe : objectgrids) {
        if (!probe) continue;
        // Clearing first lets this run again without piling up duplicate tags.
        probe->perfectTags.clear();
        for (const std::string& tag : correctPlaceTags) {
            probe->perfectTags.push_back(tag);
            if (auto* look = probe->Owner().GetComponent<eng::MeshRenderer>()) look->SetEnabled(false);
        }
    }
}

void GridManager::Outline(float r, float g, float b, float a) {
    if (baseOutlineView) baseOutlineView->DisplayOutlineWithColor(r, g, b, a);
}

void GridManager::OnPointerDown(const eng::PointerEvent&) {
    // An ignored press leaves isClicked false, so the matching release returns early as well and
    // changes nothing.
    if (GameManager_Boxtide::PressesIgnored()) return;
    isClicked = true;
    // A placed item counts once in the shared total, so lifting it takes that one back. Without
    // this, putting it down again would count it twice.
    if (isperfectPlaced) {
        isperfectPlaced = false;
        if (CurrentLevelInfo* info = Info()) --info->perfectPlacedCount;
    }
    iswrongPlaced = false;
    onTapDown.Invoke();
    if (WrongPlaceSprite) WrongPlaceSprite->SetActive(false);
}

void GridManager::CountCorrectProbes() {
    int correct = 0;
    // Probe 0 has no vote, so the loop starts at 1. A null probe adds nothing to the correct ones
    // but still counts among the voters below.
    for (size_t i = 1; i < objectgrids.size(); ++i)
        if (objectgrids[i] && objectgrids[i]->isPerfectPlaced) ++correct;
    const size_t voters = objectgrids.size() > 1 ? objectgrids.size() - 1 : 0;
    // without a voting probe the share stays 0: such an item is never valid
    correctRetio = voters > 0 ? static_cast<float>(correct) / static_cast<float>(voters) : 0.0f;
    // The comparison is strict: 3 of 4 voters give exactly 0.75 and fail, while 4 of 5 give 0.8
    // and pass.
    isValidPlace = correctRetio > kValidShare;
}

void GridManager::Update() {
    if (!isClicked) return;
    // The count comes first because the outline colour and the later release both read
    // isValidPlace.
    CountCorrectProbes();
    CheckingStateForOutiline();
    onTapHold.Invoke();
}

void GridManager::CheckingStateForOutiline() {
    if (!isClicked) return;
    if (!isValidPlace) {
        Outline(1, 0, 0, 1);
    } else if (isSpecialObject()) {
        // A special item gets alpha 0 at a valid place, where an ordinary one gets the green at
        // full alpha.
        Outline(0, 1, 0, 0);
    } else {
        Outline(0, 1, 0, 1);
    }
}

// Uses isValidPlace as the last Update left it; the probes are not counted again here. The
// placement is settled before LastObjectPlaced, which compares the counts it has just changed.
void GridManager::OnPointerUp(const eng::PointerEvent&) {
    if (!isClicked) return;
    isClicked = false;
    CalculationObjectsPlaces();
    // Cancelling first restarts the one-second delay, so several quick releases lead to one check,
    // a second after the last of them.
    CancelInvoke("CheckingDelay");
    Invoke("CheckingDelay", 1.0f);
    LastObjectPlaced();
    onTapUp.Invoke();
}

void GridManager::CalculationObjectsPlaces() {
    // Each mark is set only when it is not set yet, so a second call without a press between them
    // neither raises the count nor reports the item again. The count goes up before ObjectManager
    // is told, so listeners to the placed event see the new number.
    if (!isperfectPlaced && isValidPlace) {
        isperfectPlaced = true;
        if (CurrentLevelInfo* info = Info()) ++info->perfectPlacedCount;
        if (ParticleManager::instance) ParticleManager::instance->Sparkle(eng::Ref<eng::GameObject>(&Owner()));
        if (ObjectManager::instance) ObjectManager::instance->OnItemObjectPlaced(*this);
    } else if (!iswrongPlaced && !isValidPlace) {
        iswrongPlaced = true;
    }
}

void GridManager::LastObjectPlaced() {
    CurrentLevelInfo* info = Info();
    if (!info) return;
    if (GamePlayUI* hud = Hud()) hud->ValuesOfPlacementsTexts(info->perfectPlacedCount);
    // Equal counts alone are not enough: with 3 items in the total and 3 placed, the room still
    // goes on until allObjectSpawned is set. The total also grows when the gift item comes out, so
    // the room then waits for that one too.
    if (info->perfectPlacedCount == info->totalCount && info->allObjectSpawned) {
        if (GamePlayUI* hud = Hud()) hud->Deactive();
        if (GameManager_Boxtide::instance) GameManager_Boxtide::instance->OnAllObjectsPlaced();
    }
}

// Runs one second after a release: a wrong item stays red, while an ordinary item at a valid place
// loses its green outline and its marker. A valid special item is left as it is.
void GridManager::CheckingDelay() {
    if (!isValidPlace) {
        Outline(1, 0, 0, 1);
    } else if (!isSpecialObject()) {
        Outline(0, 1, 0, 0);
        if (WrongPlaceSprite) WrongPlaceSprite->SetActive(false);
    }
}

void GridManager::ShowBlinkGO() {
    if (isperfectPlaced) return;
    InitWPS();
    if (baseOutlineView) baseOutlineView->ShowBlink();
}

void GridManager::InitWPS() {
    // The marker is made at the first need, as a child of the item, and used again afterwards.
    // Without a template the method leaves before the lines below, which need a marker.
    if (!WrongPlaceSprite) {
        const ObjectManager* runner = ObjectManager::instance.Get();
        if (!runner || !runner->WrongPlaceSpriteGO) return;
        eng::GameObject* marker = eng::Instantiate(*runner->WrongPlaceSpriteGO, &Owner());
        marker->SetLocalScale(glm::vec3(4.0f));
        WrongPlaceSprite = eng::Ref<eng::GameObject>(marker);
    }
    // Ends the endless bounce of an earlier call before the marker is put back at height 50;
    // otherwise two tweens would move it at once. The new one swings between 50 and 40, half a
    // second each way.
    eng::Tween::Kill(*WrongPlaceSprite);
    WrongPlaceSprite->SetLocalPosition({0.0f, 50.0f, 0.0f});
    WrongPlaceSprite->SetLocalEuler({0.0f, 45.0f, 0.0f});
    eng::Tween::MoveLocalTo(WrongPlaceSprite, eng::Axis::Y, 40.0f, 0.5f).SetLoops(-1, eng::LoopType::PingPong);
    WrongPlaceSprite->SetActive(true);
}

ENG_REFLECT_IMPL(GridManager, eng::Behaviour,
                 ENG_FIELDS(isValidPlace, isperfectPlaced, isOnGrid, objectgrids, correctPlaceTags, ignorePlaceTags,
                            iswrongPlaced, isClicked, correctRetio, rayhitscript, WrongPlaceSprite, specialObjectView,
                            baseOutlineView, uniqueId),
                 ENG_METHODS(CheckingStateForOutiline, CalculationObjectsPlaces, LastObjectPlaced, CheckingDelay,
                             ShowBlinkGO, InitWPS, AssignTagstoChilds))
