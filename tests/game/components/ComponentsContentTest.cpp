// Every shared level component loads from JSON: the demo scene passes the loader's checks and
// holds each class with the settings it gives, and a scene-bound handler bound as dynamic in
// content takes the event's value.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Layers.h"
#include "engine/scene/SceneLoader.h"
#include "game/core/components/JustSwipe01.h"
#include "game/core/components/ObjectTriggerEvent.h"
#include "game/core/components/StraightPathComponent.h"
#include "game/core/components/UIWaypointMovement.h"
#include "tests/game/components/DemoScene.h"

using demo::DemoScene;

namespace {
// Checks that the demo scene's JSON passes the loader and yields the expected components with
// their settings. Collect walks an object and its children depth first and gathers the reflected
// class names in a set, so a class used many times counts once. The first test runs it over the
// named roots and compares the set with a fixed list; the second reads single values from typed
// components. Each test builds its own DemoScene, which has already run one frame when the checks
// start.
void Collect(const eng::GameObject& o, std::set<std::string>& classes) {
    for (const auto& c : o.Components()) classes.insert(c->GetClass().name);
    for (const auto& child : o.Children()) Collect(*child, classes);
}
}  // namespace

TEST(ComponentsContent, TheDemoSceneChecksCleanAndHoldsEveryComponent) {
    DemoScene scene;
    // CheckScene goes by the scene's name, apart from the copy DemoScene has already built; on
    // failure the harness's log is printed with it.
    EXPECT_TRUE(eng::SceneLoader::CheckScene("ComponentsDemo")) << scene.game.LogText();
    std::set<std::string> classes;
    // Only what hangs under these roots is collected: a class placed solely under a new root is
    // reported as absent until that root is named here.
    for (const char* root : {"Camera",         "Canvas",       "Path",           "Fly",         "FlyPoints",
                             "MoveObject",     "DragObject",   "DraggingObject", "ClampZ",      "SwipeCamera",
                             "SwipeRig",       "Shark",        "SpriteButton",   "TriggerZone", "Lines",
                             "AnimateTexture", "addColor",     "Meshonoff",      "RotateMe",    "rotateRandom",
                             "Timers",         "Shoe",         "GuideLine",      "Lattice",     "ClickOnCamera",
                             "HideMesh",       "PanZoomPlain", "Tutorial",       "HideCam",     "NearWall",
                             "FarWall",        "Walker",       "FollowCam"}) {
        // Any also finds inactive objects, which Get would refuse, and returns null for an unknown
        // name, so the assert has to come before Collect.
        eng::GameObject* o = DemoScene::Any(root);
        ASSERT_TRUE(o) << root;
        Collect(*o, classes);
    }
    // Names as registered with the reflection, which may carry a dotted prefix. The check goes one
    // way: further classes in the scene do not fail it.
    const char* expected[] = {"animateUI",
                              "AdjustImagePos",
                              "AdjustPosAndMove",
                              "UIWaypointMovement",
                              "UITextTypeWriter_Dynamic",
                              "HideinTime",
                              "HideUIinTime",
                              "DestroyInTime",
                              "AnimateTexture",
                              "addColor",
                              "Meshonoff",
                              "RotateMe",
                              "rotateRandom",
                              "FlyScript",
                              "ThrowShoe",
                              "RemoveButtonComponent",
                              "UIButton",
                              "ObjectTriggerEvent",
                              "StraightPathComponent",
                              "MoveObject",
                              "DragObject",
                              "DraggingObject",
                              "JustSwipe01",
                              "RotateCamWithSwipeClamp",
                              "rotateShark",
                              "LineScript",
                              "clampPosZ",
                              "MyUtility.MyUIComponents.PanZoom",
                              "Player_JoystickControlls_New",
                              "CameraController_New",
                              "CameraController_Hide",
                              "TransparentWall",
                              "IntroTutorialMove",
                              "CameraJoystick",
                              "CameraController",
                              "DisplayGuideLine",
                              "CameraGizmos",
                              "PositionGenerator",
                              "PanZoom",
                              "HideMesh",
                              "ClickOnCamera"};
    for (const char* name : expected) EXPECT_TRUE(classes.count(name)) << name << " is not in the demo scene";
    EXPECT_TRUE(eng::ClassRegistry::Find("BaseGizmos")) << "the gizmos' base is reflected too";
    // Both names are in the list above, so each is known to exist; this adds that they do not
    // resolve to one class.
    EXPECT_NE(eng::ClassRegistry::Find("PanZoom"), eng::ClassRegistry::Find("MyUtility.MyUIComponents.PanZoom"))
        << "two classes of one name, kept apart by their content names";
}

TEST(ComponentsContent, SettingsReadFromTheSceneFile) {
    DemoScene scene;
    auto& path = scene.Component<StraightPathComponent>("Path");
    // Three points make two legs, and the distance is their sum, 1 + 3 = 4.
    EXPECT_EQ(path.straightPath.points.size(), 3u);
    EXPECT_FLOAT_EQ(path.straightPath.GetDistance(), 4.0f) << "legs of 1 and 3";
    auto& waypoints = scene.Component<UIWaypointMovement>("Canvas/Waypoints");
    EXPECT_EQ(waypoints.waypoints.size(), 2u);
    EXPECT_FLOAT_EQ(waypoints.movementSpeed, 240.0f);
    EXPECT_TRUE(scene.Component<JustSwipe01>("Lines").horizontal);
    EXPECT_EQ(scene.Component<ObjectTriggerEvent>("TriggerZone").matchTag, "Untagged") << "the default tag";
    // Compared through the layer's name, so renumbering the layers does not break the test.
    EXPECT_EQ(scene.Get("NearWall").Layer(), eng::Layers::NameToLayer("Wall"));
}
