// Input fields, sliders, toggles, the joystick and scroll views worked through the input path.
#include "engine/ui/InputField.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"

using namespace eng;
using namespace uitest;

namespace {
// An input field at {0, 200}, 600 by 100, with a label for its text, an object shown while it is
// empty, and lists of what its two events report. The listeners capture this, so the page must
// stay at its address while the field can raise events.
struct FieldPage {
    explicit FieldPage(UiFixture& f) {
        GameObject* o = f.Element("Name", {0, 200}, {600, 100});
        field = o->AddComponent<InputField>();
        GameObject* label = GameObject::Create("Label", o);
        field->TextComponent = label->AddComponent<Text>();
        placeholder = GameObject::Create("Placeholder", o);
        field->Placeholder = placeholder;
        // Small enough for the tests to overrun: eight typed letters lose the last one.
        field->CharacterLimit = 7;
        field->ValueChanged.AddListener([this](const std::string& v) { changes.push_back(v); });
        field->EndEdit.AddListener([this](const std::string& v) { ends.push_back(v); });
    }
    InputField* field;
    GameObject* placeholder;
    std::vector<std::string> changes, ends;
};
}  // namespace

TEST(InputField, TypedTextCountsTheLimitInCharactersNotBytes) {
    UiFixture f;
    FieldPage page(f);
    f.Frame();
    EXPECT_TRUE(page.placeholder->ActiveSelf());
    // Nothing has been tapped yet, so the field has no focus and this text must be dropped, not
    // held until the tap below.
    Input::InjectText("ignored");
    f.Frame();
    EXPECT_EQ(page.field->GetText(), "") << "typing reaches only a focused field";

    f.Tap(UiFixture::At({0, 200}));
    EXPECT_TRUE(page.field->IsFocused());
    // Eight letters of two bytes each in UTF-8. A limit counted in bytes would stop within the
    // fourth letter.
    Input::InjectText("ÅÄÖåäöüß");
    f.Frame();
    EXPECT_EQ(page.field->GetText(), "ÅÄÖåäöü") << "7 code points, 14 bytes";
    EXPECT_EQ(page.field->TextComponent->Value, "ÅÄÖåäöü");
    EXPECT_FALSE(page.placeholder->ActiveSelf());

    // Backspace takes the ü and leaves six characters, x makes seven again, and y is then refused
    // because the field is full.
    Input::InjectKey("Backspace");
    Input::InjectText("x\ty\x01");
    f.Frame();
    EXPECT_EQ(page.field->GetText(), "ÅÄÖåäöx") << "backspace takes one character; tab and control bytes are refused";

    // Return is handled before the text of the same frame, so the z finds no focused field.
    Input::InjectKey("Return");
    Input::InjectText("z");
    f.Frame();
    EXPECT_FALSE(page.field->IsFocused());
    EXPECT_EQ(page.field->GetText(), "ÅÄÖåäöx");
    // One entry for each frame that changed the text: the state between the backspace and the x is
    // not reported.
    EXPECT_EQ(page.changes, (std::vector<std::string>{"ÅÄÖåäöü", "ÅÄÖåäöx"}));
    EXPECT_EQ(page.ends, std::vector<std::string>{"ÅÄÖåäöx"});
}

TEST(InputField, APressElsewhereEndsEditingAndCodeWritesKeepTheRules) {
    UiFixture f;
    FieldPage page(f);
    f.Tap(UiFixture::At({0, 200}));
    ASSERT_TRUE(page.field->IsFocused());
    // No element lies here, so the tap reaches nothing, yet it still takes the focus away and
    // raises EndEdit once, though nothing was typed.
    f.Tap(UiFixture::At({0, -600}));
    EXPECT_FALSE(page.field->IsFocused());
    EXPECT_EQ(page.ends.size(), 1u);

    // The line break is removed before the limit counts: "linebreak and more" is cut to its first
    // seven characters.
    page.field->SetText("line\nbreak and more");
    EXPECT_EQ(page.field->GetText(), "linebre");
    page.field->SetText(
        std::string("\xff\xfe"
                    "ok"));
    // Each bad byte becomes a character of its own, so the result has four characters and fits the
    // limit of 7.
    EXPECT_EQ(page.field->GetText(), "\xEF\xBF\xBD\xEF\xBF\xBDok") << "malformed bytes become U+FFFD";
    // A limit of 0 means no limit, not an empty text.
    EXPECT_EQ(InputField::Clean("abc", 0), "abc");
}

TEST(InputField, AFieldThatIsNotInteractableTakesNoFocus) {
    UiFixture f;
    FieldPage page(f);
    page.field->Interactable = false;
    // The same tap gives focus in the tests above, so the flag alone makes the difference here.
    f.Tap(UiFixture::At({0, 200}));
    EXPECT_FALSE(page.field->IsFocused());
}

// The track is 400 wide around the centre, from -200 to 200, and the value runs from 0 to 10 along
// it. The test follows one press from start to release and checks the value, the fill, a code
// listener and the bindings called by name.
TEST(Slider, PressAndDragSetTheValueAndListenersComeAndGo) {
    UiFixture f;
    GameObject* o = f.Element("Volume", {0, 0}, {400, 40});
    auto* slider = o->AddComponent<Slider>();
    slider->MaxValue = 10;
    // Given no size of its own, since the slider shows its value by writing the fill's anchors.
    GameObject* fill = f.Element("Fill", {0, 0}, {0, 0}, o);
    slider->FillRect = &RectTransform::Of(*fill);
    GameObject* game = GameObject::Create("Game");
    auto* receiver = game->AddComponent<Receiver>();
    EventBinding down;
    down.Target = game;
    down.Method = "Flag";
    down.Argument = ArgKind::Bool;
    down.Bool = true;
    // Copied after the other fields are set, so both bindings call the same method and differ in
    // the argument alone.
    EventBinding up = down;
    up.Bool = false;
    slider->OnPointerDownBindings = {down};
    slider->OnPointerUpBindings = {up};
    std::vector<float> heard;
    int id = slider->ValueChanged.AddListener([&](float v) { heard.push_back(v); });

    Input::InjectPointerDown(UiFixture::At({100, 0}));  // three quarters along
    f.Frame();
    EXPECT_FLOAT_EQ(slider->Value, 7.5f);
    // (-100 + 200) / 400 = 0.25 of the track, so the value is 2.5 and the fill's right anchor
    // 0.25.
    Input::InjectPointerMove(UiFixture::At({-100, 0}));
    f.Frame();
    EXPECT_FLOAT_EQ(slider->Value, 2.5f);
    EXPECT_FLOAT_EQ(RectTransform::Of(*fill).AnchorMax.x, 0.25f);
    // Removed before the last move, so the change to 10 below must not show up in heard.
    slider->ValueChanged.RemoveListener(id);
    // Move and release come in one frame, and the value must still follow the move before the
    // press ends.
    Input::InjectPointerMove(UiFixture::At({900, 0}));
    Input::InjectPointerUp(UiFixture::At({900, 0}));
    f.Frame();
    EXPECT_FLOAT_EQ(slider->Value, 10.0f) << "past the end: the maximum";
    EXPECT_EQ(heard, (std::vector<float>{7.5f, 2.5f}));
    // The release happens far outside the track and still runs the up binding, as it belongs to
    // the press.
    EXPECT_EQ(receiver->calls, (Names{"Flag(true)", "Flag(false)"}));

    // Code writes follow the same rules as drags: 3.4 rounds to 3, and -5 is held at the minimum
    // of 0.
    slider->WholeNumbers = true;
    slider->SetValue(3.4f);
    EXPECT_EQ(slider->Value, 3.0f);
    slider->SetValue(-5);
    EXPECT_EQ(slider->Value, 0.0f);
}

TEST(Toggle, AClickFlipsItAndShowsTheCheckmark) {
    UiFixture f;
    GameObject* o = f.Element("Sound", {0, 0}, {100, 100});
    auto* toggle = o->AddComponent<Toggle>();
    GameObject* mark = GameObject::Create("Mark", o);
    toggle->Checkmark = mark;
    std::vector<bool> heard;
    toggle->ValueChanged.AddListener([&](bool on) { heard.push_back(on); });
    // The toggle starts off, and this frame brings the mark in line with that.
    f.Frame();
    EXPECT_FALSE(mark->ActiveSelf());
    f.Tap(UiFixture::At({0, 0}));
    EXPECT_TRUE(toggle->IsOn);
    EXPECT_TRUE(mark->ActiveSelf());
    f.Tap(UiFixture::At({0, 0}));
    // The second tap has already switched it off, so this write changes nothing and must not add a
    // third entry to heard.
    toggle->SetIsOn(false);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

// The stick is 300 wide, so its radius is 150 and an offset of 75 gives 0.5.
TEST(Joystick, PointsFromTheCentreWithinLengthOneAndLetsGo) {
    UiFixture f;
    GameObject* o = f.Element("Stick", {0, -600}, {300, 300});
    auto* stick = o->AddComponent<Joystick>();
    GameObject* knob = f.Element("Knob", {0, 0}, {80, 80}, o);
    stick->Handle = &RectTransform::Of(*knob);
    glm::vec2 centre = UiFixture::At({0, -600});

    Input::InjectPointerDown(centre + glm::vec2(75, 0));
    f.Frame();
    EXPECT_TRUE(stick->Held());
    EXPECT_NEAR(stick->Horizontal(), 0.5f, 1e-5f) << "moves at once, no drag threshold";
    EXPECT_NEAR(stick->Vertical(), 0.0f, 1e-5f);
    // This offset is about 424 long, well past 150. The direction keeps its angle and is cut to
    // length 1, so each part is 0.7071 and the knob sits 106.07 along x.
    Input::InjectPointerMove(centre + glm::vec2(300, 300));
    f.Frame();
    EXPECT_NEAR(glm::length(stick->Direction()), 1.0f, 1e-5f) << "past the rim: length 1";
    EXPECT_NEAR(RectTransform::Of(*knob).AnchoredPosition.x, 150 * 0.70710678f, 1e-3f);

    stick->SnapX = stick->SnapY = true;
    // Unsnapped this would be about (0.67, 0.07). With snapping, x goes to a full 1 as well as y
    // to 0.
    Input::InjectPointerMove(centre + glm::vec2(100, 10));
    f.Frame();
    EXPECT_EQ(stick->Direction(), glm::vec2(1, 0)) << "near the x axis: y snaps to 0";

    Input::InjectPointerUp(centre + glm::vec2(100, 10));
    f.Frame();
    EXPECT_FALSE(stick->Held());
    EXPECT_EQ(stick->Direction(), glm::vec2(0));

    Input::InjectPointerDown(centre + glm::vec2(0, 100));
    f.Frame();
    ASSERT_TRUE(stick->Held());
    // No frame runs before the checks, so the hold must end within the call itself and not at the
    // next update.
    o->SetActive(false);
    EXPECT_FALSE(stick->Held()) << "hiding it lets go";
    EXPECT_EQ(stick->Direction(), glm::vec2(0));
}

// The content is 1000 tall in a viewport of 400, so it can travel 1000 - 400 = 600.
TEST(ScrollView, DraggingMovesTheContentWithinItsLimitsAndTheViewportClips) {
    UiFixture f;
    GameObject* view = f.Element("List", {0, 0}, {400, 400});
    auto* scroll = view->AddComponent<ScrollView>();
    GameObject* content = f.Element("Content", {0, 0}, {400, 1000}, view);
    RectTransform& c = RectTransform::Of(*content);
    // Anchor and pivot both at the top centre: an anchored y of 0 puts the content's top on the
    // viewport's top, and a larger y moves it up.
    c.AnchorMin = c.AnchorMax = {0.5f, 1};
    c.Pivot = {0.5f, 1};
    scroll->Content = &c;
    GameObject* below = f.Element("Row9", {0, -900}, {400, 100}, content);
    auto* rowLog = below->AddComponent<ClickLog>();
    f.Frame();
    EXPECT_EQ(glm::vec2(content->Position()), UiFixture::At({0, 200}));
    f.Tap(UiFixture::At({0, -500 + 200 - 100}));
    EXPECT_TRUE(rowLog->names.empty()) << "a row outside the viewport is clipped away";

    // The whole 300 arrives, so the distance spent on passing the drag threshold is not lost.
    f.Drag(UiFixture::At({0, 0}), UiFixture::At({0, 300}), 3);
    EXPECT_NEAR(c.AnchoredPosition.y, 300, 1e-3f);
    // 300 + 600 would be 900, and the content is held at 600.
    f.Drag(UiFixture::At({0, 0}), UiFixture::At({0, 600}), 3);
    EXPECT_NEAR(c.AnchoredPosition.y, 600, 1e-3f) << "stops with the content's bottom on the viewport's";
    // 600 - 900 would be -300, and the content is held at 0.
    f.Drag(UiFixture::At({0, 0}), UiFixture::At({0, -900}), 3);
    EXPECT_NEAR(c.AnchoredPosition.y, 0, 1e-3f) << "and with its top on the viewport's";
}
