/*
 * Converts between WAV bytes and interleaved 16-bit samples. Decode walks the RIFF chunks,
 * remembers the format chunk, and returns as soon as it has turned the first data chunk into
 * samples through SampleAt. Encode writes a fixed 44-byte header and then the samples. Both build
 * multi-byte integers byte by byte in little-endian order, so header fields need no alignment and
 * do not depend on the host's byte order.
 */
#include "engine/audio/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"

namespace eng {
namespace {
// The top byte is widened to unsigned before the shift, because a shift by 24 could reach the sign
// bit of int. Bytes 44 AC 00 00 give 0xAC44, which is 44100.
uint32_t Read32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t Read16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void PutTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

constexpr uint16_t kPcm = 1;
constexpr uint16_t kFloat = 3;
constexpr uint16_t kExtensible = 0xFFFE;

// Reads one sample of bits / 8 bytes at p; Decode has already checked the format and that the
// bytes are there.
int16_t SampleAt(const uint8_t* p, uint16_t format, int bits) {
    if (format == kFloat) {
        float f;
        // Copied because p may not be aligned for a float.
        std::memcpy(&f, p, 4);
        if (!std::isfinite(f)) f = 0;
        // Clamping first keeps the cast in range: 1.0 gives 32767, -1.0 gives -32767, and 0.5
        // gives 16383 after truncation.
        return static_cast<int16_t>(std::clamp(f, -1.0f, 1.0f) * 32767.0f);
    }
    switch (bits) {
        // 8-bit WAV is unsigned with silence at 128, so 0 becomes -32768 and 255 becomes 32512.
        case 8: return static_cast<int16_t>((int(p[0]) - 128) << 8);
        case 16: return static_cast<int16_t>(Read16(p));
        // Keeps the top 16 bits by skipping the lowest byte; the 32-bit case skips two.
        case 24: return static_cast<int16_t>(Read16(p + 1));
        default: return static_cast<int16_t>(Read16(p + 2));
    }
}
}  // namespace

std::optional<PcmData> WavFile::Decode(std::span<const uint8_t> bytes, std::string& why) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        why = "not a RIFF/WAVE file";
        return std::nullopt;
    }
    uint16_t format = 0, channels = 0, bits = 0;
    uint32_t rate = 0;
    bool haveFormat = false;
    size_t at = 12;
    // Each pass needs a whole 8-byte chunk header, which also keeps the subtraction for available
    // from wrapping.
    while (at + 8 <= bytes.size()) {
        const uint8_t* chunk = bytes.data() + at;
        uint32_t size = Read32(chunk + 4);
        size_t body = at + 8;
        size_t available = bytes.size() - body;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16 || size > available) {
                why = "the format chunk is cut short";
                return std::nullopt;
            }
            const uint8_t* f = bytes.data() + body;
            format = Read16(f);
            channels = Read16(f + 2);
            rate = Read32(f + 4);
            bits = Read16(f + 14);
            // The extensible format keeps the real format code in the first two bytes of its
            // sub-format field, at offset 24, so 26 bytes must be present.
            if (format == kExtensible && size >= 26) format = Read16(f + 24);
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // Samples are decoded as soon as data is met, so their layout has to be known by then.
            if (!haveFormat) {
                why = "the data chunk comes before the format chunk";
                return std::nullopt;
            }
            bool pcmOk = format == kPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
            bool floatOk = format == kFloat && bits == 32;
            if (!pcmOk && !floatOk) {
                why = Str("unsupported sample format ", format, " with ", bits, " bits (use PCM or 32-bit float)");
                return std::nullopt;
            }
            if (channels < 1 || channels > 2 || rate < 1000 || rate > 192000) {
                why = Str("unsupported layout: ", channels, " channels at ", rate, " Hz");
                return std::nullopt;
            }
            // A writer that never patched the size leaves 0 or a huge value: take what is there.
            size_t length = std::min<size_t>(size == 0 ? available : size, available);
            if (length > kMaxDataBytes) {
                why = Str("more than ", kMaxDataBytes, " bytes of sound");
                return std::nullopt;
            }
            size_t frameBytes = static_cast<size_t>(bits / 8) * channels;
            // Division drops a partial last frame: 10 bytes of 16-bit stereo, at 4 bytes a frame,
            // give 2 frames and leave 2 bytes unread.
            size_t frames = length / frameBytes;
            PcmData pcm{static_cast<int>(rate), channels, {}};
            pcm.samples.reserve(frames * channels);
            const uint8_t* p = bytes.data() + body;
            for (size_t i = 0; i < frames * channels; ++i, p += bits / 8)
                pcm.samples.push_back(SampleAt(p, format, bits));
            return pcm;
        }
        if (size > available) break;
        // Chunks start on even offsets, so an odd size has a pad byte: a 5-byte chunk at 12 is
        // followed by one at 26.
        at = body + size + (size & 1);
    }
    why = haveFormat ? "no data chunk" : "no format chunk";
    return std::nullopt;
}

std::vector<uint8_t> WavFile::Encode(const PcmData& pcm) {
    uint32_t dataBytes = static_cast<uint32_t>(pcm.samples.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field: 44 header bytes less 8, plus the data.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, kPcm);
    Put16(out, static_cast<uint16_t>(pcm.channels));
    Put32(out, static_cast<uint32_t>(pcm.sampleRate));
    // Bytes per second, then bytes per frame: 44100 Hz stereo gives 176400 and 4.
    Put32(out, static_cast<uint32_t>(pcm.sampleRate * pcm.channels * 2));
    Put16(out, static_cast<uint16_t>(pcm.channels * 2));
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataBytes);
    for (int16_t s : pcm.samples) Put16(out, static_cast<uint16_t>(s));
    return out;
}

}  // namespace eng
