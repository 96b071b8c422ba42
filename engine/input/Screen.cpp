// Screen size, kept by the current engine's input system.
#include "engine/input/Screen.h"

#include "engine/input/InputSystem.h"

namespace eng {

int Screen::Width() { return Engine::Current().System<InputSystem>().ScreenWidth(); }
int Screen::Height() { return Engine::Current().System<InputSystem>().ScreenHeight(); }
void Screen::SetSize(int width, int height) { Engine::Current().System<InputSystem>().SetScreenSize(width, height); }

}  // namespace eng
