// Desktop stand-in of the publisher service: every event becomes one JSON line in
// "publisher_events.jsonl" in the data directory; the privacy screen and the rate-us prompt are
// logged. RaisePauseMusic lets the desktop advert stand-in pause the music, as the real service
// does. Limits: no network; the consent state is a setting (1 by default, consented).
#pragma once

#include <filesystem>

#include "engine/platform/IPublisher.h"
#include "engine/platform/JsonLinesFile.h"
#include "engine/platform/ServiceEvent.h"

namespace eng {

class DesktopPublisher : public IPublisher {
public:
    explicit DesktopPublisher(const std::filesystem::path& dataDirectory = {});

    void SetDataDirectory(const std::filesystem::path& directory) { file_.SetDirectory(directory); }
    const JsonLinesFile& File() const { return file_; }
    void SetConsentState(int state) { consent_ = state; }
    void RaisePauseMusic(bool paused) { pauseMusic_.Raise(paused); }

    void Setup() override;
    void LevelUp(int level, const ServiceParams& params) override;
    void MissionStarted(int mission, const ServiceParams& params) override;
    void MissionComplete(const ServiceParams& params) override;
    void MissionFailed(const ServiceParams& params) override;
    void CustomEvent(int64_t targetMask, const std::string& name, const ServiceParams& params, bool timed,
                     bool internal) override;
    int SubscribePauseMusic(std::function<void(bool)> handler) override;
    void UnsubscribePauseMusic(int token) override { pauseMusic_.Unsubscribe(token); }
    int ConsentState() const override { return consent_; }
    void ShowPrivacySettings() override;
    void ShowRateUs() override;

private:
    void Write(const std::string& call, nlohmann::ordered_json line);

    JsonLinesFile file_{"publisher_events.jsonl"};
    ServiceEvent<bool> pauseMusic_;
    int consent_ = 1;
    bool setUp_ = false;
    bool warnedNoSetup_ = false;
};

}  // namespace eng
