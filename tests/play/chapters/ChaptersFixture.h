// Shared steps of the chapter tests: a game on the game scene whose level asset at each position
// around a chapter start is a test level that only counts (data/), saves at a point of the story,
// the story map opened as the HUD's button opens it, the scene reload awaited, and readers.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/core/GameManager.h"
#include "game/progression/StoryLineScript.h"
#include "tests/play/chapters/ChapterStepLevel.h"
#include "tests/play/resultpage/ResultPageFixture.h"
#include "tests/support/PlayHarness.h"

namespace chapters {

inline constexpr const char* kMap = "Overlays/StoryMapPage";
inline constexpr int kStarts[] = {6, 34, 65, 97, 108};

inline PlayHarness::Options ChapterContent() {
    PlayHarness::Options options;
    options.contentRoot = std::string(DESKDAY_SOURCE_DIR) + "/tests/play/chapters/data";
    return options;
}

// A save at `position` with as many levels played, playing `chapter`, the chapters before it
// done, it unlocked and its unlock already seen.
inline GameData SaveIn(int chapter, int position) {
    GameData save = PlayHarness::SaveAt(position);
    save.TotalLevelsPlayed = position;
    save.StoryLevelPlayingIndex = chapter;
    for (int i = 0; i < chapter; ++i) {
        save.StoryLockUnlockStatus[i] = i + 1 < chapter ? 2 : 1;
        save.StoryUnlockAnim[i] = 1;
    }
    return save;
}

inline PlayHarness Game(const GameData& save) { return PlayHarness::FromSave(save, ChapterContent()); }

// Steps until the scene has been loaded again since `loads` (resultpage::Loads before the step
// that reloads) and the new scene's start steps have run; false on time-out.
inline bool ReloadedSince(PlayHarness& game, int loads, double timeout = 10.0) {
    if (!game.RunUntil([&] { return resultpage::Loads(game) != loads; }, timeout)) return false;
    game.Step(1);
    return true;
}

inline StoryLineScript& Map() { return *StoryLineScript::Instance; }

// The map as the HUD's story button opens it.
inline StoryLineScript& OpenMap(PlayHarness& game) {
    game.Manager().showBossStoryBoard();
    game.Step(1);
    return Map();
}

inline std::string MapPath(int chapter, const std::string& below) {
    return std::string(kMap) + "/Viewport/Content/Chapter_" + std::to_string(chapter) + "/" + below;
}

inline bool ActiveSelf(const eng::Ref<eng::GameObject>& object) { return object && object->ActiveSelf(); }

// The look a chapter element shows on top: the highest of its children 0 to 2 that is active.
inline int TopLook(int chapter) {
    eng::GameObject& element = *Map().StoryObjects[chapter - 1];
    for (int look = 2; look >= 0; --look) {
        if (element.Child(look)->ActiveSelf()) return look;
    }
    return -1;
}

inline float FillOf(const eng::Ref<eng::UiImage>& image) { return image ? image->FillAmount : -1.0f; }
inline std::string TextOf(const eng::Ref<eng::Text>& text) { return text ? text->Value : "<no text>"; }

inline bool Interactable(const eng::Ref<eng::GameObject>& element) {
    auto* button = element ? element->GetComponent<eng::Button>() : nullptr;
    return button && button->Interactable;
}

// Game seconds from now until `done` holds; -1 on time-out.
inline double SecondsUntil(PlayHarness& game, const std::function<bool()>& done, double timeout = 10.0) {
    const double from = game.GameTime();
    return game.RunUntil(done, timeout) ? game.GameTime() - from : -1.0;
}

inline double Tolerance(const PlayHarness& game) { return 2.0 * game.FrameTime(); }

}  // namespace chapters
