// The registry, the service events, haptics, capture and share, and the app info.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/platform/DesktopHaptics.h"
#include "engine/platform/DesktopPublisher.h"
#include "engine/platform/DesktopShare.h"
#include "engine/platform/FakeAdverts.h"
#include "engine/platform/FakeHaptics.h"
#include "engine/platform/FakeShare.h"
#include "engine/platform/Platform.h"
#include "engine/platform/ServiceCalls.h"
#include "engine/platform/ServiceEvent.h"

#include "tests/engine/platform/ServiceTest.h"

namespace eng {
namespace {

// Covers the Platform registry and several small services behind it. Callbacks here don't run
// inside the call that causes them: they wait in MainThreadQueue until Drain, and some also need
// an Update first, so the tests step these by hand to pin down when an answer arrives. Platform is
// shared by the whole process, so the fixture resets it to the desktop services before and after
// each test. The reset in TearDown comes before the base class empties the queue, so callbacks
// still waiting then are dropped.
class Services : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        Platform::ResetToDesktop();
    }
    void TearDown() override {
        Platform::ResetToDesktop();
        ServiceTest::TearDown();
    }
};

TEST_F(Services, RegistryServesDesktopStandInsUntilATestInstallsAFake) {
    EXPECT_NE(dynamic_cast<DesktopHaptics*>(&Platform::Haptics()), nullptr);
    auto fake = std::make_unique<FakeHaptics>();
    // Taken before the move, since the unique_ptr is empty afterwards; it lets the test recognise
    // the installed object by address.
    FakeHaptics* installed = fake.get();
    Platform::Install(std::move(fake));
    EXPECT_EQ(&Platform::Haptics(), installed);

    // The null pointer carries its type, so Install knows which service is meant.
    Platform::Install(std::unique_ptr<IHaptics>());
    EXPECT_EQ(&Platform::Haptics(), installed) << "a null install keeps the current service";
    EXPECT_TRUE(Log::Contains("no haptics given"));

    Platform::ResetToDesktop();
    EXPECT_NE(dynamic_cast<DesktopHaptics*>(&Platform::Haptics()), nullptr);
}

TEST_F(Services, DesktopAdvertPausesTheMusicThroughThePublisher) {
    std::vector<bool> paused;
    Platform::Publisher().SubscribePauseMusic([&](bool p) { paused.push_back(p); });
    Platform::Adverts().Setup();
    bool closed = false;
    ASSERT_TRUE(Platform::Adverts().ShowInterstitial("Level_Completed", [&](const AdResult&) { closed = true; }));
    // Five seconds in steps of 1/60, long enough for the advert to end. Each frame needs both
    // calls: Update moves the advert on and Drain runs the callbacks.
    for (int frame = 0; frame < 60 * 5; ++frame) {
        Platform::Update(1.0 / 60);
        MainThreadQueue::Drain();
    }
    EXPECT_TRUE(closed);
    EXPECT_EQ(paused, (std::vector<bool>{true, false}));
}

// Raise(1) is queued for a, b and c, but a is removed before Drain, leaving b1 and c1. b removes
// itself while being called, which must not make c miss its turn, so Raise(2) gives only c2.
// Raise(3) is still queued when the event is destroyed, so it reaches nobody.
TEST_F(Services, EventDropsHandlersRemovedBeforeDeliveryAndDiesQuietly) {
    std::vector<std::string> got;
    {
        ServiceEvent<int> event;
        int a = event.Subscribe([&](int v) { got.push_back(Str("a", v)); });
        // Declared before the handler because the handler captures it by reference; Subscribe has
        // filled in the id by the time the handler runs.
        int b = 0;
        b = event.Subscribe([&](int v) {
            got.push_back(Str("b", v));
            event.Unsubscribe(b);
        });
        event.Subscribe([&](int v) { got.push_back(Str("c", v)); });
        event.Raise(1);
        event.Unsubscribe(a);
        MainThreadQueue::Drain();
        event.Raise(2);
        MainThreadQueue::Drain();
        event.Raise(3);
    }
    MainThreadQueue::Drain();  // the event is gone: nothing is called
    EXPECT_EQ(got, (std::vector<std::string>{"b1", "c1", "c2"}));
}

TEST_F(Services, HapticsSwitchMutesEveryKind) {
    DesktopHaptics haptics;
    haptics.Play(HapticKind::Selection);
    haptics.SetEnabled(false);
    // Played while switched off: these kinds must be missing from Played, though the call record
    // still notes them as muted.
    for (HapticKind k :
         {HapticKind::Light, HapticKind::Medium, HapticKind::Heavy, HapticKind::Success, HapticKind::Failure}) {
        haptics.Play(k);
    }
    haptics.SetEnabled(true);
    haptics.Play(HapticKind::Failure);
    EXPECT_EQ(haptics.Played(), (std::vector<HapticKind>{HapticKind::Selection, HapticKind::Failure}));
    EXPECT_TRUE(ServiceCalls::Contains("haptics.Play(heavy) muted"));

    FakeHaptics fake;
    fake.SetEnabled(false);
    fake.Play(HapticKind::Light);
    EXPECT_TRUE(fake.Played().empty());
    EXPECT_EQ(fake.Calls(), (std::vector<std::string>{"SetEnabled(false)", "Play(light) muted"}));
}

TEST_F(Services, CaptureAnswersOneFrameLaterWithAnImageOrNothing) {
    DesktopShare share;
    std::vector<std::optional<Image>> got;
    share.CaptureScreenshot([&](std::optional<Image> image) { got.push_back(std::move(image)); });
    // Draining without an Update shows that the answer waits for the next frame and not just for
    // the queue.
    MainThreadQueue::Drain();
    EXPECT_TRUE(got.empty()) << "answered in the same frame";
    share.Update(1.0 / 60);
    MainThreadQueue::Drain();
    ASSERT_EQ(got.size(), 1u);
    ASSERT_TRUE(got[0].has_value());
    EXPECT_EQ(got[0]->width, 64);
    // Four bytes for each pixel: 64 * 64 * 4 = 16384.
    EXPECT_EQ(got[0]->rgba.size(), 64u * 64u * 4u);

    // A failed capture still calls back, with no image, so a waiting caller always gets its
    // answer.
    share.SetCaptureFails(true);
    share.CaptureScreenshot([&](std::optional<Image> image) { got.push_back(std::move(image)); });
    share.Update(1.0 / 60);
    MainThreadQueue::Drain();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_FALSE(got[1].has_value());

    share.SetCaptureFails(false);
    // Replaces the built-in picture; the 8 by 4 size differs from 64 by 64, so the height tells
    // which source was used.
    share.SetCaptureSource([] { return std::optional<Image>(DesktopShare::GeneratedImage(8, 4)); });
    share.CaptureScreenshot([&](std::optional<Image> image) { got.push_back(std::move(image)); });
    share.Update(1.0 / 60);
    MainThreadQueue::Drain();
    ASSERT_TRUE(got[2].has_value());
    EXPECT_EQ(got[2]->height, 4);

    share.ShareImage(*got[0], "look at this");
    EXPECT_EQ(share.Shared().size(), 1u);
    EXPECT_TRUE(ServiceCalls::Contains("share.ShareImage(64x64, look at this)"));
}

TEST_F(Services, FakeShareWaitsForTheTestsAnswer) {
    FakeShare share;
    int answered = 0;
    // Adds 10 for an image and 1 for none, so a total of 1 means one answer without an image.
    share.CaptureScreenshot([&](std::optional<Image> image) { answered += image ? 10 : 1; });
    EXPECT_EQ(share.WaitingCaptures(), 1u);
    EXPECT_TRUE(share.AnswerCapture(std::nullopt));
    // The only waiting capture has been answered, so there is none left for this call.
    EXPECT_FALSE(share.AnswerCapture(std::nullopt));
    MainThreadQueue::Drain();
    EXPECT_EQ(answered, 1);
}

TEST_F(Services, AppInfoIsSettableAndResets) {
    Platform::App().SetIdentifier("com.test.game");
    Platform::App().SetVersion("1.3");
    EXPECT_EQ(Platform::App().Identifier(), "com.test.game");
    EXPECT_EQ(Platform::App().Version(), "1.3");
    // A reset also covers the app info, putting the default version back.
    Platform::ResetToDesktop();
    EXPECT_EQ(Platform::App().Version(), AppInfo::kDefaultVersion);
}

}  // namespace
}  // namespace eng
