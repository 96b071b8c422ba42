// Draws the first stage of every level into one grid image for a reviewer: each level of the level
// order (first position of each level number, in order) is started headless from a save at its
// position with its walk behind it, 1.5 s of game time pass, and the program's offscreen shot goes
// into the grid, row by row in position order. A level whose shot is missing shows as a dark red
// tile and is named on the output. usage: contact_sheet OUTDIR (writes OUTDIR/contact-sheet.png)
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameName.h"
#include "engine/core/Log.h"
#include "engine/core/Resource.h"
#include "engine/render/Image.h"
#include "game/core/LoadLevelsOrderData.h"
#include "tests/support/PlayHarness.h"
#include "tests/support/ProgramRun.h"

namespace {
namespace fs = std::filesystem;

constexpr int kScale = 4;  // each shot a quarter of its size each way
constexpr int kColumns = 14;
constexpr int kGap = 4;

struct Entry {
    int position = 0;
    int level = 0;
    std::optional<eng::Image> shot;
};

std::vector<Entry> FirstPositions() {
    eng::Engine engine;
    LoadLevelsOrderData* order = eng::GameObject::Create("LevelTables")->AddComponent<LoadLevelsOrderData>();
    std::vector<Entry> entries;
    std::set<int> seen;
    for (size_t p = 0; p < order->LevelsOrderData.size(); ++p) {
        const int level = order->LevelsOrderData[p];
        if (seen.insert(level).second) entries.push_back({static_cast<int>(p), level, std::nullopt});
    }
    return entries;
}

// Box-filtered down by kScale.
eng::Image Shrunk(const eng::Image& shot) {
    eng::Image small(shot.width / kScale, shot.height / kScale);
    for (int y = 0; y < small.height; ++y) {
        for (int x = 0; x < small.width; ++x) {
            for (int ch = 0; ch < 4; ++ch) {
                int sum = 0;
                for (int dy = 0; dy < kScale; ++dy)
                    for (int dx = 0; dx < kScale; ++dx) sum += shot.At(x * kScale + dx, y * kScale + dy)[ch];
                small.At(x, y)[ch] = static_cast<uint8_t>(sum / (kScale * kScale));
            }
        }
    }
    return small;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: contact_sheet OUTDIR\n");
        return 2;
    }
    const fs::path out = argv[1];
    fs::create_directories(out);
    eng::GameName::Set("deskday");
    eng::Resources::SetDefaultContentRoot(DESKDAY_SOURCE_DIR "/content");
    eng::Log::SetEcho(false);

    std::vector<Entry> entries = FirstPositions();
    std::vector<ProgramRun> runs;
    runs.reserve(entries.size());
    for (const Entry& e : entries) {
        runs.emplace_back("contact-sheet/" + std::to_string(e.level), PlayHarness::SaveWalkedAt(e.position));
        std::ofstream(runs.back().Folder() / "first.play") << "wait 1.5\nscreenshot first.png\nquit\n";
    }
    // Side by side, a few at a time: each run is one program, drawn offscreen.
    const size_t width = std::max(1u, std::thread::hardware_concurrency() / 2);
    for (size_t begin = 0; begin < runs.size(); begin += width) {
        std::vector<std::future<void>> batch;
        for (size_t i = begin; i < std::min(runs.size(), begin + width); ++i) {
            batch.push_back(std::async(std::launch::async, [&, i] {
                runs[i].Run("--headless --data-dir data --play first.play");
                entries[i].shot = eng::ReadPng(runs[i].Folder() / "first.png");
            }));
        }
        for (auto& f : batch) f.get();
    }

    int tileW = 0, tileH = 0;
    for (const Entry& e : entries) {
        if (e.shot) tileW = e.shot->width / kScale, tileH = e.shot->height / kScale;
    }
    if (tileW == 0) {
        std::fprintf(stderr, "contact_sheet: no level drew a shot (is deskday built?)\n");
        return 1;
    }
    const int count = static_cast<int>(entries.size());
    const int rows = (count + kColumns - 1) / kColumns;
    eng::Image sheet(kColumns * (tileW + kGap) + kGap, rows * (tileH + kGap) + kGap, 0x202020ffu);
    int missing = 0;
    for (int i = 0; i < count; ++i) {
        const int left = kGap + (i % kColumns) * (tileW + kGap), top = kGap + (i / kColumns) * (tileH + kGap);
        const Entry& e = entries[static_cast<size_t>(i)];
        const bool usable = e.shot && e.shot->width / kScale == tileW && e.shot->height / kScale == tileH;
        const eng::Image tile = usable ? Shrunk(*e.shot) : eng::Image(tileW, tileH, 0x5a1010ffu);
        if (!usable) {
            ++missing;
            std::printf("position %d (level %d): no shot, see %s\n", e.position, e.level,
                        (runs[static_cast<size_t>(i)].Folder() / "run.log").c_str());
        }
        for (int y = 0; y < tileH; ++y) std::copy_n(tile.At(0, y), tileW * 4, sheet.At(left, top + y));
    }
    if (!eng::WritePng(sheet, out / "contact-sheet.png")) return 1;
    std::printf("contact_sheet: %d levels, %d without a shot, %s\n", count, missing,
                (out / "contact-sheet.png").c_str());
    return 0;
}
