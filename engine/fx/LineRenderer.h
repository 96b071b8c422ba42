// A line through a list of points, drawn as a ribbon `Width` world units wide that turns to the
// camera. Points are in world space, or in the object's space when UseWorldSpace is off.
// `CapVertices` asks for rounded ends with that many vertices (0: square ends).
#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace eng {

class LineRenderer : public Component {
public:
    std::vector<glm::vec3> Positions;
    float Width = 0.1f;
    Color Colour = Color::White();
    bool UseWorldSpace = true;
    int CapVertices = 0;

    int PositionCount() const { return static_cast<int>(Positions.size()); }
    void SetPositionCount(int count);
    // Out-of-range indices are logged and ignored.
    void SetPosition(int index, const glm::vec3& position);
    glm::vec3 GetPosition(int index) const;
    // The points in world space, ready for a LineDraw.
    std::vector<glm::vec3> WorldPoints() const;

    ENG_REFLECT(LineRenderer)
};

}  // namespace eng
