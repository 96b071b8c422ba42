// Buttons tapped through the real input path: bound handlers by name with their arguments, in
// order; run-time handlers; flags that stop a click; broken bindings.
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

using namespace eng;
using namespace uitest;

namespace {
// Fills in the target, the method and the kind of argument. The value itself goes into the field
// that matches the kind, set by the caller, and Component stays unset unless a test wants a
// certain class.
EventBinding Bind(GameObject* target, std::string method, ArgKind kind = ArgKind::None) {
    EventBinding b;
    b.Target = target;
    b.Method = std::move(method);
    b.Argument = kind;
    return b;
}
}  // namespace

TEST(Button, TapRunsBoundHandlersByNameWithTheirArgumentsInBindingOrder) {
    UiFixture f;
    GameObject* page = GameObject::Create("Page", f.canvasObject);
    GameObject* buttonObject = f.Element("Ok", {0, -300}, {300, 120}, page);
    GameObject* label = GameObject::Create("Label", buttonObject);
    label->AddComponent<Text>()->Value = "OK";
    // Anchors from 0 to 1 with no extra size stretch the label over the whole button, so the tap
    // lands on the label's area and must still reach the button.
    RectTransform::Of(*label).AnchorMin = {0, 0};
    RectTransform::Of(*label).AnchorMax = {1, 1};
    RectTransform::Of(*label).SizeDelta = {0, 0};
    auto* button = buttonObject->AddComponent<Button>();
    GameObject* game = GameObject::Create("Game");
    auto* receiver = game->AddComponent<Receiver>();

    EventBinding count = Bind(game, "Count", ArgKind::Int);
    count.Int = 3;
    EventBinding named = Bind(game, "Named", ArgKind::String);
    named.String = "candle";
    // Narrows the lookup to one component class; the other bindings leave it out and are found by
    // method name alone.
    named.Component = "Receiver";
    EventBinding pick = Bind(game, "Pick", ArgKind::Object);
    pick.Object = Ref<Object>(page);
    EventBinding flag = Bind(game, "Flag", ArgKind::Bool);
    flag.Bool = true;
    EventBinding amount = Bind(game, "Amount", ArgKind::Float);
    amount.Float = 0.5f;
    EventBinding show = Bind(game, "Show", ArgKind::Resource);
    show.Asset = std::make_shared<Resource>();
    show.Asset->SetPath("Timelines/Story");
    // The order of this list is the order of the calls, and the run-time listener follows after
    // all of them.
    button->OnClick = {count, named, pick, flag, amount, show, Bind(game, "Hit")};
    button->Clicked.AddListener([&] { receiver->calls.push_back("run-time"); });

    f.Frame();
    // Press and release are injected between the same two frames. They are only queued here and
    // become a click when the next frame handles input.
    Input::InjectPointerDown(UiFixture::At({0, -300}));
    Input::InjectPointerUp(UiFixture::At({0, -300}));
    EXPECT_TRUE(receiver->calls.empty()) << "nothing before the input phase";
    f.Frame();
    EXPECT_EQ(receiver->calls, (Names{"Count(3)", "Named(candle)", "Pick(Page)", "Flag(true)", "Amount(5)",
                                      "Show(Timelines/Story)", "Hit()", "run-time"}));
    EXPECT_EQ(Log::Count(LogLevel::Error), 0u);
}

TEST(Button, RunTimeHandlersComeAndGo) {
    UiFixture f;
    auto* button = f.Element("B", {0, 0}, {200, 200})->AddComponent<Button>();
    auto* receiver = GameObject::Create("Game")->AddComponent<Receiver>();
    button->OnClick = {Bind(&receiver->Owner(), "Hit")};
    std::vector<int> heard;
    // Keeps the returned id, the only way the test has to remove this one listener later.
    int first = button->Clicked.AddListener([&] { heard.push_back(1); });
    button->Clicked.AddListener([&] { heard.push_back(2); });
    f.Tap(UiFixture::At({0, 0}));
    button->Clicked.RemoveListener(first);
    f.Tap(UiFixture::At({0, 0}));
    // The first tap reaches both listeners, the second only the one that is left.
    EXPECT_EQ(heard, (std::vector<int>{1, 2, 2}));
    EXPECT_EQ(receiver->calls.size(), 2u);

    // Clears the bound list and the run-time listeners together, but the button stays usable and
    // accepts new ones.
    button->RemoveAllHandlers();
    button->Clicked.AddListener([&] { heard.push_back(3); });
    f.Tap(UiFixture::At({0, 0}));
    EXPECT_EQ(heard, (std::vector<int>{1, 2, 2, 3}));
    EXPECT_EQ(receiver->calls.size(), 2u) << "the bound handler went with the rest";
}

TEST(Button, NoClickWhileNotInteractableOrDisabledAndNothingBehindGetsIt) {
    struct Case {
        const char* what;
        bool interactable, enabled;
    };
    for (const Case c : {Case{"not interactable", false, true}, Case{"component disabled", true, false}}) {
        UiFixture f;
        // Larger than the front element and on the same centre, so a press that passed through the
        // button would be logged here.
        GameObject* behind = f.Element("Behind", {0, 0}, {400, 400});
        auto* behindLog = behind->AddComponent<PointerLog>();
        auto* button = f.Element("Front", {0, 0}, {200, 200})->AddComponent<Button>();
        int clicks = 0;
        button->Clicked.AddListener([&] { ++clicks; });
        button->Interactable = c.interactable;
        button->SetEnabled(c.enabled);
        f.Tap(UiFixture::At({0, 0}));
        EXPECT_EQ(clicks, 0) << c.what;
        EXPECT_TRUE(behindLog->Presses().empty()) << c.what << ": the front image still catches the press";
        // Puts both flags back on the same button. The click that follows shows that the flags
        // alone had stopped it and that the refused tap left nothing stuck.
        button->Interactable = true;
        button->SetEnabled(true);
        f.Tap(UiFixture::At({0, 0}));
        EXPECT_EQ(clicks, 1) << c.what;
    }
}

TEST(Button, ClicksArriveAtTimeScaleZero) {
    UiFixture f;
    auto* button = f.Element("B", {0, 0}, {200, 200})->AddComponent<Button>();
    int clicks = 0;
    // The handler sets the scale back to 1, as a pause menu would, so the click has to arrive
    // while game time stands still.
    button->Clicked.AddListener([&] {
        ++clicks;
        Time::SetTimeScale(1);
    });
    Time::SetTimeScale(0);
    f.Tap(UiFixture::At({0, 0}));
    EXPECT_EQ(clicks, 1);
}

TEST(Button, BrokenBindingsAreLoggedAndTheRestStillRun) {
    UiFixture f;
    auto* button = f.Element("B", {0, 0}, {200, 200})->AddComponent<Button>();
    GameObject* game = GameObject::Create("Game");
    auto* receiver = game->AddComponent<Receiver>();
    GameObject* gone = GameObject::Create("Gone");
    EventBinding wrongClass = Bind(game, "Hit");
    wrongClass.Component = "NoSuchController";
    // Three bindings that fail in different ways stand before the good one, so the last runs only
    // if each failure is skipped and not treated as the end of the list.
    button->OnClick = {Bind(gone, "Hit"), wrongClass, Bind(game, "NoSuchMethod"), Bind(game, "Hit")};
    // Destroyed after it was bound, so the binding held a real target that has since gone.
    Destroy(gone);
    f.Frame();
    f.Tap(UiFixture::At({0, 0}));
    // A single call proves that the wrong class name did not fall back to the Receiver on the same
    // object, which does have a Hit method.
    EXPECT_EQ(receiver->calls, Names{"Hit()"});
    EXPECT_TRUE(Log::Contains("has no target object"));
    EXPECT_TRUE(Log::Contains("has no NoSuchController"));
    EXPECT_TRUE(Log::Contains("NoSuchMethod"));
}
