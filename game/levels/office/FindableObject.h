// A hidden object of the office searches: a press on its collider buzzes; the release of that
// press finds it: its found look shows, its collider goes (so it is found once), it hides, the
// collected sound and a light buzz play, the level's first-find hint hides, and 1 s later its list
// entry swaps to the found one. Leaving it hides its fill indicator. It reports to whichever of
// the search level (`FindingController`) and the office clean-up (`OfficeCleanController`) is
// live; `FindableObject_1` reports to the counter search instead.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/PointerEvents.h"

class FindableObject : public eng::Behaviour,
                       public eng::IPointerDownHandler,
                       public eng::IPointerUpHandler,
                       public eng::IPointerExitHandler {
public:
    using ObjectRef = eng::Ref<eng::GameObject>;

    int ObjectIndex = 1;  // 1-based, into the level's FindableObjects and ObjectsFound
    ObjectRef ActivateObj, FillingParent;
    bool ObjectFound = false;
    glm::vec3 InitialPosition{0.0f};

    void Start() override;
    void OnPointerDown(const eng::PointerEvent& event) override;
    void OnPointerUp(const eng::PointerEvent& event) override;
    void OnPointerExit(const eng::PointerEvent& event) override;
    void MouseOut();
    // 1 s after the find: the list entry of this object swaps from "to find" to "found".
    virtual void showImage();

    ENG_REFLECT(FindableObject)

protected:
    // The live level's count of the find, its hint, its end test, and its two lists.
    virtual void CountTheFind();
    virtual ObjectRef LevelHelpImage() const;
    virtual void CheckTheEnd();
    // Swaps element ObjectIndex - 1 of `toFind` to the same element of `found`.
    void SwapListEntry(const std::vector<ObjectRef>& toFind, const std::vector<ObjectRef>& found) const;
};
