// A bounded mutation run over the save reader: damaged saves never crash it, every refusal names a
// byte inside the stream, and whatever it accepts writes and reads back the same.
#include <gtest/gtest.h>

#include <chrono>
#include <random>

#include "engine/store/NrbfReader.h"
#include "engine/store/NrbfWriter.h"
#include "tests/engine/store/StoreTestKit.h"
#include "tests/game/save/SaveTestKit.h"

namespace {

// Works on its own copy, so the seed stays whole for later runs. One to four edits are made in
// turn, each on the result of the one before, so the bytes may shrink to nothing midway and every
// edit must cope with that.
std::vector<uint8_t> Mutate(std::vector<uint8_t> b, std::mt19937& random) {
    // Gives 0 to n - 1, and 0 when n is 0. Without that case n - 1 would wrap round to the largest
    // size_t and give positions far outside the bytes.
    const auto pick = [&](size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<size_t>(0, n - 1)(random); };
    static constexpr int32_t kInteresting[] = {
        0, 1, -1, 2, 82, 127, 128, 255, 0x7FFF, 0x10000, 0x7FFFFFFF, static_cast<int32_t>(0x80000000u)};
    const int edits = 1 + static_cast<int>(pick(4));
    for (int e = 0; e < edits; ++e) {
        // On empty bytes this is 0, which is a valid place to insert, cut or resize but not to
        // read or write; hence the checks in the first two cases.
        const size_t at = pick(b.size());
        switch (pick(7)) {
            case 0:
                if (!b.empty()) b[at] ^= static_cast<uint8_t>(1u << pick(8));
                break;
            case 1:
                // Only the low byte is kept: -1 writes 0xFF, 128 writes 0x80 and 0x10000 writes 0.
                if (!b.empty()) b[at] = static_cast<uint8_t>(kInteresting[pick(std::size(kInteresting))]);
                break;
            case 2: {
                const int32_t v = kInteresting[pick(std::size(kInteresting))];
                // Writes the lowest byte first, so 0x10000 becomes 00 00 01 00. Near the end it
                // writes only the bytes that fit.
                for (size_t k = 0; k < 4 && at + k < b.size(); ++k) b[at + k] = static_cast<uint8_t>(v >> (8 * k));
                break;
            }
            case 3: b.resize(at); break;
            case 4:
                // Removes 1 to 16 bytes, stopping at the end: with 10 bytes, at = 8 and a length
                // of 6, the end 14 is cut to 10 and two bytes go.
                b.erase(b.begin() + static_cast<std::ptrdiff_t>(at),
                        b.begin() + static_cast<std::ptrdiff_t>(std::min(b.size(), at + 1 + pick(16))));
                break;
            case 5:
                b.insert(b.begin() + static_cast<std::ptrdiff_t>(at), 1 + pick(8), static_cast<uint8_t>(pick(256)));
                break;
            case 6: {  // repeat a slice elsewhere, as a record copied in twice
                const size_t from = pick(b.size()), length = std::min(b.size() - from, 1 + pick(64));
                // The slice is copied out first, because a vector may not insert a range of its
                // own elements into itself.
                const std::vector<uint8_t> slice(b.begin() + static_cast<std::ptrdiff_t>(from),
                                                 b.begin() + static_cast<std::ptrdiff_t>(from + length));
                // One more than the size is passed so that the slice can also land after the last
                // byte.
                b.insert(b.begin() + static_cast<std::ptrdiff_t>(pick(b.size() + 1)), slice.begin(), slice.end());
                break;
            }
        }
    }
    return b;
}

}  // namespace

TEST(SaveFuzz, MutatedSavesAreReadOrRefusedNeverCrash) {
    // A record with few members, so an edit is more likely to strike a header or a length than in
    // the full ones. It also brings in a null array, and a record from which most members are
    // missing.
    eng::NrbfRecord small;
    small.className = GameData::kClassName;
    small.AddString("PlayerName", "Ann");
    small.AddInt32Array("UnlockedCharacters", std::vector<int32_t>{1, 1});
    small.AddInt32Array("PA_WearingOrnaments", std::nullopt);
    std::vector<std::vector<uint8_t>> seeds = {
        eng::WriteNrbf(GameData().ToRecord()),
        eng::WriteNrbf(Played().ToRecord()),
        eng::WriteNrbf(small),
    };
    // Two real .NET streams join the seeds where the shared test data is at hand.
    if (const std::filesystem::path real = storetest::RealStreamsDir(); !real.empty()) {
        seeds.push_back(storetest::ReadAll(real / "tv_primitive_arrays.dat"));
        seeds.push_back(storetest::ReadAll(real / "rt_exception.bin"));
    }
    // A fixed seed makes each run draw the same series of mutations; how far it gets depends on
    // the time limit.
    std::mt19937 random(7);
    const auto stopAt = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    int runs = 0, accepted = 0;
    // Ends at 20000 runs or after two seconds, whichever comes first. The seeds take turns, so
    // each gets an equal share to within one run.
    for (; runs < 20000 && std::chrono::steady_clock::now() < stopAt; ++runs) {
        const std::vector<uint8_t> input = Mutate(seeds[static_cast<size_t>(runs) % seeds.size()], random);
        const eng::NrbfReadResult read = eng::ReadNrbf(input);
        if (!read) {
            // An offset equal to the size is allowed, since a stream that breaks off is refused at
            // its end.
            ASSERT_LE(read.errorOffset, input.size()) << read.Describe();
            ASSERT_FALSE(read.error.empty());
            continue;
        }
        ++accepted;
        (void)GameData::FromRecord(*read.record);
        const std::vector<uint8_t> again = eng::WriteNrbf(*read.record);
        const eng::NrbfReadResult reread = eng::ReadNrbf(again);
        ASSERT_TRUE(reread) << "run " << runs << ": " << reread.Describe();
        // Compared with the first writing and not with the input, because an accepted stream need
        // not be laid out as the writer would do it. Comparing bytes also works for a float
        // mutated into NaN, which is not equal to itself.
        ASSERT_EQ(eng::WriteNrbf(*reread.record), again) << "run " << runs;
    }
    // Fails if the time limit cut the loop so short that it tested little.
    EXPECT_GT(runs, 1000);
    EXPECT_GT(accepted, 0);  // some mutations only change values; those must still read
}
