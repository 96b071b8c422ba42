// The dressing levels from saves at their positions (28 the wife, 84 the daughter, her walk done):
// the choice 10.5 s after the lift with the dresses untappable before it, what each dress changes
// as `DressForDaughter` says, the daughter's dress 1 won and 2 lost 5.7 s after the tap, and the
// wife's cut-scene to its find-out offer, whose video and decline both end the level won.
#include <gtest/gtest.h>

#include <string>

#include "engine/fx/MeshRenderer.h"
#include "engine/platform/FakeAdverts.h"
#include "game/core/GameManager.h"
#include "tests/play/office/ChorePlay.h"
#include "tests/support/LevelPlay.h"
#include "tests/support/PlayHarness.h"

using namespace levelplay;

namespace {
// A dress sets trousers and shoes by swapping a mesh's texture, so the tests compare texture names
// here and use visibility for the top and the dress.
constexpr const char* kTrousers = "Textures/Dress/PartyTrousers";
constexpr const char* kShoes = "Textures/Dress/PartyShoes";

// What differs between the two dressing levels, so that the same steps can run on both.
struct Level {
    int position;
    // `figure` ends in a slash and takes a part's name directly; `root` has none, so its users add
    // "/Canvas/...".
    std::string root, figure;
};
const Level kWife{28, "DressWife", "Spot/Wife/"};
const Level kDaughter{84, "DressDaughter", "Spot/Daughter/"};

// Lifts the call and waits for the choice; returns the game time of the lift.
double ToTheChoice(PlayHarness& game, const Level& level) {
    // Begins the game itself, so a test that calls this must not call `Begin` first.
    Begin(game);
    const double lifted = Choose(game, level.root + "/Canvas/CallButton/Answer");
    // The limit leaves 4.5 s of room over the 10.5 s the choice takes.
    game.WaitUntilShown("Canvas/SelectDress", 15.0);
    return lifted;
}

// The path must name an object with a `MeshRenderer`: neither lookup is checked before it is used.
std::string TextureOf(const PlayHarness& game, const std::string& path) {
    return game.Find(path)->GetComponent<eng::MeshRenderer>()->Texture;
}
}  // namespace

TEST(Dressing, TheChoiceOpensTenPointFiveSecondsAfterTheLiftAndAnEarlierTapDoesNothing) {
    for (const Level& level : {kWife, kDaughter}) {
        SCOPED_TRACE(level.root);
        PlayHarness game = PlayHarness::FromSave(choreplay::Walked(level.position));
        Begin(game);
        const double lifted = Choose(game, level.root + "/Canvas/CallButton/Answer");
        // 2.5 s before the choice. Dress 2 is the one that hides the top, so a top still showing
        // proves the tap was ignored; dress 1 leaves it on either way.
        game.Seconds(8.0).Tap("Spot/Rail/Outfit2").Step(2);
        EXPECT_TRUE(game.IsShown(level.figure + "Spine/Top")) << "the dresses take no tap before the choice";
        // Timed from the lift, so the 8 s and the two frames already spent count towards the 10.5.
        EXPECT_NEAR(SecondsUntil(game, lifted, [&] { return game.IsShown("Canvas/SelectDress"); }), 10.5, Slack(game));
    }
}

TEST(Dressing, EachDressChangesTheClothesAsDressForDaughterSays) {
    struct Row {
        Level level;
        int dress;
        bool trousers, shoes, dressOn;
    };
    // In both levels dress 1 keeps the top and dress 2 replaces it; the trousers and shoes are
    // what differ between wife and daughter.
    for (const Row& r : {Row{kWife, 1, true, true, false}, Row{kWife, 2, false, false, true},
                         Row{kDaughter, 1, false, true, false}, Row{kDaughter, 2, true, false, true}}) {
        SCOPED_TRACE(r.level.root + " dress " + std::to_string(r.dress));
        PlayHarness game = PlayHarness::FromSave(choreplay::Walked(r.level.position));
        ToTheChoice(game, r.level);
        Choose(game, "Spot/Rail/Outfit" + std::to_string(r.dress));
        game.Step(2);
        EXPECT_EQ(TextureOf(game, r.level.figure + "Trousers"), r.trousers ? kTrousers : "");
        EXPECT_EQ(TextureOf(game, r.level.figure + "Shoes"), r.shoes ? kShoes : "");
        EXPECT_EQ(game.IsShown(r.level.figure + "Spine/Dress"), r.dressOn);
        // The top and the dress exclude each other: exactly one of them shows.
        EXPECT_EQ(game.IsShown(r.level.figure + "Spine/Top"), !r.dressOn);
        EXPECT_FALSE(game.IsShown("Canvas/SelectDress"));
    }
}

TEST(Dressing, TheDaughtersDressOneWinsAndTwoLosesFivePointSevenSecondsAfterTheTap) {
    for (const int dress : {1, 2}) {
        SCOPED_TRACE(dress);
        // Kept after the game starts from it, as the base the result page's save is checked
        // against.
        const GameData save = choreplay::Walked(kDaughter.position);
        PlayHarness game = PlayHarness::FromSave(save);
        ToTheChoice(game, kDaughter);
        const double tapped = Choose(game, "Spot/Rail/Outfit" + std::to_string(dress));
        EXPECT_NEAR(SecondsUntil(game, tapped, LevelEnded), 5.7, Slack(game));
        EXPECT_EQ(GameManager::LevelCompletedBool, dress == 1);
        ExpectResultSave(game, save, dress == 1);
    }
}

TEST(Dressing, TheWifesFindOutOfferEndsTheLevelWonByTheVideoOrTheDecline) {
    for (const bool video : {true, false}) {
        SCOPED_TRACE(video ? "video" : "decline");
        const GameData save = choreplay::Walked(kWife.position);
        PlayHarness game = PlayHarness::FromSave(save);
        // One flag sets both the advert's readiness and the answer: a ready video is watched, and
        // without one the offer is declined.
        game.Adverts().SetRewardedReady(video);
        ToTheChoice(game, kWife);
        Choose(game, "Spot/Rail/Outfit2");
        game.WaitUntilShown("Canvas/FindOut", 10.0);
        // Had the cut-scene ended the level by itself, the checks below would pass whatever the
        // answer did.
        EXPECT_FALSE(LevelEnded()) << "the cut-scene leads to the offer";
        if (video) {
            Choose(game, "Canvas/FindOut/Option1");
            game.Adverts().FinishLast(eng::AdOutcome::Watched);
            // The watched video has a scene to play first, so the end gets up to 5 s; the decline
            // must have ended the level as soon as its tap returns.
            EXPECT_TRUE(game.RunUntil([] { return LevelEnded(); }, 5.0)) << "the find-out scene ends the level";
        } else {
            Choose(game, "Canvas/FindOut/Option2");
            EXPECT_TRUE(LevelEnded());
        }
        EXPECT_FALSE(game.IsShown("Canvas/FindOut"));
        EXPECT_TRUE(GameManager::LevelCompletedBool);
        ExpectResultSave(game, save, true);
    }
}
