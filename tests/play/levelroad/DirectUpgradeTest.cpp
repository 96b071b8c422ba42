// The direct-upgrade variant on the level road's test levels: the result page that makes the
// ninth level played sets the flag; the closet form (clearing the flag itself) and the office-view
// form (leaving it to the view, and taking the view in place of a due walk) open their screen
// instead of the call; levels without the variant ignore the flag; each back reloads the level.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/core/LevelController.h"
#include "game/core/UpdateOfficeController.h"
#include "tests/play/levelroad/RoadFixture.h"
#include "tests/play/resultpage/ResultPageFixture.h"

using namespace road;

namespace {
// A level at `position` started with the flag set (statics are reset when a harness starts, so the
// flag is set between the harness and the scene).
struct FlagSet {
    // The save is built by a lambda inside the initialiser list because the harness takes its
    // options when it is constructed. The constructor then loads the scene and runs one frame, so
    // a test sees the level after its first step.
    PlayHarness game;
    FlagSet(int position, bool flag, bool walkDone = false)
        : game([&] {
              PlayHarness::Options options = RoadContent();
              GameData save = PlayHarness::SaveAt(position);
              save.TotalLevelsPlayed = 10;
              // With `walkDone` false, a walk at this position is still due when the level starts.
              save.MidPathCompleted = walkDone;
              // The first two desks are owned, which lets the office test place one without buying
              // it.
              save.PADesk_Unlocked = {1, 1, 0};
              options.save = save;
              // Loading is held back so that the flag and the advert setting are in place before
              // LoadGame runs below.
              options.loadGame = false;
              return options;
          }()) {
        game.Adverts().SetInterstitialWillShow(false);
        GameManager::ShowDirectUpgrade = flag;
        game.LoadGame();
        game.Step();
    }
};

// SecondsUntil gives a negative value when the condition does not come true in time. The instance
// is tested first because a level that made way for another screen may leave none. The 3 s default
// outlasts the 2 s after which a call is due.
bool CallRang(PlayHarness& game, double within = 3.0) {
    return SecondsUntil(
               game, [] { return LevelController::Instance && ActiveSelf(LevelController::Instance->BossCallingUI); },
               within) >= 0.0;
}

// Folds the yaw into -180 to 180, so equal headings compare equal: 165 gives 705, then 345, then
// 165, and -195 gives 345, 345 and again 165. Adding 540 first keeps the fmod operand positive for
// the angles used here.
float Yaw(const eng::GameObject& rig) {
    float y = std::fmod(rig.Euler().y + 540.0f, 360.0f) - 180.0f;
    return y;
}

// Where the test levels' marker 2 puts the boss rig: proof that the opening placed the rigs.
constexpr glm::vec3 kBossMarker{3.6f, 0.0f, 7.2f};

bool Placed(const GameManager& gm) { return glm::distance(gm.BossParentReff->Position(), kBossMarker) < 1e-4f; }

bool AtUpgradePosition(const GameManager& gm) {
    return glm::distance(gm.CameraReff->Position(), gm.UpgradePosition->Position()) < 1e-4f;
}

// A walk was made: its track shows.
bool Walking(const PlayHarness& game) { return game.IsShown("Track"); }

// A missing button fails the check in both modes, and one wrong button is enough to fail it. So
// AllLocked(office, false) means that every button is there and usable, which is more than the
// opposite of AllLocked(office, true).
bool AllLocked(const UpdateOfficeController& office, bool locked) {
    for (const auto& button : office.InactiveButtons)
        if (!button || button->Interactable == locked) return false;
    return true;
}
}  // namespace

TEST(DirectUpgrade, TheResultPageThatMakesTheNinthLevelPlayedSetsTheFlag) {
    // The three counts end at 8, 9 and 10, one on each side of the ninth level and the ninth
    // itself, so only the middle case may set the flag.
    for (int played : {7, 8, 9}) {
        SCOPED_TRACE(played);
        GameData save = PlayHarness::SaveAt(kWalkLevel);
        save.TotalLevelsPlayed = played;
        save.MidPathCompleted = true;
        PlayHarness game = PlayHarness::FromSave(save, RoadContent());
        Opened(game);
        resultpage::EndLevel(game);
        EXPECT_EQ(game.Manager().TotalLevelsPlayed, played + 1);
        EXPECT_EQ(GameManager::ShowDirectUpgrade, played + 1 == 9);
    }
}

TEST(DirectUpgrade, AfterTheNinthLevelTheNextLevelOpensTheOfficeViewInsteadOfItsWalk) {
    GameData save = PlayHarness::SaveAt(kWalkLevel);
    // Eight levels played, so the result page reached below makes it nine and sets the flag for
    // the level that follows.
    save.TotalLevelsPlayed = 8;
    save.MidPathCompleted = true;
    PlayHarness game = PlayHarness::FromSave(save, RoadContent());
    Opened(game);
    resultpage::EndLevel(game);
    game.WaitUntilShown("ResultPage/Panel/Screen/NextButton", 10.0).Tap("ResultPage/Panel/Screen/NextButton");
    game.WaitUntilShown("Canvas/OfficeSetPage", 10.0).Step();
    EXPECT_EQ(game.Manager().CurrentLevel, kOfficeUpgradeLevel);
    EXPECT_TRUE(game.IsShown("OfficeSetPage/Help_1"));
    EXPECT_FALSE(Walking(game));
}

TEST(DirectUpgrade, TheClosetFormOpensTheClosetInsteadOfTheCallAndClearsTheFlagItself) {
    FlagSet level(kClosetUpgradeLevel, true);
    PlayHarness& game = level.game;
    GameManager& gm = game.Manager();
    // The flag is already clear after the single frame run by FlagSet, whereas the office form
    // leaves it for the view's own start.
    EXPECT_FALSE(GameManager::ShowDirectUpgrade) << "cleared by the level";
    EXPECT_TRUE(game.IsShown("Canvas/ClosetPage"));
    EXPECT_FALSE(ActiveSelf(gm.CameraReff));
    EXPECT_TRUE(AtUpgradePosition(gm)) << "the office camera waits at the marker";
    EXPECT_TRUE(Placed(gm)) << "the rigs were placed first";
    EXPECT_FALSE(RoadTestController::Instance) << "the level made way for the closet";
    EXPECT_FALSE(CallRang(game)) << "no call";

    // The count is taken just before the tap, so the scene's first load is not mistaken for the
    // reload.
    const int loads = resultpage::Loads(game);
    game.Tap("Canvas/UpgradeBackButton");
    EXPECT_EQ(resultpage::Loads(game), loads + 1);
    Opened(game);
    EXPECT_FALSE(game.IsShown("Canvas/ClosetPage"));
    // With the flag cleared, the reloaded level takes its usual opening, so the call is due at the
    // same 2 s less one frame as on a level without the variant.
    EXPECT_NEAR(SecondsUntil(game, [] { return ActiveSelf(LevelController::Instance->BossCallingUI); }),
                2.0 - game.FrameTime(), Tolerance(game))
        << "back reloads into the call";
}

TEST(DirectUpgrade, TheOfficeFormTakesTheDueWalksPlaceWithTheDirectEntryHintsAndLocks) {
    FlagSet level(kOfficeUpgradeLevel, true);
    PlayHarness& game = level.game;
    GameManager& gm = game.Manager();
    // The reference is taken once the scene has loaded, and it is used only until the back button
    // reloads the level.
    UpdateOfficeController& office = *UpdateOfficeController::Instance;
    EXPECT_FALSE(Walking(game)) << "no walk";
    EXPECT_FALSE(Placed(gm)) << "nor the level's opening";
    EXPECT_FALSE(RoadTestController::Instance) << "the level made way for the view";
    game.Step(1);  // the view's first start
    EXPECT_FALSE(GameManager::ShowDirectUpgrade) << "cleared by the view's start";
    EXPECT_TRUE(game.IsShown("Canvas/OfficeSetPage"));
    EXPECT_FALSE(game.IsShown("OfficeSetPage/TutorialSwipe")) << "no swipe hint";
    EXPECT_TRUE(game.IsShown("OfficeSetPage/Help_1"));
    EXPECT_TRUE(game.IsShown("OfficeSetPage/Help_2"));
    EXPECT_TRUE(AllLocked(office, true));
    EXPECT_FALSE(office.AccessCamera);
    EXPECT_FALSE(office.CanShowAd_Upgrade);
    EXPECT_TRUE(game.Logged("CanShowAd_Upgrade 2 : False"));
    EXPECT_TRUE(AtUpgradePosition(gm));

    game.Seconds(0.25);
    // A turn that had already ended would read as 165 here and fail the first check, so the range
    // catches a jump as well as a turn that has hardly begun.
    const float halfway = Yaw(*office.CameraRef);
    EXPECT_LT(halfway, -20.0f);
    EXPECT_GT(halfway, -180.0f) << "still turning at 0.25 s";
    // This brings the wait to 0.55 s, just past the 0.5 s the turn takes.
    game.Seconds(0.3);
    EXPECT_NEAR(Yaw(*office.CameraRef), -195.0f + 360.0f, 0.01f) << "yaw -195 after 0.5 s";
    // A further second at the same yaw shows that the view is not moved by anything else once the
    // turn is over.
    game.Seconds(1.0);
    EXPECT_NEAR(Yaw(*office.CameraRef), 165.0f, 0.01f) << "no idle turn and no swipe";

    // The first choice frees the view: an owned desk placed.
    game.Tap("OfficeAreas/AreaButtons/Desk");
    EXPECT_FALSE(game.Called("Store_PlusButton")) << "no advert while the view skips them";
    game.Step(1);
    // The view's start has already cleared the flag once, so it must be set again for the check
    // after the tap to show that placing the desk clears it too.
    GameManager::ShowDirectUpgrade = true;  // as a result page could set it again
    game.Tap("OfficeUpgradeFooter/Area_1/Item_2/Equip/Place");
    EXPECT_FALSE(GameManager::ShowDirectUpgrade) << "the next HideShowButtons(1) clears the flag";
    EXPECT_TRUE(AllLocked(office, false));
    EXPECT_FALSE(game.IsShown("OfficeSetPage/Help_1"));
    EXPECT_TRUE(game.Logged("CanShowAd_Upgrade 1 : False"));

    const int loads = resultpage::Loads(game);
    game.Tap("OfficeUpgradeFooterBar/Bar/Back");
    EXPECT_FALSE(game.Called("Store_BackButton")) << "the first back shows no advert";
    EXPECT_EQ(resultpage::Loads(game), loads + 1);
    // The walk was replaced and not played, so the save still has it due. The flag is clear by
    // now, so the reloaded level runs the walk and does not open the view again.
    Opened(game);
    game.Step();
    EXPECT_TRUE(Walking(game)) << "back reloads into the level, whose walk is still due";
}

TEST(DirectUpgrade, WithoutADueWalkTheOfficeFormPlacesTheRigsThenOpensTheView) {
    FlagSet level(kOfficeUpgradeLevel, true, /*walkDone=*/true);
    PlayHarness& game = level.game;
    // With no walk due the level's opening runs before the view opens, while in the test above the
    // rigs stay unplaced.
    EXPECT_TRUE(Placed(game.Manager()));
    EXPECT_TRUE(game.IsShown("Canvas/OfficeSetPage"));
    EXPECT_FALSE(CallRang(game));
    // The hint belongs to the direct entry, so seeing it means the flag was still set when the
    // view started.
    EXPECT_TRUE(game.IsShown("OfficeSetPage/Help_1")) << "the flag was left to the view";
}

TEST(DirectUpgrade, LevelsOpenAsUsualWithoutTheFlagAndLevelsWithoutTheVariantIgnoreIt) {
    struct Case {
        const char* what;
        int position;
        bool flag;
        bool walkDone;
    };
    // The first two rows take levels that have the variant but leave the flag off, and the third
    // sets the flag on a level without the variant. In each the walk is done, so nothing delays
    // the call.
    const Case cases[] = {
        {"closet form, no flag", kClosetUpgradeLevel, false, true},
        {"office form, no flag", kOfficeUpgradeLevel, false, true},
        {"no variant, flag set", kPhoneCallLevel, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FlagSet level(c.position, c.flag, c.walkDone);
        // This runs first and uses up the time until the call, so the page checks after it would
        // also catch a screen that opened late.
        EXPECT_TRUE(CallRang(level.game));
        EXPECT_FALSE(level.game.IsShown("Canvas/ClosetPage"));
        EXPECT_FALSE(level.game.IsShown("Canvas/OfficeSetPage"));
        EXPECT_EQ(GameManager::ShowDirectUpgrade, c.flag) << "only the variant's screens touch the flag";
    }
    // `walkDone` is left at false here, so the same level as in the second row opens with its walk
    // and not with the call.
    FlagSet walk(kOfficeUpgradeLevel, false);
    EXPECT_TRUE(Walking(walk.game)) << "the due walk plays when the flag is not set";
}
