// The desktop stand-in of the advert service. It answers as a real service would, following its
// Behaviour: rewarded ready or not, watched, closed early or error; interstitials show, don't show
// or fail. A shown advert lasts `showSeconds` of real time (advanced by Update), then closes by
// itself; with a presenter the player sees a placeholder page and may close it sooner. The music is
// paused while an advert shows. Limits: one advert at a time; a second request fails with an error.
#pragma once

#include "engine/platform/AdPresenter.h"
#include "engine/platform/AdRequests.h"
#include "engine/platform/IAdverts.h"
#include "engine/platform/ServiceEvent.h"

namespace eng {

class DesktopAdverts : public IAdverts {
public:
    enum class RewardedAnswer { Watched, ClosedEarly, Error };
    enum class InterstitialAnswer { Show, DontShow, Fail };

    struct Behaviour {
        bool rewardedReady = true;
        RewardedAnswer rewarded = RewardedAnswer::Watched;
        InterstitialAnswer interstitial = InterstitialAnswer::Show;
        double showSeconds = 3.0;
        bool bannerAvailable = true;
        int bannerHeight = 168;
        // Some services report an error after the close; the request must still end only once.
        bool errorAfterClose = false;
    };

    DesktopAdverts();
    ~DesktopAdverts() override;

    void SetBehaviour(const Behaviour& behaviour) { behaviour_ = behaviour; }
    const Behaviour& GetBehaviour() const { return behaviour_; }
    // Not owned; pass nullptr before the presenter goes away.
    void SetPresenter(AdPresenter* presenter) { presenter_ = presenter; }

    // The placeholder page's close control. Ignored when no advert shows.
    void Close(bool watched);
    bool IsShowing() const { return showingId_ != 0; }
    double SecondsLeft() const;

    void Setup() override;
    bool ShowBanner() override;
    bool HideBanner() override;
    int BannerHeight() const override;
    int SubscribeBannerStatus(std::function<void(int)> handler) override;
    void UnsubscribeBannerStatus(int token) override;
    bool ShowInterstitial(const std::string& placement, AdCallback done) override;
    bool IsRewardedReady() const override;
    void ShowRewarded(const std::string& placement, AdCallback done) override;
    int SubscribePauseMusic(std::function<void(bool)> handler) override;
    void UnsubscribePauseMusic(int token) override;
    void Update(double realSeconds) override;

    const AdRequests& Requests() const { return requests_; }

private:
    bool StartShowing(uint64_t id, AdKind kind, const std::string& placement);
    void EndShowing(AdOutcome outcome);

    Behaviour behaviour_;
    AdRequests requests_{"adverts"};
    ServiceEvent<int> bannerStatus_;
    ServiceEvent<bool> pauseMusic_;
    AdPresenter* presenter_ = nullptr;
    bool setUp_ = false;
    bool bannerVisible_ = false;
    uint64_t showingId_ = 0;
    double showingLeft_ = 0;
};

}  // namespace eng
