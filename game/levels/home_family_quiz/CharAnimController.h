// The animation relay of a character or tool model in the rooms: each operation cross-fades the
// model's own animator and, when `vacuumPresent` is set, passes the same operation on to the
// linked model (`otherAnim`, such as the vacuum cleaner), whose own flag decides whether the chain
// goes on. The walking operations also take the carpet room's hint away for good.
#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"

class CarpetLevel;

// What a relay's link points at. The relay class cannot name itself in its own fields (a class's
// reflection is being built while its fields are described), so its link names this base.
class CharAnimLink : public eng::Behaviour {
public:
    ENG_REFLECT(CharAnimLink)
};

class CharAnimController : public CharAnimLink {
public:
    static eng::Ref<CharAnimController> Instance;

    eng::Ref<eng::Animator> charAnim;  // its own object's, taken on its first frame
    eng::Ref<CarpetLevel> carpetLevel;
    bool vacuumPresent = false;
    eng::Ref<CharAnimLink> otherAnim;  // a CharAnimController

    // The next model of the chain: the link while `vacuumPresent` is set, else none.
    CharAnimController* Next() const;

    void Awake() override;
    void Start() override;

    void Idle();
    void Clean();
    void Walk();
    void WalkClean();
    // No relay; for animation events and scene bindings.
    void DirtPour();

    ENG_REFLECT(CharAnimController)

private:
    // The cross-fade on this model and on every model the chain of links reaches.
    void Relay(const char* state, bool walking);
};
