// Shared steps of the everyday pages' play tests: a game at a level that waits for its tap to start
// (so only the pages act), readers for fills and buttons, typing, and an injected wall clock that
// is put back when the test ends.
#pragma once

#include <string>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "game/core/GameManager.h"
#include "tests/play/resultpage/ResultPageFixture.h"
#include "tests/support/PlayHarness.h"

namespace pages {

// The choose-a-dog level (no trivia position, no walk): after 0.5 s it shows its tap to start and
// waits, the HUD on.
inline constexpr int kIdlePosition = 11;

// With as many levels played, in chapter 1.
inline GameData SaveAt(int position = kIdlePosition) { return resultpage::SaveAt(position); }

using resultpage::CloseAdvert;
using resultpage::Loads;
using resultpage::TextOf;

inline float FillOf(const PlayHarness& game, const std::string& path) {
    eng::GameObject* object = game.Find(path);
    auto* image = object ? object->GetComponent<eng::UiImage>() : nullptr;
    return image ? image->FillAmount : -1.0f;
}

inline bool Interactable(const PlayHarness& game, const std::string& path) {
    eng::GameObject* object = game.Find(path);
    auto* button = object ? object->GetComponent<eng::Button>() : nullptr;
    return button && button->Interactable;
}

// Focuses the field and types into it, as a player does.
inline void TypeInto(PlayHarness& game, const std::string& field, const std::string& text) {
    game.Tap(field);
    eng::Input::InjectText(text);
    game.Step(1);
}

// A wall clock the test sets; the real one comes back when it goes.
struct FixedClock {
    double utcSeconds = 1'750'000'000.0;
    FixedClock() {
        eng::Time::SetWallClock([this] { return utcSeconds; });
    }
    ~FixedClock() { eng::Time::ResetWallClock(); }
    FixedClock(const FixedClock&) = delete;
    FixedClock& operator=(const FixedClock&) = delete;
};

}  // namespace pages
