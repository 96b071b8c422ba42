/*
 * Keeps the line's points and hands them out in world space; the drawing is done elsewhere. The
 * position count has to be set before points are written by index, because SetPosition does not
 * grow the list.
 */
#include "engine/fx/LineRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"

namespace eng {

// Points that remain keep their values: going from 2 to 4 adds two at zero, going back drops the
// last two.
void LineRenderer::SetPositionCount(int count) {
    if (count < 0) {
        Log::Error(Str("LineRenderer on ", Owner().Path(), ": position count ", count, " is below zero; using 0"));
        count = 0;
    }
    Positions.resize(static_cast<size_t>(count), glm::vec3(0.0f));
}

void LineRenderer::SetPosition(int index, const glm::vec3& position) {
    if (index < 0 || index >= PositionCount()) {
        Log::Error(Str("LineRenderer on ", Owner().Path(), ": position ", index, " is outside 0..", PositionCount() - 1,
                       "; set the position count first"));
        return;
    }
    Positions[static_cast<size_t>(index)] = position;
}

// A bad index yields the zero vector, which looks the same as a real point at the origin; only the
// log tells them apart.
glm::vec3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount()) {
        Log::Error(
            Str("LineRenderer on ", Owner().Path(), ": position ", index, " is outside 0..", PositionCount() - 1));
        return glm::vec3(0.0f);
    }
    return Positions[static_cast<size_t>(index)];
}

// The result is a copy in both cases, so changing it leaves Positions alone.
std::vector<glm::vec3> LineRenderer::WorldPoints() const {
    if (UseWorldSpace) return Positions;
    std::vector<glm::vec3> out;
    out.reserve(Positions.size());
    for (const glm::vec3& p : Positions) out.push_back(Owner().TransformPoint(p));
    return out;
}

ENG_REFLECT_IMPL(LineRenderer, eng::Component, ENG_FIELDS(Positions, Width, Colour, UseWorldSpace, CapVertices),
                 ENG_METHODS(SetPositionCount))
}  // namespace eng
