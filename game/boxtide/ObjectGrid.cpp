/*
 * Turns physics contacts into the two flags that the rest of the game reads from a probe.
 * GridManager fills perfectTags and counts isPerfectPlaced, while ObjectManager reads isOnGrid
 * before it brings out the next item.
 */
#include "game/boxtide/ObjectGrid.h"

#include "engine/core/GameObject.h"

#include <algorithm>

#include "game/boxtide/PropGrid.h"
#include "game/boxtide/RayHit.h"

namespace {
// The id of the target cell on the other side, or null when it is no target cell.
const std::string* CellId(const eng::Contact& other) {
    if (!other.object) return nullptr;
    const PropGrid* cell = other.object->GetComponent<PropGrid>();
    // Other objects and cells with other ids are ignored, so touching them changes neither flag.
    if (!cell || cell->gridID.find("PlacedGrid") == std::string::npos) return nullptr;
    return &cell->gridID;
}

bool Contains(const std::vector<std::string>& tags, const std::string& id) {
    return std::find(tags.begin(), tags.end(), id) != tags.end();
}
}  // namespace

void ObjectGrid::Start() {
    rootObject = eng::Ref<eng::GameObject>(&Owner().Root());
    rayhitscript = Owner().GetComponent<RayHit>();
}

void ObjectGrid::Inside(const eng::Contact& other) {
    const std::string* id = CellId(other);
    if (!id) return;
    isOnGrid = true;
    if (Contains(perfectTags, *id)) isPerfectPlaced = true;
}

void ObjectGrid::OnTriggerEnter(const eng::Contact& other) { Inside(other); }
// Repeating the test on every stay sets the flag again when the probe leaves one correct cell but
// is still inside another.
void ObjectGrid::OnTriggerStay(const eng::Contact& other) { Inside(other); }

void ObjectGrid::OnTriggerExit(const eng::Contact& other) {
    const std::string* id = CellId(other);
    // Leaving a cell that is not a correct one must not clear the flag, since the probe may still
    // sit in a correct neighbour.
    if (id && Contains(perfectTags, *id)) isPerfectPlaced = false;
}

void ObjectGrid::OnCollisionExit(const eng::Contact& other) {
    if (CellId(other)) isPerfectPlaced = false;
}

ENG_REFLECT_IMPL(ObjectGrid, eng::Behaviour, ENG_FIELDS(isPerfectPlaced, isOnGrid, perfectTags, rootObject),
                 ENG_METHODS())
