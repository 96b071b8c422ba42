// A probe of an item: a child with a trigger collider that feels the target cells it covers. It
// latches `isOnGrid` at its first contact with a cell (the runner reads that to know the item has
// touched the grid) and is perfectly placed while it sits inside a cell its item counts as correct.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "engine/physics/ContactListener.h"

class RayHit;

class ObjectGrid : public eng::Behaviour, public eng::ContactListener {
public:
    bool isPerfectPlaced = false;
    bool isOnGrid = false;
    std::vector<std::string> perfectTags;
    eng::Ref<eng::GameObject> rootObject;
    eng::Ref<RayHit> rayhitscript;

    void Start() override;
    void OnTriggerEnter(const eng::Contact& other) override;
    void OnTriggerStay(const eng::Contact& other) override;
    void OnTriggerExit(const eng::Contact& other) override;
    void OnCollisionExit(const eng::Contact& other) override;

    ENG_REFLECT(ObjectGrid)

private:
    void Inside(const eng::Contact& other);
};
