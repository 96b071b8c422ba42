// The notice that progress is not being kept: a strip at the top of the screen, over everything,
// with the plain reason and an OK button. It shows once for each spell of failed writes
// (StoreStatus) and goes when writing works again; OK hides it for the rest of the spell. It survives
// scene loads while it shows. Limits: one notice at a time; the text is not localised.
#pragma once

#include "engine/core/Object.h"

namespace eng {

class GameObject;

class StoreNotice {
public:
    StoreNotice() = default;
    ~StoreNotice();
    StoreNotice(const StoreNotice&) = delete;
    StoreNotice& operator=(const StoreNotice&) = delete;

    // Shows or hides the notice after StoreStatus; the app calls it once a frame.
    void Update();
    bool Showing() const { return static_cast<bool>(page_); }

    static constexpr const char* kTitle = "Progress is not being saved";

private:
    void Show();
    void Hide();

    Ref<GameObject> page_;
    int shownSpell_ = 0;
};

}  // namespace eng
