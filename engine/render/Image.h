// An RGBA8 image in memory, top row first, and PNG files through libpng. Used for texture uploads,
// screenshots and golden images. Limits: 8-bit RGBA only; other PNG layouts are converted on read.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace eng {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4 bytes, top row first

    Image() = default;
    Image(int w, int h, uint32_t fillRgba = 0x000000ffu);  // fill as 0xRRGGBBAA

    bool Empty() const { return width <= 0 || height <= 0; }
    bool Valid() const { return !Empty() && rgba.size() == static_cast<size_t>(width) * height * 4; }
    uint8_t* At(int x, int y) { return rgba.data() + (static_cast<size_t>(y) * width + x) * 4; }
    const uint8_t* At(int x, int y) const { return rgba.data() + (static_cast<size_t>(y) * width + x) * 4; }
    void FlipRows();
};

// Writes through a temporary file renamed into place; logs and returns false on failure.
bool WritePng(const Image& image, const std::filesystem::path& path);
// Logs and returns nothing when the file is missing or not a PNG.
std::optional<Image> ReadPng(const std::filesystem::path& path);

}  // namespace eng
