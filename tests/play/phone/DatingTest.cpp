// The dating app: the deck of cards (reject held back on the first visit, the contact the card
// accepted last or a random one), the match sequence on time, taps after the last card, the chats
// of conversations 1 to 4 by their table, and Retry without the deck.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/platform/FakePublisher.h"
#include "game/levels/laptop_phone_outings/DatingInPhone.h"
#include "tests/play/phone/PhoneFixture.h"

using namespace phonetest;

namespace {
// Like Chat(), fetched on each call so that it follows the current harness's page. The phone must
// already be open.
DatingInPhone& Dating() { return *PhoneInteractionScript::Instance->PhoneDatingAppPage->GetComponent<DatingInPhone>(); }

void OpenDating(PlayHarness& game) { OpenApp(game, "Dating", "DatingPage"); }

// Likes (true) or rejects (false) each card in turn.
void Swipe(PlayHarness& game, const std::vector<bool>& likes) {
    for (bool like : likes) game.Tap(like ? "Deck/Cards/Like" : "Deck/Cards/Nope");
}

// The avatars of the chat all wear one colour; which one.
eng::Color Avatar() {
    // Returns the first icon's colour, so the page needs at least one icon. The others are
    // compared with EXPECT because gtest's ASSERT macros can't be used in a function that returns
    // a value.
    const eng::Color colour = Dating().FriendIconsReff[0]->Colour;
    for (const auto& icon : Dating().FriendIconsReff) EXPECT_EQ(icon->Colour, colour);
    return colour;
}

// The first panel marks the chat as ready for an answer. It comes about 2.75 s after the last
// card, well inside the 5 s limit. A failed ASSERT leaves only this helper, and the calling test
// goes on.
void WaitForTheChat(PlayHarness& game) {
    ASSERT_TRUE(game.RunUntil([] { return Shown(Dating().OptionsArray[0]); }, 5.0)) << game.LogText();
}
}  // namespace

TEST(Dating, TheFirstVisitHoldsRejectBackSoEveryCardIsAccepted) {
    PlayHarness game = PlayHarness::FromSave(ConversationDue(1, 1), PhoneContent());
    Opened(game);
    OpenDating(game);
    EXPECT_TRUE(game.IsShown("Deck/Hand"));
    EXPECT_FALSE(Dating().RejectButton->Interactable);
    game.Tap("Deck/Cards/Nope");
    // PicIndex counts the cards already passed, so 0 means the first card is still on top.
    EXPECT_EQ(Dating().PicIndex, 0) << "reject does nothing";
    Swipe(game, {true});
    EXPECT_FALSE(game.IsShown("Deck/Hand"));
    EXPECT_TRUE(game.IsShown("Deck/Cards/Card2"));
    game.Tap("Deck/Cards/Nope");
    Swipe(game, {true, true, true});
    // One like and then three more pass the four cards. AcceptedCharacter counts from 1, with 0
    // for none, while the pictures count from 0, so card 4 wears picture 3.
    EXPECT_EQ(Dating().AcceptedCharacter, 4);
    WaitForTheChat(game);
    EXPECT_EQ(Avatar(), Dating().FriendIconsPicReff[3]) << "the contact is the last card";
}

TEST(Dating, TheContactIsTheCardAcceptedLastOrARandomOneWhenNoneWas) {
    struct Case {
        const char* name;
        std::vector<bool> likes;
        int accepted;
    };
    // In the first case cards 1 and 2 are liked and 3 and 4 rejected. The rejections don't clear
    // the earlier choice, so 2 stays accepted and the avatar is pictures[1].
    const Case cases[] = {{"some liked, the last ones rejected", {true, true, false, false}, 2},
                          {"every card rejected", {false, false, false, false}, 0}};
    for (const Case& c : cases) {
        // Conversation 2 is due, so this is no longer the first visit: the hand is gone and reject
        // works.
        PlayHarness game = PlayHarness::FromSave(ConversationDue(1, 2), PhoneContent());
        Opened(game);
        OpenDating(game);
        EXPECT_FALSE(game.IsShown("Deck/Hand")) << c.name;
        EXPECT_TRUE(Dating().RejectButton->Interactable) << c.name;
        Swipe(game, c.likes);
        EXPECT_EQ(Dating().AcceptedCharacter, c.accepted) << c.name;
        WaitForTheChat(game);
        const std::vector<eng::Color>& pictures = Dating().FriendIconsPicReff;
        if (c.accepted > 0) {
            EXPECT_EQ(Avatar(), pictures[c.accepted - 1]) << c.name;
        } else {
            // The contact is drawn at random here, so the test can only ask that its colour is one
            // of the deck's pictures.
            EXPECT_NE(std::find(pictures.begin(), pictures.end(), Avatar()), pictures.end()) << c.name;
        }
    }
}

TEST(Dating, TheMatchShowsThenTheDeckGoesThenTheChatBegins) {
    PlayHarness game = PlayHarness::FromSave(ConversationDue(1, 2), PhoneContent());
    Opened(game);
    OpenDating(game);
    Swipe(game, {true, false, true});
    // The last card is tapped apart from the others so that the clock can be read right after it.
    // A frame is taken off because the tap has already run one.
    game.Tap("Deck/Cards/Like");
    const double last = game.GameTime() - game.FrameTime();
    EXPECT_TRUE(game.IsShown("Deck/Match"));
    EXPECT_TRUE(game.Logged("Match Found"));
    // Two objects go at different times: the cards 0.25 s after the last tap, and the parent that
    // holds the match banner at 1.75 s, when the chat takes over.
    ASSERT_TRUE(game.RunUntil([] { return !Shown(Dating().DatingPicsParent); }, 1.0));
    EXPECT_NEAR(game.GameTime() - last, 0.25, Tolerance(game)) << "the deck goes";
    EXPECT_TRUE(game.IsShown("DatingPage/Deck")) << "the match banner stays";
    ASSERT_TRUE(game.RunUntil([] { return !Shown(Dating().DatingPicsMainParent); }, 3.0));
    EXPECT_NEAR(game.GameTime() - last, 1.75, Tolerance(game)) << "the chat";
    EXPECT_TRUE(Shown(Dating().ChattingParent));
    // Counted from the moment the chat appears, not from the last tap. The extra frame is the one
    // in which the opening line comes up.
    EXPECT_NEAR(SecondsUntil(game, [] { return Shown(Dating().OptionsArray[0]); }), 1.0 + game.FrameTime(),
                Tolerance(game));
}

// Taps in the quarter second after the last card find no card left.
TEST(Dating, TapsAfterTheLastCardChangeNothing) {
    PlayHarness game = PlayHarness::FromSave(ConversationDue(1, 2), PhoneContent());
    Opened(game);
    OpenDating(game);
    Swipe(game, {true, true, true, true});
    Swipe(game, {true, false});
    // Four cards use the indexes 0 to 3, so 4 is already past the end. A tap that still counted
    // would move it to 5 or look up a card that doesn't exist, which the check for logged errors
    // would catch.
    EXPECT_EQ(Dating().PicIndex, 4);
    EXPECT_EQ(Dating().AcceptedCharacter, 4);
    WaitForTheChat(game);
    // A second match would start a second conversation on top of the first.
    EXPECT_EQ(game.CountLogged("Match Found"), 1);
    EXPECT_TRUE(Errors(game).empty()) << game.LogText();
    game.Seconds(3.0);
    EXPECT_EQ(Dating().MyMessages[0]->ActiveSelf(), false) << "one conversation, waiting for its first answer";
}

TEST(Dating, EveryEndingOfConversationsOneToFour) {
    // Rows read as in the chat's test. Conversations 2 and 4 are won at stage 4 whichever option
    // is taken on panel 3. Conversation 3 can be lost at stage 6 in two ways: early, by option 2
    // on panel 2, or by option 2 on panel 4.
    const Path paths[] = {
        {1, {{1, 1, 1, 2}, {2, 1, 2, 3}, {3, 1, 3, 4}}, true},
        {1, {{1, 2, 1, 2}, {2, 2, 2, 3}, {3, 2, 3, 5}}, false},
        {2, {{1, 1, 1, 2}, {2, 2, 2, 3}, {3, 1, 3, 4}}, true},
        {2, {{1, 2, 1, 2}, {2, 1, 2, 3}, {3, 2, 3, 4}}, true},
        {3, {{1, 1, 1, 2}, {2, 2, 2, 6}}, false},
        {3, {{1, 2, 1, 2}, {2, 1, 2, 3}, {3, 1, 3, 4}, {4, 1, 4, 5}}, true},
        {3, {{1, 1, 1, 2}, {2, 1, 2, 3}, {3, 2, 3, 4}, {4, 2, 4, 6}}, false},
        {4, {{1, 1, 1, 2}, {2, 1, 2, 3}, {3, 2, 3, 4}}, true},
        {4, {{1, 2, 1, 2}, {2, 2, 2, 3}, {3, 1, 3, 4}}, true},
    };
    for (const Path& p : paths) {
        const std::string name = PathName("dating", p);
        PlayHarness game = PlayHarness::FromSave(ConversationDue(1, p.n), PhoneContent());
        Opened(game);
        GameManager::PhoneLevelAvailable = true;
        OpenDating(game);
        // Liking the four cards only clears the way to the chat. The ending depends on the
        // answers, not on the contact.
        Swipe(game, {true, true, true, true});
        PlayPath(game, Dating(), "DatingPage", PhoneInteractionScript::Instance->AllDatingTextsReff, p, name,
                 [&] { EXPECT_EQ(game.Manager().MobilePhoneAppsDataStore[1], p.n) << name; });
        EXPECT_EQ(game.Publisher().Calls(), std::vector<std::string>{EndingEvent("dating", p.won)}) << name;
    }
}

TEST(Dating, RetryReplaysTheChatWithTheSameAvatarAndWithoutTheDeck) {
    PlayHarness game = PlayHarness::FromSave(ConversationDue(1, 1), PhoneContent());
    Opened(game);
    OpenDating(game);
    Swipe(game, {true, true, true, true});
    PlayPath(game, Dating(), "DatingPage", PhoneInteractionScript::Instance->AllDatingTextsReff,
             {1, {{1, 2, 1, 2}, {2, 2, 2, 3}, {3, 2, 3, 5}}, false}, "dating 1 lost");
    // Copied before Retry, so it can be compared with the replay's avatar.
    const eng::Color avatar = Avatar();
    game.Tap("DatingPage/Lost/Retry");
    // Retry forgets the accepted card and puts the counter back to 0. With no card accepted a
    // contact would normally be drawn at random, so the avatar must be kept from the first run and
    // not chosen again, or the colour below could differ.
    EXPECT_EQ(Dating().AcceptedCharacter, 0);
    EXPECT_EQ(game.Manager().MobilePhoneAppsDataStore[1], 0);
    EXPECT_FALSE(game.IsShown("DatingPage/Deck"));
    WaitForTheChat(game);
    EXPECT_EQ(Avatar(), avatar);
    // Option 1 on panel 3 now leads to stage 4 and a win, where option 2 had led to 5 and a loss.
    PlayPath(game, Dating(), "DatingPage", PhoneInteractionScript::Instance->AllDatingTextsReff,
             {1, {{1, 1, 1, 2}, {2, 1, 2, 3}, {3, 1, 3, 4}}, true}, "dating 1 again");
}
