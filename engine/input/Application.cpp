// Application pause, resume and quit, kept by the current engine's input system.
#include "engine/input/Application.h"

#include "engine/input/InputSystem.h"

namespace eng {

namespace {
InputSystem& S() { return Engine::Current().System<InputSystem>(); }
}  // namespace

bool Application::IsPaused() { return S().Paused(); }
int Application::AddPauseListener(PauseListener listener) { return S().AddPauseListener(std::move(listener)); }
void Application::RemovePauseListener(int id) { S().RemovePauseListener(id); }
void Application::InjectPause() { S().PostPaused(true); }
void Application::InjectResume() { S().PostPaused(false); }
void Application::Quit() { S().RequestQuit(); }
bool Application::QuitRequested() { return S().QuitRequested(); }

}  // namespace eng
