// The flight booking played through the real game from a save at its position with the walk done:
// the card swipe, the two-box keyboard, the skip of the typing and both destinations.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/fx/WorldLabel.h"
#include "engine/platform/FakeHaptics.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/levels/laptop_phone_outings/BookTicketsScript.h"
#include "game/levels/laptop_phone_outings/GuidedKeyboard.h"
#include "game/levels/laptop_phone_outings/swipeCreditCard.h"
#include "tests/play/outings/OutingsPlay.h"
#include "tests/support/LevelPlay.h"
#include "tests/support/PlayHarness.h"

using namespace levelplay;

namespace {
// The save position of this booking; SaveAt puts the walk behind it, so Begin leads straight to
// the call.
constexpr int kPosition = 7;
constexpr const char* kCall = "FlightBooking/Canvas/CallButton/Answer";
constexpr const char* kKeys = "FlightBooking/Canvas/Keyboard/Keys";

// From the call to the reader, ready to swipe; returns the time of the book-tickets tap.
double ToTheReader(PlayHarness& game) {
    // Choose returns the time of its tap, and the tests measure the camera's way to the reader
    // from that.
    outings::AnswerTheCall(game, kCall);
    return Choose(game, "Site/BookTickets");
}

// Drags the card from home through both triggers in one press; returns the game time the swipe
// counted (0 when it did not).
double Swipe(PlayHarness& game) {
    // Both screen points go through the main camera, which is still gliding to the reader until
    // the hint shows. Taken earlier, the distance would belong to another view and the drag could
    // miss the triggers.
    game.WaitUntilShown("Canvas/SwipeHint", 2.0);
    const glm::vec2 delta = outings::ScreenPoint(game, "CardReader/EndSwipe") - outings::ScreenPoint(game, "Card");
    constexpr int kSteps = 30;
    game.Press("FlightBooking/Card");
    double at = 0;
    // Thirty frames each move a thirtieth of the way, then up to thirty more hold the pointer
    // still so the card can catch up within the same press. The loop stops on the frame the card
    // is accepted, which keeps the returned time exact to a frame.
    for (int i = 0; i < kSteps + 30 && at == 0; ++i) {
        game.MoveHeld(i < kSteps ? delta / float(kSteps) : glm::vec2(0.0f), game.FrameTime());
        if (game.IsShown("Canvas/CardAccepted")) at = game.GameTime();
    }
    // The step lets the game handle the release before the caller looks at the card or presses
    // again.
    game.Release().Step();
    return at;
}

// Goes through the controller's static Instance, so call it only once the level has begun in the
// current game.
GuidedKeyboard& Keys() { return *BookTicketsScript::Instance->GuidedKeys; }
}  // namespace

// Each destination gets a game of its own from the same save, so the first outcome can't leak into
// the second.
TEST(FlightBooking, EachDestinationEndsWhenItShould) {
    struct Path {
        const char* answer;
        double at;  // from the book-flight tap
        bool won;
    };
    const Path paths[] = {{"Destinations/Option1", 7.5, true}, {"Destinations/Option2", 6.0, false}};
    for (const Path& p : paths) {
        SCOPED_TRACE(p.answer);
        const GameData save = outings::SaveAt(kPosition);
        PlayHarness game = PlayHarness::FromSave(save);
        const double booked = ToTheReader(game);
        // Some game time may already have passed between the tap and this line. Adding it back
        // makes the 0.3 s count from the tap: if 0.02 s went by, the hint is due 0.28 s from now.
        const double sinceTap = game.GameTime() - booked;
        EXPECT_NEAR(SecondsUntilShown(game, "Canvas/SwipeHint") + sinceTap, 0.3, Slack(game))
            << "the swipe hint shows when the camera reaches the reader";
        const double swiped = Swipe(game);
        ASSERT_GT(swiped, 0.0) << "the swipe counts";
        EXPECT_NEAR(SecondsUntil(game, swiped, [&] { return game.IsShown("Canvas/HelpKeyboard"); }), 2.0, Slack(game))
            << "the keyboard hint 1.5 s plus the 0.5 s glide after the swipe";
        // One string fills both boxes, because the keyboard moves on by itself: the first six
        // letters complete box 1 and the other five box 2.
        outings::Type(game, kKeys, "MERVILDRASK");
        EXPECT_FALSE(game.IsShown("Canvas/Keyboard")) << "both boxes complete";
        Choose(game, p.answer);
        // The button appears only after a destination is chosen, so the order of these two taps is
        // fixed. The end is timed from this second tap, not from the choice.
        const double flight = Choose(game, "ChooseLocation/BookFlight");
        EXPECT_NEAR(SecondsUntil(game, flight, LevelEnded), p.at, Slack(game));
        EXPECT_EQ(GameManager::LevelCompletedBool, p.won);
        ExpectResultSave(game, save, p.won);
    }
}

TEST(FlightBooking, TheNameOnFileSkipsTheTypingAndTheLastAnswerDecides) {
    PlayHarness game = PlayHarness::FromSave(outings::SaveAt(kPosition));
    ToTheReader(game);
    Swipe(game);
    // The skip is tapped without typing a letter, so the checks below show what it alone changes.
    game.WaitUntilShown("InputScreen/NameOnFile", 3.0).Tap("InputScreen/NameOnFile").Step();
    EXPECT_TRUE(game.IsShown("Canvas/ChooseLocation"));
    EXPECT_TRUE(game.IsShown("Canvas/Destinations"));
    EXPECT_FALSE(game.IsShown("Canvas/InputScreen"));
    EXPECT_TRUE(game.IsShown("Canvas/Keyboard")) << "the skip leaves the keyboard as it was";
    EXPECT_FALSE(game.IsShown("ChooseLocation/BookFlight")) << "only after an answer";
    Choose(game, "Destinations/Option1");
    // The index is not the option's number: the first option stores 2.
    EXPECT_EQ(BookTicketsScript::Instance->FlightBookedIndex, 2);
    EXPECT_TRUE(game.IsShown("ChooseLocation/Amsterdam"));
}

TEST(FlightBooking, TheTwoBoxKeyboardTakesOnlyTheNextLetter) {
    PlayHarness game = PlayHarness::FromSave(outings::SaveAt(kPosition));
    ToTheReader(game);
    Swipe(game);
    game.WaitUntilShown("Canvas/Keyboard", 3.0);
    GuidedKeyboard& keys = Keys();
    eng::GameObject& caret1 = *keys.BlinkObject1;
    // The swipe and the earlier taps may have played haptics already, so the checks compare
    // against this count instead of zero.
    const size_t tapsBefore = game.Haptics().Played().size();

    outings::Type(game, kKeys, "X");
    // Calls the handler directly to pass a lower-case letter. The first letter due is a capital M,
    // so this shows that case matters, while the X before it is simply the wrong letter.
    keys.EnterNameDetails("m");
    EXPECT_EQ(keys.EnteredCardNumber, "") << "a wrong or lower-case letter changes nothing";
    EXPECT_EQ(keys.enteredCardNumLength, 0);
    EXPECT_FLOAT_EQ(caret1.LocalPosition().x, -0.33f);
    EXPECT_EQ(game.Haptics().Played().size(), tapsBefore + 2) << "but taps once each";

    outings::Type(game, kKeys, "MERVI");
    // BlinkPos_1 is indexed by the number of letters entered, so five letters put the caret at
    // entry 5.
    EXPECT_FLOAT_EQ(caret1.LocalPosition().x, keys.BlinkPos_1[5]) << "five letters moved the caret five times";
    EXPECT_EQ(keys.CCNumberTxt->Text, "MERVI");
    EXPECT_EQ(keys.GreenText_1->Value, "MERVI");
    EXPECT_FALSE(game.IsShown("InputScreen/FirstBox/FirstName"));
    // This letter hands the typing over to box 2: the index changes and the carets swap, without
    // any further key.
    outings::Type(game, kKeys, "L");
    EXPECT_EQ(keys.fillBoxIndex, 2) << "the sixth letter completes box 1";
    EXPECT_FALSE(caret1.ActiveSelf());
    EXPECT_TRUE(keys.BlinkObject2->ActiveSelf());
    EXPECT_FALSE(game.IsShown("InputScreen/Details"));

    // Counted before the back key so that one total covers four actions: back adds 0, D and R add
    // 1 each and reset adds 0, which makes 2. The masked one-box keyboard differs, as its back and
    // reset do tap.
    const size_t beforeBack = game.Haptics().Played().size();
    game.Tap(kKeys + std::string("/Back")).Step();
    EXPECT_EQ(keys.fillBoxIndex, 2) << "back in an empty box 2 does nothing";
    EXPECT_EQ(keys.EnteredCardNumber, "MERVIL");
    outings::Type(game, kKeys, "DR");
    game.Tap(kKeys + std::string("/Reset")).Step();
    EXPECT_EQ(game.Haptics().Played().size(), beforeBack + 2) << "only the two letters tapped";
    // The reset reaches back over the finished first box, so the caret returns there and all of
    // the name has to be typed again.
    EXPECT_EQ(keys.fillBoxIndex, 1) << "reset in box 2 empties both";
    EXPECT_EQ(keys.EnteredCardNumber, "");
    EXPECT_EQ(keys.EnteredCvvNumber, "");
    EXPECT_EQ(keys.CvvNumberTxt->Text, "");
    EXPECT_TRUE(caret1.ActiveSelf());
    EXPECT_FALSE(keys.BlinkObject2->ActiveSelf());
}

// Runs three presses on one card, each from the state the last one left: a hold that ends too
// early, a full swipe, and a drag after the card was accepted.
TEST(FlightBooking, TheCardCountsAStartThenAnEndInOnePress) {
    PlayHarness game = PlayHarness::FromSave(outings::SaveAt(kPosition));
    ToTheReader(game);
    game.WaitUntilShown("Canvas/SwipeHint", 2.0);
    eng::GameObject& card = *game.Find("FlightBooking/Card");
    swipeCreditCard& drag = *card.GetComponent<swipeCreditCard>();

    // The pointer doesn't move here; the press alone draws the card to the reader point. That
    // takes it through the start trigger but doesn't place it.
    game.Press("FlightBooking/Card").Seconds(1.5);
    EXPECT_TRUE(Near(card.Position(), swipeCreditCard::kReaderPoint)) << "held still, it draws to the reader";
    EXPECT_TRUE(drag.SwipeStartedNow) << "on its way it passed the start";
    game.Release().Step();
    EXPECT_FALSE(drag.SwipeStartedNow) << "a release clears the start";
    EXPECT_FALSE(drag.ObjectPlaced);
    // The card has to be home again before Swipe runs, since Swipe measures its drag from where
    // the card is at that moment.
    game.Seconds(1.5);
    EXPECT_TRUE(Near(card.Position(), drag.MyInitialPos)) << "and the card eases home";

    // From home straight to the end trigger passes the start first: that counts.
    EXPECT_GT(Swipe(game), 0.0);
    EXPECT_TRUE(drag.ObjectPlaced);
    EXPECT_TRUE(game.IsShown("Canvas/CardAccepted"));
    const glm::vec3 placed = card.Position();
    // Tries to pull the accepted card 300 pixels to the left; the half second after the release
    // would also reveal an easing back home.
    game.Press("FlightBooking/Card").MoveHeld({-300.0f, 0.0f}, 0.3).Release().Seconds(0.5);
    EXPECT_TRUE(Near(card.Position(), placed)) << "a swiped card stays in the reader";
}
