// The ways out of the phone: every one reloads the game scene, so the level starts again from its
// opening and only the saved phone arrays carry progress.
#pragma once

class PhoneExit {
public:
    // Back to the office: advert state `HOME`, then the reload.
    static void LeaveThePhone();
    // A won conversation's reward: advert state `HOME`, the cash (saved), then the reload.
    static void CollectReward(int cash);
    // The reload alone.
    static void Reload();
};
