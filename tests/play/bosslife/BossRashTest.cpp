// The rash level, played through the game from a save at its position (80): the call, the walk into
// the cabin, the first answers with the rash on the boss of the save's choice, the ice pack until
// 80 % is soothed, and running away with and without a video.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/platform/FakeAdverts.h"
#include "game/core/GameManager.h"
#include "game/levels/bosslife/BossRashController.h"
#include "tests/play/bosslife/BossLifePlay.h"
#include "tests/play/office/ChorePlay.h"
#include "tests/support/LevelPlay.h"

using namespace levelplay;

namespace {
constexpr const char* kCall = "BossRash/Canvas/CallButton/Answer";
constexpr const char* kIcePack = "IceSet/IcePack";

// Usable while the level is loaded: it dereferences the controller's Instance without a check.
BossRashController& Level() { return *BossRashController::Instance; }

bool AnyPanelShown(const PlayHarness& game) {
    return game.IsShown("Canvas/Stage1") || game.IsShown("Canvas/SecondPair") || game.IsShown("Canvas/HelpOrRun");
}

// From the level's start to the help-or-run panel through the first answer `answer`.
void ToHelpOrRun(PlayHarness& game, const char* answer = "Stage1/Option1") {
    Choose(game, kCall);
    game.WaitUntilShown("Canvas/Stage1", 12.0);
    Choose(game, answer);
    game.WaitUntilShown("Canvas/HelpOrRun", 8.0);
}

// Holds the ice pack and sweeps it over the rash, row by row, until the level is won.
bool Soothe(PlayHarness& game) {
    // The sweep stops on the level's own CleaningCompleted and not on a share worked out here, so
    // it ends where the game says the rash is soothed.
    return choreplay::RubRows(game, kIcePack, {39.6f, 40.4f}, {0.6f, 1.2f}, 1.05f, 0.06f, 40,
                              [] { return Level().CleaningCompleted; });
}
}  // namespace

TEST(BossRash, TheCallTheWalkInAndEitherFirstAnswerLeadToTheRashOnTheChosenBoss) {
    struct Row {
        const char* answer;
        const char* bubble;
        int boss;
    };
    // The rows differ in the answer and in the boss, so a level that took one fixed boss would
    // fail at least one of them.
    for (const Row& r :
         {Row{"Stage1/Option1", "Canvas/PA_WherePants", 4}, Row{"Stage1/Option2", "Canvas/PA_Suprise", 2}}) {
        SCOPED_TRACE(r.answer);
        GameData save = bosslife::SaveAt(80);
        // Counted from 1, while the level's arrays count from 0: boss 4 is NudeBoss[3] and
        // RashPositions[3].
        save.BossSelectedIndex = r.boss;
        PlayHarness game = PlayHarness::FromSave(save);
        Begin(game);
        EXPECT_NEAR(SecondsUntilShown(game, kCall), 2.0, Slack(game)) << "the call rings 2 s after the start";
        const double lifted = Choose(game, kCall);
        // Measured from the time Choose returned, so the 8.85 s cover everything between the
        // answered call and the panel, the walk included.
        EXPECT_NEAR(SecondsUntil(game, lifted, [&] { return game.IsShown("Canvas/Stage1"); }), 8.85, Slack(game));
        GameManager& gm = game.Manager();
        EXPECT_TRUE(Near(gm.PlayerParentReff->Position(), Level().AllPositions[6]->Position()));
        EXPECT_TRUE(Near(gm.CameraReff->Position(), Level().AllPositions[14]->Position()));
        EXPECT_TRUE(Level().NudeBoss[r.boss - 1]->Owner().ActiveInHierarchy()) << "the save's boss stands there";

        const double answered = Choose(game, r.answer);
        EXPECT_TRUE(game.IsShown(r.bubble));
        EXPECT_FALSE(game.IsShown("Canvas/Stage1")) << "the answer's own steps hide its panel at once";
        EXPECT_NEAR(SecondsUntil(game, answered, [&] { return game.IsShown("Canvas/HelpOrRun"); }), 5.5, Slack(game));
        EXPECT_TRUE(game.IsShown("Cabin/RashMark"));
        EXPECT_TRUE(Near(Level().blackMark->Position(), Level().RashPositions[r.boss - 1]->Position()))
            << "the mark sits on the boss of the save's choice";
        EXPECT_FALSE(LevelEnded());
    }
}

TEST(BossRash, HelpingShowsTheIcePackAfterThreeAndAHalfSecondsAndEightyPercentWins) {
    const GameData save = bosslife::SaveAt(80);
    PlayHarness game = PlayHarness::FromSave(save);
    Begin(game);
    ToHelpOrRun(game);
    const double helped = Choose(game, "HelpOrRun/Option1");
    EXPECT_NEAR(SecondsUntil(game, helped, [&] { return !AnyPanelShown(game); }), 0.1, Slack(game))
        << "every panel hides 0.1 s after an answer";
    // Counted from the same answer as the 0.1 s above, so the percentage appears 3.4 s after the
    // panels go, not 3.5.
    EXPECT_NEAR(SecondsUntil(game, helped, [&] { return game.IsShown("Canvas/Scrub/PercentParent"); }), 3.5,
                Slack(game));
    EXPECT_TRUE(Near(game.Manager().CameraReff->Position(), Level().AllPositions[11]->Position()));
    EXPECT_TRUE(game.IsShown("Canvas/Scrub/HelpImage"));
    // Press holds the pack until Release, so the spray can be checked in both states before the
    // sweep starts.
    game.Press(kIcePack);
    EXPECT_FALSE(game.IsShown("Canvas/Scrub/HelpImage")) << "the first press takes the hint";
    EXPECT_TRUE(Level().IceEffect->EmissionEnabled) << "ice sprays while the pack is held";
    game.Release();
    EXPECT_FALSE(Level().IceEffect->EmissionEnabled);

    ASSERT_TRUE(Soothe(game)) << Level().TotalDustCleared;
    // A share, 0.8 being 80 %. A measurement may land past it, so the check is not for an equal
    // value.
    EXPECT_GE(Level().TotalDustCleared, 0.8f);
    EXPECT_TRUE(LevelEnded()) << "won at the first measurement of 80 %";
    EXPECT_TRUE(GameManager::LevelCompletedBool);
    EXPECT_FALSE(game.IsShown("Canvas/Scrub/PercentParent"));
    EXPECT_FALSE(game.IsShown("BossNoPants/Rash"));
    ExpectResultSave(game, save, true);
}

TEST(BossRash, RunningAwayWithoutAVideoChangesNothingAndAWatchedOneEndsInTheEscape) {
    const GameData save = bosslife::SaveAt(80);
    PlayHarness game = PlayHarness::FromSave(save);
    // The same answer is given twice in one running level, first with no video ready and then with
    // one, which shows that the refused try leaves nothing behind that blocks the second.
    game.Adverts().SetRewardedReady(false);
    Begin(game);
    ToHelpOrRun(game);
    Choose(game, "HelpOrRun/Option2");
    // Twice the 1.5 s the escape takes to appear after a watched video, so one that started
    // wrongly would be on screen by now.
    game.Seconds(3.0);
    EXPECT_TRUE(game.IsShown("Canvas/HelpOrRun/Option1")) << "no video: the panel stays, whole";
    EXPECT_TRUE(game.IsShown("Canvas/HelpOrRun/Option2"));
    EXPECT_FALSE(game.IsShown("BossRash/Escape"));

    game.Adverts().SetRewardedReady(true);
    Choose(game, "HelpOrRun/Option2");
    game.Adverts().FinishLast(eng::AdOutcome::Watched);
    // One step lets the game act on the finished video; the time is read after it, so both spans
    // below start from the same moment.
    game.Step();
    const double watched = game.GameTime();
    EXPECT_FALSE(AnyPanelShown(game)) << "the panels go at once";
    EXPECT_NEAR(SecondsUntil(game, watched, [&] { return game.IsShown("BossRash/Escape"); }), 1.5, Slack(game));
    GameManager& gm = game.Manager();
    EXPECT_FALSE(gm.PlayerParentReff->ActiveSelf());
    EXPECT_FALSE(gm.BossParentReff->ActiveSelf());
    EXPECT_FALSE(gm.CameraReff->ActiveSelf());
    EXPECT_FALSE(game.IsShown("Cabin/BossNoPants"));
    // Counted from the video, not from the escape's appearance: 4.5 - 1.5 leaves 3 s of escape
    // before the level ends.
    EXPECT_NEAR(SecondsUntil(game, watched, LevelEnded), 4.5, Slack(game)) << "the escape's signal ends it";
    EXPECT_TRUE(GameManager::LevelFailedBool);
    ExpectResultSave(game, save, false);
}
