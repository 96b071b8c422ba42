// One scored reply per showing of a reply panel. The reply levels' buttons call two handlers on
// one tap (one knows the other button, one whether the reply is good), and the chosen button stays
// live through its pulse: without the latch a second tap scores again and skips the next reply.
// The first handler of a tap latches the panel; the other handler of the same tap (same frame)
// passes; any later press on that panel is refused until the level shows the panel again.
//
//   if (!latch_.Accept(OtherButton ? OtherButton->Parent() : nullptr)) return;  // knows the button
//   if (!latch_.AcceptCurrent(OptionsArray[CustomerIndex - 1].Get())) return;    // knows the stage
//   latch_.Rearm(panel);                                                          // panel shown
#pragma once

#include <cstdint>
#include <vector>

namespace eng {
class GameObject;
}

class ReplyLatch {
public:
    // A handler that knows the tapped panel: true when the tap counts.
    bool Accept(const eng::GameObject* panel);
    // A handler that knows only the level's current panel: the tap counts only while that panel
    // shows (a press on a panel of an earlier stage finds the next one not shown yet).
    bool AcceptCurrent(const eng::GameObject* panel);
    void Rearm(const eng::GameObject* panel);

private:
    bool Latch(const eng::GameObject* panel);
    static bool Refuse();

    std::vector<const eng::GameObject*> latched_;
    int64_t frame_ = -1;  // the frame of the tap that counted last
};
