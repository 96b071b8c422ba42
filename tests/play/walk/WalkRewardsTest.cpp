// The walk's other rewards: the dog of the customer-support level's walk and the personality test.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/core/SaveData.h"
#include "game/core/services/MyAdsManager.h"
#include "game/levels/office/CustonerSupportController.h"
#include "game/progression/walk/Midpath_Questions.h"
#include "tests/play/walk/WalkFixture.h"

using namespace walk;

namespace {
// Plays the walk's two gates through taps on a headless game and checks what each choice leaves
// behind. A test starts a fresh PlayHarness, holds the walk until the gate's object shows, taps
// buttons by their scene path and then reads the live components. The dog tests start from a save
// at a fixed position, while the personality tests build a walk with the wanted question set and
// share the helpers below. Whichever way a gate is closed, the walk has to go on and the UI state
// has to be HOME again.
constexpr int kDogWalkPosition = 33;

// The question set the personality gate shows, once it is open.
Midpath_Questions& Questions(PlayHarness& game, int set) {
    // Sets count from 1 and children from 0, so set 3 is Child(2). The reference points into the
    // running game and must not outlive `game`.
    return *game.Manager().Midpath_PersonalityTest_Object->Child(set - 1)->GetComponent<Midpath_Questions>();
}

// Walks to the personality gate of question set `set`.
void ToTheTest(PlayHarness& game, int set) {
    StartWalk(game, {MidPointObject::PersonalityTest, set});
    // A failed ASSERT returns from this helper only; the calling test carries on after it.
    ASSERT_TRUE(HoldUntil(game, game.Manager().Midpath_PersonalityTest_Object));
}

// Taps answer 1 or 2 of the current question and lets its pulse run out.
void Answer(PlayHarness& game, Midpath_Questions& q, int answer) {
    // The path comes from q.index at the time of the call, so calls in a row answer successive
    // questions. That needs the full wait below: the index moves on only once the pulse has ended.
    const std::string question = q.QuestionsParent[q.index]->Path();
    game.Tap(question + (answer == 1 ? "/Answer1" : "/Answer2"));
    game.Seconds(1.1);
}
}  // namespace

TEST(WalkDog, AdoptedTheDogRunsAfterHerOnTheCustomerLevelsWalk) {
    PlayHarness game = PlayHarness::AtPosition(kDogWalkPosition);
    road::Opened(game);
    ASSERT_TRUE(StartingMiniGame::Instance) << game.LogText();
    eng::Animator& dog = *Live().DogAnimation;
    ASSERT_TRUE(HoldUntil(game, game.Manager().Midpath_DogAdopt_Object));
    EXPECT_FALSE(CustonerSupportController::Instance->DogAdoptedNow);
    game.Tap("DogAdopt/Panel/Accept");
    Watched(game);
    game.Step();
    EXPECT_TRUE(CustonerSupportController::Instance->DogAdoptedNow);
    EXPECT_EQ(dog.CurrentStateName(), "Run");
    // Both distances are taken from the dog to Focus_Dog, a second apart, so the check holds while
    // the two are moving.
    const float before = glm::length(dog.Owner().Position() - Live().Focus_Dog->Position());
    game.Seconds(1.0);
    const float after = glm::length(dog.Owner().Position() - Live().Focus_Dog->Position());
    EXPECT_LT(after, before) << "the dog follows her";
    EXPECT_LT(after, 0.5f);
}

TEST(WalkDog, LeaveItResumesAndSavesWhileNoThanksSavesNothing) {
    for (const char* button : {"DogAdopt/LeaveIt", "DogAdopt/Panel/NoThanks"}) {
        SCOPED_TRACE(button);
        PlayHarness game = PlayHarness::AtPosition(kDogWalkPosition);
        road::Opened(game);
        ASSERT_TRUE(HoldUntil(game, game.Manager().Midpath_DogAdopt_Object));
        // Removed only once the gate is up, so a save written on the way there cannot count: a
        // file found after the tap was written by the tap.
        std::filesystem::remove(SaveData::SavePath());
        game.Tap(button);
        EXPECT_FALSE(Shown(game.Manager().Midpath_DogAdopt_Object));
        EXPECT_TRUE(Live().MidpathWalk);
        EXPECT_FALSE(CustonerSupportController::Instance->DogAdoptedNow);
        EXPECT_EQ(MyAdsManager::CurrentUIState(), MyAdsManager::GameUIState::HOME);
        EXPECT_EQ(game.SaveFileExists(), std::string(button) == "DogAdopt/LeaveIt");
    }
}

TEST(WalkPersonality, TheMajorityOfAnswersPicksTheResultATieTheFirst) {
    struct Case {
        std::vector<int> answers;
        int result;
    };
    // Answers count from 1, results from 0: {1, 2, 2} gives 1 against 2 and so result 1. The tie,
    // 2 against 2, opens with answer 2, so its result 0 cannot come from the first tap.
    const Case cases[] = {{{1, 2, 2}, 1}, {{1, 1, 2}, 0}, {{2, 1, 2, 1}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.answers.size() << " answers, result " << c.result);
        PlayHarness game = WalkLevel({});
        ToTheTest(game, 1);
        Midpath_Questions& q = Questions(game, 1);
        EXPECT_TRUE(game.Manager().Midpath_PersonalityTest_Object->Child(0)->ActiveSelf());
        EXPECT_FALSE(game.Manager().Midpath_PersonalityTest_Object->Child(1)->ActiveSelf()) << "only the level's set";
        if (c.answers.size() == 4) {  // the set's fourth question, for a tie
            // Three answers cannot tie. The count and both lists grow together before the first
            // tap, because the fourth Answer reads QuestionsParent[3].
            q.TotalQuestions = 4;
            q.QuestionsParent.push_back(q.Owner().Find("Panel/Q4"));
            q.TickMarks.push_back(q.Owner().Find("Panel/Ticks/Tick4"));
        }
        for (int a : c.answers) Answer(game, q, a);
        ASSERT_TRUE(Shown(q.ResultsParent));
        EXPECT_TRUE(Shown(q.YourPersonalityObj[c.result]));
        EXPECT_FALSE(Shown(q.YourPersonalityObj[1 - c.result]));
        EXPECT_FALSE(Shown(q.TickParent));
        EXPECT_TRUE(Shown(q.BlurImage)) << "hidden until a video";
    }
}

TEST(WalkPersonality, ASecondTapOnTheChosenAnswerCountsNothing) {
    PlayHarness game = WalkLevel({});
    ToTheTest(game, 2);
    Midpath_Questions& q = Questions(game, 2);
    // Fixed before the first tap, so both taps aim at question one's button whatever q.index says
    // by then.
    const std::string first = q.QuestionsParent[0]->Path() + "/Answer1";
    game.Tap(first);
    game.Seconds(0.3);
    game.Tap(first);  // still live through its pulse
    // With the 0.3 s before, this outlasts the first tap's pulse. A counted second tap would show
    // as Answered1 at 2.
    game.Seconds(1.0);
    EXPECT_EQ(q.index, 1);
    EXPECT_EQ(q.Answered1, 1);
    EXPECT_EQ(q.Answered2, 0);
    EXPECT_TRUE(Shown(q.TickMarks[0]));
    EXPECT_FALSE(Shown(q.TickMarks[1]));
    EXPECT_TRUE(Shown(q.QuestionsParent[1])) << "the second question, not the third";
}

TEST(WalkPersonality, TheVideoRevealsTheResultAndClosingResumesTheWalk) {
    for (bool watch : {true, false}) {
        SCOPED_TRACE(watch ? "revealed" : "closed blurred");
        PlayHarness game = WalkLevel({});
        ToTheTest(game, 3);
        Midpath_Questions& q = Questions(game, 3);
        for (int a : {1, 2, 1}) Answer(game, q, a);
        if (watch) {
            game.Tap(q.RevealBtn->Path());
            Watched(game);
            // The reveal is read one frame after the video, as with the dog's adoption.
            game.Step();
            EXPECT_FALSE(Shown(q.BlurImage));
            EXPECT_TRUE(Shown(q.OkayBtn));
            game.Tap(q.OkayBtn->Path());
        } else {
            game.Tap(q.MissBtn->Path());
            EXPECT_TRUE(Shown(q.BlurImage));
        }
        EXPECT_FALSE(Shown(game.Manager().Midpath_PersonalityTest_Object));
        EXPECT_TRUE(Live().MidpathWalk);
        EXPECT_EQ(MyAdsManager::CurrentUIState(), MyAdsManager::GameUIState::HOME);
    }
}
