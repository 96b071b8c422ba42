// The office store played through the office-upgrade view at the indoor-rain prank's opening: the
// saved looks at the start, the swipe camera and its idle turn, an area's tap with its camera flight
// and panel, prices, the video of the dearest item, buying and choosing, and the save after each.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/platform/FakeAdverts.h"
#include "engine/platform/FakeHaptics.h"
#include "engine/platform/Platform.h"
#include "game/core/GameManager.h"
#include "game/core/UIManager.h"
#include "game/core/UpdateOfficeController.h"
#include "tests/play/stores/StoresFixture.h"

using namespace stores;

namespace {
// Areas are numbered 1 to 6 by their position here. This list and kAreaLooks are both read at area
// - 1, so their order must stay the same: area 5 is Sports here and SportsArea there.
constexpr const char* kAreaTaps[] = {"Desk", "BossCabin", "Reception", "MeetingRoom", "Sports", "OfficeWall"};
constexpr const char* kAreaLooks[] = {"Office/PlayerDesk/Looks",  "Office/BossCabin/Looks",  "Office/Reception/Looks",
                                      "Office/MeetingRoom/Looks", "Office/SportsArea/Looks", "Office/OfficeWall/Looks"};

// Card(2, 1, "Price") gives "Canvas/OfficeUpgradeFooter/Area_2/Item_1/Price"; area and item both
// count from 1.
std::string Card(int area, int item, const char* part) {
    return "Canvas/OfficeUpgradeFooter/Area_" + std::to_string(area) + "/Item_" + std::to_string(item) + "/" + part;
}

// Looks the controller up on every call instead of keeping it. It dereferences Instance unchecked,
// so the office scene must be running.
UpdateOfficeController& Office() { return *UpdateOfficeController::Instance; }

// The one look an area shows, or -1 when it shows none or several.
int ShownLook(const PlayHarness& game, int area) {
    eng::GameObject* looks = eng::GameObject::FindInScene(kAreaLooks[area - 1]);
    // A missing path throws, so that it cannot be taken for the -1 of an area without a single
    // look.
    if (!looks) throw std::runtime_error(std::string("no ") + kAreaLooks[area - 1]);
    int shown = -1;
    for (int i = 0; i < looks->ChildCount(); ++i) {
        if (!looks->Child(i)->ActiveSelf()) continue;
        // A second active look ends the search, so an old look left on beside the new one fails
        // the comparison with a real index.
        if (shown >= 0) return -1;
        shown = i;
    }
    (void)game;
    return shown;
}

int ShownChair(const PlayHarness& game) {
    eng::GameObject& chairs = *game.Manager().BossChairReff;
    int shown = -1;
    for (int i = 0; i < chairs.ChildCount(); ++i)
        if (chairs.Child(i)->ActiveSelf()) shown = shown < 0 ? i : -2;
    return shown;
}

// The view's rig yaw in degrees, in (-180, 180].
float Yaw() {
    // fmod keeps the sign and leaves a value between -360 and 360, so one correction is enough:
    // 270 becomes -90, and -350 becomes 10.
    float y = std::fmod(Office().CameraRef->Euler().y, 360.0f);
    if (y > 180.0f) y -= 360.0f;
    if (y <= -180.0f) y += 360.0f;
    return y;
}

float Turned(float from, float to) {
    // The signed shortest turn, so crossing the half circle does no harm: from 179 to -179 is -358
    // + 540 = 182, less 180 gives 2. Adding 540 keeps the dividend positive for angles within one
    // turn. An exact half turn comes out as -180.
    float d = std::fmod(to - from + 540.0f, 360.0f) - 180.0f;
    return d;
}

// The office-upgrade view at the prank's opening, interstitials answering "none will show".
struct View {
    PlayHarness game;
    explicit View(const std::function<void(GameData&)>& shape = {}) : game(AtPrank(shape)) {
        WaitForUpgradeButtons(game);
        // Set before the view opens, so no interstitial comes up over the office while a test is
        // tapping.
        game.Adverts().SetInterstitialWillShow(false);
        OpenOffice(game);
    }
    void TapArea(int area) {
        // The single step lets the tap take effect but does not wait for the camera, whose flight
        // takes half a second.
        game.Tap(std::string("OfficeAreas/AreaButtons/") + kAreaTaps[area - 1]);
        game.Step(1);
    }
    GameData Saved() const { return *game.SavedData(); }
};
}  // namespace

TEST(OfficeStore, TheOfficeShowsEachAreasSavedLookFromTheStart) {
    struct Case {
        const char* what;
        int desk, boss, reception, meeting, sports, wall;
        // The look expected per area, in area order. The desk's saved number counts from 1, so
        // desk 3 is look 2; the other areas save the look's own index, with 0 for the starting
        // look.
        int looks[6];
    };
    const Case cases[] = {
        {"a new game", 1, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}},
        {"items bought", 3, 2, 1, 3, 0, 2, {2, 2, 1, 3, 0, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayHarness game(AtPrank([&](GameData& s) {
            s.PaDesk_Selected = c.desk;
            s.BossCabin_Selected = c.boss;
            s.Reception_Selected = c.reception;
            s.MeetingRoom_Selected = c.meeting;
            s.Sports_Selected = c.sports;
            s.OfficeWall_Selected = c.wall;
        }));
        game.Step(2);
        for (int area = 1; area <= 6; ++area) EXPECT_EQ(ShownLook(game, area), c.looks[area - 1]) << "area " << area;
        // Chairs have no saved number of their own in this test: cabin 2 must bring chair 2.
        EXPECT_EQ(ShownChair(game), c.boss) << "the boss chair follows the cabin";
        EXPECT_TRUE(game.IsShown("Office/PlayerDesk/PlayerChair")) << "only the looks change";
    }
}

TEST(OfficeStore, ASwipeTurnsTheViewAndTheIdleTurnResumesASecondAfterTheRelease) {
    View view;
    PlayHarness& game = view.game;
    EXPECT_TRUE(game.IsShown("OfficeSetPage/TutorialSwipe"));
    const float idleFrom = Yaw();
    game.Step(10);
    // Ten frames at 0.15 degrees make 1.5. Turned() is used because the yaw may wrap between the
    // two readings.
    EXPECT_NEAR(Turned(idleFrom, Yaw()), 10 * 0.15f, 1e-3f) << "the idle turn, 0.15 degrees a frame";

    const float before = Yaw();
    game.Drag("OfficeSetPage/Banner", {40.0f, 10.0f}, 0.25);
    // A drag of 40 across turns the view by -5 degrees, an eighth of a degree per unit. The 10
    // downwards adds no yaw, and neither does the idle turn while the finger is down.
    EXPECT_NEAR(Turned(before, Yaw()), -5.0f, 1e-3f);
    EXPECT_FALSE(game.IsShown("OfficeSetPage/TutorialSwipe")) << "the first press takes the hint away";

    const float released = Yaw();
    // Stops two frames short of the full second, so that rounding to whole frames cannot let the
    // idle turn start before the check.
    game.Seconds(1.0 - 2 * game.FrameTime());
    EXPECT_NEAR(Turned(released, Yaw()), 0.0f, 1e-3f) << "still for a second";
    game.Seconds(0.5);
    // At 0.15 degrees a frame, four frames already pass this limit, so the check does not hang on
    // the exact frame in which turning resumes.
    EXPECT_GT(Turned(released, Yaw()), 0.5f) << "turning by itself again";
}

TEST(OfficeStore, AnAreaTapFliesTheCameraThereAndShowsOnlyThatAreasPanel) {
    for (int area : {2, 5}) {
        SCOPED_TRACE(area);
        View view;
        PlayHarness& game = view.game;
        eng::GameObject& point = *Office().AllPositions[static_cast<size_t>(area - 1)];
        // A copy taken before the tap; the halfway check below needs the distance the flight
        // started with.
        const glm::vec3 from = Office().CameraRef->Position();
        // A camera already close to its goal would make the checks of the flight meaningless, so
        // the test stops if the start is not far enough away.
        ASSERT_GT(glm::distance(from, point.Position()), 5.0f);
        // Taps directly and not through TapArea(), which would run a further frame before the
        // checks below.
        game.Tap(std::string("OfficeAreas/AreaButtons/") + kAreaTaps[area - 1]);
        EXPECT_TRUE(game.Called("DisplayInterstitialIfTimerMatch(Store_PlusButton)"));
        EXPECT_FALSE(Office().AccessCamera);
        EXPECT_FALSE(game.IsShown("OfficeAreas/AreaButtons"));
        EXPECT_TRUE(game.Called("haptics.Play(light)"));
        // At 0.4 of the 0.5 seconds the camera must be past half of the distance but not yet
        // there, which rules out both a jump and a late start.
        game.Seconds(0.4);
        EXPECT_GT(glm::distance(Office().CameraRef->Position(), point.Position()), 0.5f) << "still on its way";
        EXPECT_LT(glm::distance(Office().CameraRef->Position(), point.Position()),
                  glm::distance(from, point.Position()) * 0.5f);
        // Brings the total to 0.55 seconds, just over the length of the flight.
        game.Seconds(0.15);
        EXPECT_NEAR(glm::distance(Office().CameraRef->Position(), point.Position()), 0.0f, 1e-3f) << "there in 0.5 s";
        EXPECT_NEAR(Turned(point.Euler().y, Yaw()), 0.0f, 1e-2f);
        EXPECT_TRUE(game.IsShown("Canvas/OfficeUpgradeFooter"));
        EXPECT_TRUE(game.IsShown("Canvas/OfficeUpgradeFooterBar"));
        EXPECT_FALSE(game.IsShown("Canvas/OfficeSetPage")) << "the other pages go";
        // All six panels are tested, so one that wrongly stays open beside the tapped area's is
        // caught.
        for (int other = 1; other <= 6; ++other)
            EXPECT_EQ(game.IsShown("OfficeUpgradeFooter/Area_" + std::to_string(other)), other == area) << other;
        game.Seconds(1.0);
        EXPECT_NEAR(glm::distance(Office().CameraRef->Position(), point.Position()), 0.0f, 1e-3f) << "no more turning";
    }
}

TEST(OfficeStore, TheDearestItemOffersOnlyItsVideoUntilTheCashCoversIt) {
    struct Case {
        int cash;
        bool price, video;
    };
    // The item costs 2500, and having exactly that much is enough: at 2500 the price replaces the
    // video, at 2400 the video stands alone.
    for (const Case& c : {Case{2400, false, true}, Case{2500, true, false}}) {
        SCOPED_TRACE(c.cash);
        View view([&](GameData& s) { s.GameCoins = c.cash; });
        view.TapArea(3);
        PlayHarness& game = view.game;
        EXPECT_EQ(game.IsShown(Card(3, 3, "Price")), c.price);
        EXPECT_EQ(game.IsShown(Card(3, 3, "Video")), c.video);
        EXPECT_FALSE(game.IsShown(Card(3, 3, "Equip")));
        // The two cheaper items carry their prices of 500 and 1000 in both rounds.
        EXPECT_EQ(TextOf(game, "Canvas/OfficeUpgradeFooter/Area_3/Item_1/Price/Text"), "500");
        EXPECT_EQ(TextOf(game, "Canvas/OfficeUpgradeFooter/Area_3/Item_2/Price/Text"), "1000");
    }
}

TEST(OfficeStore, BuyingABossCabinItemPlacesItWithItsChairAndSavesIt) {
    View view([](GameData& s) { s.GameCoins = 1500; });
    PlayHarness& game = view.game;
    view.TapArea(2);
    game.Tap(Card(2, 2, "Price"));
    const GameData saved = view.Saved();
    // Item 2 costs 1000, so 1500 leaves 500.
    EXPECT_EQ(saved.GameCoins, 500);
    EXPECT_EQ(saved.BossCabin_Selected, 2);
    // Item 2 is entry 1 of the array, but BossCabin_Selected and the look shown are both 2:
    // outside the desk area, look 0 is the starting look and belongs to no item.
    EXPECT_EQ(saved.BossCabin_Unlocked, (GameData::IntArray{0, 1, 0}));
    EXPECT_EQ(ShownLook(game, 2), 2);
    EXPECT_EQ(ShownChair(game), 2);
    EXPECT_TRUE(game.IsShown(Card(2, 2, "Equip/Placed")));
    EXPECT_FALSE(game.IsShown(Card(2, 2, "Price")));
    EXPECT_TRUE(game.IsShown(Card(2, 1, "Price"))) << "the others stay for sale";
    EXPECT_EQ(TextOf(game, "OfficeUpgradeFooterBar/Bar/Cash"), "500");
    // One line in the log stands for one unlock, so a purchase carried out twice would fail here.
    EXPECT_EQ(game.CountLogged("Item Unlocked Sucessfully------------------"), 1);
    EXPECT_TRUE(game.IsShown("UpgradeCamera/Camera/PurchaseEffect"));
}

TEST(OfficeStore, ChoosingAnOwnedDeskPlacesItWithoutCharging) {
    View view([](GameData& s) {
        // Desks 1 and 3 are owned and desk 2 is not, so the three cards show Placed, Place and
        // Price side by side.
        s.PADesk_Unlocked = {1, 0, 1};
        s.GameCoins = 700;
    });
    PlayHarness& game = view.game;
    view.TapArea(1);
    EXPECT_TRUE(game.IsShown(Card(1, 1, "Equip/Placed")));
    EXPECT_TRUE(game.IsShown(Card(1, 3, "Equip/Place")));
    EXPECT_TRUE(game.IsShown(Card(1, 2, "Price")));
    game.Tap(Card(1, 3, "Equip/Place"));
    EXPECT_EQ(ShownLook(game, 1), 2) << "desk item 3 is its look 2";
    EXPECT_TRUE(game.IsShown(Card(1, 3, "Equip/Placed")));
    // The desk that was placed before goes back to offering Place; it stays owned.
    EXPECT_TRUE(game.IsShown(Card(1, 1, "Equip/Place")));
    const GameData saved = view.Saved();
    EXPECT_EQ(saved.PaDesk_Selected, 3);
    EXPECT_EQ(saved.GameCoins, 700);
}

TEST(OfficeStore, TooLittleCashShowsTheViewsNoticeAndChangesNothing) {
    View view([](GameData& s) { s.GameCoins = 900; });
    PlayHarness& game = view.game;
    view.TapArea(4);
    game.Tap(Card(4, 2, "Price"));
    // Having too little cash does not hide the price of item 2, so it can be tapped and the
    // refusal must come from the purchase itself.
    EXPECT_TRUE(game.IsShown("OfficeUpgradeFooterBar/NotEnoughCoins"));
    EXPECT_FALSE(game.IsShown("Hud/NotEnoughCoins")) << "the view's notice, not the HUD's";
    const GameData saved = view.Saved();
    EXPECT_EQ(saved.GameCoins, 900);
    EXPECT_EQ(saved.MeetingRoom_Selected, 0);
    EXPECT_EQ(ShownLook(game, 4), 0);
    EXPECT_EQ(game.CountLogged("Item Unlocked Sucessfully"), 0);
}

TEST(OfficeStore, TheVideoOfTheDearestItemUnlocksItOnlyWhenWatched) {
    for (eng::AdOutcome outcome : {eng::AdOutcome::Closed, eng::AdOutcome::Watched}) {
        const bool watched = outcome == eng::AdOutcome::Watched;
        SCOPED_TRACE(watched ? "watched" : "closed early");
        // With 100 in cash item 3 is out of reach, so its card offers the video.
        View view([](GameData& s) { s.GameCoins = 100; });
        PlayHarness& game = view.game;
        view.TapArea(6);
        game.Tap(Card(6, 3, "Video"));
        EXPECT_TRUE(game.Called("DisplayRvGiveRewardAndNoAdPopup(office_store)"));
        game.Adverts().FinishLast(outcome);
        game.Step(1);
        const GameData saved = view.Saved();
        // The wall's look index equals the item number, so a watched video gives 3 in the save and
        // look 3 in the office. Closed early, both stay 0.
        EXPECT_EQ(saved.OfficeWall_Selected, watched ? 3 : 0);
        EXPECT_EQ(saved.OfficeWall_Unlocked[2], watched ? 1 : 0);
        EXPECT_EQ(saved.GameCoins, 100);
        EXPECT_EQ(ShownLook(game, 6), watched ? 3 : 0);
        EXPECT_EQ(game.IsShown(Card(6, 3, "Video")), !watched);
    }
}

// A service that takes the request and then fails inside the same call, before or after saying
// "watched": the item is unlocked once.
TEST(OfficeStore, AVideoPurchaseUnlocksOnceWhenTheServiceFailsAfterShowing) {
    class ShowThenThrow : public eng::FakeAdverts {
    public:
        bool callbackFirst = false;
        void ShowRewarded(const std::string& placement, eng::AdCallback done) override {
            // The base class records the request first, so FinishLast() has something to answer,
            // either inside this call or later from the test.
            FakeAdverts::ShowRewarded(placement, done);
            if (callbackFirst) FinishLast(eng::AdOutcome::Watched);
            throw std::runtime_error("service broke");
        }
    };
    // The error and the "watched" both reach the game, in either order. Whichever comes second
    // must not unlock the item again.
    for (bool callbackFirst : {false, true}) {
        SCOPED_TRACE(callbackFirst ? "watched, then the error" : "the error, then watched");
        View view([](GameData& s) { s.GameCoins = 100; });
        PlayHarness& game = view.game;
        view.TapArea(5);
        auto adverts = std::make_unique<ShowThenThrow>();
        // Taken before the pointer is moved away: the platform owns the service from then on, and
        // the test still needs it to set the flag and to answer the request.
        ShowThenThrow& service = *adverts;
        service.callbackFirst = callbackFirst;
        eng::Platform::Install(std::move(adverts));
        game.Tap(Card(5, 3, "Video"));
        game.Step(1);
        // In the other round the answer was already given inside ShowRewarded(), so it is not sent
        // a second time.
        if (!callbackFirst) service.FinishLast(eng::AdOutcome::Watched);
        game.Step(1);
        // Exactly one unlock after both signals. The saved 3 alone would not show a double grant,
        // since choosing item 3 twice leaves the same number.
        EXPECT_EQ(game.CountLogged("Item Unlocked Sucessfully------------------"), 1);
        EXPECT_EQ(view.Saved().Sports_Selected, 3);
    }
}
