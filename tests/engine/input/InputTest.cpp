// Input state through the real queue: touches and their phases, mouse buttons, axes, text and
// keys, fixed steps, SDL conversion, screen size and application pause/resume.
#include <gtest/gtest.h>
#include "engine/core/Reflect.h"

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Application.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/input/WindowInput.h"

using namespace eng;

namespace {

// The engine member is built before the constructor body runs, so clearing the log here also drops
// whatever the engine logged while starting. The counts in the tests below therefore begin from
// zero. The destructor turns echo back on before the engine is torn down, because members are
// destroyed after the destructor body.
struct InputFixture {
    InputFixture() {
        Log::SetEcho(false);
        Log::Clear();
    }
    ~InputFixture() { Log::SetEcho(true); }
    void Frame() { engine.Frame(1.0 / 60); }
    Engine engine;
};

// Appends one entry per fixed step, so the length of downs tells how many steps ran and its order
// tells which step saw the press.
class FixedReader : public Behaviour {
public:
    std::vector<bool> downs;
    void FixedUpdate() override { downs.push_back(Input::GetMouseButtonDown(0)); }
    ENG_REFLECT(FixedReader)
};
ENG_REFLECT_IMPL(FixedReader, eng::Behaviour, ENG_FIELDS(), ENG_METHODS())

}  // namespace

TEST(Input, TouchGoesThroughItsPhasesWithFrameDeltas) {
    InputFixture f;
    Input::InjectPointerDown({100, 200});
    EXPECT_EQ(Input::TouchCount(), 0) << "injected input waits for the input phase";
    f.Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));

    // Two moves within one frame merge into one. The delta runs from the position of the previous
    // frame, (100, 200), to the last one injected, (130, 180), which gives (30, -20) and not the
    // final hop of (20, -10).
    Input::InjectPointerMove({110, 190});
    Input::InjectPointerMove({130, 180});
    f.Frame();
    Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Moved);
    EXPECT_EQ(t.deltaPosition, glm::vec2(30, -20));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    // The mouse axes are the same pixel delta scaled by a constant, so they follow the touch delta
    // and drop to zero with it.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 30 * Input::kMouseAxisPerPixel);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -20 * Input::kMouseAxisPerPixel);
    EXPECT_EQ(Input::MousePosition(), glm::vec3(130, 180, 0));

    // With nothing injected the touch stays in the list but turns Stationary, and its delta must
    // not carry over from the frame before.
    f.Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(0));
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.0f);

    // An ended touch is still listed for the frame that reports it, so game code can see Ended.
    // One frame later both the touch and the button-up edge are gone.
    Input::InjectPointerUp({130, 180});
    f.Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    f.Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

// Both edges are true in the same frame while the held state is already false. Code that waits for
// Began would miss such a tap, because the touch shows up with its last phase, Ended.
TEST(Input, PressAndReleaseInOneFrameAreBothReported) {
    InputFixture f;
    Input::InjectPointerDown({5, 5});
    Input::InjectPointerUp({5, 5});
    f.Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

// The delta is kept per finger: finger 0 goes from 100 to 90 on both axes, while finger 1 gains 20
// and 30.
TEST(Input, TwoTouchesAtOnceKeepTheirIdsAndDeltas) {
    InputFixture f;
    Input::InjectTouchDown(0, {100, 100});
    Input::InjectTouchDown(1, {300, 300});
    f.Frame();
    ASSERT_EQ(Input::TouchCount(), 2);
    Input::InjectTouchMove(0, {90, 90});
    Input::InjectTouchMove(1, {320, 330});
    f.Frame();
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(-10, -10));
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).deltaPosition, glm::vec2(20, 30));
    // Finger 1 leaves first here, yet index 0 still holds finger 0 in the closing frame, so the
    // order of release does not reorder the list.
    Input::InjectTouchCancel(1);
    Input::InjectTouchUp(0, {90, 90});
    f.Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Cancelled);
    f.Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

// Three of the four injected calls are wrong and only two warnings are expected, so at least one
// of them is ignored without a message. The test does not pin which one.
TEST(Input, MistakesAreLoggedNotFollowed) {
    InputFixture f;
    Input::InjectPointerUp({1, 1});     // never went down
    Input::InjectTouchMove(3, {1, 1});  // a finger that is not down
    Input::InjectPointerDown({2, 2});
    Input::InjectPointerDown({4, 4});  // already down
    f.Frame();
    EXPECT_EQ(Input::TouchCount(), 1);
    // The second press neither adds a touch nor moves the first, so the position stays at (2, 2).
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(2, 2));
    EXPECT_EQ(Log::Count(LogLevel::Warning), 2u);

    // An index past the end yields a Touch whose fingerId is 0, which is also a real finger's id.
    // A caller has to compare with TouchCount() and can't tell a miss from the result.
    Touch missing = Input::GetTouch(5);
    EXPECT_EQ(missing.fingerId, 0);
    // Asking twice for the same unknown name shows that the error is logged once per name and not
    // once per call, which matters for code that polls an axis each frame.
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_EQ(Log::Count(LogLevel::Error), 2u) << "the touch index, and the unknown axis once";

    // A bad width rejects the whole call: the valid height of 100 is not taken either.
    Screen::SetSize(0, 100);
    EXPECT_EQ(Screen::Width(), 1080);
    EXPECT_EQ(Screen::Height(), 1920);
}

TEST(Input, TextAndKeysKeepTypingOrder) {
    InputFixture f;
    Input::InjectText("ab");
    Input::InjectKey("Backspace");
    Input::InjectText("ç");
    Input::InjectKey("Return");
    f.Frame();
    // Backspace and Return land in the string as control characters, at the place where they were
    // typed. The string holds UTF-8 bytes, so the ç takes two of them, c3 and a7.
    EXPECT_EQ(Input::InputString(), "ab\b\xc3\xa7\n");
    EXPECT_TRUE(Input::GetKeyDown("backspace")) << "names compare without case";
    // InjectKey is a press and a release within one frame, hence down and up are both true and
    // held is false.
    EXPECT_TRUE(Input::GetKeyUp("RETURN"));
    EXPECT_FALSE(Input::GetKey("Return"));

    // A key event for Space adds no character to the input string. Down is true for one frame,
    // while held lasts without further events until the key goes up.
    Input::InjectKeyDown("Space");
    f.Frame();
    EXPECT_EQ(Input::InputString(), "");
    EXPECT_TRUE(Input::GetKeyDown("Space"));
    f.Frame();
    EXPECT_FALSE(Input::GetKeyDown("Space"));
    EXPECT_TRUE(Input::GetKey("Space"));
    Input::InjectKeyUp("Space");
    f.Frame();
    EXPECT_TRUE(Input::GetKeyUp("Space"));
    EXPECT_FALSE(Input::GetKey("Space"));
}

TEST(Input, ScrollWheelReadsNotchesThisFrame) {
    InputFixture f;
    // Notches within a frame add up, 2 + 1 = 3, and the sum is cleared for the next frame.
    Input::InjectScroll(2);
    Input::InjectScroll(1);
    f.Frame();
    EXPECT_EQ(Input::MouseScrollDelta().y, 3.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 3 * Input::kScrollAxisPerNotch);
    f.Frame();
    EXPECT_EQ(Input::MouseScrollDelta().y, 0.0f);
}

TEST(Input, FixedStepsReadTheCurrentFramesInput) {
    InputFixture f;
    f.engine.GetTime().fixedDelta = 1.0 / 120;  // two fixed steps per 1/60 s frame
    auto* reader = GameObject::Create("reader")->AddComponent<FixedReader>();
    // A first frame lets the new component start. Its entries are then thrown away so that exactly
    // two frames of two steps are compared.
    f.Frame();
    reader->downs.clear();
    Input::InjectPointerDown({1, 1});
    f.Frame();
    f.Frame();
    // Both fixed steps of the pressing frame see the same down edge, so code in FixedUpdate that
    // acts on a press acts twice at this rate.
    EXPECT_EQ(reader->downs, (std::vector<bool>{true, true, false, false}));
}

TEST(Input, SdlEventsBecomeWindowPixelsWithYUp) {
    InputFixture f;
    // The y flip is measured from the screen height, so the size must be known before the events
    // are fed.
    Screen::SetSize(1080, 1920);
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 10;
    e.button.y = 20;
    // The mouse position is scaled by 2 first, (10, 20) to (20, 40), and then flipped: y becomes
    // 1920 - 40 = 1880.
    WindowInput::FeedSdl(e, 2.0f);
    SDL_Event fake = e;  // a press SDL made up from a finger: the finger counts, not this
    fake.button.which = SDL_TOUCH_MOUSEID;
    WindowInput::FeedSdl(fake, 2.0f);
    // The right button maps to index 1 and makes no touch, which is why two touches are expected
    // from the left button and the finger.
    SDL_Event right{};
    right.type = SDL_MOUSEBUTTONDOWN;
    right.button.button = SDL_BUTTON_RIGHT;
    WindowInput::FeedSdl(right, 2.0f);
    // SDL gives finger positions as fractions of the window, so they are multiplied by the screen
    // size and the factor 2 plays no part: 0.5 * 1080 = 540, and 1920 - 0.25 * 1920 = 1440.
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.touchId = 7;
    finger.tfinger.fingerId = 99;
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    WindowInput::FeedSdl(finger, 2.0f);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "hi");
    WindowInput::FeedSdl(text, 2.0f);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_BACKSPACE;
    WindowInput::FeedSdl(key, 2.0f);
    f.Frame();

    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(20, 1920 - 40));
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1) << "the finger takes the lowest free id";
    EXPECT_EQ(Input::GetTouch(1).position, glm::vec2(540, 1440));
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_EQ(Input::InputString(), "hi\b");
    EXPECT_TRUE(Input::GetKeyDown("Backspace"));

    // The release carries the same SDL ids, 7 and 99, and has to find the touch that was given id
    // 1 on the way down.
    finger.type = SDL_FINGERUP;
    WindowInput::FeedSdl(finger, 2.0f);
    f.Frame();
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
}

TEST(Application, PauseAndResumeReachListenersOnceEachInTheInputPhase) {
    InputFixture f;
    std::vector<bool> heard;
    int id = Application::AddPauseListener([&](bool paused) { heard.push_back(paused); });
    WindowEvent lost;
    lost.kind = WindowEventKind::FocusLost;
    WindowEvent minimised;
    minimised.kind = WindowEventKind::Minimised;
    WindowInput::Feed(lost, 1.0f);
    WindowInput::Feed(minimised, 1.0f);
    EXPECT_TRUE(heard.empty()) << "delivered in the next input phase";
    f.Frame();
    EXPECT_EQ(heard, std::vector<bool>{true}) << "focus lost then minimised is one pause";
    EXPECT_TRUE(Application::IsPaused());

    // One Restored undoes both FocusLost and Minimised: pausing is a state, not a count of
    // reasons.
    WindowEvent restored;
    restored.kind = WindowEventKind::Restored;
    WindowInput::Feed(restored, 1.0f);
    f.Frame();
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));

    // A pause and a resume in the same frame do not cancel out. Listeners hear both, in order.
    Application::InjectPause();
    Application::InjectResume();
    f.Frame();
    EXPECT_EQ(heard, (std::vector<bool>{true, false, true, false}));

    // Removing the listener silences it, but the paused state still changes.
    Application::RemovePauseListener(id);
    Application::InjectPause();
    f.Frame();
    EXPECT_EQ(heard.size(), 4u);
    EXPECT_TRUE(Application::IsPaused());
}

TEST(Application, AFailingListenerDoesNotStopTheOthers) {
    InputFixture f;
    int calls = 0;
    // Captured by reference, since the id is known only after the first listener has been added.
    // By the time of delivery it holds the real value.
    int second = 0;
    Application::AddPauseListener([&](bool) {
        ++calls;
        Application::RemovePauseListener(second);
        throw std::runtime_error("boom");
    });
    second = Application::AddPauseListener([&](bool) { ++calls; });
    int third = Application::AddPauseListener([&](bool) { ++calls; });
    (void)third;
    Application::InjectPause();
    f.Frame();
    // A listener removed during delivery is skipped even though it was registered when delivery
    // began, and an exception is caught per listener, so the third still runs.
    EXPECT_EQ(calls, 2) << "the failing one and the third; the second was removed during delivery";
    EXPECT_TRUE(Log::Contains("boom"));
}

TEST(Application, WindowResizeAndQuitReachScreenAndApplication) {
    InputFixture f;
    EXPECT_EQ(Screen::Width(), Screen::kDefaultWidth);
    EXPECT_EQ(Screen::Height(), Screen::kDefaultHeight);
    WindowEvent resized;
    resized.kind = WindowEventKind::Resized;
    resized.drawableSize = {720, 1280};
    // Resize and quit take effect inside Feed, without a frame in between, unlike pause and
    // resume.
    WindowInput::Feed(resized, 1.0f);
    EXPECT_EQ(Screen::Width(), 720);
    EXPECT_EQ(Screen::Height(), 1280);
    EXPECT_FALSE(Application::QuitRequested());
    WindowEvent quit;
    quit.kind = WindowEventKind::Quit;
    WindowInput::Feed(quit, 1.0f);
    EXPECT_TRUE(Application::QuitRequested());
}
