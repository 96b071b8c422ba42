// Boots the real game headless for play tests: a fresh engine with a fixed frame time, a temporary
// data folder, the outside services replaced by their fakes, null audio, the content scenes and the
// game installed, then the game scene (index 1) loaded directly, optionally from a prepared save.
// Input goes through the same injection path as a player's; times are game time unless named.
// Limits: one harness at a time (one engine runs at a time); statics are reset when it starts and
// when it ends, as if each harness were a new process.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/core/GameData.h"

namespace eng {
class FakeAdverts;
class FakePublisher;
class FakeAnalyticsSdk;
class FakeHaptics;
class GameObject;
}  // namespace eng
class GameManager;

// What a harness starts from.
struct PlayOptions {
    std::optional<GameData> save;          // written as the save file before the scene loads
    std::optional<std::string> saveBytes;  // or these bytes as the save file (damaged saves)
    std::string contentRoot;               // empty: the game's own content folder
    double frameTime = 1.0 / 60.0;
    bool loadGame = true;  // false: boot only; call LoadGame() when ready
};

class PlayHarness {
public:
    using Options = PlayOptions;

    explicit PlayHarness(Options options = {});
    ~PlayHarness();
    PlayHarness(const PlayHarness&) = delete;
    PlayHarness& operator=(const PlayHarness&) = delete;

    // A save at `CurrentLevel` = position, otherwise a new game's.
    static GameData SaveAt(int position);
    // The same with the walk before the level already walked, so the level opens at once.
    static GameData SaveWalkedAt(int position);
    static PlayHarness AtPosition(int position, Options options = {});
    static PlayHarness FromSave(const GameData& save, Options options = {});

    // Loads the game scene and runs its first frame, so every start step has run.
    void LoadGame();

    // ---- frames ----
    PlayHarness& Step(int frames = 1);
    // Frames until `gameSeconds` of game time have passed (at time scale 0 this stops after the
    // same number of frames that many seconds would take at scale 1).
    PlayHarness& Seconds(double gameSeconds);
    // Frames until `done` holds, for at most `timeoutSeconds` of frames; false on time-out.
    bool RunUntil(const std::function<bool()>& done, double timeoutSeconds);
    double FrameTime() const { return options_.frameTime; }
    double GameTime() const;

    // ---- input, at the object's screen point (an interface element's centre, or a 3D object
    // through the main camera); a path that finds nothing on screen fails the test ----
    PlayHarness& Tap(const std::string& path);
    PlayHarness& Press(const std::string& path);
    // Presses at a screen point in pixels, wherever it falls (random input).
    PlayHarness& PressAt(glm::vec2 point);
    PlayHarness& Release();
    // Moves the pointer held by Press by `deltaPixels` over `seconds` of frames; Release then lifts
    // it where it is.
    PlayHarness& MoveHeld(glm::vec2 deltaPixels, double seconds);
    PlayHarness& Drag(const std::string& path, glm::vec2 deltaPixels, double seconds);
    // Presses on `from`, moves over `seconds` to `to`'s screen point and releases there; with
    // `seconds` 0 the press and the release fall in one frame.
    PlayHarness& DragTo(const std::string& from, const std::string& to, double seconds);

    // ---- the scene ----
    // The first active object whose path is `path` or ends with "/" + `path`.
    eng::GameObject* Find(const std::string& path) const;
    bool IsShown(const std::string& path) const { return Find(path) != nullptr; }
    // Steps until the object is active in the scene; fails the test after `timeoutSeconds`.
    PlayHarness& WaitUntilShown(const std::string& path, double timeoutSeconds = 10.0);
    GameManager& Manager() const;  // fails the test and throws when there is none

    // ---- what the game left behind ----
    std::filesystem::path DataDir() const { return dataDir_; }
    bool SaveFileExists() const;
    // The save file as the game would read it, without touching the file; none if unreadable.
    std::optional<GameData> SavedData() const;
    std::vector<eng::LogEntry> LogLines() const;
    std::vector<std::string> LogLines(eng::LogLevel level) const;
    // The whole log as text, one line each with its level: for failure messages.
    std::string LogText() const;
    bool Logged(std::string_view text) const;
    int CountLogged(std::string_view text) const;
    std::vector<std::string> ServiceCalls() const;
    bool Called(std::string_view text) const;

    eng::Engine& Engine() { return *engine_; }
    eng::FakeAdverts& Adverts() const { return *adverts_; }
    eng::FakePublisher& Publisher() const { return *publisher_; }
    eng::FakeAnalyticsSdk& AnalyticsSdk() const { return *sdk_; }
    eng::FakeHaptics& Haptics() const { return *haptics_; }

    // The game's content folder in the source tree.
    static std::string GameContentRoot();

private:
    void Frame();
    glm::vec2 PointOf(const std::string& path);

    Options options_;
    std::filesystem::path dataDir_;
    std::string oldContentRoot_;
    std::unique_ptr<eng::Engine> engine_;
    eng::FakeAdverts* adverts_ = nullptr;
    eng::FakePublisher* publisher_ = nullptr;
    eng::FakeAnalyticsSdk* sdk_ = nullptr;
    eng::FakeHaptics* haptics_ = nullptr;
    glm::vec2 pressedAt_{0.0f};
};
