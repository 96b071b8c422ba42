// Clips: generated tones and WAV data read in the formats sound files come in.
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/audio/AudioClip.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

// A WAV header and data written by hand, for formats our writer does not produce.
std::vector<uint8_t> Wav(uint16_t format, uint16_t channels, uint32_t rate, uint16_t bits, std::vector<uint8_t> data) {
    std::vector<uint8_t> out;
    // Writes the low n bytes of v, least significant first, as WAV requires: 8000 is 0x1F40, so
    // two bytes come out as 40 1F.
    auto put = [&](uint32_t v, int n) {
        for (int i = 0; i < n; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(t[i]));
    };
    tag("RIFF");
    put(static_cast<uint32_t>(36 + data.size()), 4);
    tag("WAVE");
    tag("LIST");  // a chunk readers must skip
    put(2, 4);
    put(0, 2);
    tag("fmt ");
    put(16, 4);
    put(format, 2);
    put(channels, 2);
    put(rate, 4);
    // Bytes per second, followed by bytes per sample frame: 16-bit stereo at 22050 Hz gives 88200
    // and 4.
    put(rate * channels * bits / 8, 4);
    put(channels * bits / 8, 2);
    put(bits, 2);
    tag("data");
    put(static_cast<uint32_t>(data.size()), 4);
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

// The log is shared by all tests in the process, so it is emptied before each one; otherwise a
// Contains check could match an earlier test's message.
class Clips : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
    }
};

TEST_F(Clips, ToneHasItsLengthAndStaysWithinItsVolume) {
    for (Waveform w : {Waveform::Sine, Waveform::Square, Waveform::Triangle, Waveform::Sawtooth}) {
        auto tone = AudioClip::Tone(440, 0.25f, 0.5f, w);
        ASSERT_NE(tone, nullptr);
        EXPECT_NEAR(tone->Seconds(), 0.25, 1e-4);
        EXPECT_EQ(tone->Pcm().channels, 1);
        const auto& s = tone->Pcm().samples;
        auto [lo, hi] = std::minmax_element(s.begin(), s.end());
        // Volume 0.5 of the 16-bit peak 32767 is about 16384. The lower bound of 15000 on the peak
        // catches a tone that stays in range only by being too quiet.
        EXPECT_LE(*hi, 16384);
        EXPECT_GE(*lo, -16384);
        EXPECT_GT(*hi, 15000) << "the tone is nearly silent";
        // A square wave has no zero samples of its own, so this holds for it only if the level is
        // ramped up from 0 and back down.
        EXPECT_EQ(s.front(), 0) << "no click at the start";
        EXPECT_EQ(s.back(), 0) << "no click at the end";
    }
    // Both clips live until the end of this expression, so the ids belong to two clips existing
    // together: equal settings do not share an id.
    EXPECT_NE(AudioClip::Tone(440, 0.1f)->Id(), AudioClip::Tone(440, 0.1f)->Id());
}

TEST_F(Clips, ToneOutOfRangeIsSilentAndLogged) {
    // NaN compares false with everything, so a plain "seconds <= 0" test would let it through. The
    // result is an empty clip and not null.
    for (float seconds : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        Log::Clear();
        auto tone = AudioClip::Tone(440, seconds);
        ASSERT_NE(tone, nullptr);
        EXPECT_EQ(tone->Seconds(), 0);
        EXPECT_TRUE(Log::Contains("out of range"));
    }
    auto loud = AudioClip::Tone(440, 0.1f, 7.0f, Waveform::Square);
    EXPECT_LE(*std::max_element(loud->Pcm().samples.begin(), loud->Pcm().samples.end()), 32767);
}

TEST_F(Clips, WavRoundTripKeepsTheSamples) {
    auto tone = AudioClip::Tone(300, 0.05f, 0.8f, Waveform::Triangle);
    std::vector<uint8_t> bytes = WavFile::Encode(tone->Pcm());
    auto back = AudioClip::FromWavBytes("round trip", bytes);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Pcm().sampleRate, tone->Pcm().sampleRate);
    // Exact equality is right here, since the samples are 16-bit on both sides and nothing needs
    // rounding.
    EXPECT_EQ(back->Pcm().samples, tone->Pcm().samples);
}

TEST_F(Clips, WavFormatsAreReadIntoSixteenBitSamples) {
    float half = 0.5f;
    uint8_t f[4];
    std::memcpy(f, &half, 4);
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        int channels;
        std::vector<int16_t> samples;
    };
    // 8-bit data is unsigned around 128, so 255 becomes 127 << 8 and 0 becomes -128 << 8 = -32768.
    // 24-bit data keeps its upper two bytes: AA 34 12 gives 0x1234. Float 0.5 * 32767 = 16383.5 is
    // cut to 16383. A trailing byte that fills no sample is dropped.
    const Case cases[] = {
        {"8-bit", Wav(1, 1, 8000, 8, {128, 255, 0}), 1, {0, 127 << 8, -32768}},
        {"16-bit stereo", Wav(1, 2, 22050, 16, {0x00, 0x10, 0x00, 0xF0}), 2, {0x1000, -0x1000}},
        {"24-bit", Wav(1, 1, 48000, 24, {0xAA, 0x34, 0x12}), 1, {0x1234}},
        {"float", Wav(3, 1, 44100, 32, {f[0], f[1], f[2], f[3]}), 1, {16383}},
        {"odd byte left over", Wav(1, 1, 8000, 16, {0x01, 0x00, 0x07}), 1, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string why;
        auto pcm = WavFile::Decode(c.bytes, why);
        ASSERT_TRUE(pcm.has_value()) << why;
        EXPECT_EQ(pcm->channels, c.channels);
        EXPECT_EQ(pcm->samples, c.samples);
    }
}

TEST_F(Clips, BrokenWavIsRefusedWithAReason) {
    auto good = Wav(1, 1, 8000, 16, {0, 0, 0, 0});
    // 12 bytes of RIFF header, 10 of LIST chunk and 8 of "fmt " header make 30, so the cut leaves
    // a format chunk that announces 16 bytes and holds none.
    std::vector<uint8_t> cut(good.begin(), good.begin() + 30);
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"empty", {}, "not a RIFF/WAVE"},
        {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'}, "not a RIFF/WAVE"},
        {"cut in the format chunk", cut, "cut short"},
        {"compressed", Wav(2, 1, 8000, 4, {0, 0}), "unsupported sample format"},
        {"six channels", Wav(1, 6, 8000, 16, {0, 0}), "unsupported layout"},
        {"zero rate", Wav(1, 1, 0, 16, {0, 0}), "unsupported layout"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log::Clear();
        EXPECT_EQ(AudioClip::FromWavBytes(c.name, c.bytes), nullptr);
        EXPECT_TRUE(Log::Contains(c.reason));
    }
}

TEST_F(Clips, LoadWavReadsAFileAndLogsAMissingOne) {
    // The process id keeps test runs going on at the same time from overwriting each other's file.
    auto path = std::filesystem::temp_directory_path() / ("clip_test_" + std::to_string(::getpid()) + ".wav");
    auto bytes = WavFile::Encode(AudioClip::Tone(440, 0.1f)->Pcm());
    // The stream is a temporary, closed at the end of this statement, so the bytes are on file
    // before LoadWav opens it.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    auto clip = AudioClip::LoadWav(path);
    // Removed before the assertion, so a failed load leaves nothing behind; the same path then
    // serves as the missing file.
    std::filesystem::remove(path);
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->Seconds(), 0.1, 1e-4);

    EXPECT_EQ(AudioClip::LoadWav(path), nullptr);
    EXPECT_TRUE(Log::Contains(path.string()));
}

}  // namespace
}  // namespace eng
