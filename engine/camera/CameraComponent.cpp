// Camera components: the per-engine list of enabled cameras, and conversions through CameraMath.
#include "engine/camera/CameraComponent.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/input/Screen.h"

namespace eng {

namespace {

// Initialising this constant registers the names before any code here asks for them by name; the
// numbers have to agree with the enum's values.
const bool kClearModeNames =
    RegisterEnumNames<ClearMode>("ClearMode", {{"Colour", 0}, {"DepthOnly", 1}, {"Nothing", 2}});

// Cameras join on enable and leave on disable, so the list holds exactly the active ones.
class CameraList : public EngineSystem {
public:
    void Attach(Engine&) override {}
    std::vector<Ref<CameraComponent>> cameras;
};

// Looked up through the current engine on each call, so cameras of different engines do not mix.
CameraList& List() { return Engine::Current().System<CameraList>(); }

}  // namespace

void CameraComponent::OnEnable() { List().cameras.emplace_back(this); }

void CameraComponent::OnDisable() {
    auto& cameras = List().cameras;
    // Besides this camera, the sweep removes references whose camera no longer exists.
    std::erase_if(cameras, [this](const Ref<CameraComponent>& c) { return c.Get() == this || !c; });
}

std::vector<CameraComponent*> CameraComponent::AllActive() {
    std::vector<CameraComponent*> out;
    for (const Ref<CameraComponent>& ref : List().cameras) {
        CameraComponent* c = ref.Get();
        // The list can still hold a camera that is being destroyed, so membership alone is not
        // enough.
        if (c && !c->IsDestroying() && c->IsActiveAndEnabled()) out.push_back(c);
    }
    std::stable_sort(out.begin(), out.end(), [](const CameraComponent* a, const CameraComponent* b) {
        // Comparing with != first lets equal depths fall through to the serial number, which makes
        // the order independent of when cameras were enabled.
        if (a->Depth != b->Depth) return a->Depth < b->Depth;
        return a->Serial() < b->Serial();
    });
    return out;
}

CameraComponent* CameraComponent::Main() {
    CameraComponent* main = nullptr;
    // The last IsMain camera in drawing order (depth, then creation), found without sorting: the
    // pointer asks for it every frame.
    for (const Ref<CameraComponent>& ref : List().cameras) {
        CameraComponent* c = ref.Get();
        if (!c || c->IsDestroying() || !c->IsActiveAndEnabled() || !c->IsMain) continue;
        // Must agree with the sort in AllActive. With depths 0, 1, 1 and serials 9, 3, 7, the
        // camera with serial 7 wins: depth decides first, then the higher serial.
        if (!main || c->Depth > main->Depth || (c->Depth == main->Depth && c->Serial() > main->Serial())) main = c;
    }
    return main;
}

// Builds a fresh value on each call, so the conversions below see the current settings and pose
// without any cache to invalidate. Each conversion calls it again.
Camera CameraComponent::ToCamera() const {
    Camera c;
    c.projection = Orthographic ? ProjectionKind::Orthographic : ProjectionKind::Perspective;
    c.fieldOfView = FieldOfView;
    c.orthographicSize = OrthographicSize;
    c.nearPlane = NearPlane;
    c.farPlane = FarPlane;
    c.position = Owner().Position();
    c.rotation = Owner().Rotation();
    c.viewport = Viewport;
    c.clear = ClearMode;
    c.clearColour = ClearColour.ToVec4();
    c.depth = Depth;
    return c;
}

glm::vec2 CameraComponent::ScreenSize() {
    return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

glm::vec3 CameraComponent::WorldToScreenPoint(const glm::vec3& world) const {
    return WorldToScreen(ToCamera(), ScreenSize(), world);
}

glm::vec3 CameraComponent::ScreenToWorldPoint(const glm::vec3& screen) const {
    return ScreenToWorld(ToCamera(), ScreenSize(), screen);
}

Ray CameraComponent::ScreenPointToRay(const glm::vec2& screen) const {
    return ScreenToRay(ToCamera(), ScreenSize(), screen);
}

// Takes the viewport's pixel rectangle (x, y, width, height) and rescales x and y to it. If the
// rectangle starts at 400 and is 400 wide, screen x 600 gives (600 - 400) / 400 = 0.5. A rectangle
// without width or height gives 0 on that axis instead of a division by zero, and z passes
// through.
glm::vec3 CameraComponent::ScreenToViewportPoint(const glm::vec3& screen) const {
    const glm::vec4 vp = ViewportPixels(ToCamera(), ScreenSize());
    return {vp.z > 0 ? (screen.x - vp.x) / vp.z : 0.0f, vp.w > 0 ? (screen.y - vp.y) / vp.w : 0.0f, screen.z};
}

// The inverse of ScreenToViewportPoint for a viewport with area: 0.5 in that same rectangle gives
// 400 + 0.5 * 400 = 600.
glm::vec3 CameraComponent::ViewportToScreenPoint(const glm::vec3& viewport) const {
    const glm::vec4 vp = ViewportPixels(ToCamera(), ScreenSize());
    return {vp.x + viewport.x * vp.z, vp.y + viewport.y * vp.w, viewport.z};
}

glm::vec3 CameraComponent::WorldToViewportPoint(const glm::vec3& world) const {
    // Goes by way of screen pixels, so z is still the distance along the camera's forward axis.
    return ScreenToViewportPoint(WorldToScreenPoint(world));
}

glm::vec3 CameraComponent::ViewportToWorldPoint(const glm::vec3& viewport) const {
    // viewport.z reaches ScreenToWorldPoint unchanged, so it has to hold the wanted distance in
    // front of the camera.
    return ScreenToWorldPoint(ViewportToScreenPoint(viewport));
}

ENG_REFLECT_IMPL(CameraComponent, eng::Component,
                 ENG_FIELDS(Orthographic, FieldOfView, OrthographicSize, NearPlane, FarPlane, Viewport, Depth,
                            ClearMode, ClearColour, IsMain),
                 ENG_METHODS())
}  // namespace eng
