/*
 * Keeps 32 layer names in one shared array, filled with the defaults on first use; a name's index
 * is its layer number, and an empty string marks an unnamed layer.
 */
#include "engine/core/Layers.h"

#include <array>

#include "engine/core/Log.h"

namespace eng {
namespace {
std::array<std::string, 32> Defaults() {
    std::array<std::string, 32> names{};
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}
std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = Defaults();
    return names;
}
}  // namespace

void Layers::Define(int layer, std::string name) {
    if (layer < 0 || layer >= 32) {
        Log::Error(Str("layer ", layer, " is out of 0..31"));
        return;
    }
    Names()[static_cast<size_t>(layer)] = std::move(name);
}

int Layers::NameToLayer(std::string_view name) {
    auto& n = Names();
    for (size_t i = 0; i < n.size(); ++i) {
        // Without the empty test, an empty query would match layer 3 under the defaults. If two
        // layers share a name, the lower number wins.
        if (!n[i].empty() && n[i] == name) return static_cast<int>(i);
    }
    return -1;
}

std::string Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= 32) return {};
    return Names()[static_cast<size_t>(layer)];
}

int32_t Layers::Mask(std::string_view name) {
    int l = NameToLayer(name);
    // With the defaults, Water is layer 4 and its mask 16; the unsigned 1 lets layer 31 reach the
    // top bit.
    return l < 0 ? 0 : static_cast<int32_t>(1u << static_cast<unsigned>(l));
}

void Layers::ResetToDefaults() { Names() = Defaults(); }

}  // namespace eng
