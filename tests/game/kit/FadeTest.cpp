// The full-screen fade in game time: opaque from 0.5 s to 0.75 s after FadeInStart and clear at
// 1.25 s, at any time scale; colour kept; the switch form calls back while covered.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/UiImage.h"
#include "game/core/changeAlpha.h"
#include "tests/game/kit/KitFixture.h"

using namespace kittest;

namespace {
constexpr double kFrame = 1.0 / 60.0;

struct FadeRig : KitFixture {
    eng::UiImage* image = nullptr;
    changeAlpha* fade = nullptr;
    FadeRig() {
        auto* o = eng::GameObject::Create("Fade");
        image = o->AddComponent<eng::UiImage>();
        // Three different colour parts, so a fade that wrote or swapped any of them would show up.
        image->Colour = {0.2f, 0.3f, 0.4f, 0.0f};
        fade = o->AddComponent<changeAlpha>();
        Frames(1);
    }
    // The time scale is set through a static call, not held by this rig, so it is put back for
    // whatever runs next.
    ~FadeRig() { eng::Time::SetTimeScale(1); }
    float Alpha() const { return image->Colour.a; }
    // Runs real frames until `game` seconds of game time have passed since `from`.
    void RunGame(double from, double game) {
        while (eng::Time::GameTime() - from < game - 1e-9) engine.Frame(kFrame);
    }
};
}  // namespace

TEST(Fade, CoversFromHalfASecondToThreeQuartersAndClearsAtOneAndAQuarter) {
    // At scale 1.5 a frame is 0.025 s of game time, and the 1.25 s fade takes about 0.83 real
    // seconds.
    for (float scale : {1.0f, 1.5f}) {
        FadeRig f;
        eng::Time::SetTimeScale(scale);
        const double start = eng::Time::GameTime();
        const double realStart = eng::Time::RealTime();
        f.fade->FadeInStart();
        const double step = kFrame * scale;  // one frame of game time
        // Halfway up the half-second rise, so alpha should be near the middle; the bounds leave
        // room for the frame steps.
        f.RunGame(start, 0.25);
        EXPECT_GT(f.Alpha(), 0.3f) << scale;
        EXPECT_LT(f.Alpha(), 0.7f) << scale;
        f.RunGame(start, 0.5 + step);
        EXPECT_EQ(f.Alpha(), 1.0f) << scale << " covered by 0.5 s";
        // RunGame stops on the first frame at or past its mark and can overshoot by less than one
        // step, so aiming a step early still ends inside the covered stretch.
        f.RunGame(start, 0.75 - step);
        EXPECT_EQ(f.Alpha(), 1.0f) << scale << " still covered before 0.75 s";
        f.RunGame(start, 1.0);
        EXPECT_GT(f.Alpha(), 0.2f) << scale;
        EXPECT_LT(f.Alpha(), 0.8f) << scale;
        f.RunGame(start, 1.25 + 2 * step);
        EXPECT_EQ(f.Alpha(), 0.0f) << scale << " clear at 1.25 s";
        // Ties the fade to game time: at scale 1.5, 1.3 s of game time must pass in about 0.87
        // real seconds.
        EXPECT_NEAR(eng::Time::RealTime() - realStart, (1.25 + 2 * step) / scale, 2 * kFrame) << scale;
        EXPECT_FLOAT_EQ(f.image->Colour.r, 0.2f);
        EXPECT_FLOAT_EQ(f.image->Colour.g, 0.3f);
        EXPECT_FLOAT_EQ(f.image->Colour.b, 0.4f);
    }
}

TEST(Fade, StandsStillAtTimeScaleZeroAndGoesOnAfter) {
    FadeRig f;
    f.fade->FadeInStart();
    f.Frames(12);
    const float before = f.Alpha();
    eng::Time::SetTimeScale(0);
    f.Frames(120);
    EXPECT_EQ(f.Alpha(), before);
    eng::Time::SetTimeScale(1);
    // 12 frames before the stop and 24 after make 0.6 s, inside the covered stretch. Had the two
    // stopped seconds counted, the fade would be over and alpha 0.
    f.Frames(24);
    EXPECT_EQ(f.Alpha(), 1.0f);
}

TEST(Fade, TheSwitchCallsItsActionOnceWhileCovered) {
    FadeRig f;
    int actions = 0;
    // Outside the alpha range, so an action that never ran cannot look like a covered screen.
    float alphaAtAction = -1;
    bool ended = false;
    f.fade->FadeInOutSwitch(
        [&] {
            ++actions;
            alphaAtAction = f.Alpha();
        },
        nullptr, [&] { ended = true; });
    // 2.5 s, twice the length of the plain fade, so a second call of the action would have time to
    // show.
    f.Frames(150);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(alphaAtAction, 1.0f);
    EXPECT_TRUE(ended);
    EXPECT_EQ(f.Alpha(), 0.0f);
}
