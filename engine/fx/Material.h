// A material as plain data: colour (with alpha), main texture (a path under content, may be
// empty), its offset, and named float properties ("_OutlineWidth"). A renderer keeps its own
// values; swapping a material copies them in. A Resource, so content can name one by path once
// a loader provides it.
#pragma once

#include <map>
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Color.h"
#include "engine/core/Resource.h"

namespace eng {

class Material : public Resource {
public:
    std::string Name;
    Color Colour = Color::White();
    std::string MainTexture;
    glm::vec2 MainTextureOffset{0.0f};
    std::map<std::string, float> Floats;

    float GetFloat(const std::string& name, float fallback = 0.0f) const {
        auto it = Floats.find(name);
        return it == Floats.end() ? fallback : it->second;
    }
    bool HasFloat(const std::string& name) const { return Floats.count(name) > 0; }
    void SetFloat(const std::string& name, float value) { Floats[name] = value; }
};

}  // namespace eng
