/*
 * Walks the lattice with three nested loops and appends each point, leaving whatever `posList`
 * already held in place.
 */
#include "game/core/components/PositionGenerator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

void PositionGenerator::GetRandomPos(std::vector<glm::vec3>& posList, bool local) const {
    // Fractions are cut off, so 2.9 counts as 2.
    const int nx = static_cast<int>(part.x), ny = static_cast<int>(part.y), nz = static_cast<int>(part.z);
    if (nx <= 0 || ny <= 0 || nz <= 0) return;
    const glm::vec3 n{static_cast<float>(nx), static_cast<float>(ny), static_cast<float>(nz)};
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j)
            for (int k = 0; k < nz; ++k) {
                // Along one axis, size 4 with 4 parts gives -2, -1, 0 and 1.
                const glm::vec3 p = -size / 2.0f + size * glm::vec3(i, j, k) / n;
                posList.push_back(local ? p : Owner().TransformPoint(p));
            }
}

ENG_REFLECT_IMPL(PositionGenerator, eng::Behaviour, ENG_FIELDS(part, size), ENG_METHODS())
