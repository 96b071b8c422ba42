/*
 * Both kinds of full advert open a request in the shared book and remember its id. The scripted
 * flag then either ends the request at once or marks it showing until a test finishes it, so flags
 * must be set before the show call.
 */
#include "engine/platform/FakeAdverts.h"

#include "engine/core/Log.h"

namespace eng {

bool FakeAdverts::Finish(uint64_t requestId, AdOutcome outcome, const std::string& error) {
    return requests_.Finish(requestId, outcome, error);
}

bool FakeAdverts::FinishLast(AdOutcome outcome, const std::string& error) {
    // Targets the newest request of either kind; after a refused show that one has already ended,
    // so the answer is false.
    return requests_.Finish(lastRequest_, outcome, error);
}

void FakeAdverts::Setup() { calls_.Add("Setup()"); }

bool FakeAdverts::ShowBanner() {
    calls_.Add(Str("ShowBanner() -> ", bannerAnswer_ ? "true" : "false"));
    return bannerAnswer_;
}

bool FakeAdverts::HideBanner() {
    // Hiding succeeds whatever the scripted banner answer is.
    calls_.Add("HideBanner() -> true");
    return true;
}

int FakeAdverts::SubscribeBannerStatus(std::function<void(int)> handler) {
    return bannerStatus_.Subscribe(std::move(handler));
}

bool FakeAdverts::ShowInterstitial(const std::string& placement, AdCallback done) {
    lastRequest_ = requests_.Open(AdKind::Interstitial, placement, std::move(done));
    calls_.Add(Str("ShowInterstitial(", placement, ") -> ", interstitialWillShow_ ? "true" : "false"));
    if (!interstitialWillShow_) {
        // The refusal also goes through the book, so the request ends as NotShown besides the
        // false return.
        requests_.Finish(lastRequest_, AdOutcome::NotShown);
        return false;
    }
    requests_.MarkShowing(lastRequest_);
    return true;
}

void FakeAdverts::ShowRewarded(const std::string& placement, AdCallback done) {
    lastRequest_ = requests_.Open(AdKind::Rewarded, placement, std::move(done));
    calls_.Add(Str("ShowRewarded(", placement, ")"));
    if (!rewardedReady_) {
        // With no return value, the outcome is the only way to report that no advert was ready.
        requests_.Finish(lastRequest_, AdOutcome::NotReady);
        return;
    }
    requests_.MarkShowing(lastRequest_);
}

int FakeAdverts::SubscribePauseMusic(std::function<void(bool)> handler) {
    return pauseMusic_.Subscribe(std::move(handler));
}

}  // namespace eng
