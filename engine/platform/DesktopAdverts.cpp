/*
 * Plays the part of an advert service from a settable behaviour. A show call opens a request and
 * then either finishes it at once or starts a showing, which Update (by counting down) or Close
 * ends through EndShowing. The showing id is the shared state: it is nonzero while an advert is up
 * and names the request to finish. Nothing shows before Setup, and outcomes reach the caller
 * through the request's callback.
 */
#include "engine/platform/DesktopAdverts.h"

#include "engine/core/Log.h"
#include "engine/platform/ServiceCalls.h"

namespace eng {
namespace {
void Record(const std::string& call) { ServiceCalls::Record("adverts", call); }
}  // namespace

DesktopAdverts::DesktopAdverts() = default;

DesktopAdverts::~DesktopAdverts() {
    // Only the page is taken down here; a request still open is ended with an error when requests_
    // is destroyed.
    if (IsShowing() && presenter_) presenter_->Hide();
}

void DesktopAdverts::Setup() {
    Record("Setup()");
    if (setUp_) {
        Log::Info("adverts: Setup called again; ignored");
        return;
    }
    setUp_ = true;
}

bool DesktopAdverts::ShowBanner() {
    bool shown = setUp_ && behaviour_.bannerAvailable;
    Record(Str("ShowBanner() -> ", shown ? "true" : "false"));
    if (!shown) return false;
    // Subscribers hear only of changes, so showing a visible banner again raises nothing yet still
    // returns true.
    if (!bannerVisible_) {
        bannerVisible_ = true;
        bannerStatus_.Raise(behaviour_.bannerHeight);
    }
    return true;
}

bool DesktopAdverts::HideBanner() {
    Record("HideBanner() -> true");
    if (bannerVisible_) {
        bannerVisible_ = false;
        bannerStatus_.Raise(0);
    }
    return true;
}

int DesktopAdverts::BannerHeight() const { return bannerVisible_ ? behaviour_.bannerHeight : 0; }

int DesktopAdverts::SubscribeBannerStatus(std::function<void(int)> handler) {
    return bannerStatus_.Subscribe(std::move(handler));
}

void DesktopAdverts::UnsubscribeBannerStatus(int token) { bannerStatus_.Unsubscribe(token); }

bool DesktopAdverts::ShowInterstitial(const std::string& placement, AdCallback done) {
    uint64_t id = requests_.Open(AdKind::Interstitial, placement, std::move(done));
    // With another advert on screen none will show: the caller goes on at once, as a service answers.
    bool willShow = setUp_ && behaviour_.interstitial != InterstitialAnswer::DontShow && !IsShowing();
    Record(Str("ShowInterstitial(", placement, ") -> ", willShow ? "true" : "false", " #", id));
    if (!willShow) {
        requests_.Finish(id, AdOutcome::NotShown);
        return false;
    }
    // The return value says whether the service took the request, not whether an advert appeared:
    // a failing interstitial returns true and reports its error through the callback.
    if (behaviour_.interstitial == InterstitialAnswer::Fail) {
        requests_.Finish(id, AdOutcome::Error, "the interstitial failed to show");
        return true;
    }
    StartShowing(id, AdKind::Interstitial, placement);
    return true;
}

bool DesktopAdverts::IsRewardedReady() const { return setUp_ && behaviour_.rewardedReady; }

void DesktopAdverts::ShowRewarded(const std::string& placement, AdCallback done) {
    uint64_t id = requests_.Open(AdKind::Rewarded, placement, std::move(done));
    Record(Str("ShowRewarded(", placement, ") #", id));
    if (!IsRewardedReady()) {
        requests_.Finish(id, AdOutcome::NotReady);
    } else if (behaviour_.rewarded == RewardedAnswer::Error) {
        requests_.Finish(id, AdOutcome::Error, "the rewarded video failed to show");
    } else {
        // If another advert is up, StartShowing ends this request with an error, whereas an
        // interstitial in that case ends as not shown.
        StartShowing(id, AdKind::Rewarded, placement);
    }
}

int DesktopAdverts::SubscribePauseMusic(std::function<void(bool)> handler) {
    return pauseMusic_.Subscribe(std::move(handler));
}

void DesktopAdverts::UnsubscribePauseMusic(int token) { pauseMusic_.Unsubscribe(token); }

bool DesktopAdverts::StartShowing(uint64_t id, AdKind kind, const std::string& placement) {
    if (IsShowing()) {
        requests_.Finish(id, AdOutcome::Error, "another advert is showing");
        return false;
    }
    requests_.MarkShowing(id);
    showingId_ = id;
    showingLeft_ = behaviour_.showSeconds;
    pauseMusic_.Raise(true);
    if (presenter_) presenter_->Show(kind, placement, showingLeft_);
    return true;
}

void DesktopAdverts::EndShowing(AdOutcome outcome) {
    // The showing state is cleared before anyone is told, so a presenter or music handler that
    // calls Close from inside these calls finds no advert and cannot end the request a second
    // time.
    uint64_t id = showingId_;
    showingId_ = 0;
    showingLeft_ = 0;
    if (presenter_) presenter_->Hide();
    pauseMusic_.Raise(false);
    requests_.Finish(id, outcome);
    if (behaviour_.errorAfterClose) requests_.Finish(id, AdOutcome::Error, "late error after the close");
}

void DesktopAdverts::Close(bool watched) {
    if (!IsShowing()) {
        Log::Info("adverts: Close with no advert showing; ignored");
        return;
    }
    const AdRequest* r = requests_.Find(showingId_);
    bool rewarded = r && r->kind == AdKind::Rewarded;
    Record(Str("Close(", watched ? "watched" : "early", ") #", showingId_));
    // Only a rewarded advert can count as watched; an interstitial ends as closed whatever the
    // flag says.
    EndShowing(rewarded && watched ? AdOutcome::Watched : AdOutcome::Closed);
}

double DesktopAdverts::SecondsLeft() const { return showingLeft_; }

void DesktopAdverts::Update(double realSeconds) {
    if (!IsShowing()) return;
    // With 3 seconds to show and updates of 1 second, the third brings the count to 0 and ends the
    // advert.
    showingLeft_ -= realSeconds;
    if (showingLeft_ > 0) return;
    const AdRequest* r = requests_.Find(showingId_);
    bool rewarded = r && r->kind == AdKind::Rewarded;
    // A rewarded advert set to be closed early still runs its full time here; only the outcome
    // differs.
    bool watched = rewarded && behaviour_.rewarded == RewardedAnswer::Watched;
    EndShowing(watched ? AdOutcome::Watched : AdOutcome::Closed);
}

}  // namespace eng
