// The publisher's advert service: banner, interstitials and rewarded videos by placement name.
// Every request ends in exactly one terminal callback, delivered on the main thread in the input
// phase; see AdRequests for how that is kept. Limits: no cooldowns, no frequency caps.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace eng {

enum class AdKind { Interstitial, Rewarded };

enum class AdOutcome {
    Watched,   // rewarded video seen to the end
    Closed,    // interstitial closed, or rewarded video closed before the end (not watched)
    NotReady,  // rewarded: no video ready; nothing was shown
    NotShown,  // interstitial: ShowInterstitial answered false; nothing was shown
    Error,     // the service failed; AdResult::error says why
};

struct AdResult {
    uint64_t requestId = 0;
    AdKind kind = AdKind::Rewarded;
    std::string placement;
    AdOutcome outcome = AdOutcome::Error;
    std::string error;

    bool Watched() const { return outcome == AdOutcome::Watched; }
};

using AdCallback = std::function<void(const AdResult&)>;

const char* AdKindName(AdKind kind);
const char* AdOutcomeName(AdOutcome outcome);

class IAdverts {
public:
    virtual ~IAdverts() = default;

    // One set-up call at boot; requests before it are answered as the service is (not ready).
    virtual void Setup() = 0;

    // False: refused.
    virtual bool ShowBanner() = 0;
    virtual bool HideBanner() = 0;
    virtual int BannerHeight() const = 0;
    // Banner status: the banner height in pixels (0 when hidden).
    virtual int SubscribeBannerStatus(std::function<void(int)> handler) = 0;
    virtual void UnsubscribeBannerStatus(int token) = 0;

    // True: an advert will show and `done` gets Closed (or Error). False: none will show and
    // `done` gets NotShown (or Error); a caller that acts on the false answer ignores it.
    virtual bool ShowInterstitial(const std::string& placement, AdCallback done) = 0;

    virtual bool IsRewardedReady() const = 0;
    // `done` gets Watched, Closed (not watched), NotReady or Error.
    virtual void ShowRewarded(const std::string& placement, AdCallback done) = 0;

    // True while an advert plays, false when it has gone.
    virtual int SubscribePauseMusic(std::function<void(bool)> handler) = 0;
    virtual void UnsubscribePauseMusic(int token) = 0;

    // Real-time work (adverts closing after their delay); the frame calls it through Platform.
    virtual void Update(double /*realSeconds*/) {}
};

}  // namespace eng
