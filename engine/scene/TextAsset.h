// A text asset: the whole text of a resource file, loaded by path like any resource
// (Resources::Load<TextAsset>("Boxtide/level_kidsroom2"); Resources::Exists for the existence test).
// It claims `<path>.txt`, or `<path>.json` when that file is no typed engine asset (no top-level
// "asset" key), so data files such as level records can sit beside scenes and controllers.
// A path that leaves the content folder loads nothing. Limits: files over kMaxBytes are refused
// with one log line.
#pragma once

#include <cstddef>
#include <string>

#include "engine/core/Resource.h"

namespace eng {

class TextAsset : public Resource {
public:
    static constexpr size_t kMaxBytes = 16u << 20;

    explicit TextAsset(std::string text = {}) : text_(std::move(text)) {}
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

}  // namespace eng
