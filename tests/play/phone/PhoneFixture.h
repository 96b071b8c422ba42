// What the phone's play tests share: the test levels of the phone rows (tap-to-start levels at the
// rows' positions, tests/play/phone/data), saves holding released apps, and the way into the phone
// as a player takes it: wait until the desk phone can be tapped, tap it, wait for the home screen.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/FakeAdverts.h"
#include "game/core/GameManager.h"
#include "tests/support/PlayHarness.h"

namespace phonetest {

inline PlayHarness::Options PhoneContent() {
    PlayHarness::Options options;
    options.contentRoot = std::string(DESKDAY_SOURCE_DIR) + "/tests/play/phone/data";
    return options;
}

// Phone arrays of a save: the six slots of each, as the tests write them.
struct PhoneArrays {
    std::vector<int32_t> unlocked{0, 0, 0, 0, 0, 0};
    std::vector<int32_t> consumed{0, 0, 0, 0, 0, 0};
    std::vector<int32_t> available{0, 0, 0, 0, 0, 0};
    int carried = 0;
};

inline GameData SaveWith(int position, const PhoneArrays& phone) {
    GameData save = PlayHarness::SaveAt(position);
    save.MobilePhoneAppsUnlocked = phone.unlocked;
    save.MobilePhoneAppsDataStore = phone.consumed;
    save.MobilePhoneAvailableMessages = phone.available;
    save.MobilePhoneCarryMessageIndex = phone.carried;
    return save;
}

// The level is made in the scene's first frame and starts in the next one. Interstitials show
// nothing unless a test says so, so an app opens at once.
inline void Opened(PlayHarness& game) {
    game.Adverts().SetInterstitialWillShow(false);
    game.Step();
}

inline bool Shown(const eng::Ref<eng::GameObject>& object) { return object && object->ActiveSelf(); }

inline bool PhoneTappable(PlayHarness& game) {
    eng::GameObject* phone = game.Manager().MobilePhoneRinging3d.Get();
    auto* collider = phone ? phone->GetComponent<eng::BoxCollider>() : nullptr;
    return phone && phone->ActiveInHierarchy() && collider && collider->Enabled();
}

// Taps the desk phone once it can be tapped and waits for the home screen.
inline void OpenThePhone(PlayHarness& game) {
    ASSERT_TRUE(game.RunUntil([&] { return PhoneTappable(game); }, 5.0)) << "the desk phone never became tappable";
    game.Tap("DeskPhone/Phone3d");
    ASSERT_TRUE(game.RunUntil([&] { return Shown(game.Manager().PhoneInteration); }, 6.0)) << "no home screen\n"
                                                                                           << game.LogText();
}

inline double SecondsUntil(PlayHarness& game, const std::function<bool()>& done, double timeout = 15.0) {
    const double from = game.GameTime();
    return game.RunUntil(done, timeout) ? game.GameTime() - from : -1.0;
}

inline double Tolerance(const PlayHarness& game) { return 2.0 * game.FrameTime(); }

}  // namespace phonetest
