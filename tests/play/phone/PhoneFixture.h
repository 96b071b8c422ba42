// What the phone's play tests share: the test levels of the phone rows (tap-to-start levels at the
// rows' positions, tests/play/phone/data), saves holding released apps, the way into the phone as a
// player takes it (wait until the desk phone can be tapped, tap it, wait for the home screen), and
// paths through a conversation's stage table, played and checked exchange by exchange.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/FakeAdverts.h"
#include "game/core/GameManager.h"
#include "game/levels/laptop_phone_outings/ChattingInPhone.h"
#include "game/levels/laptop_phone_outings/PhoneInteractionScript.h"
#include "tests/support/PlayHarness.h"

namespace phonetest {

inline PlayHarness::Options PhoneContent() {
    PlayHarness::Options options;
    options.contentRoot = std::string(DESKDAY_SOURCE_DIR) + "/tests/play/phone/data";
    return options;
}

// Phone arrays of a save: the six slots of each, as the tests write them.
struct PhoneArrays {
    std::vector<int32_t> unlocked{0, 0, 0, 0, 0, 0};
    std::vector<int32_t> consumed{0, 0, 0, 0, 0, 0};
    std::vector<int32_t> available{0, 0, 0, 0, 0, 0};
    int carried = 0;
};

inline PhoneArrays Arrays(std::vector<int32_t> unlocked, std::vector<int32_t> consumed, std::vector<int32_t> available,
                          int carried) {
    return {std::move(unlocked), std::move(consumed), std::move(available), carried};
}

// Chat unlocked with its first conversation released, the phone ringing for it.
inline PhoneArrays ChatReleased() { return Arrays({1, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}, 1); }

inline GameData SaveWith(int position, const PhoneArrays& phone) {
    GameData save = PlayHarness::SaveAt(position);
    save.MobilePhoneAppsUnlocked = phone.unlocked;
    save.MobilePhoneAppsDataStore = phone.consumed;
    save.MobilePhoneAvailableMessages = phone.available;
    save.MobilePhoneCarryMessageIndex = phone.carried;
    return save;
}

// The level is made in the scene's first frame and starts in the next one. Interstitials show
// nothing unless a test says so, so an app opens at once.
inline void Opened(PlayHarness& game) {
    game.Adverts().SetInterstitialWillShow(false);
    game.Step();
}

inline bool Shown(const eng::Ref<eng::GameObject>& object) { return object && object->ActiveSelf(); }

inline bool PhoneTappable(PlayHarness& game) {
    eng::GameObject* phone = game.Manager().MobilePhoneRinging3d.Get();
    auto* collider = phone ? phone->GetComponent<eng::BoxCollider>() : nullptr;
    return phone && phone->ActiveInHierarchy() && collider && collider->Enabled();
}

// Taps the desk phone once it can be tapped and waits for the home screen.
inline void OpenThePhone(PlayHarness& game) {
    ASSERT_TRUE(game.RunUntil([&] { return PhoneTappable(game); }, 5.0)) << "the desk phone never became tappable";
    game.Tap("DeskPhone/Phone3d");
    ASSERT_TRUE(game.RunUntil([&] { return Shown(game.Manager().PhoneInteration); }, 6.0)) << "no home screen\n"
                                                                                           << game.LogText();
}

// The error lines, but the advert facade's "none shown" that every app opening logs under the fake.
inline std::vector<std::string> Errors(const PlayHarness& game) {
    std::vector<std::string> out;
    for (const std::string& line : game.LogLines(eng::LogLevel::Error)) {
        if (line.rfind("Interstitial not shown", 0) != 0) out.push_back(line);
    }
    return out;
}

inline double SecondsUntil(PlayHarness& game, const std::function<bool()>& done, double timeout = 15.0) {
    const double from = game.GameTime();
    return game.RunUntil(done, timeout) ? game.GameTime() - from : -1.0;
}

inline double Tolerance(const PlayHarness& game) { return 2.0 * game.FrameTime(); }

// ---- conversations ----

// One answer of a path through a stage table: the panel's stage and button, and the exchange and
// contact line the Part's table gives it.
struct Exchange {
    int stage, button, e, line;
};
struct Path {
    int n;
    std::vector<Exchange> steps;
    bool won;
};

inline std::string PanelButton(const std::string& page, int stage, int button) {
    return page + "/Panel" + std::to_string(stage) + "/Option" + std::to_string(button);
}

inline std::string TextOf(const eng::Ref<eng::Text>& label) { return label ? label->Value : "<no label>"; }

// Plays a path on an open conversation page, checking each exchange's bubbles, then waits for the
// result page. `records` are the app's conversation records; `afterFirst` runs right after the
// first answer's tap.
inline void PlayPath(PlayHarness& game, ChattingInPhone& page, const std::string& pagePath,
                     const std::vector<AllMessagesTexts>& records, const Path& p, const std::string& name,
                     const std::function<void()>& afterFirst = {}) {
    ASSERT_LE(p.n, static_cast<int>(records.size())) << name;
    const AllMessagesTexts& record = records[p.n - 1];
    for (const Exchange& x : p.steps) {
        const std::string button = PanelButton(pagePath, x.stage, x.button);
        game.WaitUntilShown(button).Tap(button);
        if (afterFirst && &x == &p.steps.front()) afterFirst();
        ASSERT_TRUE(game.RunUntil([&] { return Shown(page.FriendMessages[x.e]); }, 5.0)) << name << ", " << button;
        const auto& replies = x.button == 1 ? record.ReplyMessageString_1 : record.ReplyMessageString_2;
        EXPECT_EQ(TextOf(page.ReplyMessageText[x.e - 1]), replies[x.stage - 1]) << name << ", " << button;
        EXPECT_TRUE(Shown(page.MyMessages[x.e - 1])) << name << ", " << button;
        EXPECT_EQ(TextOf(page.FriendMessageText[x.e]), record.FriendMessageString[x.line - 1])
            << name << ", " << button;
    }
    ASSERT_TRUE(game.RunUntil([&] { return Shown(page.LC_Page) || Shown(page.LF_Page); }, 5.0)) << name;
    EXPECT_EQ(Shown(page.LC_Page), p.won) << name;
    EXPECT_EQ(Shown(page.LF_Page), !p.won) << name;
    EXPECT_FALSE(Shown(page.ChattingParent)) << name;
}

inline std::string PathName(const char* app, const Path& p) {
    std::string out = std::string(app) + " " + std::to_string(p.n) + ":";
    for (const Exchange& x : p.steps) out += " " + std::to_string(x.stage) + "/" + std::to_string(x.button);
    return out;
}

// A save at position 6 (no app of its own) with `slot` released up to conversation n, the ones
// before it consumed, and every app unlocked.
inline GameData ConversationDue(int slot, int n) {
    PhoneArrays phone = Arrays({1, 1, 1, 1, 0, 0}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, slot + 1);
    phone.consumed[slot] = n - 1;
    phone.available[slot] = n;
    return SaveWith(6, phone);
}

// The analytics event that ends a phone conversation in the level at position 6.
inline std::string EndingEvent(const char* feature, bool won) {
    return won ? std::string("CustomEvent(6, phoneAction, {lastMissionID=5, feature=") + feature +
                     "}, untimed, external)"
               : "CustomEvent(6, openPhone, {lastMissionID=5}, untimed, external)";
}

// Opens the home screen at once (no tap, no wait) and app `button` from it; no advert shows.
inline void OpenApp(PlayHarness& game, const std::string& button, const std::string& page) {
    game.Manager().PhoneInteration->SetActive(true);
    game.Tap("Home/Apps/" + button);
    ASSERT_TRUE(game.IsShown("Screen/" + page)) << game.LogText();
}

}  // namespace phonetest
