// The check a level family's own animator controllers share: each holds every "Equals" value and
// named state its levels use, and each state has a pose and a caption.
#pragma once

#include <vector>

struct FamilyController {
    const char* path;
    std::vector<int> values;
    std::vector<const char*> named;
};

void ExpectFamilyControllers(const std::vector<FamilyController>& controllers);
