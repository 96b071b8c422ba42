// PNG files and golden-image comparison: the tolerance rules and the golden file flow.
#include "engine/core/Log.h"
#include "engine/render/GoldenImage.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <cstdlib>
#include <fstream>

using namespace eng;

namespace {

// The process id in the folder name keeps test binaries that run at the same time apart. Tests
// within one process share the name, which works because each one removes the folder before the
// next begins.
class TempDir {
public:
    TempDir() : path_(std::filesystem::temp_directory_path() / ("render-test-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path_);
    }
    ~TempDir() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Red and alpha change by column and green by row, and the sides differ, so swapped axes, flipped
// rows or lost alpha all show. The largest products are 4 * 50 and 2 * 100, both 200, so nothing
// wraps in a byte.
Image Pattern() {
    Image image(5, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) {
            uint8_t* p = image.At(x, y);
            p[0] = static_cast<uint8_t>(x * 50), p[1] = static_cast<uint8_t>(y * 100), p[2] = 7,
            p[3] = static_cast<uint8_t>(200 - x);
        }
    return image;
}

}  // namespace

TEST(Image, PngRoundTripKeepsEveryByteAndRowOrder) {
    TempDir dir;
    const Image image = Pattern();
    // Nothing has created "sub", so success here also needs the writer to make the parent folder.
    ASSERT_TRUE(WritePng(image, dir.Path() / "sub" / "p.png"));
    const std::optional<Image> back = ReadPng(dir.Path() / "sub" / "p.png");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 5);
    EXPECT_EQ(back->height, 3);
    EXPECT_EQ(back->rgba, image.rgba);
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "sub" / "p.png.tmp"));
}

TEST(Image, BadFilesAndImagesAreLoggedNotFatal) {
    TempDir dir;
    Log::SetEcho(false);
    Log::Clear();
    EXPECT_FALSE(ReadPng(dir.Path() / "missing.png"));
    std::ofstream(dir.Path() / "junk.png") << "not a png";
    EXPECT_FALSE(ReadPng(dir.Path() / "junk.png"));
    EXPECT_FALSE(WritePng(Image(), dir.Path() / "empty.png"));
    Log::SetEcho(true);
    EXPECT_EQ(Log::Count(LogLevel::Error), 3u);
    EXPECT_TRUE(Log::Contains("missing.png"));
}

TEST(Image, CompareCountsPixelsOverTheChannelLimit) {
    const Image expected = Pattern();
    // The limit is inclusive: a change of 8 at limit 8 passes, 9 counts the pixel. Channel 3 shows
    // that alpha is compared too.
    const struct {
        int dx;  // added to one channel of pixel (1, 1)
        int channel;
        int limit;
        size_t over;
    } cases[] = {{0, 0, 0, 0}, {8, 0, 8, 0}, {9, 0, 8, 1}, {9, 3, 8, 1}, {1, 2, 0, 1}};
    for (const auto& c : cases) {
        Image actual = expected;
        actual.At(1, 1)[c.channel] = static_cast<uint8_t>(actual.At(1, 1)[c.channel] + c.dx);
        const ImageDifference d = CompareImages(actual, expected, c.limit);
        EXPECT_TRUE(d.sameSize);
        EXPECT_EQ(d.pixelsOver, c.over) << "dx " << c.dx << " limit " << c.limit;
        // The largest difference is reported even when it is within the limit, as in the 8 at
        // limit 8 case.
        EXPECT_EQ(d.largestDifference, c.dx);
        if (c.over) {
            EXPECT_EQ(d.diff.At(1, 1)[0], 255);
        }
    }
    // With a limit of 255 no channel can be over, so only the extra row can make this fail.
    EXPECT_FALSE(CompareImages(Image(5, 4), expected, 255).sameSize);
}

TEST(Image, GoldenIsWrittenOnRequestThenComparedWithItsRendererString) {
    TempDir dir;
    const std::filesystem::path golden = dir.Path() / "scene.png";
    ::setenv("DESKDAY_GOLDEN_OUT", (dir.Path() / "out").c_str(), 1);
    ::unsetenv("DESKDAY_UPDATE_GOLDENS");
    Log::SetEcho(false);

    // With no golden on disk and no update request the check must fail, not quietly create one.
    GoldenResult missing = CheckGolden(Pattern(), golden, "gpu A", {});
    EXPECT_FALSE(missing.passed);
    EXPECT_NE(missing.message.find("DESKDAY_UPDATE_GOLDENS=1"), std::string::npos) << missing.message;

    ::setenv("DESKDAY_UPDATE_GOLDENS", "1", 1);
    EXPECT_TRUE(CheckGolden(Pattern(), golden, "gpu A", {}).passed);
    ::unsetenv("DESKDAY_UPDATE_GOLDENS");
    std::ifstream rendererFile(dir.Path() / "scene.renderer.txt");
    std::string stored;
    std::getline(rendererFile, stored);
    EXPECT_EQ(stored, "gpu A");

    Image changed = Pattern();
    changed.At(0, 0)[0] = 200;
    changed.At(4, 2)[1] = 0;
    // Another renderer string alone does not fail the check. The two edits each move a channel by
    // 200, so a limit of 16 finds two pixels over: an allowance of 2 passes and 1 fails.
    EXPECT_TRUE(CheckGolden(Pattern(), golden, "gpu B", {0, 0}).passed);
    EXPECT_TRUE(CheckGolden(changed, golden, "gpu B", {16, 2}).passed);
    const GoldenResult failed = CheckGolden(changed, golden, "gpu B", {16, 1});
    Log::SetEcho(true);
    EXPECT_FALSE(failed.passed);
    EXPECT_NE(failed.message.find("2 pixels over"), std::string::npos) << failed.message;
    // The message names the renderer stored with the golden, not only the "gpu B" of this run.
    EXPECT_NE(failed.message.find("gpu A"), std::string::npos) << failed.message;
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "out" / "scene.actual.png"));
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "out" / "scene.diff.png"));
    ::unsetenv("DESKDAY_GOLDEN_OUT");
}
