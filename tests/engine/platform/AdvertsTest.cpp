// Advert requests end in exactly one terminal callback, whatever the service answers.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/platform/DesktopAdverts.h"
#include "engine/platform/FakeAdverts.h"
#include "engine/platform/Platform.h"
#include "engine/platform/ServiceCalls.h"

#include "tests/engine/platform/ServiceTest.h"

namespace eng {
namespace {

using Behaviour = DesktopAdverts::Behaviour;
using Rewarded = DesktopAdverts::RewardedAnswer;
using Interstitial = DesktopAdverts::InterstitialAnswer;

// Collects the answers in order of arrival. Keeping each one, and not just the latest, lets the
// tests count callbacks and catch a second one.
struct Results {
    std::vector<AdResult> got;
    // The callback holds this, so the Results must stay in place and alive until the queue has
    // been drained.
    AdCallback Callback() {
        return [this](const AdResult& r) { got.push_back(r); };
    }
};

class Adverts : public ServiceTest {
protected:
    // Frames of 1/60 s: the platform update, then the input-phase drain.
    static void RunFor(IAdverts& adverts, double seconds) {
        // Update comes before Drain in each frame, so an answer queued when the page ends is
        // delivered in that same frame. Without Drain, time would pass and no callback would run.
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            adverts.Update(1.0 / 60);
            MainThreadQueue::Drain();
        }
    }
};

struct Case {
    const char* name;
    Behaviour behaviour;
    // False leaves Setup out: a rewarded request then ends as NotReady and an interstitial as
    // NotShown.
    bool setUp;
    AdKind kind;
    // The value ShowInterstitial must return at once. Rewarded rows fill it in, but it is not read
    // for them.
    bool willShow;  // interstitial answer
    AdOutcome outcome;
    // Also decides whether the test expects a wait before the callback and a pause and resume of
    // the music.
    bool showsPage;
};

// Builds the answers for a table row. The page time is fixed at 2.0 s because the test's waits
// rest on it: 1.9 s must be too early, and 3.0 s more must be enough. With lateError an error
// follows after the page has closed, on top of the normal ending.
Behaviour With(Rewarded r, Interstitial i = Interstitial::Show, bool ready = true, bool lateError = false) {
    Behaviour b;
    b.rewarded = r;
    b.interstitial = i;
    b.rewardedReady = ready;
    b.errorAfterClose = lateError;
    b.showSeconds = 2.0;
    return b;
}

TEST_F(Adverts, DesktopStandInEndsEachRequestWithExactlyOneCallback) {
    const Case cases[] = {
        {"rewarded watched", With(Rewarded::Watched), true, AdKind::Rewarded, true, AdOutcome::Watched, true},
        {"rewarded closed early", With(Rewarded::ClosedEarly), true, AdKind::Rewarded, true, AdOutcome::Closed, true},
        {"rewarded not ready", With(Rewarded::Watched, Interstitial::Show, false), true, AdKind::Rewarded, true,
         AdOutcome::NotReady, false},
        {"rewarded error", With(Rewarded::Error), true, AdKind::Rewarded, true, AdOutcome::Error, false},
        {"rewarded before set-up", With(Rewarded::Watched), false, AdKind::Rewarded, true, AdOutcome::NotReady, false},
        {"rewarded error after close", With(Rewarded::Watched, Interstitial::Show, true, true), true, AdKind::Rewarded,
         true, AdOutcome::Watched, true},
        {"interstitial shown", With(Rewarded::Watched, Interstitial::Show), true, AdKind::Interstitial, true,
         AdOutcome::Closed, true},
        {"interstitial not shown", With(Rewarded::Watched, Interstitial::DontShow), true, AdKind::Interstitial, false,
         AdOutcome::NotShown, false},
        {"interstitial fails", With(Rewarded::Watched, Interstitial::Fail), true, AdKind::Interstitial, true,
         AdOutcome::Error, false},
        {"interstitial error after close", With(Rewarded::Watched, Interstitial::Show, true, true), true,
         AdKind::Interstitial, true, AdOutcome::Closed, true},
        {"interstitial before set-up", With(Rewarded::Watched), false, AdKind::Interstitial, false, AdOutcome::NotShown,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The queue is static and outlives a row, so a callback left from an earlier one has to go
        // before this row counts its own.
        MainThreadQueue::Clear();
        DesktopAdverts adverts;
        adverts.SetBehaviour(c.behaviour);
        if (c.setUp) adverts.Setup();
        Results results;
        std::vector<bool> music;
        adverts.SubscribePauseMusic([&](bool paused) { music.push_back(paused); });

        if (c.kind == AdKind::Rewarded) {
            adverts.ShowRewarded("flying_rv", results.Callback());
        } else {
            // The return value and the callback are separate answers: a request that returns false
            // still gets its NotShown callback through the queue.
            EXPECT_EQ(adverts.ShowInterstitial("Level_Completed", results.Callback()), c.willShow);
        }
        EXPECT_TRUE(results.got.empty()) << "callbacks wait for the main-thread queue";
        EXPECT_EQ(adverts.IsShowing(), c.showsPage);

        if (c.showsPage) {
            RunFor(adverts, 1.9);
            EXPECT_TRUE(results.got.empty()) << "closed before its delay";
        }
        // For a page this brings the total to 4.9 s, leaving nearly three seconds after the close
        // in which a late error or a second callback could arrive.
        RunFor(adverts, 3.0);

        ASSERT_EQ(results.got.size(), 1u);
        EXPECT_EQ(results.got[0].outcome, c.outcome) << AdOutcomeName(results.got[0].outcome);
        EXPECT_EQ(results.got[0].kind, c.kind);
        EXPECT_EQ(results.got[0].placement, c.kind == AdKind::Rewarded ? "flying_rv" : "Level_Completed");
        // Compares two booleans: an Error must carry a text, and other outcomes must leave it
        // empty.
        EXPECT_EQ(results.got[0].outcome == AdOutcome::Error, !results.got[0].error.empty());
        EXPECT_FALSE(adverts.IsShowing());
        EXPECT_EQ(adverts.Requests().OpenCount(), 0u);
        // Music pauses when a page opens and resumes when it closes. Outcomes reached without a
        // page must not touch it, so the list stays empty.
        const std::vector<bool> expectedMusic = c.showsPage ? std::vector<bool>{true, false} : std::vector<bool>{};
        EXPECT_EQ(music, expectedMusic);
        // The late error reaches a request that has ended. It is logged and dropped, as the single
        // result above confirms.
        if (c.behaviour.errorAfterClose && c.showsPage) {
            EXPECT_TRUE(Log::Contains("already ended"));
        }
    }
}

// Stands in for the drawn page and notes each call as text, so the test can check that one Show is
// followed by one Hide.
class RecordingPresenter : public AdPresenter {
public:
    std::vector<std::string> calls;
    void Show(AdKind kind, const std::string& placement, double seconds) override {
        calls.push_back(Str("Show ", AdKindName(kind), " ", placement, " ", seconds));
    }
    void Hide() override { calls.push_back("Hide"); }
};

TEST_F(Adverts, PlayerClosingThePlaceholderPageEarlyEndsItOnce) {
    DesktopAdverts adverts;
    RecordingPresenter page;
    adverts.SetPresenter(&page);
    adverts.Setup();
    Results results;

    adverts.ShowRewarded("level_skip", results.Callback());
    RunFor(adverts, 1.0);
    // No behaviour was set, so the default page time of 3 s applies: 3 - 1 = 2. The tolerance is
    // three frames, as RunFor moves in whole frames of 1/60 s.
    EXPECT_NEAR(adverts.SecondsLeft(), 2.0, 0.05);
    // False says the page was left before its end, which gives Closed, and Watched() is then
    // false.
    adverts.Close(false);
    // Runs past the 3 s at which the page would have closed by itself; that must not produce a
    // second answer.
    RunFor(adverts, 5.0);
    adverts.Close(true);  // a second press after the page went: ignored

    ASSERT_EQ(results.got.size(), 1u);
    EXPECT_EQ(results.got[0].outcome, AdOutcome::Closed);
    EXPECT_FALSE(results.got[0].Watched());
    EXPECT_EQ(page.calls, (std::vector<std::string>{"Show rewarded level_skip 3", "Hide"}));

    // Closing an interstitial page is a close whatever the page says.
    adverts.ShowInterstitial("Trivia_Fail", results.Callback());
    adverts.Close(true);
    // Close ends the request itself, so draining is enough and no Update is needed.
    MainThreadQueue::Drain();
    ASSERT_EQ(results.got.size(), 2u);
    EXPECT_EQ(results.got[1].outcome, AdOutcome::Closed);
}

TEST_F(Adverts, SecondRequestWhileOneShowsIsNotShownOrFailsAndTheFirstStillEndsOnce) {
    DesktopAdverts adverts;
    adverts.Setup();
    Results first, second, third;
    adverts.ShowRewarded("closet_store", first.Callback());
    // An interstitial asked for meanwhile (a level ending twice) is answered "none will show".
    EXPECT_FALSE(adverts.ShowInterstitial("Level_Completed", second.Callback()));
    // A refused rewarded request is told so by an Error callback, where the interstitial gets
    // NotShown. Neither may disturb the page already up.
    adverts.ShowRewarded("flying_rv", third.Callback());
    // Four seconds outlast the default 3 s page, so the first request runs to its natural end.
    RunFor(adverts, 4.0);

    ASSERT_EQ(second.got.size(), 1u);
    EXPECT_EQ(second.got[0].outcome, AdOutcome::NotShown);
    ASSERT_EQ(third.got.size(), 1u);
    EXPECT_EQ(third.got[0].outcome, AdOutcome::Error);
    ASSERT_EQ(first.got.size(), 1u);
    EXPECT_EQ(first.got[0].outcome, AdOutcome::Watched);
}

TEST_F(Adverts, ReplacingTheServiceEndsItsOpenRequestsWithAnError) {
    // Platform's services are static, so the test begins from the desktop set and puts it back at
    // the end; otherwise later tests could run with the fake.
    Platform::ResetToDesktop();
    Platform::Adverts().Setup();
    Results results;
    Platform::Adverts().ShowRewarded("trivia_skip", results.Callback());
    // Replaces the desktop service while its page is still up. The error has to be queued by the
    // replacement itself, because the test runs no Update afterwards.
    Platform::Install(std::make_unique<FakeAdverts>());
    MainThreadQueue::Drain();

    ASSERT_EQ(results.got.size(), 1u);
    EXPECT_EQ(results.got[0].outcome, AdOutcome::Error);
    Platform::ResetToDesktop();
}

TEST_F(Adverts, BannerShowsOnlyAfterSetUpAndReportsItsHeight) {
    DesktopAdverts adverts;
    std::vector<int> status;
    adverts.SubscribeBannerStatus([&](int h) { status.push_back(h); });
    EXPECT_FALSE(adverts.ShowBanner());
    adverts.Setup();
    EXPECT_TRUE(adverts.ShowBanner());
    EXPECT_TRUE(adverts.ShowBanner());  // already up: no second status
    EXPECT_EQ(adverts.BannerHeight(), adverts.GetBehaviour().bannerHeight);
    EXPECT_TRUE(adverts.HideBanner());
    EXPECT_EQ(adverts.BannerHeight(), 0);
    // Status reports wait in the queue. Two arrive, the height and then 0, though ShowBanner
    // succeeded twice.
    MainThreadQueue::Drain();
    EXPECT_EQ(status, (std::vector<int>{adverts.GetBehaviour().bannerHeight, 0}));

    // Default answers but for the missing banner: ShowBanner then fails even though set-up is
    // done.
    Behaviour none;
    none.bannerAvailable = false;
    adverts.SetBehaviour(none);
    EXPECT_FALSE(adverts.ShowBanner());
}

TEST_F(Adverts, RequestBookKeepsTheFirstTerminalAnswer) {
    AdRequests book("adverts");
    Results results;
    uint64_t id = book.Open(AdKind::Rewarded, "suspenselevel", results.Callback());
    // True only for the move into showing; a repeat returns false.
    EXPECT_TRUE(book.MarkShowing(id));
    EXPECT_FALSE(book.MarkShowing(id));
    EXPECT_TRUE(book.Finish(id, AdOutcome::Closed));
    // The first Finish decides. Later ones return false and queue nothing, and an id the book did
    // not give out, such as 999, is refused in the same way.
    EXPECT_FALSE(book.Finish(id, AdOutcome::Error, "late"));
    EXPECT_FALSE(book.Finish(id, AdOutcome::Watched));
    EXPECT_FALSE(book.Finish(999, AdOutcome::Watched));
    MainThreadQueue::Drain();

    ASSERT_EQ(results.got.size(), 1u);
    EXPECT_EQ(results.got[0].outcome, AdOutcome::Closed);
    // A finished record can still be looked up until newer finished ones push it out.
    EXPECT_EQ(book.Find(id)->state, AdRequestState::Done);

    // Old finished records are dropped; open ones never are.
    uint64_t open = book.Open(AdKind::Interstitial, "USA", nullptr);
    // Opens and finishes five more requests than the book keeps, so the older finished id falls
    // out. The open request is older than all of these and must survive. A null callback is
    // accepted.
    for (size_t i = 0; i < AdRequests::kKeptDone + 5; ++i)
        book.Finish(book.Open(AdKind::Rewarded, "x", nullptr), AdOutcome::NotReady);
    EXPECT_EQ(book.Find(id), nullptr);
    ASSERT_NE(book.Find(open), nullptr);
    EXPECT_EQ(book.Current()->id, open);
}

TEST_F(Adverts, FakeRecordsCallsAndEndsRequestsAsTheTestSays) {
    FakeAdverts fake;
    Results results;
    fake.Setup();
    fake.ShowRewarded("flying_rv", results.Callback());
    EXPECT_TRUE(fake.FinishLast(AdOutcome::Closed));
    // The request has already ended, so this second answer is refused and the results hold just
    // the first.
    EXPECT_FALSE(fake.FinishLast(AdOutcome::Error, "after close"));
    fake.SetInterstitialWillShow(false);
    // A refused request ends itself, as NotShown here and as NotReady for the rewarded one below,
    // with no FinishLast.
    EXPECT_FALSE(fake.ShowInterstitial("Level_Completed", results.Callback()));
    fake.SetRewardedReady(false);
    fake.ShowRewarded("level_skip", results.Callback());
    fake.SetBannerAnswer(false);
    EXPECT_FALSE(fake.ShowBanner());
    MainThreadQueue::Drain();

    ASSERT_EQ(results.got.size(), 3u);
    EXPECT_EQ(results.got[0].outcome, AdOutcome::Closed);
    EXPECT_EQ(results.got[1].outcome, AdOutcome::NotShown);
    EXPECT_EQ(results.got[2].outcome, AdOutcome::NotReady);
    // Calls lists the service requests with their answers. The test's own controls, such as
    // FinishLast and SetBannerAnswer, do not appear.
    EXPECT_EQ(fake.Calls(), (std::vector<std::string>{"Setup()", "ShowRewarded(flying_rv)",
                                                      "ShowInterstitial(Level_Completed) -> false",
                                                      "ShowRewarded(level_skip)", "ShowBanner() -> false"}));
    // The shared log also has the ending, with the request's id first: 1 for the first one opened.
    EXPECT_TRUE(ServiceCalls::Contains("adverts.Ended(1, rewarded, flying_rv, closed)"));
}

}  // namespace
}  // namespace eng
