// The hook through which the interface shows the desktop stand-in's placeholder advert page. The
// page shows the kind, the placement and a countdown, and calls DesktopAdverts::Close(watched) when
// the player closes it early. Limits: one advert at a time.
#pragma once

#include <string>

#include "engine/platform/IAdverts.h"

namespace eng {

class AdPresenter {
public:
    virtual ~AdPresenter() = default;
    virtual void Show(AdKind kind, const std::string& placement, double seconds) = 0;
    virtual void Hide() = 0;
};

}  // namespace eng
