// The window renderer end to end: needs a display (run under xvfb-run); skipped without one.
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

#include <gtest/gtest.h>
#include <cstdlib>

using namespace eng;

TEST(WindowRender, OpensPortraitDrawsReadsBackAndReportsResizes) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "no display; run under xvfb-run";
    RendererOptions options;
    options.kind = RendererKind::Window;
    options.vsync = false;
    auto renderer = CreateRenderer(options);
    // CreateRenderer can fall back to the null renderer, so the kind is settled before the window
    // is used.
    ASSERT_EQ(renderer->Kind(), RendererKind::Window);
    Window* window = renderer->GetWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->SizeInPoints(), glm::ivec2(540, 960));
    // Drawing happens in pixels, not points: at a pixel scale of 2 the 540 x 960 window has a 1080
    // x 1920 drawable.
    EXPECT_EQ(renderer->DrawableSize(), glm::ivec2(glm::vec2(540, 960) * window->PixelScale()));

    RenderFrame frame;
    CameraPass pass;
    // The pass draws no objects, so the centre pixel must show the clear colour: full green, no
    // red.
    pass.camera.clearColour = {0, 1, 0, 1};
    frame.cameras.push_back(pass);
    renderer->Draw(frame);
    Image image;
    // Read back before Present, since a buffer that has been presented need not keep its contents.
    ASSERT_TRUE(renderer->Screenshot(image));
    const uint8_t* p = image.At(image.width / 2, image.height / 2);
    EXPECT_EQ(p[1], 255);
    EXPECT_EQ(p[0], 0);
    renderer->Present();

    SDL_SetWindowSize(window->Handle(), 300, 400);
    std::vector<WindowEvent> events;
    // The resize reaches the program as an event some time later, so wait for the first batch, at
    // most 50 * 10 ms = half a second.
    for (int i = 0; i < 50 && events.empty(); ++i) {
        SDL_Delay(10);
        window->PollEvents(events);
    }
    bool resized = false;
    for (const WindowEvent& e : events) resized |= e.kind == WindowEventKind::Resized && e.drawableSize.x > 0;
    EXPECT_TRUE(resized);
    EXPECT_EQ(window->SizeInPoints(), glm::ivec2(300, 400));
}

TEST(WindowRender, WithoutADisplayFallsBackToTheNullRendererWithOneLine) {
    // The opposite condition to the test above, so in a given environment one of the two runs and
    // the other is skipped.
    if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "a display is present";
    Log::SetEcho(false);
    Log::Clear();
    RendererOptions options;
    options.kind = RendererKind::Window;
    auto renderer = CreateRenderer(options);
    Log::SetEcho(true);
    EXPECT_EQ(renderer->Kind(), RendererKind::Null);
    EXPECT_EQ(renderer->DrawableSize(), glm::ivec2(540, 960));
    // Stops here on an empty log, as the next line reads entry 0.
    ASSERT_EQ(Log::Entries().size(), 1u);
    EXPECT_NE(Log::Entries()[0].text.find("no window rendering"), std::string::npos) << Log::Entries()[0].text;
}
