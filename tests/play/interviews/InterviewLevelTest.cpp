// The interviews the player holds for the boss, played through the real game from saves at their
// positions (15, 53, 82, 105: levels 11, 35, 20, 116), and edge cases on data of the test's own
// registered in place of a level's interview data. Times are game time at a fixed frame time.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Resource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/levels/storyline/InterviewLevelCommon.h"
#include "tests/play/interviews/InterviewPlay.h"

using namespace levelplay;
using namespace interviewplay;

namespace {
constexpr int kBobPosition = 15;  // level 11
constexpr const char* kCallButton = "InterviewCall/BossCalling/CallButton";

InterviewLevelCommon& Level() { return *InterviewLevelCommon::Instance; }

// The tests take the active speech bubble as the sign that a question is being asked, so waiting
// on this gives the moment a question starts.
bool Asking() { return Level().characterSpeechBubbleParent->ActiveSelf(); }
// The null check lets this be polled before the panel exists. ActiveInHierarchy also needs the
// panel's parents to be active, so a panel under a hidden parent counts as not shown.
bool AnswersShown() { return Level().ansPanel && Level().ansPanel->ActiveInHierarchy(); }
// The path is read from the live button at each call, so the tests follow wherever the level keeps
// its answer buttons. `at` throws on an index past the last button.
std::string AnswerPath(int i) { return Level().ansBtns.at(i)->Owner().Path(); }

// From the start to the first question: the call 2 s in, the lift, the question 10.5 s later.
void OpenTheInterview(PlayHarness& game) {
    Begin(game);
    const double start = game.GameTime();
    // Until gives the seconds since `start`, not since the call to it, so the delay is measured
    // from the level's start.
    EXPECT_NEAR(Until(game, start, [&] { return game.IsShown(kCallButton); }), 2.0, Slack(game));
    const double lift = Choose(game, kCallButton);
    EXPECT_NEAR(Until(game, lift, Asking), 10.5, Slack(game));
}

// How long the candidate reacts once the emoji shows. The emoji comes 1.1 s after the tap, so the
// next question is due 2.1 s after the tap for type 0 and 3.1 s for other types.
double ReactionSeconds(const InterviewAns& answer) { return answer.animationType == 0 ? 1.0 : 2.0; }

// Data of one level's copy: questions of the given texts, two answers each with the given tags.
std::shared_ptr<InterviewGameData> Data(const std::vector<std::string>& questions, int lastAnimation = 0,
                                        int gender = 0) {
    auto data = std::make_shared<InterviewGameData>();
    data->interviewGender = gender;
    for (const std::string& q : questions) {
        InterviewQueData& question = data->interviewQueDatas.emplace_back();
        question.question = q;
        // Answer 0 has both numbers 0, which gives the good emoji and the short reaction; the
        // tests on made data count on that for their timings.
        question.interviewAns = {{"Yes", 0, 0}, {"No", 1, 0}};
    }
    // Just the first answer of the last question gets `lastAnimation`, so a test must pick answer
    // 0 there to see it. The guard is needed because the broken data case passes no questions, and
    // back() on an empty vector is undefined.
    if (!data->interviewQueDatas.empty()) data->interviewQueDatas.back().interviewAns[0].animationType = lastAnimation;
    return data;
}

// A game at Bob's position, loaded by `LoadWith` once its interview data is registered.
PlayHarness::Options Unloaded() {
    PlayHarness::Options options;
    // Loading is put off so that LoadWith can register its data first; a game built from these
    // options has no level until LoadWith has run.
    options.loadGame = false;
    options.save = SaveAt(kBobPosition);
    return options;
}

void LoadWith(PlayHarness& game, const std::shared_ptr<InterviewGameData>& data) {
    // The key is that of level 11, the one at kBobPosition, so this works just for games made with
    // that save. Registering must come before LoadGame, or the level would start on the data
    // registered until then.
    eng::Resources::Register("Interviews/11", data);
    game.LoadGame();
}
}  // namespace

TEST(InterviewLevel, EveryLevelAsksEachQuestionInTurnAndWinsAfterTheLast) {
    struct Path {
        int position;
        int gender;
        int option;  // the answer taken at every question
    };
    // Position 15 runs twice, once for each answer, so both sides of the two-way choice are
    // played. `gender` is also the index in `characters` of the one candidate expected to be
    // active.
    const Path paths[] = {{15, 0, 0}, {15, 0, 1}, {53, 2, 0}, {82, 3, 1}, {105, 4, 0}};
    for (const Path& p : paths) {
        SCOPED_TRACE(p.position);
        SCOPED_TRACE(p.option);
        PlayHarness game = PlayHarness::FromSave(SaveAt(p.position));
        OpenTheInterview(game);
        InterviewLevelCommon& level = Level();
        for (int i = 0; i < static_cast<int>(level.characters.size()); ++i)
            EXPECT_EQ(level.characters[i]->ActiveSelf(), i == p.gender) << "candidate " << i;
        // During the interview the level's own camera is on and the manager's main camera is off.
        EXPECT_TRUE(level.GameCamera->ActiveSelf());
        EXPECT_FALSE(game.Manager().CameraReff->ActiveSelf());
        const auto& questions = level.interviewGameData->interviewQueDatas;
        for (size_t q = 0; q < questions.size(); ++q) {
            SCOPED_TRACE(q);
            // The loop enters each round on the frame its question starts: the first through
            // OpenTheInterview, later ones through the wait for Asking below. The talking state
            // has to be checked here, before the wait for the answers, since the candidate is idle
            // by then.
            EXPECT_EQ(level.index, static_cast<int>(q));
            EXPECT_EQ(StateOf(level.characterAnimator.Get()), "Interview_Talking01");
            ASSERT_TRUE(game.RunUntil(AnswersShown, 5.0));
            EXPECT_EQ(level.characterSpeechBubbleText->Value, questions[q].question);
            EXPECT_EQ(StateOf(level.characterAnimator.Get()), "Interview_Idle");
            const InterviewAns answer = questions[q].interviewAns[p.option];
            const double tap = Choose(game, AnswerPath(p.option));
            // An `ansType` of 0 means the good emoji and any other value the bad one. The choice
            // is separate from `animationType`, which picks the candidate's reaction.
            eng::GameObject& emoji = answer.ansType == 0 ? *level.goodEmoji : *level.badEmoji;
            eng::GameObject& other = answer.ansType == 0 ? *level.badEmoji : *level.goodEmoji;
            EXPECT_NEAR(Until(game, tap, [&] { return emoji.ActiveSelf(); }), 1.1, Slack(game));
            EXPECT_FALSE(other.ActiveSelf());
            // Type 0 has no reaction state to check. For the others the state is read on the frame
            // the emoji appears, so the reaction must start together with it.
            if (answer.animationType != 0) {
                EXPECT_EQ(StateOf(level.characterAnimator.Get()),
                          InterviewLevelCommon::GetAnimation(answer.animationType));
            }
            // Both waits count from the tap, although 1.1 s of it has already passed at the emoji.
            // With a question to follow, the next one is due after 2.1 s or 3.1 s.
            if (q + 1 < questions.size()) {
                EXPECT_NEAR(Until(game, tap, Asking), 1.1 + ReactionSeconds(answer), Slack(game));
                EXPECT_FALSE(emoji.ActiveSelf()) << "the emoji shows for 1 s";
                continue;
            }
            // The last answer does not wait out the emoji's second: type 0 ends the level at 1.1
            // s, as the emoji appears, and a reaction adds 1 s to make 2.1 s.
            EXPECT_NEAR(Until(game, tap, LevelEnded), answer.animationType == 0 ? 1.1 : 2.1, Slack(game));
        }
        EXPECT_TRUE(GameManager::LevelCompletedBool);
        EXPECT_FALSE(GameManager::LevelFailedBool);
    }
}

TEST(InterviewLevel, AQuestionTypesAtFiftyCharactersASecondAndAnEmptyOneShowsItsAnswersAtOnce) {
    // The parentheses matter: with braces this would be a string of two characters instead of
    // fifty. Fifty characters at fifty a second give the 1.0 s expected below.
    const std::string fifty(50, 'a');
    PlayHarness game(Unloaded());
    // The empty question stands in the middle, so it is reached through an answer and is followed
    // by another question rather than by the win.
    LoadWith(game, Data({fifty, "", "Last one?"}));
    OpenTheInterview(game);
    EXPECT_EQ(Level().characterSpeechBubbleText->Value, "a") << "the bubble starts with the first character";
    EXPECT_NEAR(Until(game, game.GameTime(), AnswersShown), 1.0, Slack(game));
    EXPECT_EQ(Level().characterSpeechBubbleText->Value, fifty);
    Choose(game, AnswerPath(0));
    ASSERT_TRUE(game.RunUntil(Asking, 5.0));
    EXPECT_TRUE(AnswersShown()) << "an empty question shows its answers in the frame it starts";
}

TEST(InterviewLevel, TheLastAnswerWinsAtOnceOrAfterTheCandidatesReaction) {
    struct Case {
        int animation;
        const char* state;
        double wonAfter;
    };
    // Every case taps answer 0, whose `ansType` stays 0, so the good emoji marks the moment even
    // when the reaction is the angry one.
    const Case cases[] = {{0, "Interview_Idle", 1.1}, {2, "Interview_Angry", 2.1}, {1, "Interview_Happy", 2.1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.animation);
        PlayHarness game(Unloaded());
        LoadWith(game, Data({"Only question?"}, c.animation));
        OpenTheInterview(game);
        ASSERT_TRUE(game.RunUntil(AnswersShown, 5.0));
        const double tap = Choose(game, AnswerPath(0));
        // The returned time is dropped; the call is there to bring the game to the emoji's frame,
        // where the reaction state is read. It must not run further, since without a reaction the
        // level ends at the same 1.1 s.
        Until(game, tap, [] { return Level().goodEmoji->ActiveSelf(); });
        EXPECT_EQ(StateOf(Level().characterAnimator.Get()), c.state);
        EXPECT_NEAR(Until(game, tap, LevelEnded), c.wonAfter, Slack(game));
        EXPECT_TRUE(GameManager::LevelCompletedBool);
    }
}

TEST(InterviewLevel, ASecondTapDuringTheFeedbackDoesNothing) {
    PlayHarness game(Unloaded());
    LoadWith(game, Data({"One?", "Two?", "Three?"}));
    OpenTheInterview(game);
    ASSERT_TRUE(game.RunUntil(AnswersShown, 5.0));
    const std::string chosen = AnswerPath(0);
    const double tap = Choose(game, chosen);
    // Two frames let the first tap take effect while the button is still up, so the second tap
    // lands on a visible button within the feedback.
    game.Step(2);
    ASSERT_TRUE(game.IsShown(chosen)) << "the chosen answer stays through its pulse";
    game.Tap(chosen);
    // The 2.1 s is the 1.1 s to the emoji plus the 1 s of a type 0 answer, counted from the first
    // tap; a second tap that restarted the feedback would make it later.
    EXPECT_NEAR(Until(game, tap, Asking), 2.1, Slack(game));
    EXPECT_EQ(Level().index, 1) << "one answer taken";
    // The further 2 s would bring out an advance that comes late. A doubled answer would lead to
    // "Three?", which is why the data has a question to spare.
    game.Seconds(2.0);
    EXPECT_EQ(Level().interviewGameData->interviewQueDatas[Level().index].question, "Two?");
}

TEST(InterviewLevel, FemaleLoraAloneSitsInTheCall) {
    PlayHarness game(Unloaded());
    LoadWith(game, Data({"Hello?"}, 0, 2));
    // The game is not taken past the start, so the right candidate must be set up before the
    // player answers the call.
    Begin(game);
    const auto& characters = Level().characters;
    for (int i = 0; i < static_cast<int>(characters.size()); ++i) EXPECT_EQ(characters[i]->ActiveSelf(), i == 2);
}

TEST(InterviewLevel, BrokenDataLogsOneErrorAndCompletesTheLevel) {
    struct Case {
        const char* what;
        std::shared_ptr<InterviewGameData> data;
    };
    auto fewAnswers = Data({"One?", "Two?"});
    // The first question stays complete and the second is left with one answer. As the error is
    // expected straight after Begin, the level has to check every question before play and not on
    // reaching each one.
    fewAnswers->interviewQueDatas[1].interviewAns.pop_back();
    // `what` doubles as a piece of the log text, so each case also proves that the error names its
    // own reason.
    const Case cases[] = {{"no question", Data({})}, {"answer(s) for 2 buttons", fewAnswers}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayHarness game(Unloaded());
        LoadWith(game, c.data);
        Begin(game);
        EXPECT_EQ(game.CountLogged("the interview data cannot be played"), 1) << game.LogText();
        EXPECT_TRUE(game.Logged(c.what));
        EXPECT_TRUE(GameManager::LevelCompletedBool);
        game.Seconds(1.0);
        EXPECT_TRUE(game.IsShown("Canvas/ResultPage")) << game.LogText();
        EXPECT_FALSE(game.IsShown(kCallButton));
    }
}

TEST(InterviewLevel, TheLevelWorksOnItsOwnCopyAndLeavesTheAssetAsItWas) {
    PlayHarness game = PlayHarness::FromSave(SaveAt(kBobPosition));
    const auto asset = eng::Resources::Load<InterviewGameData>("Interviews/11");
    ASSERT_TRUE(asset);
    // This is a copy by value made before play, so it cannot change along with the asset it is
    // compared with.
    const InterviewGameData before = *asset;
    OpenTheInterview(game);
    EXPECT_NE(Level().interviewGameData.get(), asset.get());
    // Writing to the level's data makes sharing visible: were it the same object as the asset, the
    // changed text would turn up in `after`.
    Level().interviewGameData->interviewQueDatas[0].question = "changed by the level";
    for (size_t q = 0; q < before.interviewQueDatas.size(); ++q) {
        ASSERT_TRUE(game.RunUntil(AnswersShown, 5.0));
        Choose(game, AnswerPath(1));
        // The last answer brings no new question, so the wait also accepts the end of the level;
        // with Asking alone the final round would time out.
        ASSERT_TRUE(game.RunUntil([] { return Asking() || LevelEnded(); }, 5.0));
    }
    ASSERT_TRUE(game.RunUntil(LevelEnded, 5.0));
    // The asset is fetched again by its key, so the comparison covers what a later load would get.
    const auto after = eng::Resources::Load<InterviewGameData>("Interviews/11");
    ASSERT_EQ(after->interviewQueDatas.size(), before.interviewQueDatas.size());
    for (size_t q = 0; q < before.interviewQueDatas.size(); ++q)
        EXPECT_EQ(after->interviewQueDatas[q].question, before.interviewQueDatas[q].question);
    EXPECT_EQ(after->bossText, before.bossText);
}

TEST(InterviewLevel, TheWinSavesTheNextLevelTheSalaryAndTheAngelMeter) {
    PlayHarness game(Unloaded());
    LoadWith(game, Data({"Only question?"}));
    OpenTheInterview(game);
    ASSERT_TRUE(game.RunUntil(AnswersShown, 5.0));
    Choose(game, AnswerPath(0));
    ASSERT_TRUE(game.RunUntil(LevelEnded, 5.0));
    // This must run once the level has ended, as the helper reads the save at that point as its
    // base. From position 15 it expects 16, 10 more on the angel meter and a salary of 250 plus 50
    // per step of SalaryRange, so 350 for a range of 2.
    ExpectSavedAfterResultPage(game, kBobPosition);
}
