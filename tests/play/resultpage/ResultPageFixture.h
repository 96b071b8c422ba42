// Shared steps of the result-page play tests: a game at a position, a level end driven from the
// test (no real level yet), and readers for the page's texts.
#pragma once

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/FakeAdverts.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/LevelCompletePage.h"
#include "game/core/UIManager.h"
#include "tests/support/PlayHarness.h"

namespace resultpage {

inline constexpr const char* kPage = "Canvas/ResultPage";

// A save at `position` with as many levels played, in chapter 1.
inline GameData SaveAt(int position) {
    GameData save = PlayHarness::SaveAt(position);
    save.TotalLevelsPlayed = position;
    save.StoryLevelPlayingIndex = 1;
    return save;
}

inline std::string TextOf(const PlayHarness& game, const std::string& path) {
    eng::GameObject* object = game.Find(path);
    if (!object) return "<" + path + " not shown>";
    auto* text = object->GetComponent<eng::Text>();
    return text ? text->Value : "<no text>";
}

inline std::string PageText(const PlayHarness& game, const std::string& below) {
    return TextOf(game, std::string(kPage) + "/" + below);
}

// The advert shown last is closed (an interstitial) or watched to the end (a rewarded video); its
// answer reaches the game on the next frame.
inline void CloseAdvert(PlayHarness& game) {
    game.Adverts().FinishLast(eng::AdOutcome::Closed);
    game.Step(1);
}
inline void WatchVideo(PlayHarness& game) {
    game.Adverts().FinishLast(eng::AdOutcome::Watched);
    game.Step(1);
}

// Ends the level won (or lost), closes its advert and waits until the result page has had its
// first frame.
inline LevelCompletePage& EndLevel(PlayHarness& game, bool won = true) {
    if (won)
        UIManager::Instance->ShowLevelCompletePage();
    else
        UIManager::Instance->ShowLevelFailPage();
    CloseAdvert(game);
    game.Seconds(0.5);
    if (!LevelCompletePage::Instance) throw std::runtime_error("no result page after the level end");
    return *LevelCompletePage::Instance;
}

// The fields where two records differ, named, for failure messages.
inline std::string Differences(const GameData& actual, const GameData& expected) {
    std::string out;
    GameData::ForEachField(
        [&](const char* name, const auto& a, const auto& e) {
            if (!(a == e)) out += std::string(" ") + name;
        },
        actual, expected);
    return out.empty() ? " none" : out;
}

inline int Loads(PlayHarness& game) { return game.Engine().Scenes().LoadCount(); }

}  // namespace resultpage
