// The video-call app: calls 1 and 2 by their table, each call's own figure, the slower exchange with
// its voices and the talk and idle cross-fades, a line without a voice, the unseen first line, and
// Retry with the same figure.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/FakePublisher.h"
#include "game/levels/laptop_phone_outings/VideoCallInPhone.h"
#include "tests/play/phone/PhoneFixture.h"

using namespace phonetest;

namespace {
// Looks the component up through the static Instance on each use, because the tests build a new
// harness per game and a reference kept from an earlier game would point at the wrong page.
// Neither Instance nor the page is checked for null, so every test creates its harness first.
VideoCallInPhone& Call() {
    return *PhoneInteractionScript::Instance->PhoneVideoCallPage->GetComponent<VideoCallInPhone>();
}

// A reference into the live table, not a copy: entry n - 1 belongs to call n, and the test that
// sets WeStartFirst changes this same table before the app opens.
const std::vector<AllMessagesTexts>& Calls() { return PhoneInteractionScript::Instance->AllVideoCallTextsReff; }

void OpenCall(PlayHarness& game) { OpenApp(game, "VideoCall", "VideoCallPage"); }

std::string State(const eng::Ref<eng::Animator>& figure) { return figure ? figure->CurrentStateName() : "<none>"; }

// The figures of the calls that show.
std::vector<bool> Figures() {
    // Keeps the order of AICharacrters, so index 0 is the figure of call 1 and index 1 that of
    // call 2.
    std::vector<bool> out;
    for (const auto& figure : Call().AICharacrters) out.push_back(figure->Owner().ActiveSelf());
    return out;
}

// The frequency serves as the identity of a voice: it is compared with the table's entry to tell
// which line was loaded. It keeps its value after the sound ends, so Speaking is needed to know
// whether anything plays.
float Voice() { return Call().MainAudioSource->Frequency; }
bool Speaking() { return Call().MainAudioSource->IsPlaying(); }
}  // namespace

TEST(VideoCall, EveryEndingOfCallsOneAndTwoWithTheCallsOwnFigure) {
    // Call 1 can be won in two or three answers, and its third path is the one loss here; call 2
    // takes four or five answers. The leading number is the one-based call and the closing flag
    // says whether the path wins.
    const Path paths[] = {
        {1, {{1, 1, 1, 2}, {2, 1, 2, 3}}, true},
        {1, {{1, 2, 1, 2}, {2, 2, 2, 4}, {3, 1, 3, 5}}, true},
        {1, {{1, 1, 1, 2}, {2, 2, 2, 4}, {3, 2, 3, 6}}, false},
        {2, {{1, 1, 1, 2}, {2, 1, 2, 3}, {3, 1, 3, 4}, {4, 2, 4, 6}}, true},
        {2, {{1, 2, 1, 2}, {2, 2, 2, 3}, {3, 2, 3, 4}, {4, 1, 4, 5}, {5, 1, 5, 7}}, true},
        {2, {{1, 1, 1, 2}, {2, 2, 2, 3}, {3, 1, 3, 4}, {4, 1, 4, 5}, {5, 2, 5, 7}}, true},
    };
    for (const Path& p : paths) {
        const std::string name = PathName("video call", p);
        PlayHarness game = PlayHarness::FromSave(ConversationDue(2, p.n), PhoneContent());
        Opened(game);
        GameManager::PhoneLevelAvailable = true;
        OpenCall(game);
        // The whole vector is compared, so a leftover figure fails as well as a missing one. For
        // call 2 the expected value is {false, true}.
        std::vector<bool> figures(2, false);
        figures[p.n - 1] = true;
        EXPECT_EQ(Figures(), figures) << name;
        EXPECT_EQ(Call().AICharReff, Call().AICharacrters[p.n - 1]) << name;
        EXPECT_EQ(TextOf(Call().FriendNameTxt), Calls()[p.n - 1].FriendNameTxt) << name;
        // Checked before PlayPath gives the first answer, so the save can't come from the ending.
        EXPECT_TRUE(game.SavedData()) << name << ": saved as the call starts";
        PlayPath(game, Call(), "VideoCallPage", Calls(), p, name);
        // Equality with a one-element vector also proves that nothing else was published, neither
        // a start event nor a second ending.
        EXPECT_EQ(game.Publisher().Calls(), std::vector<std::string>{EndingEvent("videocalls", p.won)}) << name;
        // The finished call's number is stored after the lost path too: that path of call 1 leaves
        // 1, which Retry later sets back to 0.
        EXPECT_EQ(game.Manager().MobilePhoneAppsDataStore[2], p.n) << name;
    }
}

TEST(VideoCall, AnExchangeTypesTwoSecondsThenTalksAndWaitsForTheNextPanel) {
    PlayHarness game = PlayHarness::FromSave(ConversationDue(2, 1), PhoneContent());
    Opened(game);
    OpenCall(game);
    game.Step();
    EXPECT_TRUE(Speaking()) << "the opening line's voice";
    EXPECT_FLOAT_EQ(Voice(), Calls()[0].FriendAudios[0].Frequency);
    EXPECT_EQ(State(Call().AICharReff), "Idle") << "no talk cross-fade at the opening";
    // The count starts one frame after the opening. The same 1.5 s gap separates a contact's line
    // from its panel later on: 2.0 s to 3.5 s after the answer.
    EXPECT_NEAR(SecondsUntil(game, [] { return Shown(Call().OptionsArray[0]); }), 1.5, Tolerance(game));

    game.Tap("VideoCallPage/Panel1/Option1");
    // Takes one frame off the clock so the times below run from the start of the frame that
    // handled the tap. All three are measured from this point, not from each other: line at 2.0 s,
    // panel at 3.5 s, idle at 4.0 s.
    const double answered = game.GameTime() - game.FrameTime();
    EXPECT_TRUE(Shown(Call().MyMessages[0]));
    EXPECT_EQ(State(Call().PlayerCharacrter), "Talk");
    // The 3 s limit is looser than the expected 2 s, so a late line still reaches the timing check
    // and reports how late it was. ASSERT stops the test if the line never comes, since the later
    // checks assume it has.
    ASSERT_TRUE(game.RunUntil([] { return Shown(Call().FriendMessages[1]); }, 3.0));
    EXPECT_NEAR(game.GameTime() - answered, 2.0, Tolerance(game)) << "the contact's line";
    EXPECT_EQ(State(Call().PlayerCharacrter), "Idle");
    EXPECT_EQ(State(Call().AICharReff), "Talk");
    EXPECT_TRUE(Speaking());
    EXPECT_FLOAT_EQ(Voice(), Calls()[0].FriendAudios[1].Frequency);
    ASSERT_TRUE(game.RunUntil([] { return Shown(Call().OptionsArray[1]); }, 3.0));
    EXPECT_NEAR(game.GameTime() - answered, 3.5, Tolerance(game)) << "the next panel";
    // The panel opens half a second before the caller falls idle, so the player can answer while
    // the figure is still talking.
    EXPECT_EQ(State(Call().AICharReff), "Talk");
    ASSERT_TRUE(game.RunUntil([] { return State(Call().AICharReff) == "Idle"; }, 2.0));
    EXPECT_NEAR(game.GameTime() - answered, 4.0, Tolerance(game)) << "the caller listens again";
    EXPECT_FLOAT_EQ(Call().ChattingParent->LocalPosition().y, 0.0f) << "no scrolling";
}

TEST(VideoCall, ALineWithoutAVoiceIsSilent) {
    PlayHarness game = PlayHarness::FromSave(ConversationDue(2, 2), PhoneContent());
    Opened(game);
    OpenCall(game);
    // A precondition on the content, not on the app: if this line gained a voice, the test would
    // stop here instead of reporting a false failure further down.
    ASSERT_FALSE(Calls()[1].FriendAudios[2].Exists()) << "line 3 of call 2 has no voice";
    game.WaitUntilShown("VideoCallPage/Panel1/Option1").Tap("VideoCallPage/Panel1/Option1");
    game.WaitUntilShown("VideoCallPage/Panel2/Option1");
    game.Seconds(1.5);
    ASSERT_FALSE(Speaking()) << "line 2's voice has ended";
    game.Tap("VideoCallPage/Panel2/Option1");
    ASSERT_TRUE(game.RunUntil([] { return Shown(Call().FriendMessages[2]); }, 3.0));
    EXPECT_FALSE(Speaking()) << "nothing replayed";
    EXPECT_FLOAT_EQ(Voice(), Calls()[1].FriendAudios[1].Frequency) << "the voice keeps its last line";
    EXPECT_EQ(State(Call().AICharReff), "Talk") << "the figure still talks";
}

TEST(VideoCall, AFirstLineNotSeenStillPlaysItsVoice) {
    PlayHarness game = PlayHarness::FromSave(ConversationDue(2, 1), PhoneContent());
    Opened(game);
    game.Manager().PhoneInteration->SetActive(true);
    // Has to be set before the tap, because opening the app is what starts the call and its first
    // line.
    PhoneInteractionScript::Instance->AllVideoCallTextsReff[0].WeStartFirst = true;
    game.Tap("Home/Apps/VideoCall");
    game.Step();
    EXPECT_TRUE(Shown(Call().FriendMessages[0]));
    // The message object is active but scaled to nothing. Shown accepts it, so the scale has to be
    // checked separately to prove that the player can't see it.
    EXPECT_EQ(Call().FriendMessages[0]->LocalScale(), glm::vec3(0.0f));
    EXPECT_EQ(TextOf(Call().FriendMessageText[0]), Calls()[0].FriendMessageString[0]);
    EXPECT_TRUE(Speaking());
}

TEST(VideoCall, RetryStartsTheSameCallWithTheSameFigure) {
    PlayHarness game = PlayHarness::FromSave(ConversationDue(2, 1), PhoneContent());
    Opened(game);
    OpenCall(game);
    // A losing path is needed because the Retry button sits on the Lost panel.
    PlayPath(game, Call(), "VideoCallPage", Calls(), {1, {{1, 1, 1, 2}, {2, 2, 2, 4}, {3, 2, 3, 6}}, false},
             "call 1 lost");
    game.Tap("VideoCallPage/Lost/Retry");
    // Read straight after the tap, with no step between: the stored call number is already
    // cleared, so call 1 is due again. The text of the first line is read one frame later.
    EXPECT_EQ(game.Manager().MobilePhoneAppsDataStore[2], 0);
    EXPECT_EQ(Figures(), (std::vector<bool>{true, false}));
    EXPECT_EQ(Call().AICharReff, Call().AICharacrters[0]);
    game.Step();
    EXPECT_EQ(TextOf(Call().FriendMessageText[0]), Calls()[0].FriendMessageString[0]);
}
