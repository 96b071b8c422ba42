// RGBA8 images and PNG files through libpng's simplified interface.
#include "engine/render/Image.h"

#include "engine/core/Log.h"
#include "engine/store/SafeFile.h"

#include <png.h>
#include <algorithm>
#include <vector>

namespace eng {

// Fills, flips, encodes and decodes 8-bit RGBA pixel buffers. Writing encodes the whole PNG in
// memory first and only then hands the bytes to SafeFile, so an encoding failure never reaches the
// target path. Reading opens the file, asks libpng for RGBA, sizes the buffer and decodes into it.
// Both directions use tightly packed rows, top first, and report failure with a log line and a
// false or empty result.
Image::Image(int w, int h, uint32_t fillRgba) : width(std::max(w, 0)), height(std::max(h, 0)) {
    rgba.resize(static_cast<size_t>(width) * height * 4);
    // Shifting fixes the byte order whatever the host's endianness: the default 0x000000ff becomes
    // 0, 0, 0, 255, opaque black.
    const uint8_t px[4] = {static_cast<uint8_t>(fillRgba >> 24), static_cast<uint8_t>(fillRgba >> 16),
                           static_cast<uint8_t>(fillRgba >> 8), static_cast<uint8_t>(fillRgba)};
    for (size_t i = 0; i < rgba.size(); i += 4) std::copy(px, px + 4, rgba.begin() + static_cast<std::ptrdiff_t>(i));
}

void Image::FlipRows() {
    const size_t stride = static_cast<size_t>(width) * 4;
    // Each row trades places with its mirror, so going only halfway matters: a full pass would
    // swap everything back. At height 5, rows 0 and 4 then 1 and 3 swap, and row 2 stays.
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(rgba.begin() + static_cast<std::ptrdiff_t>(y * stride),
                         rgba.begin() + static_cast<std::ptrdiff_t>((y + 1) * stride),
                         rgba.begin() + static_cast<std::ptrdiff_t>((height - 1 - y) * stride));
}

bool WritePng(const Image& image, const std::filesystem::path& path) {
    if (!image.Valid()) {
        Log::Error(Str("PNG not written to ", path.string(), ": the image is empty or its size is wrong"));
        return false;
    }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    std::vector<uint8_t> bytes;
    // With a null buffer libpng only reports the size it needs; the second call takes that size as
    // the buffer's capacity.
    bool ok = png_image_write_to_memory(&png, nullptr, &size, 0, image.rgba.data(), 0, nullptr) != 0;
    if (ok) {
        bytes.resize(size);
        ok = png_image_write_to_memory(&png, bytes.data(), &size, 0, image.rgba.data(), 0, nullptr) != 0;
    }
    if (!ok) {
        Log::Error(Str("PNG not written to ", path.string(), ": ", png.message));
        png_image_free(&png);
        return false;
    }
    bytes.resize(size);
    // The safe write: a link, pipe or device at the name is refused, never replaced.
    return SafeFile::WriteOutput(path, bytes);
}

std::optional<Image> ReadPng(const std::filesystem::path& path) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) {
        Log::Error(Str("PNG not read from ", path.string(), ": ", png.message));
        png_image_free(&png);
        return std::nullopt;
    }
    // Must be set between begin and finish: PNG_IMAGE_SIZE depends on it, so a 3x2 file needs 3 *
    // 4 * 2 = 24 bytes here whatever its own layout.
    png.format = PNG_FORMAT_RGBA;
    Image image;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.rgba.resize(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr)) {
        Log::Error(Str("PNG not read from ", path.string(), ": ", png.message));
        png_image_free(&png);
        return std::nullopt;
    }
    return image;
}

}  // namespace eng
