/*
 * Keeps a strand stretched between two nodes. `FixedUpdate` polls the nodes' change flags and
 * calls `Scale`, which also marks the strand as `Scaled` for the next `Update` to clear.
 */
#include "game/levels/home_family_quiz/GraphEdge.h"

#include <glm/geometric.hpp>

#include "engine/core/Motion.h"
#include "engine/core/Reflect.h"
#include "game/levels/home_family_quiz/GraphNode.h"

namespace {
const bool kModeNames = eng::RegisterEnumNames<TestMode>("TestMode", {{"Scene", 0}, {"Game", 1}});
}

void GraphEdge::FixedUpdate() {
    if (!StartNode || !EndNode) return;
    if (StartNode->Owner().HasChanged() || EndNode->Owner().HasChanged()) Scale();
}

void GraphEdge::Update() {
    if (!Scaled) return;
    // Only `Scene` mode clears the nodes' flags here; in `Game` mode they are left set, and
    // `GraphNode` clears its own on pointer exit.
    if (testMode == TestMode::Scene && StartNode && EndNode) {
        StartNode->Owner().SetHasChanged(false);
        EndNode->Owner().SetHasChanged(false);
    }
    Scaled = false;
}

void GraphEdge::Scale() {
    if (!StartNode || !EndNode) return;
    const glm::vec3 from = StartNode->Owner().Position();
    const glm::vec3 to = EndNode->Owner().Position();
    Owner().SetLocalScale({0.015f, 0.002f, glm::distance(from, to)});
    // The strand is centred and its length runs along Z: nodes at z 0 and z 2 give a Z scale of 2
    // and a centre at z 1.
    Owner().SetPosition((from + to) * 0.5f);
    // Coinciding nodes give no direction to look along, so the last rotation is kept.
    if (glm::distance(from, to) > 1e-5f) Owner().SetRotation(eng::LookRotation(to - from));
    Scaled = true;
}

ENG_REFLECT_IMPL(GraphEdge, eng::Behaviour,
                 ENG_FIELDS(StartNode, EndNode, testMode, Scaled, ObjectContainer, separation, slicePlane, drawPlane),
                 ENG_METHODS(Scale))
