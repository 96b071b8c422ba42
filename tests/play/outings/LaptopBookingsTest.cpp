// The laptop bookings opened by the boss's call, played through the real game from saves at their
// positions with the walk done: the restaurants (the boss's and his daughter's), the hospital and
// the two cinema assets. A row per outcome, timed from the choice; the masked one-box keyboard.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/fx/WorldLabel.h"
#include "engine/platform/FakeHaptics.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/levels/laptop_phone_outings/BookResturantController.h"
#include "game/levels/laptop_phone_outings/GuidedKeyboard.h"
#include "tests/play/outings/OutingsPlay.h"
#include "tests/support/LevelPlay.h"
#include "tests/support/PlayHarness.h"

using namespace levelplay;

namespace {
// One outcome of one booking. Play runs each row in a fresh game, so rows don't depend on their
// order.
struct Row {
    int position;
    const char* root;
    const char* password;           // typed on the keyboard first; empty for none
    std::vector<const char*> taps;  // before the choice
    const char* choice;
    double at;  // from the choice
    bool won;
};

void Play(const Row& r) {
    // The save is kept because ExpectResultSave compares the saved result with it at the end.
    const GameData save = outings::SaveAt(r.position);
    PlayHarness game = PlayHarness::FromSave(save);
    const std::string root = r.root;
    outings::AnswerTheCall(game, root + "/Canvas/CallButton/Answer");
    // These taps come before any typing: the hospital's keyboard, for one, is waited for only
    // after Site/GetAppointment.
    for (const char* tap : r.taps) Choose(game, tap);
    if (*r.password) {
        game.WaitUntilShown(root + "/Canvas/Keyboard", 10.0);
        const std::string word = r.password;
        // Split before the last letter to prove that it is the one that opens the answers. Of an
        // eleven-letter word ten are typed, the choice must still be hidden, and the eleventh then
        // closes the keyboard.
        outings::Type(game, root + "/Canvas/Keyboard/Keys", word.substr(0, word.size() - 1));
        EXPECT_FALSE(game.IsShown(r.choice)) << "the answers wait for the last letter";
        outings::Type(game, root + "/Canvas/Keyboard/Keys", word.substr(word.size() - 1));
        EXPECT_FALSE(game.IsShown(root + "/Canvas/Keyboard")) << "the keyboard goes with the last letter";
    }
    // The clock starts at this tap, so the time spent on the call and the typing doesn't enter the
    // expected seconds.
    const double chosen = Choose(game, r.choice);
    EXPECT_NEAR(SecondsUntil(game, chosen, LevelEnded), r.at, Slack(game));
    EXPECT_EQ(GameManager::LevelCompletedBool, r.won);
    ExpectResultSave(game, save, r.won);
}
}  // namespace

TEST(LaptopBookings, EachChoiceEndsWhenItShould) {
    // The position matters as well as the choice: Horror ends the cinema booking after 5.0 s at 21
    // but after 2.0 s at 121. The boss's restaurant also takes longer to win (9.0 s) than to lose
    // (4.55 s), while both of the daughter's take 5.0 s.
    const Row rows[] = {
        {26, "RestaurantBooking", "QUIETOFFICE", {}, "Restaurants/Option1", 4.55, false},
        {26, "RestaurantBooking", "QUIETOFFICE", {}, "Restaurants/Option2", 9.0, true},
        {85, "DaughterRestaurant", "QUIETOFFICE", {}, "Restaurants/Option1", 5.0, false},
        {85, "DaughterRestaurant", "QUIETOFFICE", {}, "Restaurants/Option2", 5.0, true},
        {61, "HospitalBooking", "WPMOCNTHTBR", {"Site/GetAppointment"}, "BookButtons/Neuro", 5.0, true},
        {61, "HospitalBooking", "WPMOCNTHTBR", {"Site/GetAppointment"}, "BookButtons/Colo", 5.0, false},
        {61, "HospitalBooking", "WPMOCNTHTBR", {"Site/GetAppointment"}, "BookButtons/Dent", 5.0, false},
        {21, "CinemaBooking", "", {"Site/GetTickets"}, "BookButtons/Romantic", 5.0, true},
        {21, "CinemaBooking", "", {"Site/GetTickets"}, "BookButtons/Horror", 5.0, false},
        {121, "CinemaBooking", "", {"Site/GetTickets"}, "BookButtons/Horror", 2.0, false},
    };
    for (const Row& r : rows) {
        // The position is part of the trace because two rows share the same root and choice and
        // would otherwise read alike in a failure.
        SCOPED_TRACE(std::string(r.root) + " " + r.choice + " at " + std::to_string(r.position));
        Play(r);
    }
}

TEST(LaptopBookings, TheMaskedBoxShowsAStarPerLetterAndEchoesTheLetters) {
    PlayHarness game = PlayHarness::FromSave(outings::SaveAt(26));
    outings::AnswerTheCall(game, "RestaurantBooking/Canvas/CallButton/Answer");
    game.WaitUntilShown("RestaurantBooking/Canvas/Keyboard", 10.0);
    const std::string keys = "RestaurantBooking/Canvas/Keyboard/Keys";
    GuidedKeyboard& kb = *BookResturantController::Instance->GuidedKeys;
    // A reference to the live list, so its size grows with every later haptic; only the numbers
    // kept in before are snapshots.
    const auto& taps = game.Haptics().Played();

    size_t before = taps.size();
    game.Tap(keys + "/Back").Step();
    EXPECT_EQ(taps.size(), before + 1) << "back in an empty box: only the tap";
    // Four keys are tapped but three letters count, so the box holds three stars, the echo three
    // letters and the caret stands at entry 3.
    outings::Type(game, keys, "QUIZ");  // Z is not the next letter
    EXPECT_EQ(kb.CCNumberTxt->Text, "***") << "the laptop shows a star per letter";
    EXPECT_EQ(kb.GreenText_1->Value, "QUI") << "the echo shows the letters";
    EXPECT_FLOAT_EQ(kb.BlinkObject1->LocalPosition().x, kb.BlinkPos_1[3]);
    // Stars and letters are kept as separate strings, and back must shorten both by one, from 3 to
    // 2, or the display and the entry drift apart.
    game.Tap(keys + "/Back").Step();
    EXPECT_EQ(kb.CCNumberTxt->Text, "**") << "back takes one star and one letter";
    EXPECT_EQ(kb.GreenText_1->Value, "QU");
    // Read again because the typing and the back key have tapped since the first count.
    before = taps.size();
    game.Tap(keys + "/Reset").Step();
    // The two-box keyboard of the flight booking resets without a tap, so the two kinds can't
    // share one expectation.
    EXPECT_EQ(taps.size(), before + 1) << "the masked box's reset taps";
    EXPECT_EQ(kb.EnteredCardNumberStar, "");
    EXPECT_EQ(kb.GreenText_1->Value, "");
}
