// An offscreen contact picture of the shared animator controllers' poses: rows of rigs, each held
// at a moment of one state with its caption above it, for a person to check that each pose reads
// as its caption says (docs/screenshots/shared_controllers.png is this picture).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/camera/CameraComponent.h"
#include "engine/core/Resource.h"
#include "engine/fx/MeshRenderer.h"
#include "engine/input/Screen.h"
#include "tests/game/kit/KitFixture.h"
#include "tests/support/Screenshots.h"

using namespace kittest;

namespace {
// One cell of the picture. The controller name is both the resource to load under "Controllers/"
// and what chooses the rig: a name that begins with Boss gets the boss rig, any other the player
// rig.
struct Pose {
    const char* controller;
    const char* state;
    float heading;  // degrees; 180 faces the camera
    float at;       // seconds into the state
};

// The first row is drawn highest and each row runs from left to right. The camera's height and
// size below are fixed numbers that do not follow this table, so more rows or columns need them
// set again.
const std::vector<std::vector<Pose>> kRows = {
    {{"Player_AnimController", "DeskWork", 200, 0.3f},
     {"Player_AnimController", "CarryCoffee", 150, 0.3f},
     {"Player_AnimController", "OfferCoffee", 200, 0.3f},
     {"Player_AnimController", "Serve", 150, 1.0f},
     {"Player_AnimController", "Spilt", 180, 0.2f}},
    {{"Player_AnimController", "SaySorry", 200, 0.2f},
     {"Player_AnimController", "HurryOff", 150, 0.3f},
     {"Player_AnimController", "ScrubTrousers", 150, 0.2f},
     {"Player_AnimController", "WalkingWithPants", 150, 0.3f},
     {"Zoda_Hike", "GotMoney", 180, 0.2f}},
    {{"Zoda_Customer", "WatchBossPhone", 180, 0.2f},
     {"Zoda_Customer", "AtDesk", 200, 0.2f},
     {"Zoda_Boss_1", "Boss", 180, 0.2f},
     {"Zoda_Boss_1", "ReadComments", 200, 1.8f},
     {"Zoda_Boss_CleanHome", "Thinking", 180, 0.2f}},
    {{"Zoda_BookTickets", "OneStar", 180, 0.2f},
     {"Zoda_Hike", "PressHim", 150, 0.2f},
     {"Boss_Hike", "Ask", 180, 0.3f},
     {"Boss_Hike", "Listen", 180, 0.3f},
     {"Boss_AnimController", "Scalded", 180, 0.1f}},
    {{"Boss_AnimController", "WatchHerWork", 200, 0.3f},
     {"Boss_FindBoss", "Waiting", 180, 0.3f},
     {"Boss_FindBoss", "TakeMug", 150, 1.2f},
     {"Boss_FindBoss", "Sip", 180, 0.9f},
     {"Boss_Eat", "Watching", 180, 1.0f}},
};

constexpr int kSize = 1500;
constexpr float kColumn = 2.8f;  // metres between rigs in a row
constexpr float kRow = 2.75f;    // metres between the rows' shelves

}  // namespace

TEST(Screenshot, TheSharedControllersPoses) {
    KitFixture f;
    f.Manager();
    eng::Screen::SetSize(kSize, kSize);  // the captions are laid out for the picture's size
    auto* camera = eng::GameObject::Create("Camera");
    auto* cam = camera->AddComponent<eng::CameraComponent>();
    cam->IsMain = true;
    // Without perspective a rig is drawn at the same scale in whatever row it stands, so the poses
    // can be compared.
    cam->Orthographic = true;
    cam->OrthographicSize = 7.4f;
    cam->ClearColour = eng::Color{0.22f, 0.27f, 0.34f, 1.0f};
    camera->SetPosition({0, 8.9f, -20.0f});
    camera->SetEuler({6, 0, 0});

    // The moment is kept beside its animator because the waiting loop runs over all rows at once,
    // after the table walk is over. The pointer does not own the animator.
    struct Held {
        eng::Animator* animator;
        float at;
    };
    std::vector<Held> held;
    for (size_t r = 0; r < kRows.size(); ++r) {
        // Counts down so that the table reads top to bottom: with five rows the first stands at 4
        // * 2.75 = 11 and the last at 0.
        const float y = static_cast<float>(kRows.size() - 1 - r) * kRow;
        auto* shelf = eng::GameObject::Create("Shelf");
        shelf->AddComponent<eng::MeshRenderer>()->Colour = eng::Color{0.86f, 0.79f, 0.65f, 1.0f};
        shelf->SetLocalScale({15, 0.05f, 1.6f});
        shelf->SetPosition({0, y - 0.03f, 0});
        for (size_t c = 0; c < kRows[r].size(); ++c) {
            const Pose& pose = kRows[r][c];
            // A search that may only match at position 0 is a test of the prefix. "Boss_Hike"
            // passes, while "Zoda_Boss_1" holds the word further on and so gets the player rig.
            const bool boss = std::string(pose.controller).rfind("Boss", 0) == 0;
            eng::GameObject* rig = f.Make(boss ? "Prefabs/Kit/BossRig" : "Prefabs/Kit/PlayerRig");
            ASSERT_NE(rig, nullptr) << Errors();
            // Five columns come out at -5.6, -2.8, 0, 2.8 and 5.6, centred on the camera. A row of
            // another length would start at the same left edge and not be centred.
            rig->SetPosition({-2 * kColumn + kColumn * static_cast<float>(c), y, 0});
            rig->SetEuler({0, pose.heading, 0});
            eng::Animator* animator = AnimatorOf(rig);
            ASSERT_NE(animator, nullptr);
            // The shared controller goes in before Play, because the state named in the table
            // belongs to it and not to the controller the rig was made with.
            animator->SetController(
                eng::Resources::Load<eng::AnimatorController>(std::string("Controllers/") + pose.controller));
            animator->Play(pose.state);
            held.push_back({animator, pose.at});
        }
    }
    // Each rig plays until its moment, then holds it.
    f.Frames(1);
    // The limit ends the wait if some state's time never reaches its moment, for example because
    // the state was left or started over.
    for (int frame = 0; frame < 300; ++frame) {
        bool playing = false;
        for (Held& h : held) {
            const bool before = h.animator->CurrentStateTime() < h.at;
            // The time is checked between frames, so a rig stops on the first frame at or past its
            // moment and may overshoot by up to one frame. Speed is set again on each pass, so
            // early rigs stand still while later ones play on.
            h.animator->Speed = before ? 1.0f : 0.0f;
            playing = playing || before;
        }
        // Leaves only after the pass has set every speed, so on this way out all the animators are
        // already stopped.
        if (!playing) break;
        f.Frames(1);
    }
    // The rest of the scene gets two more frames while the stopped animators keep their poses.
    f.Frames(2);
    // Checked before the picture is taken, so a logged error fails the test even on a machine
    // where the picture is skipped.
    EXPECT_EQ(eng::Log::Count(eng::LogLevel::Error), 0u) << Errors();
    eng::Image image;
    if (!screenshots::Shoot("shared_controllers.png", image, {kSize, kSize})) GTEST_SKIP() << "no offscreen GL context";
    EXPECT_GT(screenshots::Colours(image), 30u);
    eng::Screen::SetSize(eng::Screen::kDefaultWidth, eng::Screen::kDefaultHeight);
}
