// Shared steps of the stores' play tests: the game at the indoor-rain prank's position, where the
// tap to start shows the upgrade buttons, from a save the test shapes; the ways into the closet,
// the office-upgrade view and the boss picker through those buttons; readers of what the stores
// show and of the save they leave.
#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "tests/play/resultpage/ResultPageFixture.h"
#include "tests/support/PlayHarness.h"

namespace stores {

// The indoor-rain prank: its tap to start shows the upgrade buttons at once.
inline constexpr int kPrankPosition = 13;

inline constexpr const char* kCloset = "Canvas/ClosetPage/Panel/";
inline constexpr const char* kOutfits = "Canvas/ClosetPage/Panel/Page_1/";
inline constexpr const char* kHair = "Canvas/ClosetPage/Panel/Page_2/";
inline constexpr const char* kJewellery = "Canvas/ClosetPage/Panel/Page_3/";

using resultpage::CloseAdvert;
using resultpage::Loads;
using resultpage::TextOf;
using resultpage::WatchVideo;

// Past the office's locks (13 levels played), with the save shaped by `shape`.
inline PlayHarness::Options AtPrank(const std::function<void(GameData&)>& shape = {}) {
    GameData save = resultpage::SaveAt(kPrankPosition);
    if (shape) shape(save);
    PlayHarness::Options options;
    options.save = save;
    return options;
}

// Until the tap to start shows the upgrade buttons.
inline void WaitForUpgradeButtons(PlayHarness& game) { game.WaitUntilShown("Hud/UpgradeButtons/ClosetButton"); }

inline bool Shown(const PlayHarness& game, const std::string& path) { return game.IsShown(path); }

inline bool ActiveSelf(const eng::Ref<eng::GameObject>& object) { return object && object->ActiveSelf(); }

inline bool Interactable(const PlayHarness& game, const std::string& path) {
    eng::GameObject* object = game.Find(path);
    auto* button = object ? object->GetComponent<eng::Button>() : nullptr;
    return button && button->Interactable;
}

// The closet, opened with its button on the HUD.
inline void OpenCloset(PlayHarness& game) {
    game.Tap("Hud/UpgradeButtons/ClosetButton");
    game.Step(1);
}

// The office-upgrade view, opened with its button on the HUD; its camera settles into place.
inline void OpenOffice(PlayHarness& game) {
    game.Tap("Hud/UpgradeButtons/OfficeButton");
    game.Seconds(0.6);
}

}  // namespace stores
