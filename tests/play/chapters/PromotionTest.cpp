// The promotion cut-scene, from a save at the indoor-rain prank's position (13) with a full bar:
// it comes instead of the level, raises and saves the title at once, sweeps the bar and reveals
// the rest on time, and its button loads the level. A last title or a chapter just begun keeps it
// away.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/progression/PromoteAnimationScript.h"
#include "tests/play/chapters/ChaptersFixture.h"

using namespace chapters;

namespace {
// A position in the level order, which the save holds; the number below it names the level loaded
// there, which `LoadedLevelNumber` reports.
constexpr int kRainPrank = 13;
constexpr int kRainPrankNumber = 96;
constexpr const char* kCutScene = "Canvas/PromotionAnimation";

// Chapter 1 is unlocked with its unlock seen and no direct story is asked for, so the full bar
// alone decides. `title` counts from 1.
GameData FullBar(int title) {
    GameData save = SaveIn(1, kRainPrank);
    save.PromotionFillValue = 100;
    save.PlayerPromotionIndex = title;
    return save;
}

// Neither the object nor the component is checked, so call this only once the cut-scene is known
// to be shown.
PromoteAnimationScript& CutScene(PlayHarness& game) {
    return *game.Find(kCutScene)->GetComponent<PromoteAnimationScript>();
}

float PointerX(PromoteAnimationScript& cut) { return cut.PromotionPointer->LocalPosition().x; }
}  // namespace

TEST(Promotion, TheCutSceneComesInsteadOfTheLevelAndRevealsTheNextTitleOnTime) {
    // Runs on the default content instead of the fixture's counting levels, because the real rain
    // prank has to load at the end.
    PlayHarness game = PlayHarness::FromSave(FullBar(2));
    GameManager& gm = game.Manager();
    const double opened = game.GameTime();
    ASSERT_TRUE(game.IsShown(kCutScene)) << game.LogText();
    EXPECT_EQ(gm.LoadedLevelNumber(), -1);
    EXPECT_FALSE(game.IsShown("RainPrank"));
    EXPECT_FALSE(game.IsShown("Canvas/Hud"));
    EXPECT_FALSE(ActiveSelf(gm.CameraReff));

    // Title 3 and its picture, saved with an empty bar at once.
    PromoteAnimationScript& cut = CutScene(game);
    // The names count from 0, so title 3 is entry 2. The text is already set here, though it is
    // revealed only after 4 s.
    EXPECT_EQ(TextOf(cut.PlayerNameText), gm.PlayerPromotionName[2]);
    for (int i = 0; i < cut.AllNames->ChildCount(); ++i)
        EXPECT_EQ(cut.AllNames->Child(i)->ActiveSelf(), i == 2) << "picture " << i + 1;
    EXPECT_TRUE(ActiveSelf(cut.AllTimelines[0])) << "chapter 1's scene";
    for (size_t i = 1; i < cut.AllTimelines.size(); ++i) EXPECT_FALSE(ActiveSelf(cut.AllTimelines[i]));
    // Title and bar are saved before the sweep has run, so leaving during the cut-scene neither
    // loses the promotion nor earns it twice.
    ASSERT_TRUE(game.SavedData());
    EXPECT_EQ(game.SavedData()->PlayerPromotionIndex, 3);
    EXPECT_EQ(game.SavedData()->PromotionFillValue, 0.0f);

    // The sweep: 80 to 100 in 2 s, ease-out, the pointer at 5.2 x the fill.
    EXPECT_NEAR(PointerX(cut), 416.0f, 5.0f);
    // Half way the fill is 80 + 20 x (1 - 0.5^5) = 99.375, and 5.2 times that is 516.75. A linear
    // sweep would stand at 90, which is 468. `Seconds` takes a duration, so the time already spent
    // is subtracted.
    game.Seconds(opened + 1.0 - game.GameTime());
    EXPECT_NEAR(PointerX(cut), 516.75f, 2.0f) << "ease-out: nearly there half way";
    EXPECT_TRUE(ActiveSelf(cut.PromotionPointer));
    EXPECT_FALSE(ActiveSelf(cut.PromotionBag));

    struct Reveal {
        const char* what;
        double at;
        std::function<bool()> shown;
    };
    const Reveal reveals[] = {
        {"bag, congratulations and confetti", 2.0,
         [&] {
             return ActiveSelf(cut.PromotionBag) && ActiveSelf(cut.CongratsImage) && ActiveSelf(cut.ConfiteeEffect);
         }},
        {"the caption", 3.0, [&] { return ActiveSelf(cut.PromotedToObj); }},
        {"the title", 4.0, [&] { return cut.PlayerNameText->Owner().ActiveSelf(); }},
        {"the button", 5.0, [&] { return ActiveSelf(cut.TapToStartBtn); }},
    };
    // Each wait starts where the last one ended, but times are measured from `opened`, so errors
    // do not add up. An element shown too early fails as well: a button up at 2 s would be noticed
    // at about 4 s, not 5.
    for (const Reveal& r : reveals) {
        ASSERT_TRUE(game.RunUntil(r.shown, 6.0)) << r.what;
        EXPECT_NEAR(game.GameTime() - opened, r.at, Tolerance(game)) << r.what;
    }
    EXPECT_FALSE(ActiveSelf(cut.PromotionPointer)) << "the pointer goes when the sweep ends";
    // The end of the sweep is exact: 100 x 5.2 = 520.
    EXPECT_FLOAT_EQ(PointerX(cut), 520.0f);
    EXPECT_FLOAT_EQ(cut.PromitionFill->FillAmount, 1.0f);

    // Read before the tap, since the reload may already happen during it. After the reload the
    // manager is fetched again, as `gm` and `cut` were taken in the old scene.
    const int loads = resultpage::Loads(game);
    game.Tap("PromotionAnimation/TapToStart");
    ASSERT_TRUE(ReloadedSince(game, loads));
    EXPECT_FALSE(game.IsShown(kCutScene));
    EXPECT_EQ(game.Manager().LoadedLevelNumber(), kRainPrankNumber) << "the rain prank, as the bar is empty";
    EXPECT_EQ(game.Manager().PlayerPromotionIndex, 3);
}

TEST(Promotion, NoCutSceneAtTheLastTitleOrWhenAChapterHasJustBegun) {
    struct Case {
        const char* what;
        int title;
        bool showDirectStory;
    };
    // Title 10 has no next title to reveal. Title 2 has one, but the map that `ShowDirectStory`
    // asks for takes precedence.
    const Case cases[] = {{"the last title", 10, false}, {"a chapter just begun", 2, true}};
    for (const Case& c : cases) {
        GameData save = FullBar(c.title);
        save.ShowDirectStory = c.showDirectStory;
        save.StoryLockAnimIndex = 1;
        PlayHarness game = PlayHarness::FromSave(save);
        game.Step(1);
        EXPECT_FALSE(game.IsShown(kCutScene)) << c.what;
        EXPECT_EQ(game.IsShown(kMap), c.showDirectStory) << c.what;
        ASSERT_TRUE(game.SavedData()) << c.what;
        EXPECT_EQ(game.SavedData()->PromotionFillValue, 100.0f) << c.what << ": the bar stays full";
        EXPECT_EQ(game.SavedData()->PlayerPromotionIndex, c.title) << c.what;
        // With the map open no level is kept behind it, so only the last-title case has a level
        // number to check.
        if (!c.showDirectStory) {
            EXPECT_EQ(game.Manager().LoadedLevelNumber(), kRainPrankNumber) << c.what;
        }
    }
}
