// A picture of the demo scene on llvmpipe with a line drawn and the typewriter half way, written to
// $DESKDAY_SCREENSHOT_DIR (default shots/ in the build folder) as components.png for a person to look at.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/input/Screen.h"
#include "engine/present/SceneRenderer.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "tests/game/components/DemoScene.h"
#include "tests/support/Screenshots.h"

extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

TEST(ComponentsScreenshot, TheDemoWithALineAndAHalfTypedText) {
    demo::DemoScene scene(540, 960);  // the picture's size, so the interface is laid out for it
    // The line's points are the pointer's at depth 0 with z set to 0: through the tilted camera it
    // lands higher on the screen than the pointer, in the gap left of the waypoints.
    scene.Down({20, 191});
    for (int i = 1; i <= 10; ++i) scene.Move({20.0f + 13 * i, 191.0f + 5.4f * i});
    scene.Up({150, 245});
    scene.Seconds(0.7);
    const std::string typed = scene.Component<eng::Text>("Canvas/Typewriter").Value;
    EXPECT_FALSE(typed.empty());
    EXPECT_LT(typed.size(), std::string("UITextTypeWriter_Dynamic types").size()) << "half typed";

    eng::RendererOptions options;
    options.kind = eng::RendererKind::Offscreen;
    options.size = {540, 960};
    std::unique_ptr<eng::Renderer> renderer = eng::CreateRenderer(options);
    if (renderer->Kind() != eng::RendererKind::Offscreen) GTEST_SKIP() << "no offscreen GL context";
    eng::SceneRenderer drawer(*renderer);
    drawer.DrawScene();
    eng::Image image;
    ASSERT_TRUE(renderer->Screenshot(image));
    EXPECT_TRUE(eng::WritePng(image, screenshots::ShotPath("components.png")));
    std::set<uint32_t> colours;
    for (size_t i = 0; i + 3 < image.rgba.size(); i += 4 * 37)
        colours.insert(image.rgba[i] >> 4 << 8 | image.rgba[i + 1] >> 4 << 4 | image.rgba[i + 2] >> 4);
    EXPECT_GT(colours.size(), 30u) << "a scene of many colours, not a blank";
}
