// Golden-image comparison and the golden files' layout.
#include "engine/render/GoldenImage.h"

#include "engine/core/GameName.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace eng {

namespace {

// Compares a rendered image with a stored PNG and reports the result as a pass flag and a message.
// CheckGolden either writes the golden and its renderer text, or reads both back, has
// CompareImages count the differing pixels and applies the tolerance. On a mismatch it also saves
// images for inspection. The renderer string is only reported and doesn't decide the result.
std::filesystem::path RendererFileFor(const std::filesystem::path& png) {
    std::filesystem::path p = png;
    p.replace_extension(".renderer.txt");
    return p;
}

// A missing file reads as empty text, so a golden without its renderer note can still be compared.
// Trailing line ends are dropped because CheckGolden writes one and later quotes the text inside a
// single-line message.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    std::string s = text.str();
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
    return s;
}

std::filesystem::path OutputDir() {
    if (const char* out = GameName::Env("GOLDEN_OUT")) return out;
    return std::filesystem::temp_directory_path() / (GameName::Get() + "-golden");
}

}  // namespace

// A pixel is judged by its worst channel, alpha included, and counts once however many channels
// are off. With a limit of 16, a difference of 16 passes and 17 is over. Invalid images count as a
// size mismatch, which leaves `diff` unfilled.
ImageDifference CompareImages(const Image& actual, const Image& expected, int channelLimit) {
    ImageDifference result;
    result.sameSize =
        actual.Valid() && expected.Valid() && actual.width == expected.width && actual.height == expected.height;
    if (!result.sameSize) return result;
    result.diff = Image(actual.width, actual.height);
    for (int y = 0; y < actual.height; ++y) {
        for (int x = 0; x < actual.width; ++x) {
            const uint8_t* a = actual.At(x, y);
            const uint8_t* e = expected.At(x, y);
            int largest = 0;
            for (int c = 0; c < 4; ++c) largest = std::max(largest, std::abs(int(a[c]) - int(e[c])));
            // Tracked for pixels within the limit too, so a passing result still shows how close
            // it came.
            result.largestDifference = std::max(result.largestDifference, largest);
            uint8_t* d = result.diff.At(x, y);
            if (largest > channelLimit) {
                ++result.pixelsOver;
                d[0] = 255, d[1] = 0, d[2] = 0;
            } else {
                // Dividing the sum of three channels by 6 gives half their average, so (90, 120,
                // 150) becomes 60. The grey stays at or below 127, which lets the red pixels stand
                // out.
                const uint8_t grey = static_cast<uint8_t>((e[0] + e[1] + e[2]) / 6);
                d[0] = d[1] = d[2] = grey;
            }
            // Opaque even where the expected image is transparent, so the marks stay visible in a
            // viewer.
            d[3] = 255;
        }
    }
    return result;
}

// A missing or unreadable golden fails the check, so a new test can't pass before its golden is
// written. `passed` starts false and is set only by the update branch or by a comparison of equal
// sizes.
GoldenResult CheckGolden(const Image& actual, const std::filesystem::path& goldenPng, const std::string& rendererString,
                         GoldenTolerance tolerance) {
    GoldenResult result;
    const char* update = GameName::Env("UPDATE_GOLDENS");
    // Only the exact value "1" rewrites goldens; other values compare as usual. This branch
    // returns before any comparison.
    if (update && std::string(update) == "1") {
        result.passed = WritePng(actual, goldenPng);
        std::ofstream(RendererFileFor(goldenPng)) << rendererString << "\n";
        result.message = Str("golden written: ", goldenPng.string());
        Log::Info(result.message);
        return result;
    }
    if (!std::filesystem::exists(goldenPng)) {
        result.message = Str("no golden at ", goldenPng.string(), "; run with ", GameName::EnvVar("UPDATE_GOLDENS"),
                             "=1 to write it");
        return result;
    }
    const std::optional<Image> expected = ReadPng(goldenPng);
    if (!expected) {
        result.message = Str("golden unreadable: ", goldenPng.string());
        return result;
    }
    const ImageDifference difference = CompareImages(actual, *expected, tolerance.channelLimit);
    const std::string stored = ReadText(RendererFileFor(goldenPng));
    std::ostringstream msg;
    if (!difference.sameSize) {
        msg << "size " << actual.width << "x" << actual.height << " differs from the golden's " << expected->width
            << "x" << expected->height;
    } else {
        // Both limits are inclusive: with 0 pixels allowed, a single pixel over the channel limit
        // fails.
        result.passed = difference.pixelsOver <= tolerance.pixelsAllowed;
        msg << difference.pixelsOver << " pixels over the channel limit " << tolerance.channelLimit << " (allowed "
            << tolerance.pixelsAllowed << ", largest difference " << difference.largestDifference << ")";
    }
    msg << "; golden made on '" << stored << "', now '" << rendererString << "'";
    if (!result.passed) {
        const std::filesystem::path dir = OutputDir();
        // The golden's name without its extension keeps outputs of different tests apart:
        // `menu.png` gives `menu.actual.png` and `menu.diff.png`.
        const std::string stem = goldenPng.stem().string();
        WritePng(actual, dir / (stem + ".actual.png"));
        // Images of different sizes have no difference image, so only the actual one is written.
        if (difference.sameSize) WritePng(difference.diff, dir / (stem + ".diff.png"));
        msg << "; actual image in " << (dir / (stem + ".actual.png")).string();
    }
    result.message = msg.str();
    return result;
}

}  // namespace eng
