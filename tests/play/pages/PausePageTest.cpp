// The pause page: resume and restart at normal speed, the sound and haptics switches (saved and
// applied), the privacy popup's buttons by consent state, our two fixed links, the re-read of the
// save, and the unlocks of position 10 surviving a pause before any other save.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/AudioDevice.h"
#include "engine/platform/FakeHaptics.h"
#include "engine/platform/FakeLinks.h"
#include "engine/platform/FakePublisher.h"
#include "engine/platform/Platform.h"
#include "game/core/PausePageScript.h"
#include "game/core/SoundManager.h"
#include "tests/play/pages/PagesFixture.h"
#include "tests/play/resultpage/ResultPageFixture.h"

using namespace pages;

namespace {
constexpr const char* kPanel = "PausePage/Panel";
constexpr const char* kPopup = "PausePage/PrivacyPopup/Panel";

// The page opens through the HUD's button, as for a player, so the level has to be running with
// its HUD on before this is called.
void OpenPause(PlayHarness& game) {
    game.Tap("Hud/PauseButton");
    ASSERT_TRUE(game.IsShown("Overlays/PausePage"));
}

// The static_cast is not checked at run time; it holds only while the platform's link service is
// the fake one.
const std::vector<std::string>& Opened() { return static_cast<eng::FakeLinks&>(eng::Platform::Links()).Opened(); }
}  // namespace

TEST(PausePage, ResumeAndRestartRunAtNormalSpeed) {
    for (bool restart : {false, true}) {
        PlayHarness game = PlayHarness::FromSave(SaveAt());
        OpenPause(game);
        EXPECT_FALSE(game.IsShown("PausePage/PrivacyPopup"));
        const double before = game.GameTime();
        // Thirty frames pass, yet the clock must be exactly equal, not just close, because a time
        // scale of 0 adds nothing to it.
        game.Step(30);
        EXPECT_EQ(game.GameTime(), before) << "game time stands still under the page";
        const int loads = Loads(game);
        game.Tap(std::string(kPanel) + (restart ? "/RestartButton" : "/ResumeButton"));
        EXPECT_EQ(eng::Time::TimeScale(), 1.0f) << (restart ? "restart" : "resume");
        // Resuming loads nothing, while restarting loads the scene exactly once more.
        EXPECT_EQ(Loads(game), loads + (restart ? 1 : 0));
        EXPECT_FALSE(game.IsShown("Overlays/PausePage"));
        if (restart) {
            EXPECT_EQ(game.Manager().CurrentLevel, kIdlePosition) << "the same level starts again";
        } else {
            EXPECT_TRUE(GameManager::GameRunning);
        }
        // Normal speed has to show in the clock as well: after ten frames it is past the moment of
        // the pause, also when the scene was loaded again.
        game.Step(10);
        EXPECT_GT(game.GameTime(), before);
    }
}

TEST(PausePage, SwitchesAreSavedShownAndApplied) {
    PlayHarness game = PlayHarness::FromSave(SaveAt());
    OpenPause(game);
    const std::string sound = std::string(kPanel) + "/SoundButton";
    const std::string haptics = std::string(kPanel) + "/HapticsButton";
    EXPECT_FALSE(game.IsShown(sound + "/OffMark"));
    EXPECT_FALSE(game.IsShown(haptics + "/OffMark"));

    game.Tap(sound);
    // No save is called for here; the tap itself must write the switch.
    EXPECT_EQ(game.SavedData()->Sound, 0);
    EXPECT_EQ(eng::AudioDevice::ListenerVolume(), 0.0f);
    EXPECT_TRUE(game.IsShown(sound + "/OffMark"));
    game.Tap(haptics);
    EXPECT_EQ(game.SavedData()->Haptics, 0);
    EXPECT_FALSE(game.Haptics().Enabled());
    EXPECT_TRUE(game.IsShown(haptics + "/OffMark"));

    // Shown again, the page applies what the save holds.
    game.Tap(std::string(kPanel) + "/ResumeButton");
    // Sound and haptics are turned back on behind the page's back. Without this they would still
    // be off from the taps above, and the checks below would pass even if the page applied
    // nothing.
    eng::AudioDevice::SetListenerVolume(1.0f);
    game.Haptics().SetEnabled(true);
    OpenPause(game);
    EXPECT_EQ(eng::AudioDevice::ListenerVolume(), 0.0f);
    EXPECT_FALSE(game.Haptics().Enabled());
    EXPECT_TRUE(game.IsShown(sound + "/OffMark"));

    // The second tap on each switch has to undo the first in all three places: the save, the
    // device and the mark.
    game.Tap(sound);
    game.Tap(haptics);
    EXPECT_EQ(game.SavedData()->Sound, 1);
    EXPECT_EQ(game.SavedData()->Haptics, 1);
    EXPECT_EQ(eng::AudioDevice::ListenerVolume(), 1.0f);
    EXPECT_TRUE(game.Haptics().Enabled());
    EXPECT_FALSE(game.IsShown(sound + "/OffMark"));
    EXPECT_FALSE(game.IsShown(haptics + "/OffMark"));
}

TEST(PausePage, PrivacyPopupButtonsFollowTheConsentAskedEachTime) {
    PlayHarness game = PlayHarness::FromSave(SaveAt());
    OpenPause(game);
    // States 1 and 2 count as consent, 0 and 3 do not. Going back to 1 and then 0 makes the
    // buttons change in both directions within one game, so an answer kept from the first opening
    // would fail.
    for (int state : {0, 1, 2, 3, 1, 0}) {
        game.Publisher().SetConsentState(state);
        game.Tap(std::string(kPanel) + "/PrivacyButton");
        ASSERT_TRUE(game.IsShown("PausePage/PrivacyPopup")) << state;
        const bool consented = state == 1 || state == 2;
        EXPECT_EQ(game.IsShown(std::string(kPopup) + "/PrivacySettings"), consented) << state;
        EXPECT_EQ(game.IsShown(std::string(kPopup) + "/PrivacyChoices"), !consented) << state;
        EXPECT_EQ(game.IsShown(std::string(kPopup) + "/NoConsentNote"), !consented) << state;
        // The popup must be closed before the next round, since the consent state is taken up when
        // the privacy button opens it again.
        game.Tap(std::string(kPopup) + "/Close");
        EXPECT_FALSE(game.IsShown("PausePage/PrivacyPopup")) << state;
    }
}

TEST(PausePage, PopupOpensThePrivacySettingsAndOurTwoPages) {
    PlayHarness game = PlayHarness::FromSave(SaveAt());
    OpenPause(game);
    // The order matters: the log count below runs over the whole game, so it is 1 after the
    // consented round and 2 after the other.
    for (int state : {1, 0}) {
        game.Publisher().SetConsentState(state);
        game.Tap(std::string(kPanel) + "/PrivacyButton");
        game.Tap(std::string(kPopup) + (state == 1 ? "/PrivacySettings" : "/PrivacyChoices"));
        EXPECT_EQ(game.CountLogged("Privacy Btn Clicked"), state == 1 ? 1 : 2);
        game.Tap(std::string(kPopup) + "/Close");
    }
    // The loop left the popup closed, so it is opened once more for the two links. This opening
    // alone must not show the settings, as the count below stays at 2.
    game.Tap(std::string(kPanel) + "/PrivacyButton");
    int settingsShown = 0;
    // Each comparison adds 0 or 1. The total of 2 is one call from each of the two buttons, so
    // both lead to the same settings.
    for (const std::string& call : game.ServiceCalls())
        settingsShown += call.find("ShowPrivacySettings") != std::string::npos;
    EXPECT_EQ(settingsShown, 2) << testing::PrintToString(game.ServiceCalls());
    game.Tap(std::string(kPopup) + "/PrivacyPolicy");
    game.Tap(std::string(kPopup) + "/TermsOfUse");
    // Comparing whole lists also fixes the order, policy before terms, and proves that nothing
    // else was opened.
    const std::vector<std::string> expected = {PausePageScript::kPrivacyPolicyAddress,
                                               PausePageScript::kTermsOfUseAddress};
    EXPECT_EQ(Opened(), expected);
    for (const std::string& address : Opened()) EXPECT_TRUE(address.starts_with("https://")) << address;
    EXPECT_TRUE(SoundManager::Instance->ButtonSound->IsPlaying());
}

TEST(PausePage, OpeningItReplacesUnsavedProgressWithTheSave) {
    GameData save = SaveAt();
    save.GameCoins = 300;
    PlayHarness game = PlayHarness::FromSave(save);
    game.Step(1);                     // the level start's own saves (the HUD's story badges) come first
    // Memory now holds 550 and the save 300. A frame stepped after this line could let one of
    // those saves write 550, and the page would then read that back instead of 300.
    game.Manager().GameCoins += 250;  // as the developer menu adds cash, in memory only
    OpenPause(game);
    EXPECT_EQ(game.Manager().GameCoins, 300);
}

TEST(PausePage, UnlocksOfPositionTenSurviveAPauseBeforeAnyOtherSave) {
    GameData save = resultpage::SaveAt(10);
    // The starting values are asserted so that the 4 and 1 at the end are known to come from this
    // level.
    ASSERT_EQ(save.DressUnlokcedCount, 3);
    ASSERT_EQ(save.OrnamentsUnlocked, 0);
    PlayHarness game = PlayHarness::FromSave(save);
    // No frame is stepped by the test before the pause. The page replaces memory with the save, so
    // unlocks held only in memory would be lost here; they have to be saved by then.
    OpenPause(game);
    game.Tap(std::string(kPanel) + "/ResumeButton");
    // Ending the level saves again and moves the position from 10 to 11, so the last checks show
    // that the unlocks outlive both the pause and the save that follows.
    resultpage::EndLevel(game);
    const GameData saved = *game.SavedData();
    EXPECT_EQ(saved.DressUnlokcedCount, 4);
    EXPECT_EQ(saved.OrnamentsUnlocked, 1);
    EXPECT_EQ(saved.CurrentLevel, 11);
}
