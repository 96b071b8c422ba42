// The vertex scrub brush on a small mesh: what counts as done, the percentage and its rounding,
// the Done and completion thresholds in single precision, the haptic cadence, and the computer's
// copy. The reporting controllers stand inactive (their level flow never runs); the brush's own
// steps are called as a frame would call them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/fx/MeshRenderer.h"
#include "engine/platform/FakeHaptics.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/levels/office/CleanComputerController.h"
#include "game/levels/office/PaintWallController.h"
#include "game/levels/office/ScrubBrushCopies.h"
#include "tests/support/PlayHarness.h"

namespace {

// Keeps the harness from loading the game, so that the rig below can build the few objects a brush
// needs by hand.
PlayOptions NoGame() {
    PlayOptions o;
    o.loadGame = false;
    return o;
}

// A surface of `reds.size()` vertices in a row along x (0, 1, 2, ...) and a brush box that covers
// the first `covered` of them.
template <typename Brush, typename Controller>
struct BrushRig {
    // Declared first, so the harness exists before the constructor creates any object and is
    // destroyed after the other members.
    PlayHarness game{NoGame()};
    Controller* controller = nullptr;
    Brush* brush = nullptr;
    eng::MeshRenderer* surface = nullptr;
    eng::GameObject* done = nullptr;
    eng::GameObject* panel = nullptr;
    eng::Text* text = nullptr;
    eng::UiImage* fill = nullptr;

    BrushRig(const std::vector<float>& reds, int covered) {
        auto* holder = eng::GameObject::Create("Level");
        // Switched off before the controller is added, so that its level flow does not start;
        // Instance is therefore set by hand below.
        holder->SetActive(false);
        controller = holder->AddComponent<Controller>();
        Controller::Instance = controller;
        done = eng::GameObject::Create("Done");
        // Starts hidden, so finding it active later means that the brush offered it.
        done->SetActive(false);
        panel = eng::GameObject::Create("Panel");
        controller->DoneButton = done;
        controller->PercentParent = panel;
        text = panel->AddComponent<eng::Text>();
        fill = panel->AddComponent<eng::UiImage>();
        controller->PercentageText = text;
        controller->PercentageImage = fill;

        auto* wall = eng::GameObject::Create("Wall");
        surface = wall->AddComponent<eng::MeshRenderer>();
        eng::MeshData mesh;
        // The red channel holds the progress of a vertex; green and blue are just filler.
        for (size_t i = 0; i < reds.size(); ++i) {
            mesh.positions.push_back({static_cast<float>(i), 0.0f, 0.0f});
            mesh.colours.push_back({reds[i], 0.2f, 0.2f, 1.0f});
        }
        surface->SetMesh(std::move(mesh));

        auto* footprint = eng::GameObject::Create("Footprint");
        // For `covered` = 2 the centre is 0.5 and the width 1.5, so a unit box runs from -0.25 to
        // 1.25: vertices 0 and 1 lie inside and vertex 2 outside.
        footprint->SetPosition({(static_cast<float>(covered) - 1.0f) / 2.0f, 0.0f, 0.0f});
        footprint->SetLocalScale({static_cast<float>(covered) - 0.5f, 1.0f, 1.0f});
        auto* box = footprint->AddComponent<eng::MeshRenderer>();
        // With nothing to cover, the formula would give a negative width of -0.5. The box is moved
        // far from the row instead, so a painting pass leaves the given reds as they are.
        if (covered == 0) footprint->SetPosition({-100.0f, 0.0f, 0.0f});

        auto* tool = eng::GameObject::Create("Tool");
        // The tool stays inactive until the surface, the box and the flag are set, so the brush
        // cannot run a frame with its fields half filled.
        tool->SetActive(false);
        brush = tool->AddComponent<Brush>();
        brush->MeshF = surface;
        brush->brush = box;
        brush->DiningHall = true;
        tool->SetActive(true);
    }
    // The static pointer would otherwise outlive the rig and lead a later test to this rig's
    // controller.
    ~BrushRig() { Controller::Instance = nullptr; }

    float Red(int i) const { return surface->Colours()[i].r; }
    int Light() const {
        const auto& played = game.Haptics().Played();
        return static_cast<int>(std::count(played.begin(), played.end(), eng::HapticKind::Light));
    }
};

// `done` vertices of 1,000 above 0.9, the rest at exactly 0.9 (not done).
std::vector<float> Reds(int done) {
    // With 1,000 vertices one vertex is a tenth of a percent, so a row can sit exactly on a
    // threshold or one vertex short of it.
    std::vector<float> reds(1000, 0.9f);
    std::fill(reds.begin(), reds.begin() + done, 0.95f);
    return reds;
}

}  // namespace

TEST(ScrubBrush, ThePercentageRoundsHalvesToEvenAndTheThresholdsTestTheUnroundedShare) {
    struct Row {
        int done;
        const char* text;
        float fill;
        bool doneShown, completed;
    };
    // 12.5 goes down to 12 and 37.5 up to 38, both to the even neighbour, and the fill follows the
    // rounded figure. The thresholds do not: 899 reads 90% but its share of 0.899 offers no Done
    // button, and 989 reads 99% without completing.
    const Row rows[] = {
        {125, "12%", 0.12f, false, false}, {375, "38%", 0.38f, false, false}, {899, "90%", 0.9f, false, false},
        {900, "90%", 0.9f, true, false},   {989, "99%", 0.99f, true, false},  {990, "99%", 0.99f, true, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.done);
        BrushRig<PaintClean, PaintWallController> rig(Reds(r.done), 0);
        rig.brush->paintMeshVerts();
        rig.brush->CheckPercent();
        EXPECT_EQ(rig.text->Value, r.text);
        EXPECT_FLOAT_EQ(rig.fill->FillAmount, r.fill);
        EXPECT_EQ(rig.done->ActiveSelf(), r.doneShown);
        EXPECT_EQ(rig.controller->CleaningCompleted, r.completed);
        EXPECT_EQ(rig.panel->ActiveSelf(), !r.completed) << "completion hides the panel";
    }
}

TEST(ScrubBrush, PaintsOnEverySecondFrameOnlyBelowFullRedAndStopsOnceCompleted) {
    // The box covers the first two vertices: one already full and one at half. The other two show
    // that paint stays inside the box.
    BrushRig<PaintClean, PaintWallController> rig({1.0f, 0.5f, 0.2f, 0.2f}, 2);
    rig.game.Step(1);  // the brush's first frame works
    const float once = rig.Red(1);
    // One working pass adds 1/60, taking 0.5 to about 0.5167.
    EXPECT_NEAR(once, 0.5f + 1.0f / 60.0f, 1e-5f);
    EXPECT_FLOAT_EQ(rig.Red(0), 1.0f) << "red exactly 1 is left alone";
    EXPECT_FLOAT_EQ(rig.Red(2), 0.2f) << "outside the brush box";
    rig.game.Step(1);
    EXPECT_FLOAT_EQ(rig.Red(1), once) << "the skipped frame adds nothing";
    rig.game.Step(1);
    EXPECT_GT(rig.Red(1), once);

    rig.controller->CleaningCompleted = true;  // as the Done button does
    const float before = rig.Red(1);
    // Four frames would include two working ones, so an unchanged red means the brush has stopped
    // and is not merely skipping.
    rig.game.Step(4);
    EXPECT_FLOAT_EQ(rig.Red(1), before);
}

TEST(ScrubBrush, ALightHapticEveryTwentyPaintedUpdatesAcrossPassesAndNoneForTheComputer) {
    const std::vector<float> reds(25, 0.1f);
    BrushRig<PaintClean, PaintWallController> paint(reds, 25);
    paint.brush->paintMeshVerts();
    EXPECT_EQ(paint.Light(), 1) << "the 20th of 25";
    paint.brush->paintMeshVerts();
    EXPECT_EQ(paint.Light(), 2) << "the 40th";
    // The haptics alone cannot show that the count carries over: restarted at each pass, it would
    // reach 20 twice and also give two. The total of 50 settles it.
    EXPECT_EQ(paint.brush->FrameTemp, 50);

    // The same 50 updates on the computer's brush. The paint rig is still alive, but the two
    // controller types have separate Instance pointers.
    BrushRig<CleanComputer, CleanComputerController> computer(reds, 25);
    computer.brush->paintMeshVerts();
    computer.brush->paintMeshVerts();
    EXPECT_EQ(computer.Light(), 0);
}

TEST(ScrubBrush, TheComputerOffersDoneFromEightyFivePercentAndABrushWithoutTheShareMovesNothing) {
    // 0.849 is one vertex short and 0.85 is the threshold itself, which counts as reached.
    for (int done : {849, 850}) {
        BrushRig<CleanComputer, CleanComputerController> rig(Reds(done), 0);
        rig.brush->paintMeshVerts();
        rig.brush->CheckPercent();
        EXPECT_EQ(rig.done->ActiveSelf(), done == 850) << done;
    }
    // Every vertex is done here, so with the flag set the share would be 1 and the level complete.
    // With it cleared, the text reads 0% and nothing completes.
    BrushRig<PaintClean, PaintWallController> silent(Reds(1000), 0);
    silent.brush->DiningHall = false;
    silent.brush->paintMeshVerts();
    silent.brush->CheckPercent();
    EXPECT_EQ(silent.text->Value, "0%");
    EXPECT_FALSE(silent.controller->CleaningCompleted);
}
