// The save's cost: encoding and decoding one GameData, and one whole safe write (flushed to disk).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/store/NrbfReader.h"
#include "engine/store/NrbfWriter.h"
#include "engine/store/SafeFile.h"
#include "game/core/GameData.h"

namespace {

// Times the save format in memory and on disk with one fixed record. Sample fills a few fields,
// ToRecord and WriteNrbf turn it into bytes, and decoding goes back through ReadNrbf and
// FromRecord. The write benchmark encodes once before its loop, so only the file work is timed.
GameData Sample() {
    GameData d;
    d.GameCoins = 12345;
    d.CurrentLevel = 87;
    d.PlayerName = "Zoe";
    d.EmailsPhoneReadDataStore.assign(20, 1);
    return d;
}

void EncodeGameData(benchmark::State& state) {
    const GameData data = Sample();
    for (auto _ : state) {
        std::vector<uint8_t> bytes = eng::WriteNrbf(data.ToRecord());
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(EncodeGameData);

void DecodeGameData(benchmark::State& state) {
    const std::vector<uint8_t> bytes = eng::WriteNrbf(Sample().ToRecord());
    for (auto _ : state) {
        const eng::NrbfReadResult read = eng::ReadNrbf(bytes);
        GameData data = GameData::FromRecord(*read.record);
        benchmark::DoNotOptimize(data);
    }
}
BENCHMARK(DecodeGameData);

void SafeWriteGameData(benchmark::State& state) {
    eng::Log::SetEcho(false);
    std::string pattern = (std::filesystem::temp_directory_path() / "deskday-bench-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so it needs a writable string and not a
    // constant.
    const std::filesystem::path dir = ::mkdtemp(pattern.data());
    const std::vector<uint8_t> bytes = eng::WriteNrbf(Sample().ToRecord());
    for (auto _ : state) {
        // The name stays the same, so every write after the first replaces an existing file.
        if (!eng::SafeFile::Write(dir / "Common.gamedata_1", bytes)) state.SkipWithError("write failed");
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(SafeWriteGameData)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
