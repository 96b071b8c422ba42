// The judge of an item: while it is held it counts the probes (all but the first) that sit on a
// cell its `correctPlaceTags` names, and the item is a valid place when more than 0.75 of them do.
// On release it counts the item as placed or marks it wrong, updates the HUD and may end the room.
// Picking an item up clears both marks. An item with fewer than two probes can never be valid.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/Reflect.h"
#include "engine/ui/PointerEvents.h"

class BaseOutlineView;
class ObjectGrid;
class RayHit;
class SpecialObjectView;

class GridManager : public eng::Behaviour, public eng::IPointerDownHandler, public eng::IPointerUpHandler {
public:
    static constexpr float kValidShare = 0.75f;

    bool isValidPlace = false;
    bool isperfectPlaced = false;
    bool isOnGrid = false;
    std::vector<eng::Ref<ObjectGrid>> objectgrids;
    std::vector<std::string> correctPlaceTags;
    std::vector<std::string> ignorePlaceTags;  // group names, written without "PlacedGrid_"
    bool iswrongPlaced = false;
    bool isClicked = false;
    float correctRetio = 0.0f;
    eng::Ref<RayHit> rayhitscript;
    eng::EventList<> onTapDown{"onTapDown"}, onTapUp{"onTapUp"}, onTapHold{"onTapHold"};
    eng::Ref<eng::GameObject> WrongPlaceSprite;
    eng::Ref<SpecialObjectView> specialObjectView;
    eng::Ref<BaseOutlineView> baseOutlineView;
    std::string uniqueId;

    bool isSpecialObject() const;

    void Start() override;
    void Update() override;
    void OnPointerDown(const eng::PointerEvent& event) override;
    void OnPointerUp(const eng::PointerEvent& event) override;

    void CheckingStateForOutiline();
    void CalculationObjectsPlaces();
    void LastObjectPlaced();
    void CheckingDelay();
    void ShowBlinkGO();
    void InitWPS();
    void AssignTagstoChilds();
    // The share of voting probes on a correct cell, computed as while held.
    void CountCorrectProbes();

    ENG_REFLECT(GridManager)

private:
    void Outline(float r, float g, float b, float a);
};
