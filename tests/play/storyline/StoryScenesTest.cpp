// The timeline story scenes played through the real game from saves at their positions: every
// answer's end, when it comes after the answer, won or lost, and the save the result page leaves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "game/core/GameManager.h"
#include "tests/play/storyline/StoryPlay.h"

using namespace levelplay;

namespace {
struct Path {
    const char* level;
    int position;
    std::vector<const char*> answers;
    double endsAfter;  // game seconds from the last answer to the level's end
    bool won;
    int bossBefore, bossAfter;  // held by the save before the level and by the result page's save
};

void Play(const Path& p) {
    SCOPED_TRACE(std::string(p.level) + " " + p.answers.back());
    const GameData before = storyplay::SaveAt(p.position, p.bossBefore);
    PlayHarness game = PlayHarness::FromSave(before);
    storyplay::Open(game, p.level);
    double at = 0;
    for (const char* answer : p.answers) at = Choose(game, std::string(p.level) + "/Canvas/" + answer);
    EXPECT_NEAR(SecondsUntil(game, at, LevelEnded), p.endsAfter, Slack(game));
    EXPECT_EQ(GameManager::LevelCompletedBool, p.won);
    storyplay::ExpectSaved(game, before, p.won, p.bossAfter);
}
}  // namespace

TEST(StoryScenes, KissOrSlapEndsFiveAndAHalfSecondsAfterTheAnswerWithTheManagerSelected) {
    for (const Path& p : {Path{"KissOrSlap", 41, {"Stage0/Option1"}, 5.5, true, 4, 5},
                          Path{"KissOrSlap", 41, {"Stage0/Option2"}, 5.5, false, 4, 5}}) {
        Play(p);
    }
}

TEST(StoryScenes, NewManagerWinsOnEveryPathAndSavesTheManager) {
    for (const Path& p :
         {Path{"NewManager", 34, {"Stage2/Option1", "Stage0/Option1", "Stage1/Option1"}, 4.0, true, 4, 5},
          Path{"NewManager", 34, {"Stage2/Option2", "Stage0/Option2", "Stage1/Option2"}, 5.0, true, 4, 5},
          Path{"NewManager", 34, {"Stage2/Option1", "Stage0/Option2", "Stage1/Option1"}, 4.0, true, 4, 5},
          Path{"NewManager", 34, {"Stage2/Option2", "Stage0/Option1", "Stage1/Option2"}, 5.0, true, 4, 5}}) {
        Play(p);
    }
}

TEST(StoryScenes, ManagerKissingWinsFourSecondsAfterEitherAnswerAndKeepsTheBoss) {
    for (const Path& p : {Path{"ManagerKissing", 52, {"Stage0/Option1"}, 4.0, true, 5, 5},
                          Path{"ManagerKissing", 52, {"Stage0/Option2"}, 4.0, true, 5, 5}}) {
        Play(p);
    }
}

TEST(StoryScenes, BossKissingLosesByWalkingAndWinsByStaying) {
    for (const Path& p : {Path{"BossKissing", 88, {"Stage0/Option1"}, 4.0, false, 4, 4},
                          Path{"BossKissing", 88, {"Stage0/Option2"}, 5.5, true, 4, 4}}) {
        Play(p);
    }
}

TEST(StoryScenes, TheThirdBossIsEndedByItsBranchsSignalWithTheStoredBossKept) {
    for (const Path& p : {Path{"Boss3Intro", 65, {"Stage0/Option1"}, 4.5, true, 4, 4},
                          Path{"Boss3Intro", 65, {"Stage0/Option2"}, 4.5, false, 4, 4}}) {
        Play(p);
    }
}

TEST(StoryScenes, TheDateEndsByItsAnswerOrItsPlace) {
    // Beach and cafe: 7.5 s from the place to the date's `ShowManagerText2`, then 4 s or 2.5 s.
    for (const Path& p : {Path{"DateWithManager", 62, {"Stage0/Option2"}, 5.5, false, 4, 5},
                          Path{"DateWithManager", 62, {"Stage0/Option3"}, 3.5, true, 4, 5},
                          Path{"DateWithManager", 62, {"Stage0/Option1", "Stage1/Option1"}, 11.5, true, 4, 5},
                          Path{"DateWithManager", 62, {"Stage0/Option1", "Stage1/Option2"}, 10.0, true, 4, 5},
                          Path{"DateWithManager", 62, {"Stage0/Option1"}, 17.5, true, 4, 5}}) {
        Play(p);
    }
}
