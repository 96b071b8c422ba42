/*
 * Renders the current scene through a temporary offscreen renderer, saves the picture as PNG and
 * offers a rough colour count to tell a drawn picture from a blank one. Shoot fills the caller's
 * image, which can then go to Colours. Failed captures or writes are reported as test
 * expectations, while the return value only tells whether an offscreen renderer was available.
 */
#include "tests/support/Screenshots.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>

#include "engine/present/SceneRenderer.h"
#include "engine/render/Renderer.h"
#include "tests/support/ProgramRun.h"

namespace screenshots {

std::string ShotPath(const char* name) {
    const char* dir = std::getenv("DESKDAY_SCREENSHOT_DIR");
    // Each build folder keeps its own pictures, so test runs of several builds at once never
    // delete or overwrite one another's.
    std::filesystem::path out = dir && *dir ? std::filesystem::path(dir) : ProgramRun::BuildDir() / "shots";
    std::filesystem::create_directories(out);
    return (out / name).string();
}

bool Shoot(const char* name, eng::Image& image, glm::ivec2 size) {
    eng::RendererOptions options;
    options.kind = eng::RendererKind::Offscreen;
    options.size = size;
    std::unique_ptr<eng::Renderer> renderer = eng::CreateRenderer(options);
    if (renderer->Kind() != eng::RendererKind::Offscreen) return false;
    eng::SceneRenderer scene(*renderer);
    scene.DrawScene();
    EXPECT_TRUE(renderer->Screenshot(image));
    EXPECT_TRUE(eng::WritePng(image, ShotPath(name)));
    return true;
}

size_t Colours(const eng::Image& image) {
    std::set<uint32_t> seen;
    for (int y = 0; y < image.height; y += 8)
        for (int x = 0; x < image.width; x += 8) {
            const uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
            // Keeps the top four bits of each channel and ignores alpha, so near shades merge:
            // (255, 128, 16) becomes 0xF81.
            seen.insert((p[0] >> 4) << 8 | (p[1] >> 4) << 4 | (p[2] >> 4));
        }
    return seen.size();
}

}  // namespace screenshots
