#include "engine/platform/DesktopNotifications.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/ServiceCalls.h"

namespace eng {
namespace {
constexpr const char* kFileName = "notifications.json";

void Record(const std::string& call) { ServiceCalls::Record("notifications", call); }

int64_t ToUnix(std::chrono::system_clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
}

std::string LocalText(std::chrono::system_clock::time_point t) {
    std::time_t seconds = std::chrono::system_clock::to_time_t(t);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    return text;
}

NotificationStatus StatusFromText(const std::string& text) {
    return text == "delivered" ? NotificationStatus::Delivered : NotificationStatus::Scheduled;
}

// Temporary file in the same folder, flushed, then renamed over the old one.
bool WriteWhole(const std::filesystem::path& path, const std::string& text, std::string& why) {
    std::filesystem::path temp = path;
    temp += ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && ::fsync(fd) == 0;
    if (!ok) why = std::strerror(errno);
    ok = ::close(fd) == 0 && ok;
    if (ok && std::rename(temp.c_str(), path.c_str()) != 0) {
        why = std::strerror(errno);
        ok = false;
    }
    if (!ok) std::remove(temp.c_str());
    return ok;
}
}  // namespace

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
    channels_.clear();
    notifications_.clear();
    lastId_ = 0;
    if (!directory_.empty()) Load();
}

void DesktopNotifications::Load() {
    std::filesystem::path path = FilePath();
    std::ifstream in(path);
    if (!in) return;  // nothing kept yet
    std::stringstream text;
    text << in.rdbuf();
    try {
        auto doc = nlohmann::json::parse(text.str());
        lastId_ = doc.value("lastId", 0);
        for (const auto& c : doc.at("channels")) {
            channels_.push_back({c.at("id").get<std::string>(), c.at("name").get<std::string>(),
                                 c.at("description").get<std::string>(), c.at("importance").get<int>()});
        }
        for (const auto& n : doc.at("notifications")) {
            StoredNotification s;
            s.id = n.at("id").get<int>();
            s.channel = n.at("channel").get<std::string>();
            s.notification.title = n.at("title").get<std::string>();
            s.notification.text = n.at("text").get<std::string>();
            s.notification.smallIcon = n.at("smallIcon").get<std::string>();
            s.notification.largeIcon = n.at("largeIcon").get<std::string>();
            s.notification.fireTime =
                std::chrono::system_clock::time_point(std::chrono::seconds(n.at("fireTimeUnix").get<int64_t>()));
            s.notification.style = static_cast<NotificationStyle>(n.at("style").get<int>());
            s.notification.intentData = n.at("intentData").get<std::string>();
            s.status = StatusFromText(n.at("status").get<std::string>());
            lastId_ = std::max(lastId_, s.id);
            notifications_.push_back(std::move(s));
        }
    } catch (const std::exception& e) {
        channels_.clear();
        notifications_.clear();
        std::filesystem::path bad = path;
        bad += ".bad";
        std::error_code ec;
        std::filesystem::rename(path, bad, ec);
        Log::Error(Str(path.string(), ": unreadable notification list (", e.what(), "); set aside as ", bad.string(),
                       ", starting empty"));
    }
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
    std::string why;
    std::string text = doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    if (!WriteWhole(FilePath(), text, why)) {
        Log::Error(Str(FilePath().string(), ": cannot write the notification list (", why,
                       "); check that the data directory exists and is writable"));
    }
}

void DesktopNotifications::RegisterChannel(const NotificationChannel& channel) {
    Record(Str("RegisterChannel(", channel.id, ", ", channel.name, ", ", channel.description, ", ", channel.importance,
               ")"));
    if (channel.id.empty()) {
        Log::Error("notifications: a channel needs an id; not registered");
        return;
    }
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
    notifications_.clear();
    Save();
}

void DesktopNotifications::Cancel(int id) {
    Record(Str("Cancel(", id, ")"));
    for (auto it = notifications_.begin(); it != notifications_.end(); ++it) {
        if (it->id == id) {
            notifications_.erase(it);
            Save();
            return;
        }
    }
    Log::Info(Str("notifications: Cancel(", id, "): no such notification"));
}

void DesktopNotifications::Update(double /*realSeconds*/) {
    auto now = clock_();
    bool changed = false;
    for (StoredNotification& s : notifications_) {
        if (s.status != NotificationStatus::Scheduled || s.notification.fireTime > now) continue;
        s.status = NotificationStatus::Delivered;
        changed = true;
        Log::Info(Str("notifications: \"", s.notification.title, "\" (", s.id, ") delivered"));
        received_.Raise({s.id, s.channel, s.notification.title, s.notification.text});
    }
    if (changed) Save();
}

}  // namespace eng
