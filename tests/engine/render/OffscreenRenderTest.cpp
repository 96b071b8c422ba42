// The GL renderer on an offscreen context with no display (Mesa llvmpipe in CI): the demo frame
// against its golden image, the same frame on GLSL ES, and the conventions a golden would blur:
// texture orientation, fill methods, camera order, culling, mesh updates, opaque read-backs.
// GL leaks a little inside Mesa, so leak checking is off for this binary under ASan.
#include "DemoScene.h"

#include "engine/core/Log.h"
#include "engine/render/CameraMath.h"
#include "engine/render/GoldenImage.h"
#include "engine/render/NullRenderer.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

// The AddressSanitizer runtime finds this hook by its unmangled name at startup, so it needs C
// linkage and this exact spelling. In a build without the sanitizer nothing calls it.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

using namespace eng;

namespace {

// The kind that comes back is not checked here, so each GL test follows this call with ASSERT_GL
// before it draws.
std::unique_ptr<Renderer> Offscreen(glm::ivec2 size, bool gles = false) {
    RendererOptions options;
    options.kind = RendererKind::Offscreen;
    options.size = size;
    options.gles = gles;
    return CreateRenderer(options);
}

// This is a macro because a failed ASSERT_EQ returns from the function it stands in. Inside a
// helper it would leave only the helper, and the test would go on without a GL renderer.
#define ASSERT_GL(renderer)                                                                                       \
    ASSERT_EQ((renderer)->Kind(), RendererKind::Offscreen) << "no offscreen GL here (EGL surfaceless on Mesa is " \
                                                              "needed)"

// Reads back straight after Draw, with no Present between. A failed read-back marks the test as
// failed but still returns the image, so callers go on to their own checks.
Image Render(Renderer& renderer, const RenderFrame& frame) {
    renderer.Draw(frame);
    Image image;
    EXPECT_TRUE(renderer.Screenshot(image));
    return image;
}

// Pixel at window coordinates (origin bottom left), as 0..255 RGBA.
glm::ivec4 Pixel(const Image& image, glm::vec2 at) {
    const int x = glm::clamp(static_cast<int>(at.x), 0, image.width - 1);
    // Image rows run down while window y runs up, hence the flip: in a 64 pixel high image, y 48
    // reads row 15 and y 0 reads row 63. The clamp keeps a point on or past the edge inside the
    // image.
    const int y = glm::clamp(image.height - 1 - static_cast<int>(at.y), 0, image.height - 1);
    const uint8_t* p = image.At(x, y);
    return {p[0], p[1], p[2], p[3]};
}

// Starts at the first alpha byte and steps one pixel at a time. An image with no pixels passes, so
// this says nothing about size.
bool AllOpaque(const Image& image) {
    for (size_t i = 3; i < image.rgba.size(); i += 4)
        if (image.rgba[i] != 255) return false;
    return true;
}

// An orthographic camera at the origin whose view is exactly the unit square around (0, 0, z).
Camera UnitView() {
    Camera camera;
    camera.projection = ProjectionKind::Orthographic;
    // This is half the view height, so the view is one unit tall, and as wide in a square target.
    // At 64 pixels, one world unit is 64 pixels and a quad of scale 0.5 covers 16 to 48.
    camera.orthographicSize = 0.5f;
    camera.clearColour = {0, 0, 0, 1};
    return camera;
}

MeshDraw Quad(glm::vec3 position, glm::vec4 colour, glm::vec3 scale = glm::vec3(1.0f)) {
    MeshDraw draw;
    draw.mesh = PrimitiveMesh(PrimitiveShape::Quad);
    // The scale applies first, about the quad's own centre, and the move second, so the position
    // is never scaled.
    draw.model = glm::scale(glm::translate(glm::mat4(1.0f), position), scale);
    draw.colour = colour;
    // Without lighting the pixel is the plain draw colour, which lets the tests compare exact
    // values.
    draw.lit = false;
    return draw;
}

// 8x8 in four blocks, so linear filtering is exact inside each: red, green on top; blue, white below.
Image Quadrants() {
    Image image(8, 8);
    const uint32_t colours[4] = {0xff0000ffu, 0x00ff00ffu, 0x0000ffffu, 0xffffffffu};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            // Row block times two plus column block: pixel (5, 2) gives index 1, green, and (1, 6)
            // gives index 2, blue.
            const uint32_t colour = colours[(y / 4) * 2 + x / 4];
            // The colours are written as 0xRRGGBBAA, so channel 0 takes the top byte with a shift
            // of 24 and alpha the lowest with a shift of 0.
            for (int c = 0; c < 4; ++c) image.At(x, y)[c] = static_cast<uint8_t>(colour >> (24 - 8 * c));
        }
    return image;
}

constexpr glm::ivec4 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255},
    kBlack{0, 0, 0, 255};

// Built from the source folder set at compile time, so the golden is found whatever the working
// directory is.
std::filesystem::path GoldenDir() { return std::filesystem::path(DESKDAY_SOURCE_DIR) / "tests/engine/render/golden"; }

}  // namespace

TEST(OffscreenRender, DemoMatchesItsGoldenImage) {
    auto renderer = Offscreen(demo::kSize);
    ASSERT_GL(renderer);
    EXPECT_NE(renderer->RendererString().find("|"), std::string::npos) << renderer->RendererString();
    const demo::Demo d = demo::Make(*renderer);
    const Image image = Render(*renderer, d.frame);
    ASSERT_EQ(image.width, demo::kSize.x);
    ASSERT_EQ(image.height, demo::kSize.y);
    EXPECT_TRUE(AllOpaque(image)) << "blended parts must not make the image see-through";

    // Checks the golden cannot blur: the box (-x) is red and on the left, the sphere (+x) blue on the right.
    const Camera& camera = d.frame.cameras[1].camera;
    // The projected points are in window pixels with the origin at the bottom left, the same
    // convention Pixel takes, so they are used for sampling unchanged.
    const glm::vec3 box = WorldToScreen(camera, demo::kSize, d.boxPosition);
    const glm::vec3 sphere = WorldToScreen(camera, demo::kSize, d.spherePosition);
    EXPECT_LT(box.x, demo::kSize.x / 2.0f);
    EXPECT_GT(sphere.x, demo::kSize.x / 2.0f);
    const glm::ivec4 red = Pixel(image, box), blue = Pixel(image, sphere);
    EXPECT_GT(red.r, red.g + 60) << "box";
    EXPECT_GT(blue.b, blue.r + 60) << "sphere";
    const glm::ivec4 corner = Pixel(image, {0.79f * demo::kSize.x, 0.875f * demo::kSize.y});
    EXPECT_GT(corner.g, corner.r + 60) << "the corner camera draws last, over the main one";
    // A 70% clockwise fill from the top stops at 252 degrees. The gap from there to 360 holds the
    // whole top left quarter, so the left sample must miss the fill and the right one must hit it.
    const glm::ivec4 filled = Pixel(image, d.radialRect.position + glm::vec2(45, 45));
    const glm::ivec4 unfilled = Pixel(image, d.radialRect.position + glm::vec2(15, 45));
    EXPECT_GT(filled.r, 200) << "radial fill from the top, clockwise, covers the top right";
    EXPECT_LT(filled.b, 100);
    EXPECT_GT(unfilled.b, 150) << "the last 30% (top left) shows the panel";

    // A channel may differ by 24, and one pixel in a hundred may exceed that: 270 * 480 is 129600
    // pixels, so 1296 are allowed.
    const GoldenResult result =
        CheckGolden(image, GoldenDir() / "demo.png", renderer->RendererString(), {24, image.rgba.size() / 4 / 100});
    EXPECT_TRUE(result.passed) << result.message;
}

TEST(OffscreenRender, GlesContextBuildsTheSameShadersAndDrawsTheSameFrame) {
    auto gl = Offscreen(demo::kSize);
    auto es = Offscreen(demo::kSize, true);
    ASSERT_GL(gl);
    ASSERT_GL(es);
    // Without this check an ignored gles option would compare desktop GL with itself and pass.
    EXPECT_NE(es->RendererString().find("OpenGL ES"), std::string::npos) << es->RendererString();
    // Each renderer gets its own demo, because the frame carries mesh and texture handles created
    // in that renderer.
    const Image a = Render(*gl, demo::Make(*gl).frame);
    const Image b = Render(*es, demo::Make(*es).frame);
    const ImageDifference d = CompareImages(a, b, 24);
    EXPECT_TRUE(d.sameSize);
    EXPECT_LE(d.pixelsOver, a.rgba.size() / 4 / 100) << "largest difference " << d.largestDifference;
}

TEST(OffscreenRender, TexturesKeepTheImageTopRowAtTheTopAndHonourTheOffset) {
    auto renderer = Offscreen({64, 64});
    ASSERT_GL(renderer);
    const TextureHandle texture = renderer->CreateTexture(Quadrants());
    ASSERT_TRUE(texture);
    // These are the centres of three of the four colour blocks once the texture fills 64 by 64
    // pixels, 16 pixels from the nearest block edge, so filtering between blocks cannot touch
    // them.
    const glm::vec2 topLeft{16, 48}, topRight{48, 48}, bottomLeft{16, 16};

    RenderFrame meshFrame;
    CameraPass pass;
    pass.camera = UnitView();
    MeshDraw quad = Quad({0, 0, 1}, glm::vec4(1.0f));
    quad.texture = texture;
    pass.meshes.push_back(quad);
    meshFrame.cameras.push_back(pass);
    Image image = Render(*renderer, meshFrame);
    EXPECT_EQ(Pixel(image, topLeft), kRed);
    EXPECT_EQ(Pixel(image, topRight), kGreen);
    EXPECT_EQ(Pixel(image, bottomLeft), kBlue);

    // Half a texture to the right swaps the columns. The left sample moves from u 0.25 to 0.75,
    // green; the right one from 0.75 to 1.25, which must wrap round to 0.25 to be red.
    meshFrame.cameras[0].meshes[0].textureOffset = {0.5f, 0.0f};
    image = Render(*renderer, meshFrame);
    EXPECT_EQ(Pixel(image, topLeft), kGreen);
    EXPECT_EQ(Pixel(image, topRight), kRed);

    RenderFrame uiFrame;
    UiRect sprite;
    sprite.rect = {{0, 0}, {64, 64}};
    sprite.texture = texture;
    uiFrame.overlay.push_back(sprite);
    // The same picture goes through the 2D overlay, with no camera in the frame, since that path
    // must keep the orientation as well.
    image = Render(*renderer, uiFrame);
    EXPECT_EQ(Pixel(image, topLeft), kRed);
    EXPECT_EQ(Pixel(image, bottomLeft), kBlue);
    std::get<UiRect>(uiFrame.overlay[0]).uvRect = {0.5f, 0.5f, 1.0f, 1.0f};  // the top-right texel only
    image = Render(*renderer, uiFrame);
    // The chosen part is stretched over the whole rectangle, so the bottom left sample now reads
    // uv (0.625, 0.625), inside the green block.
    EXPECT_EQ(Pixel(image, bottomLeft), kGreen);
}

TEST(OffscreenRender, FillMethodsCutTheImageFromTheirOrigin) {
    auto renderer = Offscreen({64, 64});
    ASSERT_GL(renderer);
    // A quarter of 64 pixels is 16, so a horizontal fill from origin 0 covers x 0 to 16 and from
    // origin 1 covers 48 to 64. For the radial fill, origins 0, 1 and 2 are bottom, right and top.
    // A point of (-1, -1) means there is nothing to sample: an empty fill has no inside and a full
    // one no outside.
    const struct {
        FillMethod method;
        float amount;
        FillOrigin origin;
        bool clockwise;
        glm::vec2 in, out;
    } cases[] = {
        {FillMethod::Horizontal, 0.25f, 0, true, {8, 32}, {40, 32}},
        {FillMethod::Horizontal, 0.25f, 1, true, {56, 32}, {8, 32}},
        {FillMethod::Vertical, 0.25f, 0, true, {32, 8}, {32, 40}},
        {FillMethod::Vertical, 0.25f, 1, true, {32, 56}, {32, 8}},
        {FillMethod::Radial360, 0.25f, 2, true, {48, 48}, {16, 48}},   // from the top, clockwise: top right
        {FillMethod::Radial360, 0.25f, 2, false, {16, 48}, {48, 48}},  // anticlockwise: top left
        {FillMethod::Radial360, 0.5f, 0, true, {16, 32}, {48, 32}},    // from the bottom, clockwise: left half
        {FillMethod::Radial360, 0.5f, 1, true, {32, 16}, {32, 48}},    // from the right, clockwise: bottom half
        {FillMethod::Radial360, 0.0f, 0, true, {-1, -1}, {32, 32}},
        {FillMethod::Radial360, 1.0f, 0, true, {32, 32}, {-1, -1}},
    };
    for (const auto& c : cases) {
        RenderFrame frame;
        UiRect rect;
        rect.rect = {{0, 0}, {64, 64}};
        rect.fillMethod = c.method;
        rect.fillAmount = c.amount;
        rect.fillOrigin = c.origin;
        rect.fillClockwise = c.clockwise;
        frame.overlay.push_back(rect);
        const Image image = Render(*renderer, frame);
        const std::string what = Str("method ", static_cast<int>(c.method), " amount ", c.amount, " origin ", c.origin,
                                     c.clockwise ? " clockwise" : " anticlockwise");
        // The placeholder points must be skipped here, because Pixel would clamp -1 to the edge
        // and read a real pixel.
        if (c.in.x >= 0) {
            EXPECT_EQ(Pixel(image, c.in), kWhite) << what;
        }
        if (c.out.x >= 0) {
            EXPECT_EQ(Pixel(image, c.out), kBlack) << what;
        }
    }
}

TEST(OffscreenRender, CamerasDrawInDepthOrderInsideTheirViewports) {
    auto renderer = Offscreen({64, 64});
    ASSERT_GL(renderer);
    RenderFrame frame;
    CameraPass left, full, overlayCamera;
    // The left half ends at x 32, so the sample at x 33 further down lies just outside it, yet
    // still on the green quad at the centre.
    left.camera.viewport = {0.0f, 0.0f, 0.5f, 1.0f};
    left.camera.clearColour = {1, 0, 0, 1};
    left.camera.depth = 1;
    full.camera.clearColour = {0, 0, 1, 1};
    full.camera.depth = 0;
    full.meshes.push_back(Quad({0, 0, 5}, {0, 1, 0, 1}, glm::vec3(1.0f)));
    overlayCamera.camera = UnitView();
    // This camera draws last and has no meshes. If it cleared colour as well as depth, the whole
    // image would turn black.
    overlayCamera.camera.clear = ClearMode::DepthOnly;  // keeps the colours under it
    overlayCamera.camera.depth = 2;
    // Listed with depths 1, 2, 0, so a renderer that kept list order would let the blue camera
    // clear away the red half.
    frame.cameras = {left, overlayCamera, full};
    const Image image = Render(*renderer, frame);
    EXPECT_EQ(Pixel(image, {8, 32}), kRed);
    // Blue here also shows that the left camera's clear stays inside its viewport; a clear of the
    // whole target would make this point red.
    EXPECT_EQ(Pixel(image, {56, 60}), kBlue);
    EXPECT_EQ(Pixel(image, {33, 32}), kGreen) << "the full camera's quad shows right of the left viewport";
}

TEST(OffscreenRender, DepthTestCullingAndMirroredScales) {
    auto renderer = Offscreen({64, 64});
    ASSERT_GL(renderer);
    // The draws are given in list order, which the result must not depend on. In the last case the
    // transparent quad is nearer and listed first, so the red one must still be drawn before it:
    // half white over red gives 255 in red and about 128 in green and blue.
    const struct {
        const char* what;
        std::vector<MeshDraw> draws;
        glm::ivec4 centre;
    } cases[] = {
        {"near drawn first stays in front", {Quad({0, 0, 1}, {1, 0, 0, 1}), Quad({0, 0, 2}, {0, 1, 0, 1})}, kRed},
        {"near drawn last covers", {Quad({0, 0, 2}, {0, 1, 0, 1}), Quad({0, 0, 1}, {1, 0, 0, 1})}, kRed},
        {"a quad turned away is culled",
         {[] {
             MeshDraw q = Quad({0, 0, 1}, {1, 0, 0, 1});
             // Half a turn about the quad's own vertical axis leaves it in place with its back to
             // the camera, so black can come only from culling. The mirrored case below also
             // reverses the winding, but must still count as front facing.
             q.model = glm::rotate(q.model, glm::radians(180.0f), glm::vec3(0, 1, 0));
             return q;
         }()},
         kBlack},
        {"a mirrored quad still shows its front", {Quad({0, 0, 1}, {0, 0, 1, 1}, {-1, 1, 1})}, kBlue},
        {"transparent blends over what is behind",
         {Quad({0, 0, 1}, {1, 1, 1, 0.5f}), Quad({0, 0, 2}, {1, 0, 0, 1})},
         {255, 128, 128, 255}},
    };
    for (const auto& c : cases) {
        RenderFrame frame;
        CameraPass pass;
        pass.camera = UnitView();
        pass.meshes = c.draws;
        frame.cameras.push_back(pass);
        const glm::ivec4 centre = Pixel(Render(*renderer, frame), {32, 32});
        // The small allowance covers rounding: half of 255 is 127.5.
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(centre[i], c.centre[i], 2) << c.what << " channel " << i;
    }
}

TEST(OffscreenRender, MeshCopiesUploadNewPositionsAndColours) {
    auto renderer = Offscreen({64, 64});
    ASSERT_GL(renderer);
    MeshData data = MakeQuad();
    for (glm::vec4& c : data.colours) c = {1, 0, 0, 1};
    const MeshHandle mesh = renderer->CreateMesh(data);
    ASSERT_TRUE(mesh);
    RenderFrame frame;
    CameraPass pass;
    pass.camera = UnitView();
    // The draw colour is white, so the red seen below comes from the vertex colours. At scale 0.5
    // the quad covers pixels 16 to 48, which leaves x 56 black.
    MeshDraw draw = Quad({0, 0, 1}, glm::vec4(1.0f), glm::vec3(0.5f));
    draw.mesh = mesh;
    pass.meshes.push_back(draw);
    frame.cameras.push_back(pass);
    Image image = Render(*renderer, frame);
    EXPECT_EQ(Pixel(image, {32, 32}), kRed);
    EXPECT_EQ(Pixel(image, {56, 32}), kBlack);

    for (glm::vec3& p : data.positions) p.x += 0.8f;  // 0.4 world units right at scale 0.5
    for (glm::vec4& c : data.colours) c = {0, 1, 0, 1};
    ASSERT_TRUE(renderer->UpdateMesh(mesh, data));
    // The frame is unchanged and holds the same handle, so the new data must show without
    // rebuilding the draw.
    image = Render(*renderer, frame);
    // The move of 0.4 units is 25.6 pixels, so the quad now starts near x 41.6 and runs off the
    // right edge: 56 is inside and 20 is uncovered.
    EXPECT_EQ(Pixel(image, {56, 32}), kGreen);
    EXPECT_EQ(Pixel(image, {20, 32}), kBlack);
}

TEST(OffscreenRender, BadMeshesAndHandlesAreRefusedWithALogLine) {
    auto renderer = Offscreen({32, 32});
    ASSERT_GL(renderer);
    Log::SetEcho(false);
    Log::Clear();
    MeshData outOfRange = MakeQuad();
    outOfRange.indices[2] = 99;
    EXPECT_FALSE(renderer->CreateMesh(outOfRange));
    EXPECT_TRUE(Log::Contains("index 99"));
    MeshData shortColours = MakeQuad();
    // One colour fewer than the vertices: a colour list that does not match the positions is
    // refused.
    shortColours.colours.pop_back();
    EXPECT_FALSE(renderer->CreateMesh(shortColours));
    EXPECT_FALSE(renderer->CreateMesh(MeshData{}));
    EXPECT_FALSE(renderer->UpdateMesh(PrimitiveMesh(PrimitiveShape::Box), MakeBox())) << "primitives are shared";
    EXPECT_FALSE(renderer->CreateTexture(Image()));

    RenderFrame frame;
    CameraPass pass;
    MeshDraw unknown;
    unknown.mesh = MeshHandle{12345};
    unknown.texture = TextureHandle{777};
    // Two draws in each of two frames give four chances to log the same unknown handle, and the
    // count below expects a single line.
    pass.meshes = {unknown, unknown};
    frame.cameras.push_back(pass);
    renderer->Draw(frame);
    renderer->Draw(frame);
    Log::SetEcho(true);
    size_t unknownLines = 0;
    for (const LogEntry& e : Log::Entries())
        unknownLines += e.text.find("unknown mesh handle 12345") != std::string::npos;
    EXPECT_EQ(unknownLines, 1u) << "logged once, not every frame";
}

TEST(OffscreenRender, ReadBackIsOpaqueUnderBlendingAndFollowsResizes) {
    auto renderer = Offscreen({48, 80});
    ASSERT_GL(renderer);
    // White texels, the first fully transparent and the second at alpha 128. With the clear alpha
    // of 0, the blended quad and the veil, every layer of this frame could lower the alpha of the
    // target, and the read-back must still be 255 throughout.
    Image holes(2, 1, 0xffffff00u);
    holes.At(1, 0)[3] = 128;
    const TextureHandle texture = renderer->CreateTexture(holes);
    RenderFrame frame;
    CameraPass pass;
    pass.camera.clearColour = {0.2f, 0.3f, 0.4f, 0.0f};
    MeshDraw cutout = Quad({0, 0, 3}, glm::vec4(1.0f));
    cutout.texture = texture;  // opaque draw whose texture has holes
    pass.meshes.push_back(cutout);
    pass.meshes.push_back(Quad({0.3f, 0, 2}, {1, 1, 1, 0.3f}));
    frame.cameras.push_back(pass);
    UiRect veil;
    veil.rect = {{0, 0}, {48, 80}};
    veil.colour = {0, 0, 0, 0.4f};
    veil.texture = texture;
    frame.overlay.push_back(veil);
    Image image = Render(*renderer, frame);
    EXPECT_TRUE(AllOpaque(image));

    renderer->SetDrawableSize({100, 30});
    EXPECT_EQ(renderer->DrawableSize(), glm::ivec2(100, 30));
    // The same frame and texture handle are drawn again after the resize, so textures must outlive
    // it. The new size is wider but shorter, so a target kept at the old size would show in the
    // checks below.
    image = Render(*renderer, frame);
    EXPECT_EQ(image.width, 100);
    EXPECT_EQ(image.height, 30);
    EXPECT_TRUE(AllOpaque(image));
}

TEST(OffscreenRender, LabelsTurnToFaceTheCamera) {
    auto renderer = Offscreen({96, 64});
    ASSERT_GL(renderer);
    for (float yaw : {0.0f, 90.0f, -135.0f}) {
        RenderFrame frame;
        CameraPass pass;
        pass.camera.rotation = glm::quat(glm::radians(glm::vec3(0, yaw, 0)));
        pass.camera.clearColour = {0, 0, 0, 1};
        LabelDraw label;
        label.text = "Boss";
        label.height = 1.2f;
        // The label sits three units straight ahead of the turned camera, so each yaw should give
        // much the same picture. A label with a fixed direction would be seen edge on at 90
        // degrees and light almost nothing.
        label.position = pass.camera.rotation * glm::vec3(0, 0, 3);
        pass.labels.push_back(label);
        frame.cameras.push_back(pass);
        const Image image = Render(*renderer, frame);
        // Counts bright pixels and how many of them lie in the left half. The share should be near
        // one half, with 0.15 of slack because the letters are not symmetrical.
        int lit = 0, litLeft = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                if (image.At(x, y)[0] > 128) ++lit, litLeft += x < image.width / 2;
        EXPECT_GT(lit, 150) << "yaw " << yaw;
        EXPECT_NEAR(static_cast<float>(litLeft) / static_cast<float>(lit), 0.5f, 0.15f) << "centred, yaw " << yaw;
    }
}

TEST(NullRenderer, TakesTheWholeInterfaceAndDrawsNothing) {
    RendererOptions options;
    options.kind = RendererKind::Null;
    options.size = {720, 1280};
    auto renderer = CreateRenderer(options);
    ASSERT_EQ(renderer->Kind(), RendererKind::Null);
    EXPECT_EQ(renderer->RendererString(), "null");
    EXPECT_EQ(renderer->DrawableSize(), glm::ivec2(720, 1280));
    EXPECT_EQ(renderer->GetWindow(), nullptr);
    const demo::Demo d = demo::Make(*renderer);
    // Handles from the null renderer must test as valid, so code that creates resources and checks
    // them runs the same without a GPU.
    EXPECT_TRUE(d.frame.cameras[1].meshes.back().texture);
    const MeshHandle a = renderer->CreateMesh(MakeBox()), b = renderer->CreateMesh(MakeBox());
    EXPECT_TRUE(a);
    EXPECT_NE(a, b);
    // Nothing is uploaded, yet an empty mesh is still refused, as the GL renderer does.
    EXPECT_FALSE(renderer->CreateMesh(MeshData{}));
    EXPECT_TRUE(renderer->UpdateMesh(a, MakeBox()));
    renderer->Draw(d.frame);
    renderer->Present();
    // The cast relies on the kind asserted at the top of the test. The count is 1 after one Draw
    // and one Present, so presenting does not add a frame.
    EXPECT_EQ(static_cast<NullRenderer&>(*renderer).FramesDrawn(), 1u);
    Log::SetEcho(false);
    Log::Clear();
    Image image;
    EXPECT_FALSE(renderer->Screenshot(image));
    // The second failure must stay silent: two failed screenshots leave one warning, and the image
    // stays empty.
    EXPECT_FALSE(renderer->Screenshot(image));
    Log::SetEcho(true);
    EXPECT_TRUE(image.Empty());
    EXPECT_EQ(Log::Count(LogLevel::Warning), 1u);
}
