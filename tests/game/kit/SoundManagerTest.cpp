// Each sound method plays its own source (on the null audio device) and the button and hit
// sounds fire their haptic, also with the sound muted.
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioDevice.h"
#include "engine/platform/FakeHaptics.h"
#include "engine/platform/Platform.h"
#include "game/core/SoundManager.h"
#include "tests/game/kit/KitFixture.h"

using namespace kittest;
using Source = eng::Ref<SoundSource> SoundManager::*;

namespace {
// A SoundManager with a source in each of the eleven fields listed below, and a fake that records
// haptics. The tests declare it after the KitFixture, so it is destroyed first and the desktop
// platform is back before the fixture goes.
struct SoundRig {
    SoundManager* manager = nullptr;
    eng::FakeHaptics* haptics = nullptr;

    SoundRig() {
        eng::AudioDevice::OpenNull();
        // The listener volume belongs to the device and not to this rig, so it is set here
        // whatever an earlier test left.
        eng::AudioDevice::SetListenerVolume(1);
        auto fake = std::make_unique<eng::FakeHaptics>();
        // The plain pointer is taken before the move: afterwards Platform owns the fake and the
        // unique_ptr is empty. Do not use it once the platform has been reset.
        haptics = fake.get();
        eng::Platform::Install(std::move(fake));
        auto* holder = eng::GameObject::Create("GameManager");
        // The holder stays inactive until all sources are assigned and PlayArea is set to loop, so
        // the manager becomes active with its fields complete.
        holder->SetActive(false);
        manager = holder->AddComponent<SoundManager>();
        // Pointers to members let one loop fill the fields. The sources are made as children of
        // the holder, which is what lets a test find them all from the manager's owner and count
        // those playing.
        for (Source s : {&SoundManager::LevelComplete, &SoundManager::LevelFail, &SoundManager::PlayArea,
                         &SoundManager::ButtonSound, &SoundManager::TargetPageSound, &SoundManager::Collected,
                         &SoundManager::MassageSound, &SoundManager::BossSpeakSound_1, &SoundManager::BossSpeakSound_2,
                         &SoundManager::Damage, &SoundManager::CarHitSound}) {
            manager->*s = eng::GameObject::Create("Source", holder)->AddComponent<SoundSource>();
        }
        (manager->PlayArea)->Loop = true;
        holder->SetActive(true);
    }
    ~SoundRig() { eng::Platform::ResetToDesktop(); }
};
}  // namespace

TEST(Sounds, EachMethodPlaysItsSourceAndTheButtonAndHitSoundsBuzz) {
    // The haptics are the full list expected, in order; an empty list means that the method must
    // not buzz at all.
    struct Case {
        const char* method;
        Source source;
        std::vector<eng::HapticKind> haptics;
    };
    const Case cases[] = {
        {"ButtonSound_play", &SoundManager::ButtonSound, {eng::HapticKind::Selection}},
        {"CarHitSound_play", &SoundManager::CarHitSound, {eng::HapticKind::Light}},
        {"TargetPageSound_play", &SoundManager::TargetPageSound, {}},
        {"LevelComplete_play", &SoundManager::LevelComplete, {}},
        {"LevelFail_play", &SoundManager::LevelFail, {}},
        {"PlayArea_play", &SoundManager::PlayArea, {}},
        {"Collected_Play", &SoundManager::Collected, {}},
        {"MassageSound_Play", &SoundManager::MassageSound, {}},
        {"Damage_play", &SoundManager::Damage, {}},
    };
    // The fixture and rig are made anew for each case, so no sound still playing and no haptic
    // recorded in one case can count in the next.
    for (const Case& c : cases) {
        KitFixture f;
        SoundRig rig;
        ASSERT_EQ(SoundManager::Instance.Get(), rig.manager);
        // The method is called by its text name, so the spelling matters: some end in _play and
        // others in _Play.
        ASSERT_TRUE(eng::CallMethod(*rig.manager, c.method)) << c.method;
        EXPECT_TRUE((rig.manager->*c.source)->IsPlaying()) << c.method;
        int playing = 0;
        // Each source adds 1 if it plays and 0 if not. A total of 1, with the check above, shows
        // that the method started its own source and no second one.
        for (auto* s : rig.manager->Owner().GetComponentsInChildren<SoundSource>()) playing += s->IsPlaying();
        EXPECT_EQ(playing, 1) << c.method << " plays its own source only";
        EXPECT_EQ(rig.haptics->Played(), c.haptics) << c.method;
    }
}

TEST(Sounds, TwoQuickButtonPressesRestartTheClickAndBuzzTwice) {
    KitFixture f;
    SoundRig rig;
    rig.manager->ButtonSound_play();
    // The voice is noted before the second press. A different one afterwards shows that the click
    // was started again and the press not ignored because the first was still sounding.
    eng::VoiceId first = rig.manager->ButtonSound->State().Voice();
    rig.manager->ButtonSound_play();
    EXPECT_NE(rig.manager->ButtonSound->State().Voice(), first);
    EXPECT_TRUE(rig.manager->ButtonSound->IsPlaying());
    EXPECT_EQ(rig.haptics->Played().size(), 2u);
}

TEST(Sounds, WithTheSoundOffButtonsStillBuzz) {
    KitFixture f;
    SoundRig rig;
    eng::AudioDevice::SetListenerVolume(0);
    rig.manager->ButtonSound_play();
    rig.manager->JustVibrate();
    // The order counts: Selection comes from the button and Light from JustVibrate.
    EXPECT_EQ(rig.haptics->Played(), (std::vector{eng::HapticKind::Selection, eng::HapticKind::Light}));
    eng::AudioDevice::SetListenerVolume(1);
}

TEST(Sounds, TheBossSpeaksWithOneOfHisTwoVoicesAndStopsBoth) {
    KitFixture f;
    SoundRig rig;
    // The test does not fix which voice is chosen, so it repeats the round to give both a chance.
    // Each round begins in silence because the one before stopped both.
    for (int i = 0; i < 8; ++i) {
        rig.manager->BossSpeakPlay();
        // Two unequal flags mean exactly one voice is playing; both silent or both speaking would
        // fail.
        EXPECT_NE(rig.manager->BossSpeakSound_1->IsPlaying(), rig.manager->BossSpeakSound_2->IsPlaying());
        rig.manager->BossSpeakStop();
        EXPECT_FALSE(rig.manager->BossSpeakSound_1->IsPlaying() || rig.manager->BossSpeakSound_2->IsPlaying());
    }
    // This source loops, so it would not fall silent by reaching its end: only the stop can make
    // the check pass.
    rig.manager->PlayArea_play();
    rig.manager->PlayArea_Stop();
    EXPECT_FALSE(rig.manager->PlayArea->IsPlaying());
}

TEST(Sounds, AMissingSourceIsLoggedAndTheHapticStillFires) {
    KitFixture f;
    SoundRig rig;
    // Cleared after the rig is active, so the press itself meets the null source. It must log one
    // warning and still buzz once.
    rig.manager->ButtonSound = nullptr;
    rig.manager->ButtonSound_play();
    EXPECT_EQ(rig.haptics->Played().size(), 1u);
    EXPECT_EQ(eng::Log::Count(eng::LogLevel::Warning), 1u);
}
