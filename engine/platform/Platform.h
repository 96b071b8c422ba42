// The one place that holds the current implementation of each outside service: the desktop
// stand-ins by default, fakes when a test installs them. Replacing a service destroys the old one
// (open advert requests end with an error). The frame calls Update with real time in its input
// phase, before MainThreadQueue::Drain, so callbacks land in that same phase.
// Limits: main thread only; a reference from a getter is valid until that service is replaced.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/platform/AppInfo.h"
#include "engine/platform/IAdverts.h"
#include "engine/platform/IAnalyticsSdk.h"
#include "engine/platform/IHaptics.h"
#include "engine/platform/ILinks.h"
#include "engine/platform/ILocalNotifications.h"
#include "engine/platform/IPublisher.h"
#include "engine/platform/IShare.h"

namespace eng {

class Platform {
public:
    static IAdverts& Adverts();
    static IPublisher& Publisher();
    static IAnalyticsSdk& AnalyticsSdk();
    static ILocalNotifications& Notifications();
    static IHaptics& Haptics();
    static IShare& Share();
    static ILinks& Links();
    static AppInfo& App();

    static void Install(std::unique_ptr<IAdverts> service);
    static void Install(std::unique_ptr<IPublisher> service);
    static void Install(std::unique_ptr<IAnalyticsSdk> service);
    static void Install(std::unique_ptr<ILocalNotifications> service);
    static void Install(std::unique_ptr<IHaptics> service);
    static void Install(std::unique_ptr<IShare> service);
    static void Install(std::unique_ptr<ILinks> service);

    // Every service back to a fresh desktop stand-in writing into dataDirectory (empty: nothing is
    // written to disk), and the app info to its defaults.
    static void ResetToDesktop(const std::filesystem::path& dataDirectory = {});
    static const std::filesystem::path& DataDirectory();

    static void Update(double realSeconds);
};

}  // namespace eng
