// Handles to meshes and textures owned by a renderer. The six primitives have fixed mesh handles,
// so a frame can name them without asking the renderer. Id 0 is "none".
#pragma once

#include "engine/render/Primitives.h"

#include <cstdint>

namespace eng {

struct MeshHandle {
    uint32_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const MeshHandle&) const = default;
};

struct TextureHandle {
    uint32_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const TextureHandle&) const = default;
};

inline constexpr uint32_t kFirstCreatedMeshId = 64;

constexpr MeshHandle PrimitiveMesh(PrimitiveShape shape) { return MeshHandle{1u + static_cast<uint32_t>(shape)}; }

}  // namespace eng
