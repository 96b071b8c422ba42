// Sources: play (restarting), stop, loop, volume and is-playing, on the null device and on SDL_mixer
// with the dummy driver.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSourceState.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

// Tests on a device whose clock moves only through AudioDevice::Update, so timing is exact and
// needs no waiting. The listener volume outlives a device, so it is set back to 1 before each
// test.
class NullDevice : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
        AudioDevice::OpenNull();
        AudioDevice::SetListenerVolume(1);
    }
    static void Advance(double seconds) {
        // Steps of 0.01 s add up with rounding errors; the small margin prevents an extra step
        // when the sum lands just below the target.
        for (double t = 0; t < seconds - 1e-9; t += 0.01) AudioDevice::Update(0.01);
    }
    std::shared_ptr<const AudioClip> clip = AudioClip::Tone(440, 0.2f);
};

TEST_F(NullDevice, PlayRunsForTheClipLengthAndRestartsWhenPlayedAgain) {
    AudioSourceState source;
    source.SetClip(clip);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    Advance(0.15);
    source.Play();  // restart from the beginning
    // 0.30 s have passed since the first Play, more than the 0.2 s clip, so only a restart at 0.15
    // s explains that it still plays. A further 0.1 s brings the second run to 0.25 s, past its
    // end.
    Advance(0.15);
    EXPECT_TRUE(source.IsPlaying()) << "the second play did not restart the clip";
    Advance(0.1);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(NullDevice, LoopKeepsPlayingUntilStopped) {
    AudioSourceState source;
    source.SetClip(clip);
    source.Loop = true;
    source.Play();
    // Five times the clip's length, so a source that ignored Loop would have finished long ago.
    Advance(1.0);
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    source.Stop();  // again: harmless
}

TEST_F(NullDevice, VolumeReachesThePlayingVoiceAndIsClamped) {
    AudioSourceState source;
    source.SetClip(clip);
    source.SetVolume(0.25f);
    source.Play();
    // Asks the backend and not the source, to show that the setting reached the voice; the later
    // calls change it while it is playing.
    EXPECT_FLOAT_EQ(AudioDevice::Backend().Volume(source.Voice()), 0.25f);
    source.SetVolume(3);
    EXPECT_FLOAT_EQ(source.Volume(), 1);
    EXPECT_FLOAT_EQ(AudioDevice::Backend().Volume(source.Voice()), 1);
    source.SetVolume(-1);
    EXPECT_FLOAT_EQ(AudioDevice::Backend().Volume(source.Voice()), 0);
}

TEST_F(NullDevice, ListenerVolumeMutesEverythingAndIsClamped) {
    auto* null = dynamic_cast<NullAudioBackend*>(&AudioDevice::Backend());
    ASSERT_NE(null, nullptr);
    AudioDevice::SetListenerVolume(0);
    EXPECT_EQ(null->MasterVolume(), 0);
    AudioDevice::SetListenerVolume(5);
    EXPECT_EQ(AudioDevice::ListenerVolume(), 1);
    EXPECT_EQ(null->MasterVolume(), 1);
    AudioDevice::SetListenerVolume(0);
    AudioDevice::OpenNull();
    // The backend is fetched again because OpenNull may have replaced the object that the earlier
    // pointer refers to.
    EXPECT_EQ(dynamic_cast<NullAudioBackend&>(AudioDevice::Backend()).MasterVolume(), 0) << "a new device keeps it";
}

TEST_F(NullDevice, ActivationPlaysOnlyWhenAskedAndDeactivationStops) {
    AudioSourceState source;
    source.SetClip(clip);
    source.OnActivated();
    EXPECT_FALSE(source.IsPlaying());
    source.PlayOnActivation = true;
    source.OnActivated();
    EXPECT_TRUE(source.IsPlaying());
    source.OnDeactivated();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(NullDevice, NewClipStopsTheOldAndAMissingClipIsLoggedOnce) {
    AudioSourceState source;
    source.Play();
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    // Two plays without a clip give a single warning, so a caller that retries does not flood the
    // log.
    EXPECT_EQ(Log::Count(LogLevel::Warning), 1u);

    source.SetClip(clip);
    source.Loop = true;
    source.Play();
    // The id is kept because the source may let go of its voice when the clip changes. No time
    // passes before the check, so only SetClip can have silenced it.
    VoiceId old = source.Voice();
    source.SetClip(AudioClip::Tone(880, 0.1f));
    EXPECT_FALSE(AudioDevice::Backend().IsPlaying(old));
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(NullDevice, DestroyedSourceFallsSilentAndCopiesDoNotShareTheVoice) {
    VoiceId voice = 0;
    AudioSourceState settings;
    settings.SetClip(clip);
    settings.Loop = true;
    settings.SetVolume(0.5f);
    {
        // The inner block ends the life of both sources while their voice id stays known outside.
        // The clip loops, so it can fall silent only by being stopped. A copy takes over the clip,
        // loop flag and volume, but not the playing voice.
        AudioSourceState source = settings;
        source.Play();
        voice = source.Voice();
        AudioSourceState copy = source;
        EXPECT_FALSE(copy.IsPlaying());
        EXPECT_TRUE(copy.Loop);
        EXPECT_FLOAT_EQ(copy.Volume(), 0.5f);
    }
    EXPECT_FALSE(AudioDevice::Backend().IsPlaying(voice));
}

class DummyDriver : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
        // SDL reads this variable when audio is opened, so it must be set before Open. The dummy
        // driver needs no sound hardware.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        AudioDevice::SetListenerVolume(1);
        ASSERT_TRUE(AudioDevice::Open()) << "SDL_mixer did not open with the dummy driver";
    }
    void TearDown() override { AudioDevice::Close(); }

    // SDL_mixer plays in real time, so the thread has to sleep for real; Update then tells the
    // device about the same span.
    static void Wait(double seconds) {
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        AudioDevice::Update(seconds);
    }
};

TEST_F(DummyDriver, SourcePlaysStopsLoopsAndFinishes) {
    EXPECT_FALSE(AudioDevice::IsNull());
    EXPECT_STREQ(AudioDevice::BackendName(), "SDL_mixer");
    AudioSourceState once, looped;
    once.SetClip(AudioClip::Tone(440, 0.1f));
    looped.SetClip(AudioClip::Tone(660, 0.1f, 0.3f, Waveform::Square));
    looped.Loop = true;
    looped.SetVolume(0.5f);

    once.Play();
    looped.Play();
    EXPECT_TRUE(once.IsPlaying());
    EXPECT_TRUE(looped.IsPlaying());
    // SDL_mixer stores volume in whole steps up to 128, so a value read back is compared with a
    // tolerance.
    EXPECT_NEAR(AudioDevice::Backend().Volume(looped.Voice()), 0.5f, 0.01f);
    once.Play();  // restart
    EXPECT_TRUE(once.IsPlaying());

    Wait(0.6);
    EXPECT_FALSE(once.IsPlaying()) << "a 0.1 s clip still plays after 0.6 s";
    EXPECT_TRUE(looped.IsPlaying());
    looped.Stop();
    EXPECT_FALSE(looped.IsPlaying());
}

TEST_F(DummyDriver, ManyPlaysOfOneClipAndListenerMuteDoNotBreakTheDevice) {
    auto clip = AudioClip::Tone(440, 0.05f);
    AudioDevice::SetListenerVolume(0);
    std::vector<AudioSourceState> sources(40);
    for (auto& s : sources) {
        s.SetClip(clip);
        s.Play();
    }
    int playing = 0;
    for (auto& s : sources) playing += s.IsPlaying() ? 1 : 0;
    // Not all 40 are required: a clip of 0.05 s may end while the others are being started, and
    // the mixer has a limited number of channels.
    EXPECT_GE(playing, 30);
    AudioDevice::SetListenerVolume(1);
}

TEST(AudioDeviceOpen, FailureFallsBackToTheNullDeviceAndLogsOnce) {
    Log::SetEcho(false);
    Log::Clear();
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    EXPECT_FALSE(AudioDevice::Open());
    EXPECT_FALSE(AudioDevice::Open());
    // The environment belongs to the process, so a driver that exists is named again before
    // anything later opens the device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_TRUE(AudioDevice::IsNull());
    // Both attempts failed, yet there is one warning: repeated failures to open are not reported
    // again.
    EXPECT_EQ(Log::Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(Log::Contains("no sound device"));

    AudioSourceState source;  // still works, silently
    source.SetClip(AudioClip::Tone(440, 0.1f));
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    AudioDevice::OpenNull();
}

}  // namespace
}  // namespace eng
