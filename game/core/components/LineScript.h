// Draws straight two-point lines with the pointer: a press starts a line (objects "Line0",
// "Line1", ... in the order they are finished) with both ends under the pointer, holding drags its
// second end, and the release leaves it in the scene. Points are the main camera's conversion of
// the pointer at depth 0 with z set to 0, so it suits an orthographic camera looking along z.
#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/fx/LineRenderer.h"
#include "engine/fx/Material.h"

class LineScript : public eng::Behaviour {
public:
    std::shared_ptr<eng::Material> material;

    void Update() override;
    int FinishedLines() const { return currLines; }

    ENG_REFLECT(LineScript)

private:
    void createLine();
    glm::vec3 PointerWorldPoint();

    eng::Ref<eng::LineRenderer> line;
    glm::vec3 mousePos{0.0f};
    int currLines = 0;
};
