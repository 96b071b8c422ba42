/*
 * Keeps notification channels and scheduled notifications in memory and writes them to a JSON file
 * when they change. Setting the data directory replaces the lists with what Load accepts from the
 * file there; with no directory they live in memory only. Send adds a scheduled entry for a
 * registered channel, and Update compares fire times with the clock, marks due entries delivered,
 * raises the received event and saves. Delivered entries stay listed until cancelled.
 */
#include "engine/platform/DesktopNotifications.h"

#include <cstdint>
#include <ctime>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/ServiceCalls.h"
#include "engine/store/SafeFile.h"
#include "engine/store/StoreStatus.h"

namespace eng {
namespace {
constexpr const char* kFileName = "notifications.json";

void Record(const std::string& call) { ServiceCalls::Record("notifications", call); }

// Fractions are cut, so a fire time of 100.9 seconds is stored, and read back after a restart, as
// 100.
int64_t ToUnix(std::chrono::system_clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
}

// For people reading the file or the call record; Load takes the time from fireTimeUnix, which
// does not depend on the time zone.
std::string LocalText(std::chrono::system_clock::time_point t) {
    std::time_t seconds = std::chrono::system_clock::to_time_t(t);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    return text;
}

// Any word but "delivered" counts as scheduled, so such an entry whose time has passed is
// delivered at the next Update.
NotificationStatus StatusFromText(const std::string& text) {
    return text == "delivered" ? NotificationStatus::Delivered : NotificationStatus::Scheduled;
}

constexpr size_t kMaxFileBytes = size_t{1} << 20;
// Stored ids stay far enough below the int limit for every later send to count up from them.
constexpr int64_t kMaxId = 1'000'000'000;

// A whole number from the stored list, inside [low, high]; anything else names the key.
int64_t WholeIn(const nlohmann::json& object, const char* key, int64_t low, int64_t high) {
    // A missing key throws the JSON library's own exception here, not std::out_of_range, and Load
    // treats the two differently.
    const nlohmann::json& v = object.at(key);
    // The library can hold positive numbers as unsigned; one above INT64_MAX would not survive the
    // conversion below, so it is refused first.
    const bool whole = v.is_number_integer() && (!v.is_number_unsigned() || v.get<uint64_t>() <= INT64_MAX);
    const int64_t n = whole ? v.get<int64_t>() : 0;
    if (!whole || n < low || n > high) {
        throw std::out_of_range(Str(key, " ", v.dump(), " is not a whole number from ", low, " to ", high));
    }
    return n;
}

// Seconds since 1970 that the system clock can hold (its nanoseconds end in the year 2262).
int64_t LatestUnixSeconds() {
    // With nanosecond ticks the largest duration cuts to 9223372036 seconds; taking one off gives
    // 9223372035 and keeps both this bound and its negative inside the clock's range.
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::duration::max()).count() - 1;
}

StoredNotification NotificationFrom(const nlohmann::json& n) {
    StoredNotification s;
    s.id = static_cast<int>(WholeIn(n, "id", 1, kMaxId));
    s.channel = n.at("channel").get<std::string>();
    s.notification.title = n.at("title").get<std::string>();
    s.notification.text = n.at("text").get<std::string>();
    s.notification.smallIcon = n.at("smallIcon").get<std::string>();
    s.notification.largeIcon = n.at("largeIcon").get<std::string>();
    s.notification.fireTime = std::chrono::system_clock::time_point(
        std::chrono::seconds(WholeIn(n, "fireTimeUnix", -LatestUnixSeconds(), LatestUnixSeconds())));
    const int64_t style = WholeIn(n, "style", 0, 2);
    if (style == 1) throw std::out_of_range("style 1 is neither 0 (none) nor 2 (big text)");
    s.notification.style = static_cast<NotificationStyle>(style);
    s.notification.intentData = n.at("intentData").get<std::string>();
    s.status = StatusFromText(n.at("status").get<std::string>());
    return s;
}
}  // namespace

// Save writes these words to the file and StatusFromText looks for "delivered", so changing that
// word would make delivered entries load as scheduled.
const char* NotificationStatusName(NotificationStatus status) {
    switch (status) {
        case NotificationStatus::Unavailable: return "unavailable";
        case NotificationStatus::Undetermined: return "undetermined";
        case NotificationStatus::Scheduled: return "scheduled";
        case NotificationStatus::Delivered: return "delivered";
    }
    return "?";
}

DesktopNotifications::DesktopNotifications(const std::filesystem::path& dataDirectory) {
    SetDataDirectory(dataDirectory);
}

std::filesystem::path DesktopNotifications::FilePath() const {
    return directory_.empty() ? std::filesystem::path() : directory_ / kFileName;
}

void DesktopNotifications::SetDataDirectory(const std::filesystem::path& directory) {
    directory_ = directory;
    // Load only appends, so the lists must be emptied first. Channels that the new file lacks have
    // to be registered again before Send accepts them.
    channels_.clear();
    notifications_.clear();
    lastId_ = 0;
    if (!directory_.empty()) Load();
}

void DesktopNotifications::Load() {
    std::filesystem::path path = FilePath();
    const FileBytes read = SafeFile::Read(path, kMaxFileBytes);
    if (read.status == ReadStatus::Missing) return;  // nothing kept yet
    // Something other than a file at this path is not renamed, unlike a list that cannot be read.
    if (read.status == ReadStatus::NotAFile) {
        StoreStatus::Failed(path, Str(path.string(), ": notification list not used (", read.error,
                                      ", and is left as it is); starting empty"));
        return;
    }
    std::string left;  // stored notifications that are left out, and why
    try {
        if (!read.Ok()) throw std::runtime_error(read.error);
        auto doc = nlohmann::json::parse(read.bytes.begin(), read.bytes.end());
        lastId_ = static_cast<int>(doc.contains("lastId") ? WholeIn(doc, "lastId", 0, kMaxId) : 0);
        for (const auto& c : doc.at("channels")) {
            channels_.push_back({c.at("id").get<std::string>(), c.at("name").get<std::string>(),
                                 c.at("description").get<std::string>(),
                                 static_cast<int>(WholeIn(c, "importance", 0, 5))});
        }
        for (const auto& n : doc.at("notifications")) {
            // An out-of-range number or style costs only this entry. A missing key or a text field
            // of the wrong type throws a JSON exception that passes the inner catch, and then the
            // whole list is set aside. A bad lastId or channel importance, read outside this inner
            // try, has the same effect.
            try {
                StoredNotification s = NotificationFrom(n);
                // Raised to the highest id loaded: a lastId of 3 with a stored 7 becomes 7, so the
                // next Send gives 8.
                lastId_ = std::max(lastId_, s.id);
                notifications_.push_back(std::move(s));
            } catch (const std::out_of_range& e) {
                left += Str(left.empty() ? "" : "; ", e.what());
            }
        }
    } catch (const std::exception& e) {
        // Entries read before the failure are dropped too, so a half-read list is not used.
        channels_.clear();
        notifications_.clear();
        left.clear();
        std::filesystem::path bad = path;
        bad += ".bad";
        std::error_code ec;
        // An earlier bad list keeps its name: the new one takes the next free number.
        if (!SafeFile::Exists(bad) && !SafeFile::NotAFile(bad)) {
            std::filesystem::rename(path, bad, ec);
        } else if (auto aside = SafeFile::SetAside(path, "bad")) {
            bad = *aside;
        }
        Log::Error(Str(path.string(), ": unreadable notification list (", e.what(), "); set aside as ", bad.string(),
                       ", starting empty"));
    }
    if (!left.empty()) Log::Warning(Str(path.string(), ": left out stored notifications: ", left));
}

void DesktopNotifications::Save() const {
    if (directory_.empty()) return;
    nlohmann::ordered_json doc;
    doc["lastId"] = lastId_;
    doc["channels"] = nlohmann::ordered_json::array();
    for (const NotificationChannel& c : channels_) {
        doc["channels"].push_back(
            {{"id", c.id}, {"name", c.name}, {"description", c.description}, {"importance", c.importance}});
    }
    doc["notifications"] = nlohmann::ordered_json::array();
    for (const StoredNotification& s : notifications_) {
        const Notification& n = s.notification;
        doc["notifications"].push_back({{"id", s.id},
                                        {"channel", s.channel},
                                        {"title", n.title},
                                        {"text", n.text},
                                        {"smallIcon", n.smallIcon},
                                        {"largeIcon", n.largeIcon},
                                        {"fireTime", LocalText(n.fireTime)},
                                        {"fireTimeUnix", ToUnix(n.fireTime)},
                                        {"style", static_cast<int>(n.style)},
                                        {"intentData", n.intentData},
                                        {"status", NotificationStatusName(s.status)}});
    }
    // Text that is not valid UTF-8 is written with replacement characters; the library's default
    // handler would throw and nothing would be saved.
    SafeFile::Write(FilePath(), doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
}

void DesktopNotifications::RegisterChannel(const NotificationChannel& channel) {
    Record(Str("RegisterChannel(", channel.id, ", ", channel.name, ", ", channel.description, ", ", channel.importance,
               ")"));
    if (channel.id.empty()) {
        Log::Error("notifications: a channel needs an id; not registered");
        return;
    }
    // Registering a known id replaces that channel in its place, so a repeated call adds no
    // duplicate.
    for (NotificationChannel& c : channels_) {
        if (c.id == channel.id) {
            c = channel;
            Save();
            return;
        }
    }
    channels_.push_back(channel);
    Save();
}

int DesktopNotifications::SubscribeReceived(std::function<void(const ReceivedNotification&)> handler) {
    return received_.Subscribe(std::move(handler));
}

int DesktopNotifications::Send(const Notification& n, const std::string& channelId) {
    bool known = false;
    for (const NotificationChannel& c : channels_) known = known || c.id == channelId;
    // Refused before an id is taken: the caller gets -1 and the numbering does not move.
    if (!known) {
        Record(Str("Send(", channelId, ", ", n.title, ") -> -1"));
        Log::Error(Str("notifications: channel \"", channelId, "\" is not registered; register it before sending \"",
                       n.title, "\""));
        return -1;
    }
    StoredNotification s{++lastId_, channelId, n, NotificationStatus::Scheduled};
    Record(Str("Send(", channelId, ", ", n.title, ", ", n.text, ", ", n.smallIcon, ", ", n.largeIcon, ", ",
               LocalText(n.fireTime), ", style ", static_cast<int>(n.style), ", ", n.intentData, ") -> ", s.id));
    notifications_.push_back(std::move(s));
    Save();
    // s has been moved from by now, so the id is read from lastId_.
    return lastId_;
}

NotificationStatus DesktopNotifications::Status(int id) const {
    for (const StoredNotification& s : notifications_) {
        if (s.id != id) continue;
        // Due but not yet seen by Update still counts as delivered, as the system would say.
        if (s.status == NotificationStatus::Scheduled && s.notification.fireTime <= clock_()) {
            return NotificationStatus::Delivered;
        }
        return s.status;
    }
    return NotificationStatus::Unavailable;
}

void DesktopNotifications::CancelAll() {
    Record("CancelAll()");
    // Channels and lastId_ stay, so ids of cancelled notifications are not given out again.
    notifications_.clear();
    Save();
}

void DesktopNotifications::Cancel(int id) {
    Record(Str("Cancel(", id, ")"));
    for (auto it = notifications_.begin(); it != notifications_.end(); ++it) {
        if (it->id == id) {
            // erase invalidates the iterator, so the loop must end here.
            notifications_.erase(it);
            Save();
            return;
        }
    }
    Log::Info(Str("notifications: Cancel(", id, "): no such notification"));
}

void DesktopNotifications::Update(double /*realSeconds*/) {
    // The clock is read once, so one pass judges its entries by the same moment. Elapsed time is
    // not used: an entry that fell due while the program was closed is delivered by the first
    // Update after loading.
    auto now = clock_();
    bool changed = false;
    for (StoredNotification& s : notifications_) {
        if (s.status != NotificationStatus::Scheduled || s.notification.fireTime > now) continue;
        // Set before the event, so a handler that asks for Status gets delivered, and later passes
        // skip the entry instead of raising the event again.
        s.status = NotificationStatus::Delivered;
        changed = true;
        Log::Info(Str("notifications: \"", s.notification.title, "\" (", s.id, ") delivered"));
        received_.Raise({s.id, s.channel, s.notification.title, s.notification.text});
    }
    if (changed) Save();
}

}  // namespace eng
