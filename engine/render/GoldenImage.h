// Golden-image comparison for tests: images match when at most a given number of pixels differ by
// more than a per-channel limit. A golden `name.png` keeps the renderer string it was made on in
// `name.renderer.txt`. Set <NAME>_UPDATE_GOLDENS=1 (the game's name, see GameName) to (re)write
// goldens instead of comparing; on a mismatch the actual image and a difference image go to
// <NAME>_GOLDEN_OUT (or the temp dir).
#pragma once

#include "engine/render/Image.h"

#include <filesystem>
#include <string>

namespace eng {

struct GoldenTolerance {
    int channelLimit = 16;     // largest per-channel difference that still counts as equal
    size_t pixelsAllowed = 0;  // pixels allowed over the limit
};

struct ImageDifference {
    bool sameSize = false;
    size_t pixelsOver = 0;
    int largestDifference = 0;
    Image diff;  // red where a pixel is over the limit, grey copy of the expected image elsewhere
};

ImageDifference CompareImages(const Image& actual, const Image& expected, int channelLimit);

struct GoldenResult {
    bool passed = false;
    std::string message;  // what differed, the renderers, and where the actual image went
};

GoldenResult CheckGolden(const Image& actual, const std::filesystem::path& goldenPng, const std::string& rendererString,
                         GoldenTolerance tolerance);

}  // namespace eng
