// Runs a play script against the running game, one frame at a time, injecting input through the
// same path as a player (Input's injection calls). A command that names nothing it can find, or an
// `until` that times out, fails the run: one clear line and exit code 2.
// `wait`, `drag` and `until` count seconds of the app's real frame time (the fixed frame time headless,
// the clock in a window), not game time: the time scale does not change them. `frames` counts frames.
#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/driver/PlayScript.h"

namespace eng {

class GameObject;

struct DriverHooks {
    std::function<void()> frame;                              // one whole frame of the app
    std::function<bool(const std::string& file)> screenshot;  // false: could not
};

class ScriptDriver {
public:
    ScriptDriver(PlayScript script, DriverHooks hooks);
    // 0 when the script ran to its end or quit; 2 when a command failed.
    int Run();
    // Reads commands from `in` as they arrive, each run before the next line is read, so a tool
    // outside can decide each step from a `dump -` of the one before. 0 at the stream's end or a
    // quit; 2 at a bad line or a failed command, as a script file.
    int RunLines(std::istream& in, const std::string& name);

    // Where a tap on the object lands: the centre of an interface element, or the screen point of
    // a 3D object through the main camera. Nothing when it cannot be seen.
    static std::optional<glm::vec2> ScreenPointOf(GameObject& object);
    // The first active object whose path is `path` or ends with "/" + `path`.
    static GameObject* Find(const std::string& path);

private:
    bool Execute(const PlayCommand& c);
    bool Fail(const PlayCommand& c, const std::string& what);
    void Frames(int count);
    // True once `seconds` of real frame time have passed since `start`.
    static bool Passed(double start, double seconds);
    void WaitSeconds(double seconds);
    std::optional<glm::vec2> PointOfPath(const PlayCommand& c);

    PlayScript script_;
    DriverHooks hooks_;
    glm::vec2 pressedAt_{0.0f};
    bool pressed_ = false;
    bool quit_ = false;
};

}  // namespace eng
