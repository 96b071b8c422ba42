// The care levels' tools on their own: the drag handle's three copies (bounds, glide home, the
// freeze once won, the press's feedback) on a small scene with a camera, and the
// scrub brush's three copies (thresholds, percentage, haptic rhythm, where the share goes) on a
// small mesh. No level runs: the handles' and brushes' own steps meet only the objects made here.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/camera/CameraComponent.h"
#include "engine/core/GameObject.h"
#include "engine/fx/MeshRenderer.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/FakeHaptics.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/core/GameManager.h"
#include "game/levels/bosslife/BossRashController.h"
#include "game/levels/home_family_quiz/CakeCutting.h"
#include "game/levels/home_family_quiz/CareScrubBrushes.h"
#include "game/levels/home_family_quiz/DragHandleCopies.h"
#include "game/levels/home_family_quiz/MassageController.h"
#include "tests/play/office/ChorePlay.h"
#include "tests/support/LevelPlay.h"
#include "tests/support/PlayHarness.h"

namespace {

// With loadGame off no level is loaded, so a handle or brush meets just the objects that its rig
// or test creates.
PlayOptions NoGame() {
    PlayOptions o;
    o.loadGame = false;
    return o;
}

// Counts over the whole record of the harness, not since the last press, so a test that presses
// twice has to read its totals before the second press.
int Count(const PlayHarness& game, eng::HapticKind kind) {
    const auto& played = game.Haptics().Played();
    return static_cast<int>(std::count(played.begin(), played.end(), kind));
}

// ---- the handles ----

// A camera 6 above the origin looking straight down, and the tool at `home` with a collider.
template <typename Handle>
struct HandleRig {
    // Declared first, so the harness is up before the constructor body creates objects, and it is
    // still there while the destructor body runs.
    PlayHarness game{NoGame()};
    eng::GameObject* tool = nullptr;
    Handle* handle = nullptr;

    explicit HandleRig(glm::vec3 home, glm::vec3 cameraAt = {0, 6, 0}, glm::vec3 cameraTurn = {90, 0, 0}) {
        auto* camera = eng::GameObject::Create("Camera");
        camera->SetPosition(cameraAt);
        camera->SetRotation(eng::EulerToQuat(cameraTurn));
        camera->AddComponent<eng::CameraComponent>()->IsMain = true;
        tool = eng::GameObject::Create("Tool");
        // The tool stays inactive while it is put together, so whatever the handle does on
        // becoming active already finds the home position and the collider in place.
        tool->SetActive(false);
        tool->SetPosition(home);
        tool->AddComponent<eng::BoxCollider>()->Size = {0.6f, 0.6f, 0.6f};
        handle = tool->AddComponent<Handle>();
        tool->SetActive(true);
        game.Step(3);  // the collider joins the physics world at a fixed step
    }
    // Both flags are static and outlive the rig. Left set, the win of the "massage won" row would
    // still freeze the handle in the "massage lost" row that follows it.
    ~HandleRig() {
        GameManager::LevelCompletedBool = false;
        GameManager::LevelFailedBool = false;
    }
    // The press and release as the pointer events deliver them (the levels' play tests press for real).
    void Press() {
        handle->OnPointerDown(eng::PointerEvent{});
        // One frame runs with the new state, so a caller sees the handle after its first step as
        // pressed.
        game.Step();
    }
    void Release() {
        handle->OnPointerUp(eng::PointerEvent{});
        game.Step();
    }
    // Turns the world point into a screen position, so tests can name places in the scene. No
    // frame runs here: the handle meets the new pointer position at the caller's next step.
    void PointAt(const glm::vec3& world) { eng::Input::InjectPointerMove(choreplay::ScreenOf(world)); }
};

TEST(CareHandles, OneAxisStopsAtItsBoundWhileTheOtherFollowsAndAReleaseEasesHome) {
    HandleRig<DragMassage> rig({0, 1, 0});
    DragMassage& h = *rig.handle;
    // The bounds go in after the rig is built and before the press, so the drag never runs on the
    // handle's defaults. The tool starts at height 1, so ending at 1.2 shows that yPos is applied.
    h.xMin = -1, h.xMax = 1, h.zMin = -0.5f, h.zMax = 0.5f, h.yPos = 1.2f;
    rig.Press();
    rig.PointAt({3.0f, 1.0f, 0.3f});  // far past xMax, inside the z bounds
    rig.game.Seconds(2.0);
    EXPECT_NEAR(rig.tool->Position().x, 1.0f, 1e-3f) << "x stops at its bound";
    // The ray is cut at the press's distance, a little short of the pointed point.
    EXPECT_GT(rig.tool->Position().z, 0.2f) << "z still follows";
    // The press distance is 5, from the camera at height 6 to the tool at 1. The ray towards (3,
    // 1, 0.3) is about 5.84 long, so cutting it at 5 scales z to 0.3 * 5 / 5.84, about 0.26.
    EXPECT_LT(rig.tool->Position().z, 0.3f);
    EXPECT_NEAR(rig.tool->Position().y, 1.2f, 1e-3f) << "the height is the fixed yPos";

    rig.PointAt({5.0f, 1.0f, 5.0f});
    rig.Release();  // the pointer is nowhere near the tool
    // Read after the release's own frame, so the next step is measured as one plain frame of the
    // glide.
    const glm::vec3 from = rig.tool->Position();
    rig.game.Step();
    // The part of the remaining way covered in one frame. At a frame of 1/60 s it would be about
    // 0.17, leaving 0.83 of the distance; after 2 s of such frames practically nothing is left,
    // which the last check relies on.
    const float t = 10.0f * static_cast<float>(rig.game.FrameTime());
    EXPECT_TRUE(levelplay::Near(rig.tool->Position(), from + (glm::vec3(0, 1, 0) - from) * t)) << "no snap";
    rig.game.Seconds(2.0);
    EXPECT_TRUE(levelplay::Near(rig.tool->Position(), {0, 1, 0}));
}

TEST(CareHandles, TheTrimmerDragsOnItsWallPlaneWithItsOwnAxisNames) {
    // Looking along +x at the wall plane x = 2.
    HandleRig<DragTrimmer> rig({2, 1, 0}, {-4, 1, 0}, {0, 90, 0});
    // The bound names don't match the world axes: xMin and xMax limit world z, yMin and yMax limit
    // the height, and zPos fixes world x.
    DragTrimmer& h = *rig.handle;
    h.xMin = -0.5f, h.xMax = 0.5f, h.yMin = 0.5f, h.yMax = 1.5f, h.zPos = 2.0f;
    rig.Press();
    rig.PointAt({2.0f, 4.0f, 0.2f});
    rig.game.Seconds(2.0);
    EXPECT_NEAR(rig.tool->Position().x, 2.0f, 1e-3f) << "world x is zPos";
    EXPECT_NEAR(rig.tool->Position().y, 1.5f, 1e-3f) << "the height stops at yMax";
    // The tolerance is wider than for the bounds because a ray cut at the press distance falls
    // short. From the camera 6 away, the ray to (2, 4, 0.2) is about 6.71 long, which gives a z of
    // about 0.18.
    EXPECT_NEAR(rig.tool->Position().z, 0.2f, 0.03f) << "world z follows inside xMin..xMax";
    rig.PointAt({2.0f, 1.0f, -3.0f});
    rig.game.Seconds(2.0);
    EXPECT_NEAR(rig.tool->Position().z, -0.5f, 1e-3f) << "and stops at xMin";
}

TEST(CareHandles, AWonLevelFreezesTheHandsAndTheIcePackMidDragButNeverTheTrimmer) {
    struct Row {
        const char* name;
        bool won;
        bool frozen;
    };
    for (const Row& r : {Row{"massage won", true, true}, Row{"massage lost", false, false}, Row{"rash won", true, true},
                         Row{"trimmer won", true, false}}) {
        SCOPED_TRACE(r.name);
        const std::string name = r.name;
        // A generic lambda, since each rig is a type of its own. It compiles only while all three
        // handles have every field set below, whichever of them a copy uses.
        auto run = [&](auto& rig) {
            auto& h = *rig.handle;
            // Wide bounds keep clamping from being mistaken for a freeze. The trimmer holds world
            // x at zPos, so it can show movement only in height and world z.
            h.xMin = -2, h.xMax = 2, h.zMin = -2, h.zMax = 2, h.yMin = -2, h.yMax = 2, h.yPos = 1, h.zPos = 0;
            rig.Press();
            rig.PointAt({1.0f, 1.0f, 0.0f});
            // Short enough that the tool is still on its way. Had it already arrived, it would
            // stand still in the unfrozen rows too and their check would fail.
            rig.game.Seconds(0.1);
            (r.won ? GameManager::LevelCompletedBool : GameManager::LevelFailedBool) = true;
            const glm::vec3 at = rig.tool->Position();
            rig.game.Seconds(1.0);
            // Checks both directions: a frozen tool must stay where it was, and any other must
            // have moved on.
            EXPECT_EQ(levelplay::Near(rig.tool->Position(), at), r.frozen);
        };
        // rfind with position 0 tests for a prefix, so both massage rows take this branch.
        if (name.rfind("massage", 0) == 0) {
            HandleRig<DragMassage> rig({0, 1, 0});
            run(rig);
        } else if (name.rfind("rash", 0) == 0) {
            HandleRig<DragBossRash> rig({0, 1, 0});
            run(rig);
        } else {
            HandleRig<DragTrimmer> rig({0, 1, 0});
            run(rig);
        }
    }
}

TEST(CareHandles, EachPressGivesItsCopysFeedbackAndHidesOnlyLiveLevelsHints) {
    // The massage level stands inactive beside the tools: live, so its hint goes at the first press.
    struct Row {
        const char* name;
        int medium, light, selection;
    };
    {
        HandleRig<DragMassage> rig({0, 1, 0});
        auto* level = eng::GameObject::Create("Massage");
        level->SetActive(false);
        // The test sets Instance itself, and the handle's press reaches the hint through it.
        MassageController::Instance = level->AddComponent<MassageController>();
        auto* hint = eng::GameObject::Create("Hint");
        MassageController::Instance->HelpImage = hint;
        auto* hands = eng::GameObject::Create("Hands");
        rig.handle->HandsAnim = hands->AddComponent<eng::Animator>();
        rig.Press();
        EXPECT_FALSE(hint->ActiveSelf());
        // The animator's integer follows the hold: 1 from the press, 0 again after the release.
        EXPECT_EQ(rig.handle->HandsAnim->GetInteger("Equals"), 1);
        EXPECT_EQ(Count(rig.game, eng::HapticKind::Medium), 1);
        EXPECT_EQ(Count(rig.game, eng::HapticKind::Light), 1);
        rig.Release();
        EXPECT_EQ(rig.handle->HandsAnim->GetInteger("Equals"), 0);
        eng::Destroy(level);
        // Gives the destruction a frame to take effect. The test leaves Instance as it is, so the
        // next press has to notice by itself that the level is gone.
        rig.game.Step();
        // Shown again first, otherwise the hint would still be hidden from the first press and the
        // check would say nothing about the second.
        hint->SetActive(true);
        rig.Press();
        EXPECT_TRUE(hint->ActiveSelf()) << "a destroyed level counts as absent";
    }
    {
        HandleRig<DragTrimmer> rig({0, 1, 0});
        rig.Press();
        EXPECT_EQ(Count(rig.game, eng::HapticKind::Medium), 0);
        EXPECT_EQ(Count(rig.game, eng::HapticKind::Light), 1);
        EXPECT_EQ(Count(rig.game, eng::HapticKind::Selection), 0) << "no button sound";
    }
    {
        HandleRig<DragBossRash> rig({0, 1, 0});
        auto* level = eng::GameObject::Create("Rash");
        level->SetActive(false);
        BossRashController::Instance = level->AddComponent<BossRashController>();
        auto* ice = eng::GameObject::Create("Ice");
        BossRashController::Instance->IceEffect = ice->AddComponent<eng::ParticleSystem>();
        // Starts switched off, so emission found on after the press can only come from the press.
        BossRashController::Instance->IceEffect->EmissionEnabled = false;
        rig.Press();
        EXPECT_TRUE(BossRashController::Instance->IceEffect->EmissionEnabled);
        EXPECT_EQ(Count(rig.game, eng::HapticKind::Medium) + Count(rig.game, eng::HapticKind::Light), 0);
        rig.Release();
        EXPECT_FALSE(BossRashController::Instance->IceEffect->EmissionEnabled);
        // Instance is static, while its controller lives in this rig's scene, so it is cleared
        // before the rig goes.
        BossRashController::Instance = nullptr;
    }
}

// ---- the brushes ----

// A surface of `reds.size()` vertices in a row along x, a brush box over the first `covered`, and
// a reporting controller standing inactive.
template <typename Brush, typename Controller>
struct BrushRig {
    PlayHarness game{NoGame()};
    Controller* controller = nullptr;
    Brush* brush = nullptr;
    eng::GameObject* done = nullptr;
    eng::GameObject* panel = nullptr;
    eng::Text* text = nullptr;

    BrushRig(const std::vector<float>& reds, int covered) {
        auto* holder = eng::GameObject::Create("Level");
        holder->SetActive(false);
        controller = holder->AddComponent<Controller>();
        done = eng::GameObject::Create("Done");
        // Starts hidden, so a Done button found active was shown by the work under test.
        done->SetActive(false);
        panel = eng::GameObject::Create("Panel");
        controller->DoneButton = done;
        controller->PercentParent = panel;
        text = panel->AddComponent<eng::Text>();
        controller->PercentageText = text;
        controller->PercentageImage = panel->AddComponent<eng::UiImage>();

        auto* surface = eng::GameObject::Create("Surface")->AddComponent<eng::MeshRenderer>();
        eng::MeshData mesh;
        // Vertices stand one unit apart from x = 0. Only red varies: it is the channel that
        // decides whether a vertex counts as done.
        for (size_t i = 0; i < reds.size(); ++i) {
            mesh.positions.push_back({static_cast<float>(i), 0.0f, 0.0f});
            mesh.colours.push_back({reds[i], 0.2f, 0.2f, 1.0f});
        }
        surface->SetMesh(std::move(mesh));
        auto* footprint = eng::GameObject::Create("Footprint");
        // For 250 covered vertices the centre is 124.5 and the width 249.5, so a unit box reaches
        // from -0.25 to 249.25: vertices 0 to 249 are inside and 250 would be outside. For 0
        // covered it stands at x = -100, away from every vertex.
        footprint->SetPosition({covered == 0 ? -100.0f : (static_cast<float>(covered) - 1.0f) / 2.0f, 0.0f, 0.0f});
        footprint->SetLocalScale({std::max(static_cast<float>(covered) - 0.5f, 0.5f), 1.0f, 1.0f});

        auto* tool = eng::GameObject::Create("Tool");
        tool->SetActive(false);
        brush = tool->AddComponent<Brush>();
        brush->MeshF = surface;
        brush->brush = footprint->AddComponent<eng::MeshRenderer>();
        brush->DiningHall = true;
        // The carpet brush holds its controller in a field, while the other two find theirs
        // through the static Instance, which the destructor then has to clear.
        if constexpr (std::is_same_v<Brush, CleanFloor>) {
            brush->carpetLevel = controller;
        } else {
            Controller::Instance = controller;
        }
        tool->SetActive(true);
    }
    ~BrushRig() {
        if constexpr (!std::is_same_v<Brush, CleanFloor>) Controller::Instance = nullptr;
    }
    // Paints before measuring, so the share includes this pass. With nothing covered the painting
    // changes no vertex and the share is exactly the one built into the mesh.
    void Work() {
        brush->paintMeshVerts();
        brush->CheckPercent();
    }
};

// `done` vertices of 1,000 above 0.9, the rest at exactly 0.9 (not done).
std::vector<float> Reds(int done) {
    // Of 1,000 vertices each is 0.1 %, so rows can sit just below a threshold: 699 is 69.9 %.
    // `done` must lie between 0 and 1,000, or the fill runs outside the vector.
    std::vector<float> reds(1000, 0.9f);
    std::fill(reds.begin(), reds.begin() + done, 0.95f);
    return reds;
}

struct ShareRow {
    int done;
    const char* text;
    bool doneShown, completed;
};

template <typename Brush, typename Controller>
void ExpectRows(std::initializer_list<ShareRow> rows) {
    for (const ShareRow& r : rows) {
        SCOPED_TRACE(r.done);
        // A new rig for each row, because completion stays set on a controller and would carry
        // over into the next row.
        BrushRig<Brush, Controller> rig(Reds(r.done), 0);
        rig.Work();
        EXPECT_EQ(rig.text->Value, r.text);
        EXPECT_EQ(rig.done->ActiveSelf(), r.doneShown);
        EXPECT_EQ(rig.controller->CleaningCompleted, r.completed);
        EXPECT_EQ(rig.panel->ActiveSelf(), !r.completed);
    }
}

}  // namespace

// The text is rounded but the thresholds use the exact share: 699 reads "70%" without Done, and
// 819 reads "82%" without completing. Done stays shown after completion.
TEST(CareBrushes, TheCarpetOffersDoneFromSeventyAndCompletesAtEightyTwo) {
    ExpectRows<CleanFloor, CarpetLevel>({{50, "5%", false, false},
                                         {300, "30%", false, false},
                                         {699, "70%", false, false},
                                         {700, "70%", true, false},
                                         {800, "80%", true, false},
                                         {819, "82%", true, false},
                                         {820, "82%", true, true},
                                         {980, "98%", true, true}});
}

TEST(CareBrushes, TheMassageAndTheRashCompleteAtEightyWithoutADoneButton) {
    // One table serves both brushes. At 799 the text already reads "80%" while the level is not
    // yet complete.
    const std::initializer_list<ShareRow> rows = {{50, "5%", false, false},
                                                  {300, "30%", false, false},
                                                  {799, "80%", false, false},
                                                  {800, "80%", false, true},
                                                  {980, "98%", false, true}};
    ExpectRows<MassageClean, MassageController>(rows);
    ExpectRows<BossRashClean, BossRashController>(rows);
}

TEST(CareBrushes, TheMassageCompletionStartsItsCutSceneAndHidesTheMark) {
    BrushRig<MassageClean, MassageController> rig(Reds(800), 0);
    auto* mark = eng::GameObject::Create("Mark");
    auto* nude = eng::GameObject::Create("NudeBoss");
    // Both objects start active, so finding them hidden is the work of the completion. The rows of
    // the test before complete without either being set, so completion must also cope with them
    // missing.
    rig.controller->blackMark = mark;
    rig.controller->NudeBoss = nude;
    rig.Work();
    EXPECT_FALSE(mark->ActiveSelf());
    EXPECT_FALSE(nude->ActiveSelf());
    EXPECT_FALSE(rig.panel->ActiveSelf());
    const float before = rig.controller->TotalDustCleared;
    // The brush is still active during these frames, so an unchanged total means that its own step
    // stops working once the level is complete.
    rig.game.Step(4);
    EXPECT_EQ(rig.controller->TotalDustCleared, before) << "no work after completion";
}

TEST(CareBrushes, TwoHundredFiftyLightenedVerticesFireTwoCarpetHapticsTwelveRashAndNoMassage) {
    // Every vertex starts dark and lies under the brush, so a single pass lightens all 250. Two
    // pulses fit one per 100 vertices and twelve fit one per 20, with the remainder giving none.
    const std::vector<float> reds(250, 0.1f);
    BrushRig<CleanFloor, CarpetLevel> carpet(reds, 250);
    carpet.brush->paintMeshVerts();
    EXPECT_EQ(Count(carpet.game, eng::HapticKind::Light), 2);
    BrushRig<BossRashClean, BossRashController> rash(reds, 250);
    rash.brush->paintMeshVerts();
    EXPECT_EQ(Count(rash.game, eng::HapticKind::Light), 12);
    BrushRig<MassageClean, MassageController> massage(reds, 250);
    massage.brush->paintMeshVerts();
    EXPECT_EQ(Count(massage.game, eng::HapticKind::Light), 0);
}

TEST(CareBrushes, OnlyABrushWithDiningHallMovesTheShownShare) {
    BrushRig<CleanFloor, CarpetLevel> carpet(Reds(1000), 0);
    // The rig switches DiningHall on, so each case turns it off before the first work.
    carpet.brush->DiningHall = false;
    carpet.Work();
    EXPECT_FLOAT_EQ(carpet.controller->RoomDust_2, 1.0f) << "the carpet keeps it as the second room's";
    EXPECT_EQ(carpet.text->Value, "0%");
    EXPECT_FALSE(carpet.controller->CleaningCompleted);

    BrushRig<MassageClean, MassageController> massage(Reds(1000), 0);
    massage.brush->DiningHall = false;
    massage.Work();
    EXPECT_FLOAT_EQ(massage.controller->RoomDust_2, 0.0f);
    EXPECT_EQ(massage.text->Value, "0%");

    BrushRig<BossRashClean, BossRashController> rash(Reds(1000), 0);
    rash.brush->DiningHall = false;
    rash.Work();
    EXPECT_EQ(rash.text->Value, "100%") << "the rash always counts";
}

TEST(CakeCutting, ACutPlaceNamesItsLineOnlyAsAWholeNumberFromOneToTheLineCount) {
    PlayHarness game{NoGame()};
    auto* set = eng::GameObject::Create("Cutting");
    const CakeCutting& cake = *set->AddComponent<CakeCutting>();  // seven lines by default
    struct Row {
        const char* name;
        int line;  // 0: not a line, the knife keeps the one it had
    };
    // The whole name has to be the number: "3a" fails on its tail and " 3" on its leading space,
    // which many parsers would skip. The eleven-digit name is too big for a 32-bit int and must
    // give 0 rather than wrap round or throw.
    for (const Row& r : {Row{"1", 1}, Row{"7", 7}, Row{"0", 0}, Row{"8", 0}, Row{"-1", 0}, Row{"3a", 0}, Row{" 3", 0},
                         Row{"", 0}, Row{"99999999999", 0}}) {
        // The quotes keep the empty name and the leading space visible in a failure message.
        EXPECT_EQ(cake.LineOf(r.name), r.line) << '"' << r.name << '"';
    }
}
