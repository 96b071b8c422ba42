// The e-mail app: one mail delivered per visit up to the level's index, opened mails disabled for
// good, the reply page 1.5 s after either answer, the reward paid once, and the inbox opened when
// nothing has been delivered in this level or when only an unread mail is left.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "game/core/LevelController.h"
#include "game/levels/laptop_phone_outings/EmailsInPhone.h"
#include "tests/play/phone/PhoneFixture.h"

using namespace phonetest;

namespace {
// Looks the component up on each call, so no reference outlives a scene reload. The phone script's
// instance must exist by then.
EmailsInPhone& Mail() { return *PhoneInteractionScript::Instance->EmailsPage->GetComponent<EmailsInPhone>(); }

// Chat and mail are unlocked; mail is slot 3, carried as 4. Delivered goes into the consumed array
// and released into the available one. The read flags fill the store from the first mail on; a
// shorter list leaves the rest as the save had them.
GameData MailReleased(int position, int delivered, int released, std::vector<int32_t> read = {}) {
    GameData save =
        SaveWith(position, Arrays({1, 0, 0, 1, 0, 0}, {0, 0, 0, delivered, 0, 0}, {0, 0, 0, released, 0, 0}, 4));
    for (size_t i = 0; i < read.size(); ++i) save.EmailsPhoneReadDataStore[i] = read[i];
    return save;
}

// The page check sits inside OpenApp, so if it fails only that helper returns and the test goes
// on.
void OpenInbox(PlayHarness& game) { OpenApp(game, "Mail", "EmailsPage"); }

int Delivered(PlayHarness& game) { return game.Manager().MobilePhoneAppsDataStore[3]; }
// The list moves 180 down with each delivered mail: 180 with none, 0 with one, -180 with two, -360
// with three.
float ListY() { return Mail().EmailsBarParent->LocalPosition().y; }

// One entry per mail in the list, delivered or not. An entry turns false once its mail has been
// opened, so a true one may belong to a mail still to come.
std::vector<bool> Openable() {
    std::vector<bool> out;
    for (const auto& entry : Mail().EmailsBarParent->Children())
        out.push_back(entry->GetComponent<eng::Button>()->Interactable);
    return out;
}
}  // namespace

TEST(Email, EachVisitDeliversOneMailUntilTheLevelsIndex) {
    // Nothing is released in the save; the level at position 74 raises mail to index 3, so three
    // visits can each deliver one.
    PlayHarness game = PlayHarness::FromSave(MailReleased(74, 0, 0), PhoneContent());
    Opened(game);
    ASSERT_EQ(LevelController::Instance->AppLevelIndex, 3);
    OpenInbox(game);
    struct Visit {
        int delivered;
        float listY;
        std::vector<bool> openable;
    };
    // The first visit, then each junk return from the newest mail.
    const Visit visits[] = {{1, 0.0f, {true, true, true}},
                            {2, -180.0f, {false, true, true}},
                            {3, -360.0f, {false, false, true}},
                            {3, -360.0f, {false, false, false}}};
    // The fourth visit finds the level's index reached: the count and the list stay where they
    // were, and all three mails have been opened.
    for (int v = 0; v < 4; ++v) {
        EXPECT_EQ(Delivered(game), visits[v].delivered) << "visit " << v + 1;
        EXPECT_EQ(game.SavedData()->MobilePhoneAppsDataStore[3], visits[v].delivered) << "visit " << v + 1;
        EXPECT_FLOAT_EQ(ListY(), visits[v].listY) << "visit " << v + 1;
        EXPECT_EQ(Openable(), visits[v].openable) << "visit " << v + 1;
        // No unread mail is left to tap after the last visit.
        if (v == 3) break;
        // The count doubles as the number of the newest mail. Names count from 1 and the read
        // flags from 0, hence the subtraction further down.
        const std::string mail = "Inbox/List/Mail" + std::to_string(visits[v].delivered);
        game.Tap(mail);
        EXPECT_TRUE(game.IsShown("Open/Mail" + std::to_string(visits[v].delivered))) << mail;
        EXPECT_FALSE(Shown(Mail().EmailsBarParent)) << mail;
        EXPECT_EQ(game.SavedData()->EmailsPhoneReadDataStore[visits[v].delivered - 1], 1) << mail;
        // Junk leads back to the inbox, and that return counts as the next visit, so the following
        // round checks a fresh delivery.
        game.Tap("Open/Mail" + std::to_string(visits[v].delivered) + "/Bar/Junk");
    }
}

TEST(Email, ALevelWithASmallerIndexDeliversNothingButTheUnreadMailStillOpens) {
    struct Case {
        const char* name;
        int position;
        int delivered;
        std::vector<int32_t> read;
        bool opens;
    };
    const Case cases[] = {{"one delivered mail unread", 53, 2, {1, 0}, true},
                          {"every delivered mail read", 53, 2, {1, 1}, false}};
    for (const Case& c : cases) {
        // The save has three mails released and two delivered, but the level at position 53 lowers
        // the count to 2. The third mail is therefore not due, and the read flags alone decide
        // whether the inbox opens.
        PlayHarness game = PlayHarness::FromSave(MailReleased(c.position, c.delivered, 3, c.read), PhoneContent());
        Opened(game);
        game.Manager().PhoneInteration->SetActive(true);
        EXPECT_FALSE(PhoneInteractionScript::Instance->BadgeShowing(3)) << c.name << ": nothing due in this level";
        game.Tap("Home/Apps/Mail");
        EXPECT_EQ(game.IsShown("Screen/EmailsPage"), c.opens) << c.name;
        EXPECT_EQ(game.IsShown("Screen/NoNotifications"), !c.opens) << c.name;
        EXPECT_EQ(Delivered(game), c.delivered) << c.name;
        EXPECT_EQ(game.Logged("Need to Open"), c.opens) << c.name;
    }
}

// A mail released in an earlier level but never delivered, the inbox first opened in a level that
// releases none.
TEST(Email, WithNothingDeliveredTheInboxOpensEmpty) {
    // One mail is released and none delivered. Position 6 has no mail index of its own, so the
    // visit must not deliver the waiting mail either.
    PlayHarness game = PlayHarness::FromSave(MailReleased(6, 0, 1), PhoneContent());
    Opened(game);
    game.Manager().PhoneInteration->SetActive(true);
    game.Tap("Home/Apps/Mail");
    ASSERT_TRUE(game.IsShown("Screen/EmailsPage"));
    EXPECT_EQ(Delivered(game), 0);
    // One step of 180 above the place the list takes with its first mail.
    EXPECT_FLOAT_EQ(ListY(), 180.0f) << "where the page puts it: above the view";
    EXPECT_TRUE(game.IsShown("Inbox/Empty"));
    EXPECT_TRUE(Errors(game).empty()) << game.LogText();
}

TEST(Email, EitherAnswerShowsTheReplyPageAfterOneAndAHalfSeconds) {
    for (int answer = 1; answer <= 2; ++answer) {
        // The level at position 23 releases the first mail, and opening the inbox delivers it.
        PlayHarness game = PlayHarness::FromSave(MailReleased(23, 0, 0), PhoneContent());
        Opened(game);
        OpenInbox(game);
        game.Tap("Inbox/List/Mail1");
        game.Tap("Open/Mail1/Bar/Reply");
        EXPECT_FALSE(game.IsShown("Open/Mail1/Bar")) << answer;
        const std::string option = "Open/Mail1/Answers/Option" + std::to_string(answer);
        game.Tap(option);
        const double answered = game.GameTime() - game.FrameTime();
        // With two options, 3 minus the chosen one names the other: 1 gives 2 and 2 gives 1.
        EXPECT_FALSE(game.IsShown("Open/Mail1/Answers/Option" + std::to_string(3 - answer))) << "the other answer goes";
        ASSERT_TRUE(game.RunUntil([] { return Shown(Mail().LC_Page); }, 3.0)) << answer;
        EXPECT_NEAR(game.GameTime() - answered, 1.5, Tolerance(game)) << answer;
        // Neither answer can lose: both must lead to the won page, never to the other result page.
        EXPECT_FALSE(Shown(Mail().LF_Page)) << answer;
        EXPECT_FALSE(Shown(Mail().EmailOpenDataParent)) << answer;
        EXPECT_FALSE(Shown(Mail().EmailsBarParent)) << answer;

        game.Tap("EmailsPage/Won/Next");
        // Lets the reload that follows the reward run before the save and the phone are checked.
        game.Step(3);
        EXPECT_EQ(game.SavedData()->GameCoins, 350) << answer << ": paid once";
        EXPECT_FALSE(Shown(game.Manager().PhoneInteration)) << answer << ": reloaded";
        EXPECT_EQ(game.SavedData()->EmailsPhoneReadDataStore[0], 1) << answer;
    }
}
