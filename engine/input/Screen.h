// The size of the drawable screen in pixels, as the interface and the cameras see it. Headless
// runs keep 1080x1920 (the portrait reference); the window sets its drawable size.
// Limits: per engine; a size that is not positive is refused and logged.
#pragma once

namespace eng {

class Screen {
public:
    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;

    static int Width();
    static int Height();
    static void SetSize(int width, int height);
};

}  // namespace eng
