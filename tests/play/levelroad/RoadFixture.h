// Shared steps of the level road's play tests: the positions of the test levels in the level
// order, the harness on the level road's content, and timing in game seconds.
#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/FakeAdverts.h"
#include "tests/play/levelroad/RoadTestController.h"
#include "tests/support/PlayHarness.h"

namespace road {

// Positions of the test levels in the level order.
inline constexpr int kClosetUpgradeLevel = 3;   // GameLevels/3: the phone call with the closet variant
inline constexpr int kMessagesLevel = 5;        // GameLevels/10: tap to start, unlocks the messages app
inline constexpr int kPhoneCallLevel = 6;       // GameLevels/4
inline constexpr int kTapLevel = 7;             // GameLevels/6: the button after 0.5 s
inline constexpr int kTimelineLevel = 8;        // GameLevels/57
inline constexpr int kWalkLevel = 9;            // GameLevels/8: the phone-call level with a walk due
inline constexpr int kOfficeUpgradeLevel = 10;  // GameLevels/125: a walk due, the office-view variant

inline PlayHarness::Options RoadContent() {
    PlayHarness::Options options;
    options.contentRoot = std::string(DESKDAY_SOURCE_DIR) + "/tests/play/levelroad/data";
    return options;
}

inline PlayHarness Level(int position) { return PlayHarness::AtPosition(position, RoadContent()); }

// The level asset is made during the scene's first frame and starts in the next one. No advert
// shows, so a level end goes past its advert at once.
inline void Opened(PlayHarness& game) {
    game.Adverts().SetInterstitialWillShow(false);
    game.Step();
}

inline bool ActiveSelf(const eng::Ref<eng::GameObject>& object) { return object && object->ActiveSelf(); }

// Game seconds from now until `done` holds; -1 on time-out.
inline double SecondsUntil(PlayHarness& game, const std::function<bool()>& done, double timeout = 15.0) {
    const double from = game.GameTime();
    return game.RunUntil(done, timeout) ? game.GameTime() - from : -1.0;
}

inline double Tolerance(const PlayHarness& game) { return 2.0 * game.FrameTime(); }

inline RoadTestController& Road() { return *RoadTestController::Instance; }

}  // namespace road
