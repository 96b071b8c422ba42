// Reads and writes WAV data: PCM 8, 16, 24 or 32 bit and 32-bit float, mono or stereo, read into
// 16-bit samples; written as 16-bit PCM. Limits: no compressed formats, at most two channels and
// kMaxDataBytes of sound data.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace eng {

struct PcmData {
    int sampleRate = 0;
    int channels = 0;
    std::vector<int16_t> samples;  // interleaved
};

class WavFile {
public:
    static constexpr size_t kMaxDataBytes = 64u << 20;

    // Empty and `why` set when the bytes are not a WAV this reader takes.
    static std::optional<PcmData> Decode(std::span<const uint8_t> bytes, std::string& why);
    static std::vector<uint8_t> Encode(const PcmData& pcm);
};

}  // namespace eng
