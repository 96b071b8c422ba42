/*
 * Owns one instance of every outside service in a single lazily built state and hands out
 * references to them. The state starts with the desktop set; Install swaps one slot, and
 * ResetToDesktop rebuilds all of them. Update passes the frame's real time to each service in
 * turn. Getters dereference without a check, which holds because no slot is left null.
 */
#include "engine/platform/Platform.h"

#include "engine/core/Log.h"
#include "engine/platform/DesktopAdverts.h"
#include "engine/platform/DesktopAnalyticsSdk.h"
#include "engine/platform/DesktopHaptics.h"
#include "engine/platform/DesktopLinks.h"
#include "engine/platform/DesktopNotifications.h"
#include "engine/platform/DesktopPublisher.h"
#include "engine/platform/DesktopShare.h"

namespace eng {
namespace {
struct Services {
    std::filesystem::path dataDirectory;
    std::unique_ptr<IAdverts> adverts;
    std::unique_ptr<IPublisher> publisher;
    std::unique_ptr<IAnalyticsSdk> analytics;
    std::unique_ptr<ILocalNotifications> notifications;
    std::unique_ptr<IHaptics> haptics;
    std::unique_ptr<IShare> share;
    std::unique_ptr<ILinks> links;
    AppInfo app;
};

// Reads s.dataDirectory, so it must be set before the call.
void MakeDesktop(Services& s) {
    auto adverts = std::make_unique<DesktopAdverts>();
    // The real publisher service pauses the music while its adverts play; the desktop pair does
    // the same, as long as the current publisher is the desktop one.
    adverts->SubscribePauseMusic([](bool paused) {
        // The publisher is looked up on each event, not captured, because it may have been
        // replaced since; with any other kind installed the cast gives null and the event is
        // dropped. The handler must not fire during this set-up on first use, as
        // Platform::Publisher() would re-enter State() while its static is still being built.
        if (auto* publisher = dynamic_cast<DesktopPublisher*>(&Platform::Publisher()))
            publisher->RaisePauseMusic(paused);
    });
    s.adverts = std::move(adverts);
    s.publisher = std::make_unique<DesktopPublisher>(s.dataDirectory);
    s.analytics = std::make_unique<DesktopAnalyticsSdk>(s.dataDirectory);
    s.notifications = std::make_unique<DesktopNotifications>(s.dataDirectory);
    s.haptics = std::make_unique<DesktopHaptics>();
    s.share = std::make_unique<DesktopShare>();
    s.links = std::make_unique<DesktopLinks>();
    s.app = AppInfo();
}

Services& State() {
    // Built on first use with an empty data directory.
    static Services services = [] {
        Services s;
        MakeDesktop(s);
        return s;
    }();
    return services;
}

template <typename T>
void Replace(std::unique_ptr<T>& slot, std::unique_ptr<T> service, const char* name) {
    // Refusing null keeps the getters' dereference valid.
    if (!service) {
        Log::Error(Str("Platform::Install: no ", name, " given; the current one stays"));
        return;
    }
    // The slot takes the new pointer before the old service is destroyed, so code run by that
    // destructor already gets the new service from Platform.
    slot = std::move(service);
}
}  // namespace

IAdverts& Platform::Adverts() { return *State().adverts; }
IPublisher& Platform::Publisher() { return *State().publisher; }
IAnalyticsSdk& Platform::AnalyticsSdk() { return *State().analytics; }
ILocalNotifications& Platform::Notifications() { return *State().notifications; }
IHaptics& Platform::Haptics() { return *State().haptics; }
IShare& Platform::Share() { return *State().share; }
ILinks& Platform::Links() { return *State().links; }
AppInfo& Platform::App() { return State().app; }

void Platform::Install(std::unique_ptr<IAdverts> service) { Replace(State().adverts, std::move(service), "adverts"); }
void Platform::Install(std::unique_ptr<IPublisher> service) {
    Replace(State().publisher, std::move(service), "publisher");
}
void Platform::Install(std::unique_ptr<IAnalyticsSdk> service) {
    Replace(State().analytics, std::move(service), "analytics SDK");
}
void Platform::Install(std::unique_ptr<ILocalNotifications> service) {
    Replace(State().notifications, std::move(service), "notifications");
}
void Platform::Install(std::unique_ptr<IHaptics> service) { Replace(State().haptics, std::move(service), "haptics"); }
void Platform::Install(std::unique_ptr<IShare> service) { Replace(State().share, std::move(service), "share"); }
void Platform::Install(std::unique_ptr<ILinks> service) { Replace(State().links, std::move(service), "links"); }

// References from the service getters dangle after this. One from App() stays valid, since that
// object is assigned in place, but its values return to the defaults.
void Platform::ResetToDesktop(const std::filesystem::path& dataDirectory) {
    Services& s = State();
    s.dataDirectory = dataDirectory;
    MakeDesktop(s);
}

const std::filesystem::path& Platform::DataDirectory() { return State().dataDirectory; }

// A service must not be replaced from inside its own Update, which would destroy it while it runs.
void Platform::Update(double realSeconds) {
    Services& s = State();
    s.adverts->Update(realSeconds);
    s.publisher->Update(realSeconds);
    s.analytics->Update(realSeconds);
    s.notifications->Update(realSeconds);
    s.haptics->Update(realSeconds);
    s.share->Update(realSeconds);
    s.links->Update(realSeconds);
}

}  // namespace eng
