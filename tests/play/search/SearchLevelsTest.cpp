// The office searches played from saves at their positions: the search with its intro and envelope
// (3, position 3), the counter search (26, position 12)
// counting down to its win, the office clean-up (63, position 81) ending once when every object is
// found, and the closet that takes the call's place in both searches while the direct upgrade is
// due.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/LevelController.h"
#include "game/levels/office/FindingController_1.h"
#include "game/levels/office/OfficeCleanController.h"
#include "tests/play/office/ChorePlay.h"
#include "tests/support/LevelPlay.h"

using namespace levelplay;

namespace {
// The counter test taps these in array order, so index i pairs each name with counts[i]: Stapler
// leaves "4" on the counter and Pen leaves "0".
const char* const kCounterItems[] = {"Stapler", "Keys", "Glasses", "Mug", "Pen"};

// Reads the text of the on-screen label, not a field of the controller, so a count that changes
// without being drawn fails the test. The result is compared as text.
std::string CountShown(PlayHarness& game) {
    return game.Find("CounterSearch/Canvas/FindingObjectsUI/Count")->GetComponent<eng::Text>()->Value;
}
}  // namespace

// Plays the whole level from the call to the saved result. The find loop checks one item at a
// time, and the checks after it depend on no game time having passed since the fifth tap's frame.
TEST(CounterSearch, TheCounterRunsDownToTheFifthFindWhichWinsAtOnceAndTheListHidesASecondLater) {
    const GameData save = choreplay::Walked(12);
    PlayHarness game = PlayHarness::FromSave(save);
    Begin(game);
    // Choose returns the game time of the press, which is the start point for the 5.8 s measured
    // below.
    const double lifted = Choose(game, "CounterSearch/Canvas/BossCalling/CallButton");
    game.WaitUntilShown("CounterSearch/Canvas/FindingObjectsUI", 10.0);
    EXPECT_NEAR(game.GameTime() - lifted, 5.8, Slack(game));
    EXPECT_FALSE(game.Manager().CameraReff->ActiveSelf()) << "the office camera goes off";
    EXPECT_TRUE(game.IsShown("CounterSearch/DrawObjects/Camera"));
    EXPECT_FALSE(game.IsShown("Canvas/SkipButton")) << "the level has a hint, so no skip offer";
    EXPECT_TRUE(game.IsShown("FindingObjectsUI/HelpImage"));

    const std::string counts[] = {"4", "3", "2", "1", "0"};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(kCounterItems[i]);
        // Checked before each tap, so a win after only four finds would fail at i = 4.
        EXPECT_FALSE(LevelEnded());
        game.Tap(std::string("DrawObjects/Room/") + kCounterItems[i]).Step();
        EXPECT_EQ(CountShown(game), counts[i]);
        EXPECT_FALSE(game.IsShown(std::string("DrawObjects/Room/") + kCounterItems[i])) << "found objects hide";
        EXPECT_FALSE(game.IsShown("FindingObjectsUI/HelpImage")) << "the hint goes at the first find";
        // The gap is left out after the fifth find, because the checks below need the state at the
        // moment of the win, while the list is still up for another second.
        if (i < 4) game.Seconds(1.1);
    }
    EXPECT_TRUE(GameManager::LevelCompletedBool) << "the fifth find wins at once";
    EXPECT_TRUE(game.IsShown("CounterSearch/DrawObjects/Confetti1"));
    EXPECT_TRUE(game.IsShown("CounterSearch/Canvas/FindingObjectsUI")) << "before the last entry swaps";
    EXPECT_NEAR(
        SecondsUntil(game, game.GameTime(), [&] { return !game.IsShown("CounterSearch/Canvas/FindingObjectsUI"); }),
        1.0, Slack(game));
    EXPECT_TRUE(FindingController_1::Instance->ObjectsFound[4]->ActiveSelf()) << "the last entry swapped";
    ExpectResultSave(game, save, true);
}

// Taps the pieces one frame apart with no waiting, and checks before each tap that the level is
// still running. Only the fifth may end it, and the list must be gone in that same frame, unlike
// the counter search, where it stays for a second.
TEST(OfficeClean, EveryPieceFoundHidesTheListAndEndsTheLevelOnceWithNoStartReport) {
    const GameData save = PlayHarness::SaveAt(81);
    PlayHarness game = PlayHarness::FromSave(save);
    Begin(game);
    Choose(game, "OfficeClean/Canvas/BossCalling/CallButton");
    game.WaitUntilShown("OfficeClean/Canvas/FindingObjectsUI", 10.0);
    EXPECT_EQ(game.CountLogged("PushingData"), 0) << "the clean-up sends no level-start report";
    EXPECT_FALSE(game.IsShown("Canvas/SkipButton"));
    const char* const pieces[] = {"Paper", "BananaPeel", "Can", "Sock", "PizzaBox"};
    for (const char* piece : pieces) {
        SCOPED_TRACE(piece);
        EXPECT_FALSE(LevelEnded());
        game.Tap(std::string("OfficeClean/Room/") + piece).Step();
        // A found piece is checked by its counterpart of the same name under Room/Cleared, so the
        // names in pieces must match in both branches of the scene.
        EXPECT_TRUE(game.IsShown(std::string("Room/Cleared/") + piece));
    }
    EXPECT_TRUE(GameManager::LevelCompletedBool);
    EXPECT_FALSE(game.IsShown("OfficeClean/Canvas/FindingObjectsUI"));
    EXPECT_EQ(OfficeCleanController::Instance->TotalObjectsFound, 5);
    ExpectResultSave(game, save, true);
}

// Runs the same check for both searches, each with a new harness, since the flag is static and is
// cleared by the level during the run.
TEST(OfficeSearches, WhileTheDirectUpgradeIsDueTheClosetOpensInPlaceOfTheCall) {
    for (const int position : {3, 12}) {
        SCOPED_TRACE(position);
        PlayHarness::Options options;
        GameData save = choreplay::Walked(position);
        save.TotalLevelsPlayed = 10;
        // The save is handed over after TotalLevelsPlayed is set; a change to the local save below
        // this line would not reach the harness.
        options.save = save;
        // The harness is built without loading the game, which leaves room to raise the flag
        // first. LoadGame then starts the level with the flag already true.
        options.loadGame = false;
        PlayHarness game(options);
        GameManager::ShowDirectUpgrade = true;
        game.LoadGame();
        Begin(game);
        game.Seconds(3.0);
        EXPECT_TRUE(game.IsShown("Canvas/ClosetPage"));
        EXPECT_FALSE(GameManager::ShowDirectUpgrade) << "the search clears the flag itself";
        EXPECT_FALSE(game.IsShown("Canvas/BossCalling"));
    }
}

namespace {
constexpr const char* kSearchCall = "OfficeSearch/Canvas/BossCalling/CallButton";

// Level 3 from a save whose first chat was read, so the call can be answered.
GameData ChatRead() {
    GameData save = PlayHarness::SaveAt(3);
    save.MobilePhoneAppsDataStore[0] = 1;
    return save;
}

// Through the call and the intro to the search.
void ToTheSearch(PlayHarness& game) {
    // The 20 s is a limit, not an expected time; it has to cover the call and the whole intro, as
    // the speed button is not tapped here.
    Begin(game);
    Choose(game, kSearchCall);
    game.WaitUntilShown("OfficeSearch/Canvas/FindingObjectsUI", 20.0);
}

// Each tap gets one frame and no pause, so the caller can time what follows from the frame of the
// last find.
void FindAll(PlayHarness& game) {
    for (const char* thing : {"Tie", "Watch", "Phone", "Diary", "Cufflinks"})
        game.Tap(std::string("Room/CollectableObjs/") + thing).Step();
}

// A release `dy` pixels above its press on the envelope's swipe area.
void SwipeUp(PlayHarness& game, float dy) {
    // The press lands in the middle of the swipe area and gets its own frame before the release.
    // No move is injected between them, so just the two end points decide the result. A negative
    // dy makes a downward swipe.
    const glm::vec2 at = eng::RectTransform::Of(*game.Find("OfficeSearch/Canvas/SwipeToStart")).ScreenCentre();
    eng::Input::InjectPointerDown(at);
    game.Step();
    eng::Input::InjectPointerUp(at + glm::vec2(0.0f, dy));
    game.Step();
}
}  // namespace

// Follows the time scale through the intro: 1 while the boss speaks, 2 when the speed button
// appears, 1.5 once it is tapped and 1 again when the search starts. A scale left at 1.5 would
// speed up the search itself.
TEST(OfficeSearch, TheIntroRunsAtTwoThenOneAndAHalfAndTheSearchOnlyStartsWhenItEnds) {
    PlayHarness game = PlayHarness::FromSave(ChatRead());
    Begin(game);
    Choose(game, kSearchCall);
    game.WaitUntilShown("OfficeSearch/IntroTimeline", 10.0);
    EXPECT_FALSE(game.Manager().CameraReff->ActiveSelf());
    EXPECT_FALSE(game.IsShown("Room/CollectableObjs"));
    game.WaitUntilShown("OfficeSearch/Canvas/BossSpeakText", 2.0);
    EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 1.0f);
    // One more frame runs after the button is seen, and the scale is read after that.
    game.WaitUntilShown("Canvas/SpeedUp/TapToSpeed", 3.0).Step();
    EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 2.0f) << "at ShowTapToSpeed";
    game.Tap("Canvas/SpeedUp/TapToSpeed").Step();
    EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 1.5f) << "after the speed button";
    EXPECT_FALSE(game.IsShown("Canvas/SpeedUp/TapToSpeed"));
    EXPECT_FALSE(game.IsShown("OfficeSearch/Canvas/FindingObjectsUI")) << "no search before startGameNow";
    game.WaitUntilShown("OfficeSearch/Canvas/FindingObjectsUI", 5.0);
    EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 1.0f) << "at startGameNow";
    EXPECT_TRUE(game.IsShown("Room/CollectableObjs"));
    EXPECT_FALSE(game.IsShown("OfficeSearch/IntroTimeline"));
    EXPECT_TRUE(game.Manager().CameraReff->ActiveSelf());
    EXPECT_FALSE(game.IsShown("Canvas/SkipButton")) << "the level has a hint";
}

// Each answer fails the level, so each needs a game of its own from a new save. The steps must
// come in order: all finds, tap, swipe, tap, then the answer.
TEST(OfficeSearch, TheEnvelopeTakesOnlyASwipeOfMoreThan200PixelsAndBothAnswersFailThreeSecondsOn) {
    for (const char* answer : {"Choice/Option1", "Choice/Option2"}) {
        SCOPED_TRACE(answer);
        const GameData save = ChatRead();
        PlayHarness game = PlayHarness::FromSave(save);
        ToTheSearch(game);
        FindAll(game);
        EXPECT_FALSE(LevelEnded()) << "the envelope scene follows the last find";
        // Timed from the end of FindAll, one frame after the fifth find.
        EXPECT_NEAR(SecondsUntilShown(game, "OfficeSearch/Canvas/TapToStart2"), 3.0, Slack(game));
        EXPECT_FALSE(game.IsShown("OfficeSearch/Canvas/FindingObjectsUI"));
        Choose(game, "OfficeSearch/Canvas/TapToStart2");
        EXPECT_FALSE(game.IsShown("Room/Envelope"));
        game.WaitUntilShown("OfficeSearch/Canvas/SwipeToStart", 3.0);
        // 200 and 201 pixels pin the limit from both sides: the comparison is strict, so exactly
        // 200 leaves the swipe area up.
        SwipeUp(game, 200.0f);
        EXPECT_TRUE(game.IsShown("OfficeSearch/Canvas/SwipeToStart")) << "200 px is not enough";
        // This swipe is longer than 200 pixels, so it is refused for its direction and not for its
        // length.
        SwipeUp(game, -300.0f);
        EXPECT_TRUE(game.IsShown("OfficeSearch/Canvas/SwipeToStart")) << "nor is a downward swipe";
        SwipeUp(game, 201.0f);
        EXPECT_FALSE(game.IsShown("OfficeSearch/Canvas/SwipeToStart"));
        EXPECT_FALSE(game.IsShown("OfficeSearch/Canvas/SwipeUpText"));
        Choose(game, "OfficeSearch/Canvas/TapToStart");
        EXPECT_NEAR(SecondsUntilShown(game, "OfficeSearch/Canvas/ThinkBubble"), 1.0, Slack(game));
        // The 3 s to the failure run from the press on the answer, not from the bubble appearing.
        const double chosen = Choose(game, answer);
        EXPECT_NEAR(SecondsUntil(game, chosen, LevelEnded), 3.0, Slack(game));
        EXPECT_TRUE(GameManager::LevelFailedBool);
        ExpectResultSave(game, save, false);
    }
}

// Starts from the plain save at position 3, without the chat mark that ChatRead sets. The call
// panel and the upgrade buttons are hidden by a scale of zero, so the test reads their scale.
TEST(OfficeSearch, WithNoChatReadTheRingingPhoneTakesThePlaceOfTheCallAndTheUpgradeButtons) {
    PlayHarness game = PlayHarness::AtPosition(3);
    Begin(game);
    game.Seconds(3.0);
    const LevelController& level = *LevelController::Instance;
    ASSERT_TRUE(level.BossCallingUI);
    EXPECT_EQ(level.BossCallingUI->LocalScale(), glm::vec3(0.0f));
    EXPECT_EQ(game.Manager().UpgradeButtons->LocalScale(), glm::vec3(0.0f));
}
