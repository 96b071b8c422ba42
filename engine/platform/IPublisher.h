// The publisher's analytics and core service: level and mission events, custom events, the
// pause-music event, the privacy consent state and screen, and the rate-us prompt. Nothing returns
// a result the game acts on except the consent state. Limits: events are fire-and-forget.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/platform/ServiceParams.h"

namespace eng {

class IPublisher {
public:
    virtual ~IPublisher() = default;

    virtual void Setup() = 0;
    virtual void LevelUp(int level, const ServiceParams& params) = 0;
    virtual void MissionStarted(int mission, const ServiceParams& params) = 0;
    virtual void MissionComplete(const ServiceParams& params) = 0;
    virtual void MissionFailed(const ServiceParams& params) = 0;
    // targetMask picks the service's back-ends (bit flags).
    virtual void CustomEvent(int64_t targetMask, const std::string& name, const ServiceParams& params, bool timed,
                             bool internal) = 0;

    // True while the game's music should be silent (an advert plays), false afterwards.
    virtual int SubscribePauseMusic(std::function<void(bool)> handler) = 0;
    virtual void UnsubscribePauseMusic(int token) = 0;

    // 1 and 2 mean the player consented; other values mean not (yet).
    virtual int ConsentState() const = 0;
    virtual void ShowPrivacySettings() = 0;
    virtual void ShowRateUs() = 0;

    virtual void Update(double /*realSeconds*/) {}
};

}  // namespace eng
