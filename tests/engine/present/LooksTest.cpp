// What the scene walker hands the renderer, drawn offscreen: outlines (with a golden image),
// sprites by sorting order, orthographic cameras with their background colour and viewport, a
// field of view changed every frame, and a picture made while playing shown on a sprite.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/camera/CameraComponent.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/fx/MeshRenderer.h"
#include "engine/fx/Outline.h"
#include "engine/fx/SpriteRenderer.h"
#include "engine/input/Screen.h"
#include "engine/present/SceneRenderer.h"
#include "engine/render/GoldenImage.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/RuntimeImages.h"

using namespace eng;

namespace {
// Taken from the source directory fixed at build time, so the golden image is found whatever
// directory the tests run from.
const std::string kHere = std::string(DESKDAY_SOURCE_DIR) + "/tests/engine/present";
// The probe coordinates below are worked out for this size. With an orthographic size of 3 the
// view is 6 units high, so 240 / 6 gives 40 pixels to the unit, and the world origin lands on
// pixel (120, 120).
constexpr int kSize = 240;

// One engine and one offscreen renderer for a test, with helpers to fill the scene and photograph
// it. The engine is a member, so it is already there when the constructor body runs and when the
// helpers create objects. It is declared before the renderer and therefore outlives it. The
// destructor turns the log echo back on even when a test leaves early through a skip or a failed
// assertion.
struct Stage {
    Stage() {
        Log::SetEcho(false);
        Log::Clear();
        Screen::SetSize(kSize, kSize);
        RendererOptions options;
        options.kind = RendererKind::Offscreen;
        options.size = {kSize, kSize};
        renderer = CreateRenderer(options);
    }
    ~Stage() { Log::SetEcho(true); }
    // Compares the kind of renderer that was really made with the kind asked for. A test that
    // reads pixels calls this first and skips when they differ.
    bool HasGl() const { return renderer->Kind() == RendererKind::Offscreen; }
    // An orthographic camera at z -10 looking along +z, 40 pixels to the unit.
    CameraComponent* Camera(Color background, float depth = 0, glm::vec4 viewport = {0, 0, 1, 1}) {
        auto* c = GameObject::Create("Camera")->AddComponent<CameraComponent>();
        c->Owner().SetPosition({0, 0, -10});
        c->Orthographic = true;
        c->OrthographicSize = 3.0f;
        c->ClearColour = background;
        c->Depth = depth;
        c->Viewport = viewport;
        return c;
    }
    // Unlit, so that the given colour reaches the image without shading and can be compared as a
    // number. Tests that want shading set Lit again afterwards.
    MeshRenderer* Mesh(const char* name, PrimitiveShape shape, Color colour, glm::vec3 at, float scale) {
        auto* m = GameObject::Create(name)->AddComponent<MeshRenderer>();
        m->Shape = shape;
        m->Colour = colour;
        m->Lit = false;
        m->Owner().SetPosition(at);
        m->Owner().SetLocalScale(glm::vec3(scale));
        return m;
    }
    // Runs one engine frame before drawing, so changes made since the last shot go through an
    // update first. The walker is new for each shot and carries nothing over from the one before.
    // The screenshot is checked with EXPECT because ASSERT cannot be used in a function that
    // returns a value.
    Image Shoot() {
        engine.Frame(1.0 / 60);
        SceneRenderer walker(*renderer);
        walker.DrawScene();
        Image image;
        EXPECT_TRUE(renderer->Screenshot(image));
        return image;
    }
    Engine engine;
    std::unique_ptr<Renderer> renderer;
};

// The colour at window pixel (x, y), origin bottom left as everywhere in the engine.
glm::ivec3 Pixel(const Image& image, int x, int y) {
    // Image rows count from the top, so y is flipped: in a 240 pixel image y 0 reads row 239 and y
    // 239 reads row 0.
    const uint8_t* p = image.At(x, image.height - 1 - y);
    return {p[0], p[1], p[2]};
}

// The differences of the three channels are added up and may reach 12 together: 4 off in each
// channel passes, 5 off in each fails. This leaves room for rounding but not for a wrong colour.
void ExpectColour(const Image& image, int x, int y, glm::ivec3 want, const std::string& what) {
    const glm::ivec3 got = Pixel(image, x, y);
    EXPECT_LE(std::abs(got.r - want.r) + std::abs(got.g - want.g) + std::abs(got.b - want.b), 12)
        << what << " at (" << x << ", " << y << "): " << got.r << " " << got.g << " " << got.b;
}

const glm::ivec3 kGrey{26, 26, 26}, kOrange{255, 128, 0}, kWhite{255, 255, 255}, kRed{255, 0, 0}, kGreen{0, 255, 0},
    kBlue{0, 0, 255};
const Color kGreyColour(0.1f, 0.1f, 0.1f);
}  // namespace

TEST(Looks, AnOutlineIsABandOfItsWidthAroundTheSilhouette) {
    Stage s;
    if (!s.HasGl()) GTEST_SKIP() << "no offscreen GL here";
    s.Camera(kGreyColour);
    // A 2-unit box: 80 pixels, from x 80 to 160. Its outline: 6 pixels more on each side.
    MeshRenderer* box = s.Mesh("Box", PrimitiveShape::Box, Color(1, 0.5f, 0), {0, 0, 0}, 2.0f);
    auto* outline = box->Owner().AddComponent<Outline>();
    outline->OutlineWidth = 6.0f;
    Image image = s.Shoot();
    struct Probe {
        int x, y;
        glm::ivec3 want;
        const char* what;
    };
    // The box ends at 80 and 160 and the band at 74 and 166, so the probes at 77 and 163 sit in
    // the middle of the band. Those at 83 and 157 are 3 pixels inside the box and 70 is 4 pixels
    // past the band. Keeping clear of the edges makes the test independent of how an edge pixel is
    // rounded.
    const Probe probes[] = {
        {120, 120, kOrange, "the box itself"}, {83, 120, kOrange, "just inside its edge"},
        {77, 120, kWhite, "the band, left"},   {163, 120, kWhite, "the band, right"},
        {120, 157, kOrange, "inside, top"},    {120, 163, kWhite, "the band, top"},
        {70, 120, kGrey, "past the band"},     {30, 30, kGrey, "the background"},
    };
    for (const Probe& p : probes) ExpectColour(image, p.x, p.y, p.want, p.what);

    outline->OutlineColor = Color(1, 1, 1, 0);  // a see-through outline draws nothing
    outline->NeedsUpdate = true;
    image = s.Shoot();
    ExpectColour(image, 77, 120, kGrey, "no band at alpha 0");
    // The new colour is set just before the outline is disabled, and a frame is drawn in between.
    // Green after enabling it again shows that the change was not lost meanwhile.
    outline->OutlineColor = Color(0, 1, 0, 1);
    outline->NeedsUpdate = true;
    outline->SetEnabled(false);
    image = s.Shoot();
    ExpectColour(image, 77, 120, kGrey, "no band while disabled");
    outline->SetEnabled(true);
    image = s.Shoot();
    ExpectColour(image, 77, 120, kGreen, "back, in its new colour");
    // Only the mesh renderer is disabled. The outline component stays enabled, so a grey pixel in
    // the band shows that an outline needs its renderer.
    box->SetEnabled(false);
    image = s.Shoot();
    ExpectColour(image, 120, 120, kGrey, "a disabled renderer draws nothing");
    ExpectColour(image, 77, 120, kGrey, "and has no outline to draw");
}

TEST(Looks, OutlinedShapesMatchTheirGolden) {
    Stage s;
    if (!s.HasGl()) GTEST_SKIP() << "no offscreen GL here";
    auto* camera = s.Camera(kGreyColour);
    camera->Orthographic = false;
    // From 1.5 up and 7 back, a pitch of 12 degrees drops 7 * tan(12) = 1.49, so the camera looks
    // almost exactly at the origin.
    camera->Owner().SetPosition({0, 1.5f, -7});
    camera->Owner().SetEuler({12, 0, 0});
    MeshRenderer* box = s.Mesh("Box", PrimitiveShape::Box, Color(1, 0.5f, 0), {-1.4f, 0, 0}, 1.4f);
    box->Lit = true;
    box->Owner().SetEuler({20, 35, 0});
    box->Owner().AddComponent<Outline>()->OutlineWidth = 4.0f;
    MeshRenderer* ball = s.Mesh("Ball", PrimitiveShape::Sphere, Color(0.3f, 0.6f, 1), {1.4f, 0, 0}, 1.6f);
    ball->Lit = true;
    auto* red = ball->Owner().AddComponent<Outline>();
    red->OutlineColor = Color(1, 0.1f, 0.1f);
    red->OutlineWidth = 3.0f;
    GameObject* group = GameObject::Create("Chair");
    group->SetPosition({0, -1.6f, 1});
    for (float x : {-0.6f, 0.6f}) {
        MeshRenderer* leg = s.Mesh("Leg", PrimitiveShape::Capsule, Color(0.9f, 0.9f, 0.8f), {x, 0, 0}, 0.4f);
        leg->Lit = true;
        // Mesh placed the leg in world space. Once it hangs under the group its local position is
        // set, which puts the legs at x -0.6 and 0.6 around the group's own position.
        leg->Owner().SetParent(group, false);
        leg->Owner().SetLocalPosition({x, 0, 0});
    }
    group->AddComponent<Outline>()->OutlineColor = Color(1, 1, 0.2f);  // both legs, through their parent
    Image image = s.Shoot();
    GoldenTolerance tolerance;
    tolerance.channelLimit = 24;
    tolerance.pixelsAllowed = 600;  // 1% of the pixels
    auto result = CheckGolden(image, kHere + "/golden/outlines.png", s.renderer->RendererString(), tolerance);
    EXPECT_TRUE(result.passed) << result.message;
}

TEST(Looks, AHigherSortingOrderDrawsOnTopWhateverTheDistance) {
    struct Case {
        int nearOrder, farOrder;
        glm::ivec3 overlap;
    };
    // The near card lies 9 units from the camera and the far one 10. A higher order wins in either
    // direction, and with equal orders the nearer card covers the other.
    const Case cases[] = {{0, 5, kRed}, {5, 0, kGreen}, {2, 2, kGreen}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "near " << c.nearOrder << " far " << c.farOrder);
        // A new stage for each case, so the cards of the previous case are not in the scene.
        Stage s;
        if (!s.HasGl()) GTEST_SKIP() << "no offscreen GL here";
        s.Camera(kGreyColour);
        auto* nearCard = GameObject::Create("Near")->AddComponent<SpriteRenderer>();
        nearCard->Colour = Color(0, 1, 0);
        nearCard->SortingOrder = c.nearOrder;
        // Two units wide, the near card covers x 60 to 140 and the far one 100 to 180. They
        // overlap from 100 to 140, which leaves 70 and 170 to one card each.
        nearCard->Owner().SetPosition({-0.5f, 0, -1});
        nearCard->Owner().SetLocalScale({2, 2, 1});
        auto* farCard = GameObject::Create("Far")->AddComponent<SpriteRenderer>();
        farCard->Colour = Color(1, 0, 0);
        farCard->SortingOrder = c.farOrder;
        farCard->Owner().SetPosition({0.5f, 0, 0});
        farCard->Owner().SetLocalScale({2, 2, 1});
        Image image = s.Shoot();
        ExpectColour(image, 120, 120, c.overlap, "where they overlap");
        ExpectColour(image, 70, 120, kGreen, "the near card alone");
        ExpectColour(image, 170, 120, kRed, "the far card alone");
    }
}

TEST(Looks, OrthographicCamerasClearTheirViewportToTheirBackground) {
    Stage s;
    if (!s.HasGl()) GTEST_SKIP() << "no offscreen GL here";
    s.Camera(Color(0, 0, 1));
    // Depth 1 draws it after the main camera, over the top right quarter from pixel 120 on. Its
    // 120 pixels show the same 6 units, so 20 pixels to the unit.
    CameraComponent* inset = s.Camera(Color(1, 0, 0), 1, {0.5f, 0.5f, 0.5f, 0.5f});
    s.Mesh("Dot", PrimitiveShape::Quad, Color(1, 1, 1), {0, 0, 0}, 0.5f);
    Image image = s.Shoot();
    // The dot is half a unit wide: pixels 110 to 130 in the main view and 175 to 185 in the inset.
    // The main view's dot is probed at 112 because the inset covers it from 120 on.
    const struct {
        int x, y;
        glm::ivec3 want;
        const char* what;
    } probes[] = {
        {60, 60, kBlue, "the main view"},
        {200, 200, kRed, "the inset's background"},
        {112, 112, kWhite, "the dot, main view"},
        {180, 180, kWhite, "the dot, centre of the inset"},
        {170, 200, kRed, "the inset keeps 40 px to the unit at half the height: 20 px"},
    };
    for (const auto& p : probes) ExpectColour(image, p.x, p.y, p.want, p.what);
    // Now 3 units fill 120 pixels, so the dot spans 170 to 190 in the inset. Pixel 173 lay outside
    // it before and lies inside it now.
    inset->OrthographicSize = 1.5f;  // zoomed in: the dot covers twice as much of the inset
    image = s.Shoot();
    ExpectColour(image, 173, 180, kWhite, "zoomed in");
    ExpectColour(image, 150, 180, kRed, "");
}

namespace {
// Widens and narrows the view on alternate frames.
class Breathe : public Behaviour {
public:
    // Must be set before the first frame runs, as Update uses it without a check.
    Ref<CameraComponent> Camera;
    void Update() override { Camera->FieldOfView = Time::FrameCount() % 2 ? 90.0f : 80.0f; }
    ENG_REFLECT(Breathe)
};
ENG_REFLECT_IMPL(Breathe, eng::Behaviour, ENG_FIELDS(Camera), ENG_METHODS())
}  // namespace

TEST(Looks, AFieldOfViewSetEveryFrameReachesEachFramesDrawing) {
    Log::SetEcho(false);
    Engine engine;
    RendererOptions options;
    // Only the built frame is inspected and no pixels are read, so this test needs no GL and never
    // skips.
    options.kind = RendererKind::Null;
    auto renderer = CreateRenderer(options);
    auto* camera = GameObject::Create("Camera")->AddComponent<CameraComponent>();
    GameObject::Create("Breather")->AddComponent<Breathe>()->Camera = camera;
    SceneRenderer walker(*renderer);
    RenderFrame frame;
    for (int i = 0; i < 6; ++i) {
        engine.Frame(1.0 / 60);
        // Built after the engine's frame, when FrameCount still has the value Update saw. The same
        // RenderFrame is filled six times, so a count of one camera also shows that Build starts
        // afresh instead of appending.
        walker.Build(frame);
        ASSERT_EQ(frame.cameras.size(), 1u);
        EXPECT_EQ(frame.cameras[0].camera.fieldOfView, Time::FrameCount() % 2 ? 90.0f : 80.0f);
    }
    Log::SetEcho(true);
}

TEST(Looks, APictureMadeWhilePlayingDrawsOnASpriteUntilItIsRemoved) {
    Stage s;
    if (!s.HasGl()) GTEST_SKIP() << "no offscreen GL here";
    s.Camera(kGreyColour);
    // The colour is written as red, green, blue, alpha: an opaque blue. The returned path stands
    // for the picture wherever a sprite names an image.
    const std::string path = RuntimeImages::Add(std::make_shared<const Image>(4, 4, 0x0000ffffu));
    auto* card = GameObject::Create("Photo")->AddComponent<SpriteRenderer>();
    card->Sprite = path;
    card->Owner().SetLocalScale({2, 2, 1});
    // One walker serves both draws, unlike in Shoot, so the second draw shows that the removal is
    // noticed even by a walker that has already drawn the picture.
    SceneRenderer walker(*s.renderer);
    auto draw = [&] {
        s.engine.Frame(1.0 / 60);
        walker.DrawScene();
        Image image;
        EXPECT_TRUE(s.renderer->Screenshot(image));
        return image;
    };
    ExpectColour(draw(), 120, 120, kBlue, "the picture");
    // The card still names the removed path. It is drawn as a plain card in its untouched colour,
    // not left out.
    RuntimeImages::Remove(path);
    EXPECT_EQ(RuntimeImages::Find(path), nullptr);
    ExpectColour(draw(), 120, 120, kWhite, "a removed picture draws plain");
}
