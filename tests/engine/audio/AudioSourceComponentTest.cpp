// The audio source component: a clip given at run time, play on activation, stop on hiding.
#include <gtest/gtest.h>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

using namespace eng;

// Each case builds its own null device and engine, so no sound or object carries over from the
// case before.
TEST(AudioSourceComponent, PlaysAClipGivenAtRunTimeAndFollowsItsObject) {
    struct Case {
        const char* what;
        bool playOnAwake;
        bool playByCode;
        bool playingAfterShow;
    };
    const Case cases[] = {
        {"nothing asked", false, false, false},
        {"play on activation", true, false, true},
        {"played by code", false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Log::SetEcho(false);
        Log::Clear();
        AudioDevice::OpenNull();
        Engine engine;
        GameObject* dog = GameObject::Create("DogBarkSound");
        // Hidden before the component is added, so that PlayOnAwake, the volume and the clip are
        // all in place when the object is shown. On an active object, activation could come before
        // these settings.
        dog->SetActive(false);
        auto* source = dog->AddComponent<AudioSource>();
        source->PlayOnAwake = c.playOnAwake;
        source->Volume = 0.5f;
        source->SetClip(AudioClip::Tone(300, 1.0f));
        dog->SetActive(true);
        if (c.playByCode) source->Play();
        EXPECT_EQ(source->IsPlaying(), c.playingAfterShow);
        EXPECT_FLOAT_EQ(source->State().Volume(), 0.5f);
        source->SetClip(AudioClip::Tone(500, 1.0f));
        // Setting a clip does not start it, even in the cases where activation did: after a swap
        // the source is silent until Play is called.
        EXPECT_FALSE(source->IsPlaying()) << "a new clip stops the old one";
        source->Play();
        EXPECT_TRUE(source->IsPlaying());
        source->Play();
        EXPECT_TRUE(source->IsPlaying()) << "played again: restarted";
        dog->SetActive(false);
        EXPECT_FALSE(source->IsPlaying()) << "hiding stops it";
        // Covers the whole sequence, so playing again while already playing and hiding a playing
        // source must not log anything either.
        EXPECT_EQ(Log::Count(LogLevel::Error) + Log::Count(LogLevel::Warning), 0u);
        Log::SetEcho(true);
    }
}
