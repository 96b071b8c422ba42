// The chat app on the conversation engine: every ending of conversations 1 to 5 as the stage table
// gives it, the exchange timings and scroll positions, the counter moved and saved at the first
// answer, the reward paid once, a lost conversation replayed, the analytics of each ending, and one
// accepted answer per showing of a panel in all three conversation apps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/platform/FakePublisher.h"
#include "game/core/LevelController.h"
#include "game/levels/laptop_phone_outings/DatingInPhone.h"
#include "game/levels/laptop_phone_outings/VideoCallInPhone.h"
#include "tests/play/phone/PhoneFixture.h"

using namespace phonetest;

namespace {
// Looked up again on each call instead of being kept, because a new harness or a scene reload
// replaces the page and an old reference would dangle. It needs the phone script's Instance to be
// set, so the phone must be open first.
ChattingInPhone& Chat() {
    return *PhoneInteractionScript::Instance->PhoneChattingPage->GetComponent<ChattingInPhone>();
}

// The live records, not a copy. Conversation n sits at index n - 1, so conversation 4 is
// Chats()[3].
const std::vector<AllMessagesTexts>& Chats() { return PhoneInteractionScript::Instance->AllMessagesTextsReff; }

void OpenChat(PlayHarness& game) { OpenApp(game, "Chat", "ChatPage"); }

// Reads the counter from the saved data, not from the running manager, so it proves that a save
// was written. With no save it gives -1, which none of the expected counters (0 and up) can match.
int SavedCounter(const PlayHarness& game, int slot) {
    std::optional<GameData> saved = game.SavedData();
    return saved ? saved->MobilePhoneAppsDataStore[slot] : -1;
}

// The list's scroll position: 0 at the start of a conversation and larger as later bubbles scroll
// it up.
float ListY() { return Chat().ChattingParent->LocalPosition().y; }
}  // namespace

// One path to each ending cell of the chat's table.
TEST(Chat, EveryEndingOfConversationsOneToFive) {
    // A row holds the conversation, its exchanges and whether it is won. An exchange is {panel,
    // option, number of the exchange, next stage}, and its next stage must be the panel of the
    // exchange after it. In the first row, option 2 on panel 3 leads to 5, so panel 4 is skipped,
    // and option 1 on panel 5 leads to 6, where the conversation ends.
    const Path paths[] = {
        {1, {{1, 1, 1, 2}, {2, 1, 2, 3}, {3, 2, 3, 5}, {5, 1, 4, 6}}, true},
        {1, {{1, 2, 1, 2}, {2, 2, 2, 4}, {4, 1, 3, 5}, {5, 2, 4, 6}}, true},
        {2, {{1, 1, 1, 2}, {2, 1, 2, 4}}, true},
        {2, {{1, 1, 1, 2}, {2, 2, 2, 5}}, true},
        {2, {{1, 2, 1, 3}, {3, 1, 2, 6}}, true},
        {2, {{1, 2, 1, 3}, {3, 2, 2, 7}}, false},
        {3, {{1, 1, 1, 2}, {2, 2, 2, 3}, {3, 2, 3, 7}}, false},
        {3, {{1, 2, 1, 2}, {2, 1, 2, 3}, {3, 1, 3, 4}, {4, 1, 4, 5}}, true},
        {3, {{1, 1, 1, 2}, {2, 1, 2, 3}, {3, 1, 3, 4}, {4, 2, 4, 6}}, false},
        {4, {{1, 1, 1, 2}, {2, 2, 2, 3}, {3, 1, 3, 4}}, true},
        {4, {{1, 2, 1, 2}, {2, 1, 2, 3}, {3, 2, 3, 5}}, false},
        {5, {{1, 1, 1, 2}, {2, 1, 2, 3}, {3, 1, 3, 5}, {5, 2, 4, 6}}, true},
        {5, {{1, 2, 1, 2}, {2, 2, 2, 4}, {4, 2, 3, 5}, {5, 1, 4, 6}}, true},
    };
    for (const Path& p : paths) {
        const std::string name = PathName("chat", p);
        PlayHarness game = PlayHarness::FromSave(ConversationDue(0, p.n), PhoneContent());
        Opened(game);
        // A static flag, so it is set for each harness here and not left to an earlier test. When
        // it is false the ending's event carries no mission number, and the event expected below
        // would not match.
        GameManager::PhoneLevelAvailable = true;
        OpenChat(game);
        // The opening line appears one frame after the app opens, so the texts can't be compared
        // sooner.
        game.Step();
        EXPECT_EQ(TextOf(Chat().FriendMessageText[0]), Chats()[p.n - 1].FriendMessageString[0]) << name;
        EXPECT_EQ(TextOf(Chat().FriendNameTxt), Chats()[p.n - 1].FriendNameTxt) << name;
        EXPECT_EQ(TextOf(Chat().MainTitleText), Chats()[p.n - 1].MainText) << name;
        // The hook looks at the save while the path is still being played. Checking only at the
        // end would also pass if the counter were saved with the ending, and a player who left
        // half-way would then get the conversation again.
        PlayPath(game, Chat(), "ChatPage", Chats(), p, name, [&] {
            EXPECT_EQ(SavedCounter(game, 0), p.n) << name << ": consumed and saved at the first answer";
            EXPECT_FALSE(Shown(Chat().MainTitle)) << name;
        });
        // The whole list of calls is compared, so an ending must publish exactly one event, and
        // nothing else may be published on the way to it.
        EXPECT_EQ(game.Publisher().Calls(), std::vector<std::string>{EndingEvent("chating", p.won)}) << name;
        EXPECT_EQ(game.Manager().MobilePhoneAppsDataStore[0], p.n) << name;
    }
}

TEST(Chat, EachExchangeShowsItsLinesThenThePanelAndScrollsOnTime) {
    PlayHarness game = PlayHarness::FromSave(ConversationDue(0, 1), PhoneContent());
    Opened(game);
    OpenChat(game);
    EXPECT_TRUE(game.IsShown("ChatPage/Typing")) << "the contact types the opening line";
    // The two waits follow on from each other: the line comes after one frame, and the 1.0 s to
    // the first panel is counted from the line, not from the opening of the app.
    EXPECT_NEAR(SecondsUntil(game, [] { return Shown(Chat().FriendMessages[0]); }), game.FrameTime(), Tolerance(game));
    EXPECT_NEAR(SecondsUntil(game, [] { return Shown(Chat().OptionsArray[0]); }), 1.0, Tolerance(game));

    // Conversation 1 through panel 4: the contact's bubbles 2, 3 and 4 scroll the list.
    struct Step {
        int stage, button, nextPanel;
        float scrollTo;
    };
    // Option 2 on panel 2 jumps to panel 4, so panel 3 never shows. The targets are absolute
    // positions of the list, not distances: the second scroll runs from 220 to 650.
    const Step steps[] = {{1, 1, 2, 220.0f}, {2, 2, 4, 650.0f}, {4, 1, 5, 1150.0f}};
    float from = 0.0f;
    for (const Step& s : steps) {
        game.Tap(PanelButton("ChatPage", s.stage, s.button));
        // The clock is read after the tap's own frame has run, so one frame is taken off to get
        // the moment of the answer. The times below count from it.
        const double answered = game.GameTime() - game.FrameTime();
        EXPECT_TRUE(game.IsShown("ChatPage/Typing")) << s.stage;
        ASSERT_TRUE(game.RunUntil([&] { return Shown(Chat().OptionsArray[s.nextPanel - 1]); }, 5.0)) << s.stage;
        EXPECT_NEAR(game.GameTime() - answered, 2.0, Tolerance(game)) << "panel after stage " << s.stage;
        EXPECT_FALSE(game.IsShown("ChatPage/Typing")) << s.stage;
        // Waits up to a fixed moment after the answer, not for a fixed length, so the frames spent
        // waiting for the panel don't add up. At 3.0 s the list should be midway: 110 after the
        // first answer, 435 after the second and 900 after the third, give or take 10.
        game.Seconds(answered + 3.0 - game.GameTime());
        EXPECT_NEAR(ListY(), (from + s.scrollTo) / 2.0f, 10.0f)
            << "half-way through the scroll after stage " << s.stage;
        // The extra frame makes sure the scroll's last update has run, since the end position is
        // compared exactly and not within a margin.
        game.Seconds(answered + 3.5 + game.FrameTime() - game.GameTime());
        EXPECT_FLOAT_EQ(ListY(), s.scrollTo) << "after stage " << s.stage;
        from = s.scrollTo;
    }
    // Panel 5 is the last one, so this answer brings the won page instead of another panel.
    game.Tap(PanelButton("ChatPage", 5, 1));
    const double answered = game.GameTime() - game.FrameTime();
    ASSERT_TRUE(game.RunUntil([] { return Shown(Chat().LC_Page); }, 5.0));
    EXPECT_NEAR(game.GameTime() - answered, 2.5 + game.FrameTime(), Tolerance(game))
        << "the won page, a frame after the wait";
    EXPECT_EQ(game.Manager().GameCoins, 250) << "no cash before Next";
}

TEST(Chat, ARecordThatStartsFirstOpensScrolledToTheFirstAnswer) {
    PlayHarness game = PlayHarness::FromSave(ConversationDue(0, 4), PhoneContent());
    Opened(game);
    // The phone is switched on by hand here so that the record can be changed before the app opens
    // and reads it. Index 3 is conversation 4, the one that is due.
    game.Manager().PhoneInteration->SetActive(true);
    PhoneInteractionScript::Instance->AllMessagesTextsReff[3].WeStartFirst = true;
    game.Tap("Home/Apps/Chat");
    game.Step();
    // 220 is the same position that the first answer scrolls to in an ordinary conversation.
    EXPECT_FLOAT_EQ(ListY(), 220.0f);
}

TEST(Chat, NextPaysOnceAndReloadsIntoTheLevel) {
    PlayHarness game = PlayHarness::FromSave(ConversationDue(0, 2), PhoneContent());
    Opened(game);
    OpenChat(game);
    PlayPath(game, Chat(), "ChatPage", Chats(), {2, {{1, 1, 1, 2}, {2, 1, 2, 4}}, true}, "chat 2");
    // Holds on to the controller of the level being left. Instance may already name the new
    // level's controller after the reload, so only this old reference turning empty shows that the
    // level was really replaced.
    const eng::Ref<LevelController> level = LevelController::Instance;
    game.Tap("ChatPage/Won/Next");
    EXPECT_TRUE(game.Called("MyAdsManager.ChangeUIState(HOME)"));
    game.Step(3);
    EXPECT_FALSE(level) << "reloaded";
    // The starting 250 plus a reward of 100. The save is checked for the same sum below, so the
    // cash must survive the reload as well.
    EXPECT_EQ(game.Manager().GameCoins, 350);
    std::optional<GameData> saved = game.SavedData();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->GameCoins, 350);
    EXPECT_EQ(saved->MobilePhoneAppsDataStore[0], 2);
    EXPECT_FALSE(game.Manager().MobilePhoneRinging3d->GetComponent<eng::Animator>()->Enabled())
        << "nothing new: the phone is quiet";
}

TEST(Chat, ContinueLeavesWithoutCash) {
    PlayHarness game = PlayHarness::FromSave(ConversationDue(0, 4), PhoneContent());
    Opened(game);
    OpenChat(game);
    PlayPath(game, Chat(), "ChatPage", Chats(), {4, {{1, 1, 1, 2}, {2, 1, 2, 3}, {3, 1, 3, 4}}, true}, "chat 4");
    game.Tap("ChatPage/Won/Continue");
    game.Step(3);
    // Still the starting 250: a won conversation pays through Next, not by reaching the won page.
    EXPECT_EQ(game.Manager().GameCoins, 250);
    EXPECT_FALSE(Shown(game.Manager().PhoneInteration));
}

TEST(Chat, RetryReplaysTheSameConversationFromItsStart) {
    PlayHarness game = PlayHarness::FromSave(ConversationDue(0, 3), PhoneContent());
    Opened(game);
    OpenChat(game);
    PlayPath(game, Chat(), "ChatPage", Chats(), {3, {{1, 1, 1, 2}, {2, 1, 2, 3}, {3, 2, 3, 7}}, false}, "chat 3");
    game.Tap("ChatPage/Lost/Retry");
    // The first answer had moved the saved counter to 3. Retry puts it back to 2, so conversation
    // 3 is due again even if the game is closed now.
    EXPECT_EQ(SavedCounter(game, 0), 2);
    EXPECT_FALSE(game.IsShown("ChatPage/Lost"));
    EXPECT_TRUE(Shown(Chat().ChattingParent));
    EXPECT_FLOAT_EQ(ListY(), 0.0f);
    EXPECT_FALSE(Shown(Chat().MainTitle)) << "the title stays hidden";
    for (int b = 0; b < 4; ++b) EXPECT_FALSE(Shown(Chat().MyMessages[b])) << b;
    // One frame brings the opening line back, as on a first opening, while the second bubble must
    // wait for an answer.
    game.Step();
    EXPECT_EQ(TextOf(Chat().FriendMessageText[0]), Chats()[2].FriendMessageString[0]);
    EXPECT_FALSE(Shown(Chat().FriendMessages[1]));

    // Takes other answers than the lost run, so that it ends at stage 5, won, and shows that
    // nothing of the first run steers the replay.
    PlayPath(game, Chat(), "ChatPage", Chats(), {3, {{1, 2, 1, 2}, {2, 2, 2, 3}, {3, 1, 3, 4}, {4, 1, 4, 5}}, true},
             "chat 3 again");
    EXPECT_EQ(SavedCounter(game, 0), 3) << "consumed again by its first answer";
}

TEST(Chat, TheMissionNumberIsLeftOutUntilALevelHasEnded) {
    PlayHarness game = PlayHarness::FromSave(ConversationDue(0, 2), PhoneContent());
    Opened(game);
    GameManager::PhoneLevelAvailable = false;
    OpenChat(game);
    PlayPath(game, Chat(), "ChatPage", Chats(), {2, {{1, 2, 1, 3}, {3, 2, 2, 7}}, false}, "chat 2 lost");
    EXPECT_EQ(game.Publisher().Calls(),
              std::vector<std::string>{"CustomEvent(6, openPhone, {lastMissionID=<none>}, untimed, external)"});
}

TEST(Chat, AConversationBeyondTheTableTakesItsFirstAnswerAndShowsNothingMore) {
    PlayHarness game = PlayHarness::FromSave(ConversationDue(0, 5), PhoneContent());
    Opened(game);
    OpenChat(game);
    // Emptied after the app has opened, which stands in for a conversation with no rows. The first
    // panel still comes up, so the table matters only once an answer is given.
    Chat().StageTable.clear();
    game.WaitUntilShown("ChatPage/Panel1/Option1").Tap("ChatPage/Panel1/Option1");
    EXPECT_EQ(SavedCounter(game, 0), 5);
    // Twice the 2 s that the next panel normally takes, so a reply or panel that was merely late
    // would be seen.
    game.Seconds(4.0);
    EXPECT_FALSE(Shown(Chat().MyMessages[0]));
    EXPECT_FALSE(Shown(Chat().OptionsArray[1]));
    EXPECT_FALSE(Shown(Chat().OptionsArray[0])) << "the panel still hides after its pulse";
}

// Two taps 0.3 s apart on the chosen answer count as one, in each app that plays conversations.
TEST(ConversationEngine, ASecondTapDuringThePulseIsIgnored) {
    struct Case {
        const char* app;
        const char* page;
        int slot;
        double untilPanel2;  // game seconds from the answer to the next panel
    };
    const Case cases[] = {
        {"Chat", "ChatPage", 0, 2.0}, {"Dating", "DatingPage", 1, 2.0}, {"VideoCall", "VideoCallPage", 2, 3.5}};
    for (const Case& c : cases) {
        PlayHarness game = PlayHarness::FromSave(ConversationDue(c.slot, 1), PhoneContent());
        Opened(game);
        game.Manager().PhoneInteration->SetActive(true);
        game.Tap(std::string("Home/Apps/") + c.app);
        // The dating chat lies behind its deck of four cards, which has to be used up before a
        // panel can show.
        if (c.slot == 1) {
            for (int card = 0; card < 4; ++card) game.Tap("Deck/Cards/Like");
        }
        const std::string option = PanelButton(c.page, 1, 1);
        game.WaitUntilShown(option, 5.0).Tap(option);
        game.Seconds(0.3).Tap(option);
        // Chat's wait ends 2.8 s after the first tap. An exchange wrongly started by the second
        // tap, at 0.3 s, would have its panel at 2.3 s, so it would be seen too.
        game.Seconds(c.untilPanel2 + 0.5);
        ChattingInPhone& page = *game.Find(std::string("Screen/") + c.page)->GetComponent<ChattingInPhone>();
        EXPECT_EQ(game.Manager().MobilePhoneAppsDataStore[c.slot], 1) << c.app;
        EXPECT_EQ(SavedCounter(game, c.slot), 1) << c.app;
        EXPECT_TRUE(Shown(page.OptionsArray[1])) << c.app << ": panel 2 of conversation 1";
        EXPECT_FALSE(Shown(page.MyMessages[1])) << c.app << ": one exchange";
        EXPECT_EQ(TextOf(page.ReplyMessageText[0]), page.ReplyMessageString_1[0]) << c.app;
        // The log line holds the slot and the new counter, so a second accepted answer would show
        // up as a repeat or as a different number.
        EXPECT_EQ(game.CountLogged(std::to_string(c.slot) + "+++++++++++  1"), 1) << c.app;
        // The next panel takes answers again.
        game.Tap(PanelButton(c.page, 2, 1));
        EXPECT_TRUE(game.RunUntil([&] { return Shown(page.MyMessages[1]); }, 1.0)) << c.app;
    }
}
