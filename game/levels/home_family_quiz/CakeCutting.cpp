/*
 * Turns button presses and trigger contacts into cut lines and decides when the cake is finished.
 * Contacts come first: `KnifeCheck` writes `CanCutNow` and `CutIndex` into the `CakeCutting` it is
 * linked to, and releasing the button makes `CutTheCakeNow` read them. The pieces share one more
 * switch, the running level's `CanRotateCake`, which the button clears, `SetNormal` sets and the
 * turntable reads each frame. Completion is handed to the level as a task, so each level serves
 * the cake its own way.
 */
#include "game/levels/home_family_quiz/CakeCutting.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/fx/MeshRenderer.h"
#include "engine/platform/Platform.h"
#include "game/levels/home_family_quiz/CakeLevel.h"

eng::Ref<CakeCutting> CakeCutting::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { CakeCutting::Instance = nullptr; });

void ShowChild(const eng::Ref<eng::GameObject>& parent, int index, bool shown) {
    // An index outside the children is ignored, which covers the -1 that `CutTheCakeNow` passes
    // when no line has been met yet.
    if (parent && index >= 0 && index < parent->ChildCount()) parent->Child(index)->SetActive(shown);
}
}  // namespace

// ---- the line counter ----

void CakeCutting::Awake() { Instance = this; }

int CakeCutting::LineOf(std::string_view name) const {
    int line = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), line);
    // The whole name must be used up by the number: with seven lines "3" gives 3, while "3a", "8",
    // "-1" and an empty name give 0.
    if (error != std::errc() || end != name.data() + name.size()) return 0;
    return line >= 1 && line <= static_cast<int>(CorrectedLines.size()) ? line : 0;
}

void CakeCutting::CutTheCakeNow() {
    if (!CanCutNow) {
        if (KnifAnim) KnifAnim->CrossFade("Stop", 0.001f);
        return;
    }
    if (KnifAnim) KnifAnim->CrossFade("Cut", 0.001f);
    // Lines count from 1 and children from 0. The starting `CutIndex` of 0 becomes -1, which the
    // range checks below turn away.
    const int i = CutIndex - 1;
    if (Marks && i >= 0 && i < Marks->ChildCount())
        if (auto* mark = Marks->Child(i)->GetComponent<eng::MeshRenderer>()) mark->SetEnabled(false);
    ShowChild(CurrectMarks, i, true);
    if (i >= 0 && i < static_cast<int>(CorrectedLines.size())) CorrectedLines[i] = 1;
    Corrected = static_cast<int>(std::count(CorrectedLines.begin(), CorrectedLines.end(), 1));
    CakeLevel* level = CakeLevel::Running();
    // The goal follows the size of the list, while the Done threshold below is fixed. With seven
    // lines Done appears at the fifth and the serving starts at the seventh.
    if (Corrected >= static_cast<int>(CorrectedLines.size())) {
        if (level) level->StartSequence(level->CakeCuttingPiecesCompleted());
        if (Effect1) Effect1->SetActive(true);
    }
    if (Corrected > 4 && level && level->DoneButton) level->DoneButton->SetActive(true);
    eng::Platform::Haptics().Play(eng::HapticKind::Medium);
}

void CakeCutting::DoneBtnClicked() {
    if (CakeLevel* level = CakeLevel::Running()) {
        level->StartSequence(level->CakeCuttingPiecesCompleted());
        // Done is hidden once pressed, so a second press cannot start the completion again.
        if (level->DoneButton) level->DoneButton->SetActive(false);
    }
    if (Effect1) Effect1->SetActive(true);
}

// ---- the knife ----

void KnifeCheck::Awake() { KnifAnim = Owner().GetComponent<eng::Animator>(); }

void KnifeCheck::OnTriggerEnter(const eng::Contact& other) {
    if (!other.CompareTag("CutPlace") || !CuttingCake) return;
    CuttingCake->CanCutNow = true;
    // A cut place whose name is not a line number keeps the line the knife last met.
    if (const int line = CuttingCake->LineOf(other.name)) {
        CuttingCake->CutIndex = line;
    } else {
        eng::Log::Error(eng::Str("KnifeCheck: the cut place \"", other.name, "\" is not a line from 1 to ",
                                 CuttingCake->CorrectedLines.size(), "; the line stays ", CuttingCake->CutIndex));
    }
}

void KnifeCheck::OnTriggerExit(const eng::Contact& other) {
    // Only the permission is withdrawn; `CutIndex` keeps its value, which does no harm while
    // `CutTheCakeNow` refuses to cut.
    if (other.CompareTag("CutPlace") && CuttingCake) CuttingCake->CanCutNow = false;
}

void KnifeCheck::SetNormal() {
    if (KnifAnim) KnifAnim->CrossFade("Idle", 0.001f);
    Paint(NormalColor);
    // Releasing the cut button does not restart the turntable. This call does, so the cake stands
    // still until the knife is back to normal.
    if (CakeLevel* level = CakeLevel::Running()) level->StartCakeNow();
}

void KnifeCheck::SetRedClor() {
    Paint(RedColor);
    eng::Platform::Haptics().Play(eng::HapticKind::Failure);
}

void KnifeCheck::Paint(const std::shared_ptr<eng::Material>& material) {
    if (!material) return;
    if (auto* mesh = Owner().GetComponentInChildren<eng::MeshRenderer>()) mesh->SetMaterial(*material);
}

// ---- the cut button ----

void MyButtonCakeCut::OnPointerDown(const eng::PointerEvent&) {
    if (CakeLevel* level = CakeLevel::Running()) level->StopCakeNow();
}

void MyButtonCakeCut::OnPointerUp(const eng::PointerEvent&) {
    if (CakeCutting::Instance) CakeCutting::Instance->CutTheCakeNow();
}

// ---- the turntable ----

void RotateMe_Cake::Update() {
    const CakeLevel* level = CakeLevel::Running();
    // Without a running level the cake keeps turning, since there is no switch to obey.
    if (level && !level->CanRotateCake) return;
    // Scaling by the frame time keeps the turn independent of the frame rate: a `Speed` of 90 over
    // 0.02 s turns the cake 1.8 degrees.
    const float degrees = Speed * static_cast<float>(eng::Time::DeltaTime());
    // One axis is chosen, not a mix: X wins over Y, and Z is used when neither is set.
    const glm::vec3 axis = RotateX ? glm::vec3(1, 0, 0) : RotateY ? glm::vec3(0, 1, 0) : glm::vec3(0, 0, 1);
    Owner().Rotate(axis * degrees);
}

ENG_REFLECT_IMPL(CakeCutting, eng::Behaviour, ENG_FIELDS(CorrectedLines, KnifAnim, Marks, CurrectMarks, Effect1),
                 ENG_METHODS(CutTheCakeNow, DoneBtnClicked))
ENG_REFLECT_IMPL(KnifeCheck, eng::Behaviour, ENG_FIELDS(CuttingCake, NormalColor, RedColor),
                 ENG_METHODS(SetNormal, SetRedClor))
ENG_REFLECT_IMPL(MyButtonCakeCut, eng::Behaviour, ENG_FIELDS(), ENG_METHODS())
ENG_REFLECT_IMPL(RotateMe_Cake, eng::Behaviour, ENG_FIELDS(RotateX, RotateY, RotateZ, Speed), ENG_METHODS())
