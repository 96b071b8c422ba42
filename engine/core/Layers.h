// Layer names to numbers (0..31) and masks. A mask has bit n set for layer n; -1 is every layer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace eng {

class Layers {
public:
    static void Define(int layer, std::string name);
    static int NameToLayer(std::string_view name);  // -1 when unknown
    static std::string LayerToName(int layer);
    static int32_t Mask(std::string_view name);  // 0 when unknown
    static bool InMask(int layer, int32_t mask) { return layer >= 0 && layer < 32 && ((mask >> layer) & 1); }
    static void ResetToDefaults();
};

}  // namespace eng
