// A lattice of `part` (nx, ny, nz) points in a box of `size` centred on the object: point (i, j, k)
// sits at -size/2 + size x (i/nx, j/ny, k/nz) in the object's frame, so the lattice starts at the
// lower corner and stops one step short of the upper faces. The scene editor marks each point;
// `GetRandomPos` hands them out in the order i, j, k (k fastest). Any count of 0 or less: none.
#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

class PositionGenerator : public eng::Behaviour {
public:
    glm::vec3 part{0.0f};  // whole numbers nx, ny, nz
    glm::vec3 size{0.0f};

    // Appends the points to `posList`: in the object's own coordinates when `local`, else in world.
    void GetRandomPos(std::vector<glm::vec3>& posList, bool local) const;

    ENG_REFLECT(PositionGenerator)
};
