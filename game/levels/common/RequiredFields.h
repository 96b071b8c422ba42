// The reflected references of an object that content left unset: an object or component field that
// is empty, or a list of them that is empty or holds an empty entry. Fields are taken from the
// object's class and its parents down to `base` (included); names in `optional` are skipped.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"

std::vector<std::string> UnsetReferences(eng::Object& object, const eng::ClassInfo& base,
                                         const std::vector<std::string>& optional);
