// Presses that reach no interface element go to 3D colliders under the main camera.
#include "engine/camera/CameraComponent.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "tests/engine/ui/UiFixture.h"

using namespace eng;
using namespace uitest;

namespace {
// A scene with no canvas: a camera at z -10 and a box with a collider at the origin, whose
// PointerLog records what reaches it. Input is injected first and handled by the next Frame().
struct Scene3D {
    Scene3D() {
        Log::SetEcho(false);
        Log::Clear();
        GameObject* cam = GameObject::Create("Camera");
        cam->SetPosition({0, 0, -10});
        camera = cam->AddComponent<CameraComponent>();
        camera->IsMain = true;
        box = GameObject::Create("Box");
        // Size 2 about the origin spans -1 to 1 on each axis, so the face towards the camera lies
        // at z -1.
        box->AddComponent<BoxCollider>()->Size = {2, 2, 2};
        log = box->AddComponent<PointerLog>();
        EventSystem::Current();  // no canvas in this scene makes it for us
    }
    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) engine.Frame(1.0 / 60);
    }
    // Constructed before the constructor body runs, so the engine exists when the body creates its
    // objects.
    Engine engine;
    CameraComponent* camera;
    GameObject* box;
    PointerLog* log;
    // A ray through this point hits the box, while one through aside misses it.
    glm::vec2 centre{540, 960};
    glm::vec2 aside{100, 100};
};
}  // namespace

TEST(ColliderPointer, PressDragsEveryHeldFrameAndTheReleaseGoesToThePressedObject) {
    Scene3D s;
    Input::InjectPointerDown(s.centre);
    s.Frame();
    EXPECT_EQ(s.log->names, (Names{"enter", "down"}));
    // Two frames without input still give two drags, at indices 2 and 3, both with zero delta.
    s.Frame(2);
    Input::InjectPointerMove(s.aside);
    s.Frame();
    Input::InjectPointerUp(s.aside);
    s.Frame();
    // Leaving the box gives exit before that frame's drag. The release off the box gives up
    // without a click.
    EXPECT_EQ(s.log->names, (Names{"enter", "down", "drag", "drag", "exit", "drag", "up"}));
    const PointerEvent& drag = s.log->events[2];
    EXPECT_EQ(drag.delta, glm::vec2(0));
    EXPECT_TRUE(drag.hasWorldPosition);
    EXPECT_NEAR(drag.worldPosition.z, -1.0f, 1e-3f) << "the box's front face";
    // (100, 100) - (540, 960) = (-440, -860), the whole move in one drag.
    EXPECT_EQ(s.log->events[5].delta, s.aside - s.centre);
    EXPECT_FALSE(s.log->events[5].hasWorldPosition) << "nothing under the pointer then";
    EXPECT_EQ(s.log->events[6].pressed, s.box);
}

TEST(ColliderPointer, ATapOnTheColliderIsAClick) {
    Scene3D s;
    Input::InjectPointerDown(s.centre);
    Input::InjectPointerUp(s.centre);
    s.Frame();
    EXPECT_EQ(s.log->Presses(), (Names{"down", "up", "click"})) << "no drag in the frame of the press";
}

TEST(ColliderPointer, AnInterfaceElementOverTheColliderTakesThePress) {
    Scene3D s;
    GameObject* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<Canvas>();
    GameObject* panel = GameObject::Create("Panel", canvasObject);
    RectTransform::Of(*panel).SizeDelta = {200, 200};
    auto* image = panel->AddComponent<UiImage>();
    Input::InjectPointerDown(s.centre);
    Input::InjectPointerUp(s.centre);
    s.Frame();
    // Checks names, not Presses(), so hover events must not reach the box either.
    EXPECT_TRUE(s.log->names.empty());
    image->RaycastTarget = false;
    Input::InjectPointerDown(s.centre);
    Input::InjectPointerUp(s.centre);
    s.Frame();
    EXPECT_EQ(s.log->Presses(), (Names{"down", "up", "click"})) << "a fade that lets the pointer through";
}

TEST(ColliderPointer, NoMainCameraOrAnIgnoredLayerMeansNoEvents) {
    Scene3D s;
    s.box->SetLayer(Layers::NameToLayer("Ignore Raycast"));
    Input::InjectPointerDown(s.centre);
    Input::InjectPointerUp(s.centre);
    s.Frame();
    EXPECT_TRUE(s.log->names.empty());
    // Back on a hittable layer, so the second press depends on the camera alone.
    s.box->SetLayer(0);
    s.camera->IsMain = false;
    Input::InjectPointerDown(s.centre);
    Input::InjectPointerUp(s.centre);
    s.Frame();
    EXPECT_TRUE(s.log->names.empty());
}
