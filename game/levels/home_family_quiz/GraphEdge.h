// A rope's visible strand: stretched between its two nodes at each physics step after either moved.
// `ObjectContainer`, `separation`, `slicePlane` and `drawPlane` are scene values nothing reads.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class GraphNode;

enum class TestMode { Scene = 0, Game = 1 };

class GraphEdge : public eng::Behaviour {
public:
    eng::Ref<GraphNode> StartNode, EndNode;
    TestMode testMode = TestMode::Game;
    bool Scaled = false;
    eng::Ref<eng::GameObject> ObjectContainer;
    float separation = 0.0f;
    bool slicePlane = false, drawPlane = false;

    void FixedUpdate() override;
    void Update() override;
    void Scale();
    void DrawPlane(bool) {}

    ENG_REFLECT(GraphEdge)
};
