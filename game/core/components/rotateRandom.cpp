/*
 * Draws an index from 0 to 2 in Start, the upper bound 3 being excluded, and has Update use it to
 * pick which component of the turn is non-zero.
 */
#include "game/core/components/rotateRandom.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Reflect.h"

void rotateRandom::Start() { randRot = eng::Random::Range(0, 3); }

void rotateRandom::Update() {
    glm::vec3 turn{0.0f};
    turn[randRot] = 2.0f;
    Owner().Rotate(turn, eng::Space::Self);
}

ENG_REFLECT_IMPL(rotateRandom, eng::Behaviour, ENG_FIELDS(), ENG_METHODS())
