// The cake-cutting mini-game of the two cake levels. A cake turns on a turntable (`RotateMe_Cake`)
// under a fixed knife (`KnifeCheck`); holding the cut button (`MyButtonCakeCut`) stops the turntable
// and releasing it brings the knife down. Over a cut place the line under the knife is cut;
// elsewhere the knife misses ("Stop") and the turntable waits for the knife's `SetNormal`. Done
// shows from the fifth line; every line cut serves the cake. Each piece acts on whichever cake
// level is running (`CakeLevel::Running`). Cut places are trigger colliders tagged "CutPlace" and
// named "1" to the number of lines.
#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/fx/Material.h"
#include "engine/physics/ContactListener.h"
#include "engine/ui/PointerEvents.h"

class CakeCutting : public eng::Behaviour {
public:
    static eng::Ref<CakeCutting> Instance;

    std::vector<int> CorrectedLines = std::vector<int>(7, 0);
    eng::Ref<eng::Animator> KnifAnim;
    eng::Ref<eng::GameObject> Marks, CurrectMarks;
    int CutIndex = 0;
    bool CanCutNow = false;
    int Corrected = 0;
    eng::Ref<eng::GameObject> Effect1;

    void Awake() override;
    void CutTheCakeNow();
    void DoneBtnClicked();

    // The line a cut place's name gives: a whole number from 1 to the number of lines, or 0.
    int LineOf(std::string_view name) const;

    ENG_REFLECT(CakeCutting)
};

class KnifeCheck : public eng::Behaviour, public eng::ContactListener {
public:
    eng::Ref<CakeCutting> CuttingCake;
    eng::Ref<eng::Animator> KnifAnim;
    std::shared_ptr<eng::Material> NormalColor, RedColor;

    void Awake() override;
    void OnTriggerEnter(const eng::Contact& other) override;
    void OnTriggerExit(const eng::Contact& other) override;
    void SetNormal();
    void SetRedClor();

    ENG_REFLECT(KnifeCheck)

private:
    void Paint(const std::shared_ptr<eng::Material>& material);
};

class MyButtonCakeCut : public eng::Behaviour, public eng::IPointerDownHandler, public eng::IPointerUpHandler {
public:
    void OnPointerDown(const eng::PointerEvent& event) override;
    void OnPointerUp(const eng::PointerEvent& event) override;

    ENG_REFLECT(MyButtonCakeCut)
};

class RotateMe_Cake : public eng::Behaviour {
public:
    bool RotateX = false, RotateY = false, RotateZ = false;
    float Speed = 0;  // degrees per second

    void Update() override;

    ENG_REFLECT(RotateMe_Cake)
};
