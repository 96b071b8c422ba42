// Materials by resource path: a JSON asset of kind "Material" (comments allowed), so a material
// can be named by content or loaded by name at run time ("Boxtide/BoxtideTransperent"):
//   { "asset": "Material", "colour": [1, 1, 1, 0.5], "mainTexture": "Textures/Wood",
//     "offset": [0, 0], "floats": { "_OutlineWidth": 2 } }
// Every key but "asset" may be left out. A broken file is one log line and loads nothing.
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/animation/AssetFile.h"
#include "engine/core/Log.h"
#include "engine/core/Resource.h"
#include "engine/fx/Material.h"

namespace eng {
namespace {
std::shared_ptr<Material> FromJson(const nlohmann::json& j) {
    asset::OnlyKeys(j, {"asset", "name", "colour", "mainTexture", "offset", "floats"}, "material");
    auto m = std::make_shared<Material>();
    m->Name = asset::StringOr(j, "name", "", "material");
    if (auto c = j.find("colour"); c != j.end()) {
        if (!c->is_array() || (c->size() != 3 && c->size() != 4))
            throw ContentError("material.colour should be [r, g, b] or [r, g, b, a] with channels in 0..1");
        m->Colour = Color(asset::Number((*c)[0], "material.colour[0]"), asset::Number((*c)[1], "material.colour[1]"),
                          asset::Number((*c)[2], "material.colour[2]"),
                          c->size() == 4 ? asset::Number((*c)[3], "material.colour[3]") : 1.0f);
    }
    m->MainTexture = asset::StringOr(j, "mainTexture", "", "material");
    if (auto o = j.find("offset"); o != j.end()) {
        if (!o->is_array() || o->size() != 2) throw ContentError("material.offset should be [u, v]");
        m->MainTextureOffset = {asset::Number((*o)[0], "material.offset[0]"),
                                asset::Number((*o)[1], "material.offset[1]")};
    }
    if (auto f = j.find("floats"); f != j.end()) {
        if (!f->is_object()) throw ContentError("material.floats should map property names to numbers");
        for (auto it = f->begin(); it != f->end(); ++it)
            m->SetFloat(it.key(), asset::Number(*it, "material.floats." + it.key()));
    }
    return m;
}

const bool kLoaderRegistered = [] {
    Resources::AddLoader("materials", [](const std::string& path) -> std::shared_ptr<Resource> {
        auto j = asset::LoadIfKind(path, "Material");
        if (!j || j->is_null()) return nullptr;
        try {
            return FromJson(*j);
        } catch (const ContentError& e) {
            Log::Error(Str(Resources::ResourceFile(path), ": ", e.what()));
            return nullptr;
        }
    });
    return true;
}();
}  // namespace
}  // namespace eng
