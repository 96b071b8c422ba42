// The desk phone in the office scene and the phone's home screen: the phone rows releasing apps
// level by level, the ringing and the badges they give, the tap on the phone, the first chat's
// forced opening, the apps with nothing new, and the ways back and out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "game/core/LevelController.h"
#include "game/levels/laptop_phone_outings/PhoneInteractionScript.h"
#include "tests/play/phone/PhoneFixture.h"

using namespace phonetest;

namespace {
// What one level's start does to the phone: the save position of the level, the app it releases,
// and how far that app's content may now go. An index of 0 unlocks the app but gives it nothing
// new.
struct Row {
    int position;
    MobileAppActivte app;
    int index;
};
// The phone rows of the first run, in order.
const Row kRows[] = {
    {3, MobileAppActivte::Messages, 1},     {9, MobileAppActivte::Messages, 2},   {15, MobileAppActivte::Interview, 0},
    {18, MobileAppActivte::Messages, 3},    {23, MobileAppActivte::Emails, 1},    {29, MobileAppActivte::Dating, 1},
    {35, MobileAppActivte::Messages, 4},    {44, MobileAppActivte::VideoCall, 1}, {49, MobileAppActivte::Dating, 2},
    {53, MobileAppActivte::Emails, 2},      {57, MobileAppActivte::Messages, 5},  {61, MobileAppActivte::VideoCall, 2},
    {67, MobileAppActivte::StockMarket, 0}, {72, MobileAppActivte::Dating, 3},    {74, MobileAppActivte::Emails, 3},
    {85, MobileAppActivte::Dating, 4},
};

// Works out on plain arrays what a level's start should do to a save, so the expected values don't
// come from the game. The enum counts apps from 1 and the arrays count slots from 0, hence the
// shift; carried keeps the unshifted value. The index overwrites the slot's count rather than
// adding to it, and the consumed array is left alone.
void Release(PhoneArrays& phone, const Row& row) {
    const int slot = static_cast<int>(row.app) - 1;
    phone.unlocked[slot] = 1;
    phone.available[slot] = row.index;
    phone.carried = static_cast<int>(row.app);
}

// Ringing is read from whether the phone model's animator is enabled. The model and its animator
// are used without a null check, so the scene must be loaded first.
bool Ringing(PlayHarness& game) {
    return game.Manager().MobilePhoneRinging3d->GetComponent<eng::Animator>()->Enabled();
}

// The icons on the desk phone that show, one per app slot.
std::vector<bool> Icons(PlayHarness& game) {
    std::vector<bool> out;
    // The model's children 0 to 5 stand in app-slot order, which lets the result be compared
    // directly with a vector indexed by slot.
    for (int slot = 0; slot < 6; ++slot) out.push_back(game.Manager().MobilePhoneRinging3d->Child(slot)->ActiveSelf());
    return out;
}

// Goes through the script's static instance, so it must exist by then; both tests that call this
// activate the phone screen first.
std::vector<bool> Badges() {
    std::vector<bool> out;
    for (int slot = 0; slot < 6; ++slot) out.push_back(PhoneInteractionScript::Instance->BadgeShowing(slot));
    return out;
}

// True means locked: the second child under each menu button is the lock. The order is that of
// AllMenuButtons, compared slot by slot with the unlocked array.
std::vector<bool> Locks() {
    std::vector<bool> out;
    for (const auto& button : PhoneInteractionScript::Instance->AllMenuButtons)
        out.push_back(button->Owner().Child(1)->ActiveSelf());
    return out;
}

// Matches the whole call text, arguments included. The number lets a test tell one call from two,
// which the yes-or-no answer of Called can't.
int Count(const PlayHarness& game, const std::string& call) {
    int n = 0;
    for (const std::string& c : game.ServiceCalls()) n += c == call ? 1 : 0;
    return n;
}

eng::GameObject* DeskPhoneChild(PlayHarness& game, int index) { return game.Manager().DeskPhoneChild(index); }
}  // namespace

// Each row started from a save holding the rows before it, nothing read yet.
TEST(DeskPhone, EachPhoneRowReleasesItsAppRingsForItAndBadgesTheHomeScreen) {
    // The arrays start at zero and gather one release per row. Nothing raises the consumed counts
    // on the way, so released content stays new throughout the loop.
    PhoneArrays before;
    for (const Row& row : kRows) {
        const std::string name = "row at position " + std::to_string(row.position);
        PhoneArrays after = before;
        Release(after, row);
        // The save stands at the row's level but lacks that row's release, so the arrays expected
        // below can only come about if the level's start applies it.
        PlayHarness game = PlayHarness::FromSave(SaveWith(row.position, before), PhoneContent());
        Opened(game);
        GameManager& gm = game.Manager();
        EXPECT_EQ(gm.MobilePhoneAppsUnlocked, after.unlocked) << name;
        EXPECT_EQ(gm.MobilePhoneAvailableMessages, after.available) << name;
        EXPECT_EQ(gm.MobilePhoneCarryMessageIndex, after.carried) << name;
        std::optional<GameData> saved = game.SavedData();
        ASSERT_TRUE(saved) << name;
        EXPECT_EQ(saved->MobilePhoneAvailableMessages, after.available) << name << ": saved at the start";

        // The phone rings for the app just released, while that app has something new: a row that
        // releases nothing stops it, a new app takes it over.
        const int slot = static_cast<int>(row.app) - 1;
        // At position 15 the interview row has index 0, so the phone must be silent although two
        // chat conversations from positions 3 and 9 are still unread.
        EXPECT_EQ(Ringing(game), row.index > 0) << name;
        std::vector<bool> icons(6, false);
        // At most one icon shows: earlier apps with unread content get none, because the phone
        // rings for the carried app alone.
        icons[slot] = row.index > 0;
        EXPECT_EQ(Icons(game), icons) << name;

        // Opens the home screen directly, without the tap and the lift, which have a test of their
        // own.
        gm.PhoneInteration->SetActive(true);
        std::vector<bool> badges, locks;
        for (int s = 0; s < 6; ++s) {
            // Unlike the ringing, badges cover every app at once. With nothing consumed, a count
            // above 0 is enough, so at position 15 the chat badge stays on while the phone is
            // silent.
            badges.push_back(after.available[s] > 0);
            locks.push_back(after.unlocked[s] != 1);
        }
        EXPECT_EQ(Badges(), badges) << name;
        EXPECT_EQ(Locks(), locks) << name;
        // The next row builds on the expected arrays, not on what the game saved, so one wrong
        // release does not carry over into the rows after it.
        before = after;
    }
}

TEST(DeskPhone, RingingFollowsTheChatAndTheReleasedCount) {
    struct Case {
        const char* name;
        int position;
        PhoneArrays save;
        bool rings;
        std::vector<int32_t> available;  // after the start
    };
    // All arrays are zero here; the dating conversation in the first case is released by the level
    // at position 29. With no chat released yet, it must not make the phone ring.
    const PhoneArrays datingOnly;
    // Two conversations released and two consumed leave nothing new, and position 6 has no row
    // that could add to them.
    const PhoneArrays chatRead = Arrays({1, 0, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 0}, 1);
    // Five conversations are released and none consumed. The level at position 9 has index 2, so
    // the count must drop from 5 to 2, and the phone still rings because 2 is above 0.
    const PhoneArrays fiveReleased = Arrays({1, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {5, 0, 0, 0, 0, 0}, 1);
    const Case cases[] = {
        {"a dating level before any chat level", 29, datingOnly, false, {0, 1, 0, 0, 0, 0}},
        {"every released chat read, a level without an app", 6, chatRead, false, {2, 0, 0, 0, 0, 0}},
        {"a later level with a smaller index lowers the count", 9, fiveReleased, true, {2, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        PlayHarness game = PlayHarness::FromSave(SaveWith(c.position, c.save), PhoneContent());
        Opened(game);
        EXPECT_EQ(Ringing(game), c.rings) << c.name;
        EXPECT_EQ(game.Manager().MobilePhoneAvailableMessages, c.available) << c.name;
    }
}

TEST(DeskPhone, TheOfficeSearchLeavesTheRingingPhoneAsTheOnlyThingToTap) {
    // The save has no chat yet; the level at position 3 releases the first one, which is what
    // makes the phone ring.
    PlayHarness game = PlayHarness::FromSave(SaveWith(3, PhoneArrays{}), PhoneContent());
    Opened(game);
    GameManager& gm = game.Manager();
    // These two are hidden by a zero scale, so a check of their active flag would not show the
    // difference.
    EXPECT_EQ(LevelController::Instance->BossCallingUI->LocalScale(), glm::vec3(0.0f));
    EXPECT_EQ(gm.UpgradeButtons->LocalScale(), glm::vec3(0.0f));
    EXPECT_TRUE(DeskPhoneChild(game, 1)->ActiveSelf()) << "the first-chat hint";
    EXPECT_TRUE(DeskPhoneChild(game, 2)->ActiveSelf()) << "the tap hint of the first positions";

    // Once a chat has been read, the office search asks for nothing.
    const PhoneArrays read = Arrays({1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, 1);
    // The save has one conversation consumed and none available. The level at position 3 sets the
    // count to 1, which equals what was consumed, so there is nothing new to point at.
    PlayHarness again = PlayHarness::FromSave(SaveWith(3, read), PhoneContent());
    Opened(again);
    EXPECT_EQ(again.Manager().UpgradeButtons->LocalScale(), glm::vec3(1.0f));
    EXPECT_FALSE(DeskPhoneChild(again, 1)->ActiveSelf());
}

TEST(DeskPhone, ATapLiftsThePhoneOnceAndOnlyBeforePlayBegins) {
    const PhoneArrays chat = ChatReleased();
    {
        PlayHarness game = PlayHarness::FromSave(SaveWith(6, chat), PhoneContent());
        Opened(game);
        // SecondsUntil gives -1 on a timeout, so a phone that never becomes tappable fails this
        // check too.
        EXPECT_NEAR(SecondsUntil(game, [&] { return PhoneTappable(game); }), 2.2, Tolerance(game))
            << "tappable once the opening camera has settled";
        game.Tap("DeskPhone/Phone3d");
        // Takes one frame off the clock read after the tap, so that the wait is measured from the
        // frame before that reading.
        const double tapped = game.GameTime() - game.FrameTime();
        EXPECT_FALSE(PhoneTappable(game));
        // A second tap while the phone is still on its way up; it must not start another lift,
        // which the call count below would reveal.
        game.Seconds(0.3).Tap("DeskPhone/Phone3d");
        ASSERT_TRUE(game.RunUntil([&] { return Shown(game.Manager().PhoneInteration); }, 6.0)) << game.LogText();
        EXPECT_NEAR(game.GameTime() - tapped, 4.75, Tolerance(game)) << "the home screen";
        EXPECT_EQ(Count(game, "MyAdsManager.ChangeUIState(IN_LEVEL)"), 1) << "lifted once";
        EXPECT_FALSE(game.IsShown("Screen/Hand")) << "no hand outside the first chat level";
    }
    {
        PlayHarness game = PlayHarness::FromSave(SaveWith(6, chat), PhoneContent());
        Opened(game);
        game.WaitUntilShown("TapToStart").Tap("TapToStart");
        // Longer than the 2.2 s after which the phone would have become tappable, so the check
        // below doesn't pass merely because it came too early.
        game.Seconds(2.5);
        EXPECT_FALSE(PhoneTappable(game)) << "play began";
        game.Tap("DeskPhone/Phone3d");
        // Longer than the 4.75 s a lift takes, so a tap that wrongly got through would have
        // brought up the home screen by now.
        game.Seconds(6.0);
        EXPECT_FALSE(Shown(game.Manager().PhoneInteration));
        EXPECT_EQ(Count(game, "MyAdsManager.ChangeUIState(IN_LEVEL)"), 1) << "only the level's own start";
    }
}

TEST(HomeScreen, TheFirstChatLevelShowsTheHandAndOpensTheChatWithoutAnAdvert) {
    struct Case {
        int position;
        bool hand;
    };
    for (const Case c : {Case{3, true}, Case{9, false}}) {
        PlayHarness game = PlayHarness::FromSave(SaveWith(c.position, ChatReleased()), PhoneContent());
        Opened(game);
        game.Manager().PhoneInteration->SetActive(true);
        EXPECT_EQ(game.IsShown("Screen/Hand"), c.hand) << c.position;
        EXPECT_TRUE(game.IsShown("Screen/Close")) << c.position;
        game.Tap("Home/Apps/Chat");
        // Position 3 shows the hand and must not ask for an advert; position 9 shows no hand and
        // must ask. The fake then shows none, so the chat opens at once in both cases.
        EXPECT_EQ(game.Called("MyAdsManager.DisplayInterstitialIfTimerMatch(Mobile_Apps)"), !c.hand) << c.position;
        EXPECT_TRUE(game.IsShown("Screen/ChatPage")) << c.position;
        EXPECT_FALSE(game.IsShown("Screen/Home")) << c.position;
        EXPECT_FALSE(game.IsShown("Screen/Hand")) << c.position;
    }
}

TEST(HomeScreen, AnAppWithNothingNewSaysSoAndOpensNothing) {
    struct Case {
        const char* app;
        const char* line;
        const char* page;
    };
    const Case cases[] = {{"Chat", "No messages", "Screen/ChatPage"},
                          {"Dating", "No Dating Calls", "Screen/DatingPage"},
                          {"VideoCall", "No Videos Calls", "Screen/VideoCallPage"},
                          {"Mail", "No Emails", "Screen/EmailsPage"}};
    // Every app is unlocked and its consumed count equals its available count. Position 6 releases
    // nothing, so the counts stay equal after the start.
    GameData save = SaveWith(6, Arrays({1, 1, 1, 1, 1, 1}, {2, 1, 1, 1, 0, 0}, {2, 1, 1, 1, 0, 0}, 1));
    // Equal counts are not enough for mail: a delivered mail that is still unread would open the
    // inbox instead of the notice.
    save.EmailsPhoneReadDataStore[0] = 1;
    for (const Case& c : cases) {
        PlayHarness game = PlayHarness::FromSave(save, PhoneContent());
        Opened(game);
        game.Manager().PhoneInteration->SetActive(true);
        game.Tap(std::string("Home/Apps/") + c.app);
        EXPECT_TRUE(game.IsShown("Screen/NoNotifications")) << c.app;
        EXPECT_FALSE(game.IsShown(c.page)) << c.app;
        EXPECT_TRUE(game.IsShown("Screen/Home")) << c.app;
        // The notice's wording is checked through the log, where it appears as an error line that
        // must match exactly.
        const std::vector<std::string> errors = game.LogLines(eng::LogLevel::Error);
        EXPECT_NE(std::find(errors.begin(), errors.end(), c.line), errors.end()) << c.app << "\n" << game.LogText();
        game.Tap("NoNotifications/Panel/Ok");
        EXPECT_FALSE(game.IsShown("Screen/NoNotifications")) << c.app;
    }
}

TEST(HomeScreen, LockedAppsIgnoreTapsAndTheInterviewAndStocksButtonsOpenNothing) {
    const PhoneArrays phone = Arrays({1, 0, 0, 0, 1, 1}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 2, 1}, 6);
    PlayHarness game = PlayHarness::FromSave(SaveWith(6, phone), PhoneContent());
    Opened(game);
    game.Manager().PhoneInteration->SetActive(true);
    EXPECT_EQ(Badges(), (std::vector<bool>{false, false, false, false, true, true}));
    EXPECT_FALSE(PhoneInteractionScript::Instance->AllMenuButtons[1]->Interactable);
    // Dating is locked, while the other two are unlocked and carry badges. None of them may get as
    // far as asking for an advert, which opening the chat does.
    for (const char* app : {"Dating", "Interview", "Stocks"}) {
        game.Tap(std::string("Home/Apps/") + app);
        EXPECT_TRUE(game.IsShown("Screen/Home")) << app;
        EXPECT_FALSE(game.IsShown("Screen/NoNotifications")) << app;
        EXPECT_FALSE(game.Called("MyAdsManager.DisplayInterstitialIfTimerMatch(Mobile_Apps)")) << app;
    }
}

TEST(HomeScreen, BackShowsTheHomePageAndCloseLeavesThePhoneByAReload) {
    PlayHarness game = PlayHarness::FromSave(SaveWith(6, ChatReleased()), PhoneContent());
    Opened(game);
    OpenThePhone(game);
    game.Tap("Home/Apps/Chat");
    game.WaitUntilShown("ChatPage/Panel1/Option1").Tap("ChatPage/Panel1/Option1");
    game.Tap("ChatPage/Header/Back");
    EXPECT_TRUE(game.IsShown("Screen/Home"));
    EXPECT_FALSE(game.IsShown("Screen/ChatPage"));
    EXPECT_TRUE(PhoneInteractionScript::Instance->BadgeShowing(0)) << "the badges wait for the next opening";

    // Kept across the close so that it can be tested afterwards: it turns false once the old
    // controller is destroyed, which tells a reload from a mere hiding of the phone.
    const eng::Ref<LevelController> level = LevelController::Instance;
    game.Tap("Screen/Close");
    EXPECT_TRUE(game.Called("MyAdsManager.ChangeUIState(HOME)"));
    // Gives the reload time to finish before the new scene is examined.
    game.Step(2);
    EXPECT_FALSE(level) << "the scene reloaded";
    ASSERT_TRUE(LevelController::Instance);
    EXPECT_FALSE(Shown(game.Manager().PhoneInteration));
    std::optional<GameData> saved = game.SavedData();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->MobilePhoneAppsDataStore[0], 1) << "the chat left after its first answer stays consumed";
    // One conversation released and one consumed leave nothing new to ring for.
    EXPECT_FALSE(Ringing(game));
}
