/*
 * Finds the limits for a numeric field by scanning a small table for a row with that field name
 * whose class is the given one or a base of it; the first such row wins.
 */
#include "engine/scene/FieldRanges.h"

#include "engine/core/Reflect.h"

namespace eng {
namespace {

constexpr FieldRange kRanges[] = {
    {"Text", "FontSize", 1, 1000},
    {"CameraComponent", "FieldOfView", 1, 179},
    {"CameraComponent", "OrthographicSize", 0.0001, 1e6},
    {"CameraComponent", "NearPlane", 0.0001, 1e6},
    {"CameraComponent", "FarPlane", 0.001, 1e7},
    {"ParticleSystem", "MaxParticles", 0, 100000},
    {"ParticleSystem", "Rate", 0, 100000},
};

}  // namespace

const FieldRange* FindFieldRange(const ClassInfo& cls, std::string_view field) {
    for (const FieldRange& r : kRanges) {
        if (field != r.field) continue;
        // A row whose class is not registered is skipped.
        const ClassInfo* owner = ClassRegistry::Find(r.className);
        if (owner != nullptr && cls.IsA(*owner)) return &r;
    }
    return nullptr;
}

}  // namespace eng
