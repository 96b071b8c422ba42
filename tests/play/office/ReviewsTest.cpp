// The bad-review levels played through the real game: the call form (position 27, after its walk),
// the boss form (101) and the boss-story copy (112). Cards are dragged with a held pointer; a card
// released 350 or more from the middle flies off, one released short of it springs back.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/UiImage.h"
#include "game/core/GameManager.h"
#include "game/levels/office/DeleteBadReviewsController.h"
#include "tests/support/LevelPlay.h"
#include "tests/support/PlayHarness.h"

using namespace levelplay;

namespace {
constexpr const char* kCall = "Reviews/Canvas/CallButton/Answer";
constexpr const char* kTap = "Reviews/Canvas/TapToStart";
constexpr const char* kHint = "PhoneImage/HelpHandAnim";
constexpr const char* kHint2 = "PhoneImage/HelpHandAnim2";

std::string Card(int row) { return "Reviews/Row" + std::to_string(row) + "/Card"; }

GameData SaveAt(int position) {
    // The call must stay qualified: the bare name would find this function itself and recurse
    // without end.
    GameData save = PlayHarness::SaveAt(position);
    save.MidPathCompleted = true;  // the walk before the level is done
    return save;
}

// Position 101 opens with the tap to start, while 27 and 112 open with the answer button. It
// returns once the first hint is up. In the boss form that takes 5.5 s from the tap, so the 10 s
// limit leaves room.
void OpenPhone(PlayHarness& game, int position) {
    Begin(game);
    const char* opener = position == 101 ? kTap : kCall;
    game.WaitUntilShown(opener, 5.0).Tap(opener);
    game.WaitUntilShown(kHint, 10.0);
}

// Drags the card of `row` so that it is released at local x `releaseAt`; returns the release time.
double DragTo(PlayHarness& game, int row, float releaseAt) {
    eng::GameObject* card = game.Find(Card(row));
    game.Press(Card(row));
    game.MoveHeld({releaseAt > 0 ? 20.0f : -20.0f, 0.0f}, 2 * game.FrameTime());  // past the drag threshold
    // The second move is measured from where the card really stands, so whatever the threshold
    // swallowed does not shift the release point. If the first move left the card at 20, a release
    // at 350 takes 330 more.
    game.MoveHeld({releaseAt - card->LocalPosition().x, 0.0f}, 0.2);
    EXPECT_FLOAT_EQ(card->LocalPosition().x, releaseAt);
    // Right of the middle is the save side and left the delete side; the icon's name ends in the
    // card's row.
    const std::string icon = std::string(releaseAt > 0 ? "Icons/Save" : "Icons/Delete") + std::to_string(row);
    const std::string other = std::string(releaseAt > 0 ? "Icons/Delete" : "Icons/Save") + std::to_string(row);
    EXPECT_TRUE(game.IsShown(icon) && !game.IsShown(other)) << "the icon on the dragged side";
    EXPECT_FLOAT_EQ(card->GetComponent<eng::UiImage>()->Colour.a, 0.5f) << "dragged past 50 the card fades";
    // Read before the release, so the times measured from it include the frame that handles the
    // release.
    const double at = game.GameTime();
    game.Release();
    return at;
}

// Deletes the card of `row`. A pull of 500 stays beyond the 350 limit even if the threshold takes
// a part of it, and the 0.3 s after the release outlasts the 0.25 s flight, so the card is gone
// before the next swipe.
void Swipe(PlayHarness& game, int row) {
    game.Press(Card(row));
    game.MoveHeld({-500.0f, 0.0f}, 0.3);
    game.Release();
    game.Seconds(0.3);
}
}  // namespace

TEST(Reviews, ACardFliesOffFrom350AndSpringsBackShortOfIt) {
    // Both sides are tried on the limit itself and a tenth short of it. The limit is inclusive,
    // and a card that flies off to the save side raises HandCount just as a deleted one does.
    for (const float at : {350.0f, -350.0f, 349.9f, -349.9f}) {
        SCOPED_TRACE(at);
        PlayHarness game = PlayHarness::FromSave(SaveAt(27));
        OpenPhone(game, 27);
        eng::GameObject* card = game.Find(Card(1));
        const eng::UiImage& image = *card->GetComponent<eng::UiImage>();
        const bool flies = at >= 350.0f || at <= -350.0f;
        const double released = DragTo(game, 1, at);
        if (flies) {
            EXPECT_NEAR(SecondsUntil(game, released, [&] { return !game.IsShown(Card(1)); }), 0.25, Slack(game));
            EXPECT_EQ(DeleteBadReviewsController::Instance->HandCount, 1);
        } else {
            // The drag left the card at half alpha, so a value under 0.1 one frame later shows
            // that the fade starts again from zero and does not carry on from 0.5.
            game.Step();
            EXPECT_LT(image.Colour.a, 0.1f) << "the fade-in starts from transparent";
            // The comparison is exact: the spring has to end on 0 itself, not merely close to it.
            EXPECT_NEAR(SecondsUntil(game, released, [&] { return card->LocalPosition().x == 0.0f; }), 0.1,
                        Slack(game));
            game.Seconds(0.5);
            EXPECT_FLOAT_EQ(image.Colour.a, 1.0f);
            EXPECT_FALSE(game.IsShown("Icons/Save1") || game.IsShown("Icons/Delete1"));
            EXPECT_EQ(DeleteBadReviewsController::Instance->HandCount, 0);
        }
    }
}

TEST(Reviews, TheThirdDeletionWinsAndTheSecondHintShowsAfterTheFirstOnly) {
    for (const int position : {27, 101, 112}) {
        SCOPED_TRACE(position);
        const GameData save = SaveAt(position);
        PlayHarness game = PlayHarness::FromSave(save);
        OpenPhone(game, position);
        EXPECT_FALSE(game.IsShown(kHint2));
        Swipe(game, 1);
        EXPECT_FALSE(game.IsShown(kHint));
        EXPECT_TRUE(game.IsShown(kHint2)) << "after the first deletion";
        Swipe(game, 2);
        EXPECT_FALSE(game.IsShown(kHint2)) << "not after the second";
        EXPECT_FALSE(LevelEnded());
        Swipe(game, 3);
        EXPECT_TRUE(GameManager::LevelCompletedBool) << "the last row wins, in each form";
        // HandCount has gone up by one for each swipe, and the win came with the third.
        EXPECT_EQ(DeleteBadReviewsController::Live()->HandCount, 3);
        ExpectResultSave(game, save, true);
    }
}

TEST(Reviews, TheBossFormThinksFourSecondsBeforeThePhone) {
    PlayHarness game = PlayHarness::FromSave(SaveAt(101));
    Begin(game);
    const double tapped = Choose(game, kTap);
    game.Step();
    EXPECT_TRUE(game.IsShown("Reviews/Canvas/ThinkBubble"));
    // The three waits share one starting point, the tap, and each runs the game forward, so they
    // must stand in the order of their times: the bubble goes at 4.0 s, the phone comes 0.5 s
    // later and the hint 1 s after the phone.
    EXPECT_NEAR(SecondsUntil(game, tapped, [&] { return !game.IsShown("Reviews/Canvas/ThinkBubble"); }), 4.0,
                Slack(game));
    EXPECT_NEAR(SecondsUntil(game, tapped, [&] { return game.IsShown("Reviews/Canvas/PhoneImage"); }), 4.5,
                Slack(game));
    EXPECT_NEAR(SecondsUntil(game, tapped, [&] { return game.IsShown(kHint); }), 5.5, Slack(game));
}
