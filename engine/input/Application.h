// The application's life as the game sees it: going to the background (paused) and coming back
// (resumed), and a quit request. Pause and resume come from the window (focus lost or minimised,
// focus gained or restored) or from tests, and reach the listeners in the next input phase, on the
// main thread. A change to the state it is already in is not reported again.
// Limits: per engine; listeners are plain callables, removed by the id Add gave.
#pragma once

#include <functional>

namespace eng {

class Application {
public:
    using PauseListener = std::function<void(bool paused)>;

    static bool IsPaused();
    static int AddPauseListener(PauseListener listener);
    static void RemovePauseListener(int id);

    static void InjectPause();
    static void InjectResume();

    // Asked for by the window's close button or by the game; the app's loop ends the run.
    static void Quit();
    static bool QuitRequested();
};

}  // namespace eng
