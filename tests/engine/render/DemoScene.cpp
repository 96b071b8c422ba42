// The demo frame.
#include "DemoScene.h"

#include <glm/gtc/matrix_transform.hpp>

namespace demo {

namespace {

// glm multiplies each step on the right, so a vertex is scaled first, then turned, then moved. In
// another order the scale would stretch the rotated shape or the position.
glm::mat4 Pose(glm::vec3 position, float yawDegrees, glm::vec3 scale) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), position);
    m = glm::rotate(m, glm::radians(yawDegrees), glm::vec3(0, 1, 0));
    return glm::scale(m, scale);
}

// Squares two pixels wide, four by four of them. Halving x and y gives the square's indices, and
// an even sum is dark: (0, 0) is dark, (2, 0) light, (2, 2) dark again.
eng::Image Checker() {
    eng::Image image(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            uint8_t* p = image.At(x, y);
            const bool dark = ((x / 2) + (y / 2)) % 2 == 0;
            p[0] = dark ? 40 : 240, p[1] = dark ? 40 : 200, p[2] = dark ? 120 : 60, p[3] = 255;
        }
    return image;
}

}  // namespace

// Builds the whole frame as data and draws nothing. The renderer is needed just to create one mesh
// and one texture, so the frame belongs with the renderer passed in. Positions and rectangles are
// also stored in the Demo, and the drawing code reads them from there, so a caller that looks
// something up finds it where it was drawn.
Demo Make(eng::Renderer& renderer) {
    using namespace eng;
    Demo d;
    d.boxPosition = {-1.1f, 0.5f, 0.0f};
    d.spherePosition = {1.1f, 0.5f, 0.2f};
    d.labelPosition = {-1.1f, 1.35f, 0.0f};

    CameraPass main;
    main.camera.position = {0.0f, 2.4f, -5.5f};
    // Looks 16 degrees down from a height of 2.4, so the middle of the view passes z 0 at a height
    // of about 0.8.
    main.camera.rotation = glm::quat(glm::radians(glm::vec3(16.0f, 0.0f, 0.0f)));
    main.camera.clearColour = {0.55f, 0.7f, 0.85f, 1.0f};

    MeshDraw floor;
    floor.mesh = PrimitiveMesh(PrimitiveShape::Plane);
    floor.model = Pose({0, 0, 0}, 0, glm::vec3(0.6f));
    floor.colour = {0.55f, 0.6f, 0.5f, 1.0f};
    main.meshes.push_back(floor);

    const struct {
        PrimitiveShape shape;
        glm::vec3 position;
        float yaw;
        glm::vec3 scale;
        glm::vec4 colour;
    } shapes[] = {
        {PrimitiveShape::Box, d.boxPosition, 30.0f, glm::vec3(1.0f), {0.85f, 0.2f, 0.2f, 1.0f}},
        {PrimitiveShape::Sphere, d.spherePosition, 0.0f, glm::vec3(1.0f), {0.2f, 0.35f, 0.9f, 1.0f}},
        {PrimitiveShape::Capsule, {0.0f, 0.6f, 1.3f}, 0.0f, glm::vec3(0.6f), {0.95f, 0.8f, 0.2f, 1.0f}},
        {PrimitiveShape::Cylinder, {1.7f, 0.3f, -1.4f}, 0.0f, {0.5f, 0.3f, 0.5f}, {0.3f, 0.75f, 0.35f, 1.0f}},
        {PrimitiveShape::Box, {0.0f, 0.35f, -1.2f}, 0.0f, glm::vec3(0.7f), {1.0f, 1.0f, 1.0f, 0.5f}},
    };
    // A fresh MeshDraw for each row, so no setting leaks from one shape to the next. The last row,
    // a box with alpha 0.5, stands in front of the capsule and shows it through.
    for (const auto& s : shapes) {
        MeshDraw draw;
        draw.mesh = PrimitiveMesh(s.shape);
        draw.model = Pose(s.position, s.yaw, s.scale);
        draw.colour = s.colour;
        main.meshes.push_back(draw);
    }

    // The box reaches from -0.5 to 0.5, so adding 0.5 turns a position into a colour between 0 and
    // 1: one corner is black, the opposite one white. The colours must be in place before
    // CreateMesh is given the data.
    MeshData gradient = MakeBox();
    for (size_t i = 0; i < gradient.positions.size(); ++i)
        gradient.colours[i] = glm::vec4(gradient.positions[i] + 0.5f, 1.0f);
    MeshDraw coloured;
    coloured.mesh = renderer.CreateMesh(gradient);
    coloured.model = Pose({-1.8f, 0.3f, -1.5f}, -20.0f, glm::vec3(0.6f));
    coloured.lit = false;
    main.meshes.push_back(coloured);

    MeshDraw poster;
    poster.mesh = PrimitiveMesh(PrimitiveShape::Quad);
    poster.texture = renderer.CreateTexture(Checker());
    // The square texture is stretched over 1.6 by 0.9 units, so each checker square comes out 0.4
    // by 0.225.
    poster.model = Pose({0.0f, 2.1f, 2.0f}, 0, {1.6f, 0.9f, 1.0f});
    poster.lit = false;
    main.meshes.push_back(poster);

    LineDraw line;
    // Raised 0.02 above the floor at y 0, so that the line and the floor do not compete for the
    // same depth.
    line.points = {{-2.0f, 0.02f, -2.2f}, {0.0f, 0.02f, -2.6f}, {2.0f, 0.02f, -2.2f}};
    line.width = 0.08f;
    line.colour = {0.9f, 0.1f, 0.6f, 1.0f};
    main.lines.push_back(line);

    ParticleDraw sparks;
    // Six sparks from x 0.35 to 1.6 in steps of 0.25, above the sphere. i % 3 lifts them to 1.3,
    // 1.38 and 1.46, then starts over.
    for (int i = 0; i < 6; ++i)
        sparks.particles.push_back(
            {{1.1f + 0.25f * static_cast<float>(i - 3), 1.3f + 0.08f * static_cast<float>(i % 3), 0.2f},
             0.12f,
             {1.0f, 0.6f, 0.1f, 0.9f}});
    main.particles.push_back(sparks);

    LabelDraw label;
    label.text = "Desk";
    label.position = d.labelPosition;
    label.height = 0.32f;
    label.colour = {0.1f, 0.1f, 0.1f, 1.0f};
    label.font = FontStyle::Bold;
    main.labels.push_back(label);
    // The pass is copied into the frame here, so it has to be complete by now.
    d.frame.cameras.push_back(main);

    CameraPass corner;
    corner.camera.projection = ProjectionKind::Orthographic;
    corner.camera.orthographicSize = 0.8f;
    corner.camera.position = {0.0f, 0.0f, -3.0f};
    // A small view near the top right: it ends at 0.62 + 0.34 = 0.96 of the width and 0.78 + 0.19
    // = 0.97 of the height.
    corner.camera.viewport = {0.62f, 0.78f, 0.34f, 0.19f};
    corner.camera.clearColour = {0.15f, 0.15f, 0.2f, 1.0f};
    corner.camera.depth = 1.0f;
    MeshDraw ball;
    ball.mesh = PrimitiveMesh(PrimitiveShape::Sphere);
    ball.colour = {0.3f, 0.9f, 0.4f, 1.0f};
    corner.meshes.push_back(ball);
    // Listed first but deeper: drawn after the main camera.
    d.frame.cameras.insert(d.frame.cameras.begin(), corner);

    UiRect panel;
    // Rectangles are a position and a size, in pixels: this one covers x 10 to 260 and y 10 to
    // 140. It is added first so that the later overlay items lie on top of it.
    panel.rect = {{10, 10}, {250, 130}};
    panel.colour = {1.0f, 1.0f, 1.0f, 0.8f};
    d.frame.overlay.push_back(panel);

    UiText text;
    text.text = "Hello, desk! This text wraps in its box.";
    text.box = {{20, 70}, {160, 60}};
    text.style.pixelSize = 17.0f;
    text.colour = {0.1f, 0.1f, 0.3f, 1.0f};
    d.frame.overlay.push_back(text);

    d.radialRect = {{190, 70}, {60, 60}};
    UiRect radial;
    radial.rect = d.radialRect;
    radial.colour = {0.95f, 0.5f, 0.1f, 1.0f};
    radial.fillMethod = FillMethod::Radial360;
    // 0.7 of a full turn is 252 degrees.
    radial.fillAmount = 0.7f;
    radial.fillOrigin = 2;  // top
    d.frame.overlay.push_back(radial);

    d.barRect = {{20, 25}, {230, 30}};
    UiRect track;
    track.rect = d.barRect;
    track.colour = {0.3f, 0.3f, 0.3f, 1.0f};
    d.frame.overlay.push_back(track);
    // Copied from the track to share its rectangle, then filled to 0.4 of the width: 92 of 230
    // pixels. It must follow the track in the list, or the track would cover it.
    UiRect bar = track;
    bar.colour = {0.2f, 0.8f, 0.3f, 1.0f};
    bar.fillMethod = FillMethod::Horizontal;
    bar.fillAmount = 0.4f;
    d.frame.overlay.push_back(bar);

    UiText barText;
    // Written out by hand, so it has to be changed together with the bar's fillAmount.
    barText.text = "40%";
    barText.box = d.barRect;
    barText.style = {14.0f, FontStyle::Bold, HAlign::Centre, VAlign::Middle, false, 1.0f};
    barText.colour = {1, 1, 1, 1};
    d.frame.overlay.push_back(barText);
    return d;
}

}  // namespace demo
