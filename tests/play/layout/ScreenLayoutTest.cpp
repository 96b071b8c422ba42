// The opening's screens at the phone sizes the game is tried at: every button whole on the screen
// and inside the panel it sits on, and every character's caption inside the screen, off the
// panels and bubbles and off the other captions. Checked on the rectangles themselves.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/present/CaptionLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "tests/support/PlayHarness.h"

namespace {
std::string Describe(const eng::ScreenRect& r) {
    return "(" + std::to_string(r.position.x) + ", " + std::to_string(r.position.y) + ") " + std::to_string(r.size.x) +
           "x" + std::to_string(r.size.y);
}

// Inactive roots are skipped before their children are searched. The pointers belong to the
// scene's objects, so the list is good only while that screen stays loaded.
std::vector<eng::Button*> ActiveButtons(PlayHarness& game) {
    std::vector<eng::Button*> out;
    for (auto& root : game.Engine().Roots()) {
        if (!root->ActiveSelf()) continue;
        for (eng::Button* b : root->GetComponentsInChildren<eng::Button>()) out.push_back(b);
    }
    return out;
}

// The nearest element above `object` that draws a panel, or null.
eng::GameObject* PanelAbove(const eng::GameObject& object) {
    // The search starts at the parent, so an image on the button itself does not count as its
    // panel.
    for (eng::GameObject* p = object.Parent(); p; p = p->Parent()) {
        // An image with zero alpha draws nothing, so the walk goes on to the next ancestor.
        if (auto* image = p->GetComponent<eng::UiImage>(); image && image->Colour.a > 0) return p;
    }
    return nullptr;
}

// The checks are EXPECTs, so one bad rectangle does not hide the others in the same view. Each
// message starts with `view`, which names the screen and the size being tried.
void ExpectLaidOutWell(PlayHarness& game, const std::string& view, bool withCaptions) {
    const eng::ScreenRect screen{{0, 0},
                                 {static_cast<float>(eng::Screen::Width()), static_cast<float>(eng::Screen::Height())}};
    const std::vector<eng::Button*> buttons = ActiveButtons(game);
    // Without this an empty list would skip the loop below and the view would pass with nothing
    // checked.
    EXPECT_FALSE(buttons.empty()) << view;
    for (eng::Button* button : buttons) {
        const eng::ScreenRect box = eng::RectTransform::Of(button->Owner()).ScreenBounds();
        const std::string name = button->Owner().Path() + " " + Describe(box);
        EXPECT_TRUE(eng::CaptionLayout::Inside(box, screen)) << view << ": " << name << " is cut by the screen's edge";
        // A button with no drawn panel above it is held to the screen's edge alone.
        if (eng::GameObject* panel = PanelAbove(button->Owner())) {
            const eng::ScreenRect outer = eng::RectTransform::Of(*panel).ScreenBounds();
            EXPECT_TRUE(eng::CaptionLayout::Inside(box, outer))
                << view << ": " << name << " sticks out of " << panel->Path() << " " << Describe(outer);
        }
    }
    // The same obstacle list goes to Place and to the overlap checks below, so captions are judged
    // against the rectangles they were placed around.
    const std::vector<eng::ScreenRect> obstacles = eng::CaptionLayout::Obstacles();
    const std::vector<eng::PlacedCaption> captions = eng::CaptionLayout::Place(obstacles);
    // A view without this demand may still show captions, and those go through the checks below
    // like the rest.
    if (withCaptions) {
        EXPECT_FALSE(captions.empty()) << view << ": no character shows a caption";
    }
    for (size_t i = 0; i < captions.size(); ++i) {
        const eng::PlacedCaption& c = captions[i];
        const std::string name = "caption \"" + c.text + "\" " + Describe(c.box);
        EXPECT_TRUE(eng::CaptionLayout::Inside(c.box, screen)) << view << ": " << name << " is off the screen";
        for (const eng::ScreenRect& o : obstacles)
            EXPECT_FALSE(eng::CaptionLayout::Overlap(c.box, o)) << view << ": " << name << " covers " << Describe(o);
        // Stopping at i visits each pair once and keeps a caption from being compared with itself:
        // three captions give (1,0), (2,0) and (2,1).
        for (size_t j = 0; j < i; ++j)
            EXPECT_FALSE(eng::CaptionLayout::Overlap(c.box, captions[j].box))
                << view << ": " << name << " covers another";
        // The limit is 5% of the screen's height, so 48 at 960 and 96 at 1920.
        EXPECT_LT(c.box.size.y, 0.05f * screen.size.y) << view << ": " << name << " is not small";
    }
    for (size_t i = 0; i < captions.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            EXPECT_NE(captions[i].character, captions[j].character) << view << ": two captions on one character";
}

// `position` is where the harness starts the game, and `reach` then plays from there to the screen
// to be measured, waiting and tapping as needed.
struct View {
    const char* what;
    int position;
    std::function<void(PlayHarness&)> reach;
    bool withCaptions;
};
}  // namespace

TEST(ScreenLayout, ButtonsWholeAndCaptionsOffBubblesAndPanelsAtPhoneSizes) {
    const View views[] = {
        {"the prank's tap to start", 2,
         [](PlayHarness& game) { game.WaitUntilShown("SleepingPrank/Canvas/TapToStart", 10.0).Seconds(1.0); }, true},
        {"the name popup", 0,
         [](PlayHarness& game) {
             game.WaitUntilShown("IntroTimeLine/Canvas/HoldToRun", 10.0);
             game.WaitUntilShown("Stage1/Option1", 15.0).Tap("Stage1/Option1");
             game.WaitUntilShown("Stage2/Option1", 10.0).Tap("Stage2/Option1");
             game.WaitUntilShown("IntroTimeLine/Canvas/EnterNamePopup", 10.0).Seconds(1.0);
             // The popup is measured while the third stage's answer is also up, so both have to
             // fit.
             EXPECT_TRUE(game.IsShown("Stage3/Option1"));
         },
         false},
    };
    // Both sizes have the same 9:16 shape, the second twice the first, so a length that does not
    // scale with the screen shows up between them.
    const glm::ivec2 sizes[] = {{540, 960}, {1080, 1920}};
    for (const View& view : views) {
        // Each view gets a fresh harness, but its two sizes share one run, so the larger is
        // checked as a resize of a screen already laid out.
        PlayHarness game = PlayHarness::AtPosition(view.position);
        view.reach(game);
        for (const glm::ivec2 size : sizes) {
            eng::Screen::SetSize(size.x, size.y);
            // A frame runs after the size change, so the rectangles are read after the scene has
            // had an update at the new size.
            game.Step();
            ExpectLaidOutWell(game,
                              std::string(view.what) + " at " + std::to_string(size.x) + "x" + std::to_string(size.y),
                              view.withCaptions);
        }
    }
}
