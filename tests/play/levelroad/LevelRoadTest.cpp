// The level road played through the harness on the test levels: each opening, the option pulse,
// the desk phone's start and play-begins states, and the speed acting on the waits.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/FakeAdverts.h"
#include "engine/timeline/TimelinePlayer.h"
#include "game/core/GameCommonFeatures.h"
#include "game/core/GameManager.h"
#include "game/core/LevelController.h"
#include "game/core/PlayerHoldingObjects.h"
#include "game/core/UIManager.h"
#include "game/core/services/MyAnalyticsManager.h"
#include "tests/play/levelroad/RoadFixture.h"
#include "tests/play/levelroad/RoadTestController.h"
#include "tests/support/PlayHarness.h"

using namespace road;

namespace {
// A missing animator reads as -1, which is none of the values the tests expect, so the check fails
// with a number instead of crashing on a null reference.
int Equals(const eng::Ref<eng::Animator>& animator) { return animator ? animator->GetInteger("Equals") : -1; }

// The desk phone's tap target, disabled as the phone's tap handler leaves it.
eng::BoxCollider& GivePhoneACollider(PlayHarness& game) {
    // Starting from a disabled collider makes a later Enabled() tell whether the level switched it
    // on. A collider already on the phone is reused, so there are not two to disagree.
    eng::GameObject& phone = *game.Manager().MobilePhoneRinging3d;
    eng::BoxCollider* collider = phone.GetComponent<eng::BoxCollider>();
    if (!collider) collider = phone.AddComponent<eng::BoxCollider>();
    collider->SetEnabled(false);
    return *collider;
}

// A missing object gives -1, far from the scales the pulse passes through, so it fails the
// comparison.
float ScaleX(PlayHarness& game, const std::string& path) {
    eng::GameObject* object = game.Find(path);
    return object ? object->LocalScale().x : -1.0f;
}
}  // namespace

TEST(LevelRoad, PhoneCallOpeningCallsAfterTwoSecondsAndLiftsThroughThePhoneSequence) {
    PlayHarness game = Level(kPhoneCallLevel);
    Opened(game);
    GameManager& gm = game.Manager();
    ASSERT_TRUE(RoadTestController::Instance) << game.LogText();

    EXPECT_EQ(gm.PlayerParentReff->Position(), Road().AllPositions[1]->Position()) << "player at marker 1";
    EXPECT_EQ(gm.BossParentReff->Position(), Road().AllPositions[2]->Position()) << "boss at marker 2";
    EXPECT_EQ(Equals(gm.BossAnimReff), 4);
    // The idle pose may be any of four values, so the test accepts the range 51 to 54 and prints
    // the one it got.
    const int idle = Equals(gm.PlayerAnimReff);
    EXPECT_TRUE(idle >= 51 && idle <= 54) << idle;

    // The call is timed from the opening and comes one frame short of 2 s on this clock.
    EXPECT_NEAR(SecondsUntil(game, [&] { return ActiveSelf(LevelController::Instance->BossCallingUI); }),
                2.0 - game.FrameTime(), Tolerance(game));
    EXPECT_TRUE(ActiveSelf(gm.UpgradeButtons));
    EXPECT_TRUE(ActiveSelf(gm.PhoneVibrateAnim));
    // The level's start is not reported while the phone is still ringing. It goes out with the
    // lift, as the checks after the tap show.
    EXPECT_FALSE(game.Called("MyAnalyticsManager.AnalyticsForLevelStarted(6, Levels, New)"));

    game.Tap("BossCalling/CallButton");
    EXPECT_EQ(Equals(gm.PlayerAnimReff), 3);
    EXPECT_FALSE(ActiveSelf(Road().CallButton));
    EXPECT_FALSE(ActiveSelf(gm.UpgradeButtons));
    EXPECT_TRUE(game.Called("MyAnalyticsManager.AnalyticsForLevelStarted(6, Levels, New)"));
    EXPECT_TRUE(game.Logged("PushingData------------------6"));

    // Each step of the phone sequence at its time from the lift, in game time.
    const eng::Ref<eng::GameObject> phoneInHand = gm.PlayerHoldings->PhoneObject;
    // The times below count from the end of the tap, in game time, and not from the previous step.
    const double lift = game.GameTime();
    struct Step {
        const char* what;
        double at;
        std::function<bool()> done;
    };
    // The rows must stay in order of time. The loop waits for each in turn and the clock only runs
    // forward, so a row placed too late would be met late and fail.
    const Step steps[] = {
        {"phone to the ear", 1.5, [&] { return !ActiveSelf(gm.PhoneOnTable) && ActiveSelf(phoneInHand); }},
        {"the boss speaks", 2.3, [&] { return ActiveSelf(Road().BossMainText); }},
        {"phone back", 5.3, [&] { return ActiveSelf(gm.PhoneOnTable) && !ActiveSelf(phoneInHand); }},
        {"skip offer, bubble gone", 6.8, [&] { return ActiveSelf(gm.SkipButton) && !ActiveSelf(Road().BossMainText); }},
        {"first answers", 7.8, [&] { return ActiveSelf(Road().OptionsArray[0]); }},
    };
    for (const Step& s : steps) {
        // A negative result means the step did not come, and the test stops there because the
        // later steps depend on the ones before.
        ASSERT_GE(SecondsUntil(game, s.done), 0.0) << s.what << " never happened\n" << game.LogText();
        // Measuring from the lift keeps a small error in one step from adding up over the five.
        EXPECT_NEAR(game.GameTime() - lift, s.at, Tolerance(game)) << s.what;
    }

    game.Tap("Stage1/Option1");
    game.WaitUntilShown("Stage2/Option1");
    game.Tap("Stage2/Option1");
    // The winning answer ends the level after 0.5 s, while the losing answers in the tests below
    // take 2 s.
    EXPECT_NEAR(SecondsUntil(game, [] { return GameManager::LevelCompletedBool; }), 0.5, Tolerance(game));
    EXPECT_FALSE(GameManager::LevelFailedBool);
    EXPECT_EQ(Road().WonOutcomes, 1);
}

TEST(LevelRoad, TapToStartOpeningShowsTheButtonAfterItsDelayAndBeginsPlayOnTheTap) {
    PlayHarness game = Level(kTapLevel);
    Opened(game);
    GameManager& gm = game.Manager();
    // The button is held by reference before it appears, so the same object can be checked hidden,
    // shown and hidden again.
    const eng::Ref<eng::GameObject> button = LevelController::Instance->TapToStartBtn;
    EXPECT_FALSE(ActiveSelf(button));
    EXPECT_NEAR(SecondsUntil(game, [&] { return ActiveSelf(button); }), 0.5 - game.FrameTime(), Tolerance(game));
    EXPECT_TRUE(ActiveSelf(gm.UpgradeButtons));

    game.Tap("TapToStart");
    EXPECT_FALSE(ActiveSelf(button));
    EXPECT_FALSE(ActiveSelf(gm.UpgradeButtons));
    EXPECT_EQ(Equals(gm.PlayerAnimReff), 7);
    // An exact count also catches play beginning twice on a single tap.
    EXPECT_EQ(game.CountLogged("PushingData------------------7"), 1);
    EXPECT_NEAR(SecondsUntil(game, [&] { return ActiveSelf(Road().OptionsArray[0]); }), 1.0, Tolerance(game));

    // The wrong first answer loses the level 2 s later.
    game.Tap("Stage1/Option2");
    EXPECT_NEAR(SecondsUntil(game, [] { return GameManager::LevelFailedBool; }), 2.0, Tolerance(game));
    EXPECT_FALSE(GameManager::LevelCompletedBool);
    // The wrong answer goes straight to the loss, without the second question opening on the way.
    EXPECT_EQ(Road().StageTwoOpened, 0);
    EXPECT_EQ(Road().LostOutcomes, 1);
}

TEST(LevelRoad, TimelineOpeningPausesForTheTapThenResumesIntoTheAnswers) {
    PlayHarness game = Level(kTimelineLevel);
    Opened(game);
    GameManager& gm = game.Manager();
    // The timeline is checked through the level's own player, so the pause and the resume below
    // are seen on the object that carries the answers' signal.
    eng::TimelinePlayer& timeline = *Road().PlayableDir_1;
    EXPECT_TRUE(ActiveSelf(Road().Group1));
    EXPECT_TRUE(timeline.IsPlaying());

    EXPECT_NEAR(SecondsUntil(game, [&] { return ActiveSelf(LevelController::Instance->TapToStartBtn); }), 0.5,
                Tolerance(game));
    EXPECT_EQ(timeline.State(), eng::PlayState::Paused);
    // Two seconds is twice what the answers need after the tap below, so a timeline still running
    // would have shown them by now.
    game.Seconds(2.0);  // paused: the answers' signal does not come
    EXPECT_FALSE(ActiveSelf(Road().OptionsArray[0]));
    EXPECT_FALSE(game.Logged("PushingData"));

    game.Tap("TapToStart");
    EXPECT_TRUE(timeline.IsPlaying());
    EXPECT_EQ(Equals(gm.PlayerAnimReff), 7);
    EXPECT_EQ(Equals(gm.BossAnimReff), 4);
    // The fast-forward button comes with play and is gone again when the answers appear, which the
    // check after the wait confirms.
    EXPECT_TRUE(ActiveSelf(gm.FastForwardBtn));
    EXPECT_EQ(game.CountLogged("PushingData------------------8"), 1);
    EXPECT_NEAR(SecondsUntil(game, [&] { return ActiveSelf(Road().OptionsArray[0]); }), 1.0, Tolerance(game));
    EXPECT_FALSE(ActiveSelf(gm.FastForwardBtn)) << "answers shown at normal speed";

    game.Tap("Stage1/Option1");
    game.WaitUntilShown("Stage2/Option2");
    game.Tap("Stage2/Option2");
    EXPECT_NEAR(SecondsUntil(game, [] { return GameManager::LevelFailedBool; }), 2.0, Tolerance(game));
}

TEST(LevelRoad, OptionPulseGrowsShrinksAndHidesOnTime) {
    PlayHarness game = Level(kTapLevel);
    Opened(game);
    game.WaitUntilShown("TapToStart").Tap("TapToStart");
    game.WaitUntilShown("Stage1/Option1").Tap("Stage1/Option1");
    const double chosen = game.GameTime() - game.FrameTime();  // the click lands in the tap's last frame
    EXPECT_FALSE(game.IsShown("Stage1/Option2")) << "the other answer goes at once";

    struct Sample {
        double at;
        float scale;
    };
    // The pulse grows evenly from 1 to 1.15 over 0.5 s, holds until 0.75 s, then shrinks to 0.5 at
    // 0.95 s. The sample at 0.85 s lies halfway down: 1.15 less half of 0.65 is 0.825.
    const Sample samples[] = {{0.25, 1.075f}, {0.5, 1.15f}, {0.75, 1.15f}, {0.85, 0.825f}, {0.95, 0.5f}};
    for (const Sample& s : samples) {
        // Each wait is worked out from the click and the present time, so rounding to whole frames
        // does not pile up from sample to sample.
        game.Seconds(chosen + s.at - game.GameTime());
        // The shrink runs at 3.25 a second, so a single frame of 1/60 s already moves the scale by
        // about 0.054. The tolerance has to leave room for that.
        EXPECT_NEAR(ScaleX(game, "Stage1/Option1"), s.scale, 0.06f) << "at " << s.at << " s";
    }
    EXPECT_TRUE(Road().OptionsArray[0]->ActiveSelf()) << "the panel stays until 1 s";
    // One frame is added so that the step which hides the panel at 1 s has surely run.
    game.Seconds(chosen + 1.0 + game.FrameTime() - game.GameTime());
    EXPECT_FALSE(Road().OptionsArray[0]->ActiveSelf()) << "the panel hides at 1 s";
}

TEST(LevelRoad, ASecondTapDuringThePulseRunsTheOutcomeAgainButTheLevelEndsOnce) {
    PlayHarness game = Level(kTapLevel);
    Opened(game);
    game.WaitUntilShown("TapToStart").Tap("TapToStart");
    game.WaitUntilShown("Stage1/Option1").Tap("Stage1/Option1");
    // At 0.3 s the chosen button is still up and growing, so it can take a second tap before the
    // panel hides at 1 s.
    game.Seconds(0.3).Tap("Stage1/Option1");
    game.Seconds(2.0);
    // Both taps run the outcome, so the second question is opened twice. The level still plays on
    // from there as usual.
    EXPECT_EQ(Road().StageTwoOpened, 2);

    game.WaitUntilShown("Stage2/Option1").Tap("Stage2/Option1");
    game.Seconds(0.3).Tap("Stage2/Option1");
    game.Seconds(3.0);
    EXPECT_EQ(Road().WonOutcomes, 2);
    // Two winning outcomes ask for the level's end twice. The flags below must still read as one
    // plain win.
    EXPECT_EQ(Road().LevelEndCalls, 2);
    int adverts = 0;
    for (const std::string& call : game.ServiceCalls())
        adverts += call == "MyAdsManager.DisplayInterstitialIfTimerMatch(Level_Completed)" ? 1 : 0;
    EXPECT_EQ(adverts, 2) << "the second end still asks for its advert";
    EXPECT_TRUE(GameManager::LevelCompletedBool);
    EXPECT_FALSE(GameManager::LevelFailedBool);
}

// Once play begins the desk phone stays inert, also when the opening camera settles afterwards.
TEST(LevelRoad, DeskPhoneStaysInertOncePlayBeganBeforeTheCameraSettled) {
    {
        // Each block has its own harness, and the first is gone before the second is built, so the
        // two cases do not share a scene.
        PlayHarness game = Level(kTapLevel);
        Opened(game);
        eng::BoxCollider& collider = GivePhoneACollider(game);
        game.WaitUntilShown("TapToStart").Tap("TapToStart");
        ASSERT_LT(game.GameTime(), 1.0) << "play began well before the camera settled";
        // Waits until 2.5 s of game time, whatever the taps used up. That is past the 2.2 s at
        // which the untouched phone in the second block gets its collider back.
        game.Seconds(2.5 - game.GameTime());
        EXPECT_FALSE(collider.Enabled()) << "tapped at 0.5 s, at 2.5 s";
        game.Seconds(2.0);
        EXPECT_FALSE(collider.Enabled()) << "tapped at 0.5 s, later";
    }
    {
        PlayHarness game = Level(kTapLevel);
        Opened(game);
        eng::BoxCollider& collider = GivePhoneACollider(game);
        // 2.15 s and then 0.1 s more put one check on each side of 2.2 s, the moment the collider
        // is switched on.
        game.Seconds(2.15 - game.GameTime());
        EXPECT_FALSE(collider.Enabled()) << "no tap, before 2.2 s";
        game.Seconds(0.1);
        EXPECT_TRUE(collider.Enabled()) << "no tap, after 2.2 s";
        // The collider is on by now, so this shows that beginning play switches it off, and not
        // merely that it was left off.
        game.Tap("TapToStart");
        EXPECT_FALSE(collider.Enabled()) << "play began";
    }
}

// The waits run in game time, so the test measures them in real time to see the speed act on them:
// 6.8 s at normal speed, about 4.53 s at 1.5 times the speed, and 8.8 s with a 2 s pause.
TEST(LevelRoad, FastForwardShortensTheWaitsAndPauseStopsThem) {
    struct Case {
        const char* name;
        std::function<void(PlayHarness&)> during;  // right after the lift
        double realSeconds;                        // lift to the skip offer
    };
    const Case cases[] = {
        {"normal speed", [](PlayHarness&) {}, 6.8},
        {"fast-forward", [](PlayHarness& game) { game.Manager().FastForwardBtnClick(); }, 6.8 / 1.5},
        {"paused 2 s",
         [](PlayHarness& game) {
             UIManager::Instance->ShowPausePage();
             // The pause is counted in frames because the time scale is 0 and game time stands
             // still. Adding 0.5 rounds to the nearest whole frame: at 1/60 s a frame, 120.5 is
             // cut to 120.
             game.Step(static_cast<int>(2.0 / game.FrameTime() + 0.5));
             EXPECT_EQ(eng::Time::TimeScale(), 0.0f);
             UIManager::Instance->HidePausePage();
         },
         6.8 + 2.0},
    };
    for (const Case& c : cases) {
        PlayHarness game = Level(kPhoneCallLevel);
        Opened(game);
        GameManager& gm = game.Manager();
        game.WaitUntilShown("BossCalling/CallButton").Tap("BossCalling/CallButton");
        // One frame is taken off because the click lands in the tap's last frame.
        const double lift = eng::Time::RealTime() - game.FrameTime();
        c.during(game);
        // The limit of 15 s leaves room for the longest case, which takes 8.8 s.
        ASSERT_TRUE(game.RunUntil([&] { return ActiveSelf(gm.SkipButton); }, 15.0)) << c.name;
        EXPECT_NEAR(eng::Time::RealTime() - lift, c.realSeconds, Tolerance(game)) << c.name;
        // The result is not tested here. The wait only brings the game to the answers, where the
        // time scale is checked.
        game.RunUntil([&] { return ActiveSelf(Road().OptionsArray[0]); }, 5.0);
        EXPECT_EQ(eng::Time::TimeScale(), 1.0f) << c.name << ": the answers restore normal speed";
    }
}

TEST(LevelRoad, LevelStartSetsTheDeskPhoneAndUnlocksTheLevelsApp) {
    struct Case {
        int position;
        bool startHint;
        bool rings;
    };
    // The first level brings an app and so rings and shows the hint; the second brings none and
    // serves as the contrast.
    const Case cases[] = {{kMessagesLevel, true, true}, {kTapLevel, false, false}};
    for (const Case& c : cases) {
        PlayHarness game = Level(c.position);
        Opened(game);
        GameManager& gm = game.Manager();
        eng::GameObject* deskPhone = gm.MobilePhoneRinging3d->Parent();
        EXPECT_TRUE(gm.MobilePhoneRinging3d->ActiveSelf()) << c.position;
        EXPECT_EQ(deskPhone->Child(2)->ActiveSelf(), c.startHint) << "start hint at position " << c.position;
        EXPECT_TRUE(GameManager::GameRunning);
        EXPECT_EQ(eng::Time::TimeScale(), 1.0f);
        // The save and the ringing are looked at only for the level that unlocks an app.
        if (!c.rings) continue;
        // Reading the saved data, not the manager's fields, shows that the unlock was written out
        // at the level's start.
        std::optional<GameData> saved = game.SavedData();
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->MobilePhoneAppsUnlocked, (std::vector<int32_t>{1, 0, 0, 0, 0, 0}));
        // The carried app is counted from 1 while the arrays start at 0, so 1 here goes with
        // element 0 of the other two, which holds the unlocked app and its 3 messages.
        EXPECT_EQ(saved->MobilePhoneCarryMessageIndex, 1);
        EXPECT_EQ(saved->MobilePhoneAvailableMessages[0], 3);
        EXPECT_TRUE(gm.MobilePhoneRinging3d->GetComponent<eng::Animator>()->Enabled()) << "the desk phone rings";
        EXPECT_TRUE(gm.MobilePhoneRinging3d->Child(0)->ActiveSelf()) << "with the chat's icon";
    }
}

TEST(LevelRoad, FlyingBubbleOffersTheOnlyLockedItem) {
    GameData save = PlayHarness::SaveAt(kTapLevel);
    save.UnlockedCharacters = {1, 0, 1, 1, 1, 0, 1, 0, 0};  // outfits 3, 4, 5 and 7
    save.UnlockedHairArray = {1, 1, 1, 0, 0, 1};            // hairstyles 2, 3 and 6
    save.UnlockedOrnamentArray = {0, 0, 1, 0};              // ornament 3
    PlayHarness game = PlayHarness::FromSave(save, RoadContent());
    Opened(game);
    game.WaitUntilShown("TapToStart").Tap("TapToStart");
    // The eight items named above are owned, which leaves one number. The other zeros in the
    // arrays add no offer. With a single candidate the pick on the next line can be checked
    // exactly.
    EXPECT_EQ(game.Manager().NeededNumbers, (std::vector<int>{9}));
    EXPECT_EQ(game.Manager().GotFlyingNumber, 9);
    EXPECT_TRUE(ActiveSelf(game.Manager().FlyingObject));
}

TEST(LevelRoad, ReplayKeepsTheRecordedStartType) {
    GameData save = PlayHarness::SaveAt(kTapLevel);
    PlayHarness game = PlayHarness::FromSave(save, RoadContent());
    Opened(game);
    // The record is replaced after the level has opened and before play begins. The tap must
    // report the type it finds there, where a plain start reports New.
    MyAnalyticsManager::levelEventData = {kTapLevel, MyAnalyticsManager::EventMissionStartedType::Replay};
    game.WaitUntilShown("TapToStart").Tap("TapToStart");
    EXPECT_TRUE(game.Called("MyAnalyticsManager.AnalyticsForLevelStarted(7, Levels, Replay)"));
}

TEST(LevelRoad, AWalkDueHoldsTheLevelUntilItEndsThenOpensOnce) {
    PlayHarness game = Level(kWalkLevel);
    Opened(game);
    GameManager& gm = game.Manager();
    ASSERT_TRUE(Road().RunObjTemp) << game.LogText();
    EXPECT_TRUE(Road().RunObjTemp->ActiveSelf());
    // The player and the camera are switched off while the walk has the screen, and both must come
    // back once it ends.
    EXPECT_FALSE(gm.PlayerParentReff->ActiveSelf());
    EXPECT_FALSE(gm.CameraReff->ActiveSelf());
    // Three seconds is longer than the 2 s after which the call would come, so a level that had
    // opened behind the walk would show itself.
    game.Seconds(3.0);
    EXPECT_FALSE(ActiveSelf(LevelController::Instance->BossCallingUI)) << "nothing of the level before the walk ends";

    // The test sets the flag that marks the walk's end instead of playing it, and the level picks
    // it up in the next frame.
    LevelController::RumMiniGameCompleted = true;
    game.Step();
    EXPECT_FALSE(Road().RunObjTemp);
    EXPECT_TRUE(gm.PlayerParentReff->ActiveSelf());
    EXPECT_TRUE(gm.CameraReff->ActiveSelf());
    // The call's 2 s count from the end of the walk, not from the loading of the level.
    EXPECT_NEAR(SecondsUntil(game, [&] { return ActiveSelf(LevelController::Instance->BossCallingUI); }),
                2.0 - game.FrameTime(), Tolerance(game));
    game.Step(5);
    // Some frames later the count must still be 1, so finding the walk ended does not open the
    // level again.
    EXPECT_EQ(Road().LevelsOpened, 1);
}

TEST(LevelRoad, AWalkAlreadyDoneAtThisPositionIsSkipped) {
    GameData save = PlayHarness::SaveAt(kWalkLevel);
    // The save says the walk at this position is done, so the level opens at once and the call
    // keeps its usual time.
    save.MidPathCompleted = true;
    PlayHarness game = PlayHarness::FromSave(save, RoadContent());
    Opened(game);
    EXPECT_FALSE(Road().RunObjTemp);
    EXPECT_TRUE(game.Manager().PlayerParentReff->ActiveSelf());
    EXPECT_NEAR(SecondsUntil(game, [&] { return ActiveSelf(LevelController::Instance->BossCallingUI); }),
                2.0 - game.FrameTime(), Tolerance(game));
}

TEST(LevelRoad, AnsBtnAnimationPulsesThePanelAndActsAfterItsDelay) {
    PlayHarness game = Level(kTapLevel);
    Opened(game);
    game.WaitUntilShown("TapToStart").Tap("TapToStart");
    game.WaitUntilShown("Stage1/Option1");
    bool acted = false;
    // The helper is called directly on the second answer, with a callback that only records that
    // it ran, so the timing is seen apart from the level's own outcomes.
    GameCommonFeatures::AnsBtnAnimation(Road().OptionsArray[0]->Find("Option2"), Road().OptionsArray[0],
                                        [&acted] { acted = true; });
    EXPECT_FALSE(game.IsShown("Stage1/Option2"));
    // 1.05 s falls between the hiding at 1 s and the action at 1.1 s, and the further 0.1 s passes
    // the action.
    game.Seconds(1.05);
    EXPECT_FALSE(Road().OptionsArray[0]->ActiveSelf()) << "the panel hides at 1 s";
    EXPECT_FALSE(acted) << "not before 1.1 s";
    game.Seconds(0.1);
    EXPECT_TRUE(acted);
}

TEST(LevelRoad, RemapClampsAndToleratesAnEmptySourceRange) {
    struct Case {
        float s1, s2, t1, t2, t, expected;
    };
    // The rows cover the middle of the range, both ends clamped, a source range that runs
    // backwards and an empty one. Backwards from 10 to 0, 2.5 is three quarters of the way, so
    // 0.75. The empty range 3 to 3 gives the target's start, 7, whatever the input.
    const Case cases[] = {
        {0, 10, 100, 200, 5, 150},  {0, 10, 100, 200, -5, 100}, {0, 10, 100, 200, 15, 200},
        {10, 0, 0, 1, 2.5f, 0.75f}, {3, 3, 7, 9, 100, 7},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(GameCommonFeatures::Remap(c.s1, c.s2, c.t1, c.t2, c.t), c.expected)
            << c.s1 << ".." << c.s2 << " -> " << c.t1 << ".." << c.t2 << " at " << c.t;
    }
}

// The desk phone tapped before play, through the manager's tap step itself.
TEST(LevelRoad, DeskPhoneTapLiftsThePhoneAndTakesTheCameraToIt) {
    PlayHarness game = Level(kTapLevel);
    Opened(game);
    GameManager& gm = game.Manager();
    game.WaitUntilShown("TapToStart");
    gm.MobilePhoneClicked();
    // The buttons are hidden by a scale of zero, so the test reads the scale, which whether they
    // are active would not tell.
    EXPECT_EQ(LevelController::Instance->TapToStartBtn->LocalScale(), glm::vec3(0.0f));
    EXPECT_EQ(gm.UpgradeButtons->LocalScale(), glm::vec3(0.0f));
    EXPECT_TRUE(game.Called("MyAdsManager.ChangeUIState(IN_LEVEL)"));
    game.Step();
    EXPECT_EQ(gm.PlayerAnimReff->CurrentStateName(), "LiftMobileCall");

    const eng::Ref<eng::GameObject> phoneInHand = gm.PlayerHoldings->MobilePhone;
    // The tap was a direct call and one frame has run since, so that frame is taken off to get the
    // moment of the tap.
    const double tapped = game.GameTime() - game.FrameTime();
    struct Step {
        const char* what;
        double at;
        std::function<bool()> done;
    };
    // As in the call's sequence, the rows stand in order of time and each is measured from the
    // tap.
    const Step steps[] = {
        {"phone off the table, in her hand", 1.25,
         [&] { return !gm.MobilePhoneRinging3d->ActiveSelf() && ActiveSelf(phoneInHand); }},
        {"camera at the phone, rig gone, home screen", 4.75,
         [&] { return !gm.PlayerParentReff->ActiveSelf() && ActiveSelf(gm.PhoneInteration); }},
    };
    for (const Step& s : steps) {
        ASSERT_GE(SecondsUntil(game, s.done), 0.0) << s.what << " never happened\n" << game.LogText();
        EXPECT_NEAR(game.GameTime() - tapped, s.at, Tolerance(game)) << s.what;
    }
    const glm::vec3 camera = gm.CameraReff->Position();
    const glm::vec3 marker = gm.MobilePosition->Position();
    EXPECT_NEAR(glm::distance(camera, marker), 0.0f, 0.15f) << "the 1 s move is nearly done at 4.75 s";
    // This goes past the end of the 1 s move, so the camera must now stand on the marker and the
    // tolerance drops from 0.15 to 0.001.
    game.Seconds(0.6);
    EXPECT_NEAR(glm::distance(gm.CameraReff->Position(), marker), 0.0f, 1e-3f);
}

TEST(LevelRoad, ThePhoneRingsForTheLastAppWhileItHasConversationsLeft) {
    struct Case {
        const char* name;
        std::vector<int32_t> unlocked;
        int carried;
        int consumed;  // `MobilePhoneAppsDataStore` of the carried app
        bool rings;
    };
    // With messages the phone rings while fewer conversations are read than the 3 available: 2
    // rings and 3 does not. In the last row the second app also has 3 and none read, yet no ring
    // is expected, with the first app locked.
    const Case cases[] = {
        {"messages, two of three read", {1, 0, 0, 0, 0, 0}, 1, 2, true},
        {"messages, all three read", {1, 0, 0, 0, 0, 0}, 1, 3, false},
        {"dating without messages", {0, 1, 0, 0, 0, 0}, 2, 0, false},
    };
    for (const Case& c : cases) {
        GameData save = PlayHarness::SaveAt(kTapLevel);
        save.MobilePhoneAppsUnlocked = c.unlocked;
        save.MobilePhoneCarryMessageIndex = c.carried;
        save.MobilePhoneAvailableMessages = {3, 3, 0, 0, 0, 0};
        save.MobilePhoneAppsDataStore = {0, 0, 0, 0, 0, 0};
        // The carried app is counted from 1, so app 2 fills element 1.
        save.MobilePhoneAppsDataStore[c.carried - 1] = c.consumed;
        PlayHarness game = PlayHarness::FromSave(save, RoadContent());
        eng::GameObject& phone = *game.Manager().MobilePhoneRinging3d;
        auto* ringing = phone.GetComponent<eng::Animator>();
        // The two icons match apps 1 and 2 in order, so a new row may carry only one of these.
        // They are fetched before the opening and checked after it, together with the ringing.
        eng::GameObject* icons[2] = {phone.Child(0), phone.Child(1)};
        Opened(game);
        EXPECT_EQ(ringing->Enabled(), c.rings) << c.name;
        EXPECT_EQ(icons[c.carried - 1]->ActiveSelf(), c.rings) << c.name;
    }
}
