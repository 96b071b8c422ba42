// The moustache's eraser: while the pointer is held anywhere, one chunk of the mesh's vertices a
// frame is worked, and each vertex inside the trimmer's detection volume loses `mi` of its alpha
// (or, in the after-hair mode, turns to `fc` after `HoldCount` passes). After each vertex inside
// the volume the shaved share (alpha below 0.1) is measured and reported to the shaving level. The
// chunk grows with the mesh: 200 vertices below 3,000, 350 up to 5,999, 500 from 6,000.
// `Customer` holds the cutting settings, `ToolHaircut` the trimmer's volume and hair particles.
#pragma once

#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/fx/MeshRenderer.h"
#include "engine/fx/ParticleSystem.h"

class Customer : public eng::Behaviour {
public:
    int HoldCutCount = 0;
    float CuttingRatio = 0;
    eng::Ref<eng::GameObject> ShavingMachine;

    ENG_REFLECT(Customer)
};

class ToolHaircut : public eng::Behaviour {
public:
    eng::Ref<eng::ParticleSystem> HairPS;
    eng::Ref<eng::MeshRenderer> detect;

    ENG_REFLECT(ToolHaircut)
};

class HairCut : public eng::Behaviour {
public:
    eng::Ref<eng::MeshRenderer> meshFil;
    eng::Ref<eng::MeshRenderer> detect;
    std::vector<glm::vec4> vColors;
    int vertCount = 0;
    bool IsMeshFilter = false;
    std::vector<glm::vec3> vert;
    std::vector<int> vertHoldList;
    int HoldCount = 40;
    eng::Color StartColor{1.0f, 1.0f, 1.0f, 1.0f};
    bool IsAfterHair = false;
    bool IsJustHairCut = false;
    int PaintVerticesLoops = 0;
    int CurrentPaintVerticesLoop = 0;
    int loopThreshold = 200;
    eng::Ref<ToolHaircut> tool;
    eng::Ref<Customer> customer;
    float mi = 0.5f;
    glm::vec4 fc{0.1f, 0.1f, 0.1f, 0.0f};
    float prog = 0;

    void Start() override;
    void Update() override;
    void SetTool();

    // The chunk size for a mesh of `n` vertices.
    static int ChunkSize(int n);

    ENG_REFLECT(HairCut)

private:
    // One pass over the current chunk, cutting or (after-hair mode) finishing.
    void Pass();
    void Measure();
    bool started_ = false;
};
