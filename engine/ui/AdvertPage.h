// The desktop stand-in's placeholder advert: a full-screen page over everything, saying which kind
// of advert at which placement plays and how long it has left, with a Close button that ends it
// early (a rewarded video closed early is not watched). It survives scene loads while it shows.
// Limits: one page at a time; the countdown shows whole seconds.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/platform/AdPresenter.h"

namespace eng {

class DesktopAdverts;
class GameObject;
class Text;

class AdvertPage : public AdPresenter {
public:
    // Registers itself with the desktop advert stand-in; unregisters when destroyed.
    explicit AdvertPage(DesktopAdverts& adverts);
    ~AdvertPage() override;

    void Show(AdKind kind, const std::string& placement, double seconds) override;
    void Hide() override;
    // Refreshes the countdown; the app calls it once a frame.
    void Update();
    bool Showing() const { return static_cast<bool>(page_); }

private:
    DesktopAdverts& adverts_;
    Ref<GameObject> page_;
    Ref<Text> countdown_;
    int shownSeconds_ = -1;
};

}  // namespace eng
