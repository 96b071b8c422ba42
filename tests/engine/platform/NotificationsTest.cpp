// Local notifications: kept in a file in the data directory, listed, delivered when due, cancelled.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/platform/DesktopNotifications.h"
#include "engine/platform/FakeNotifications.h"
#include "engine/platform/ServiceCalls.h"

#include "tests/engine/platform/ServiceTest.h"

namespace eng {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using TimePoint = std::chrono::system_clock::time_point;

// Checks the desktop notification service through its public calls and through notifications.json,
// the file it keeps in its data directory, and then the scripted fake. A test registers a channel,
// sends reminders for times relative to a clock it controls, moves that clock and calls Update,
// then reads statuses, received events and the file. Making a second service on the same directory
// stands for a restart. Several tests damage or replace the file first, to see what a new service
// makes of it.
const NotificationChannel kChannel{"channel_id_001", "Default Channel", "Generic notifications", 3};

// The data gets a "data:" prefix, so the default argument is stored as "data:x".
Notification Reminder(const std::string& title, TimePoint at, const std::string& data = "x") {
    return {title, "Your boss is waiting", "icon_small", "icon_large", at, NotificationStyle::BigText, "data:" + data};
}

// Adds a private directory and a settable clock to the common service set-up.
class Notifications : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        dir = fs::temp_directory_path() / ("notifications_test_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        ServiceTest::TearDown();
        fs::remove_all(dir);
    }

    // Each service made here reads the same directory and the fixture's current time, so changing
    // now moves the clock of services already made. The clock captures this, so a service must not
    // outlive the fixture.
    std::unique_ptr<DesktopNotifications> Make() {
        auto n = std::make_unique<DesktopNotifications>(dir);
        n->SetClock([this] { return now; });
        return n;
    }

    // A missing or malformed file makes parse throw, which fails the test that asked for it.
    nlohmann::json File() const {
        std::ifstream in(dir / "notifications.json");
        return nlohmann::json::parse(in);
    }

    fs::path dir;
    // A fixed starting time keeps results independent of the real clock.
    TimePoint now = TimePoint(std::chrono::seconds(1'700'000'000));
};

TEST_F(Notifications, SentNotificationsAreKeptInTheFileAndListedAfterARestart) {
    auto service = Make();
    // A service with no stored channels counts as initialized only once a channel is registered;
    // the restarted one below gets there from the file alone.
    EXPECT_FALSE(service->IsInitialized());
    service->RegisterChannel(kChannel);
    EXPECT_TRUE(service->IsInitialized());
    int first = service->Send(Reminder("Come back", now + 6h), kChannel.id);
    int second = service->Send(Reminder("Still there?", now + 12h), kChannel.id);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);

    // Read while the service is still alive, so the entries must have been written by the calls
    // themselves and not on destruction.
    nlohmann::json file = File();
    ASSERT_EQ(file["notifications"].size(), 2u);
    EXPECT_EQ(file["notifications"][1]["title"], "Still there?");
    EXPECT_EQ(file["notifications"][1]["intentData"], "data:x");
    EXPECT_EQ(file["notifications"][1]["style"], 2);
    EXPECT_EQ(file["channels"][0]["name"], "Default Channel");
    // No temporary file may be left beside the list after a write.
    EXPECT_FALSE(fs::exists(dir / "notifications.json.tmp"));

    auto again = Make();
    ASSERT_EQ(again->List().size(), 2u);
    EXPECT_EQ(again->List()[0].notification.title, "Come back");
    EXPECT_EQ(again->List()[0].notification.fireTime, now + 6h);
    EXPECT_EQ(again->Status(second), NotificationStatus::Scheduled);
    EXPECT_TRUE(again->IsInitialized());
    EXPECT_EQ(again->Send(Reminder("Third", now + 18h), kChannel.id), 3) << "ids go on after a restart";
}

TEST_F(Notifications, DueNotificationIsDeliveredOnceAndReported) {
    auto service = Make();
    service->RegisterChannel(kChannel);
    std::vector<ReceivedNotification> received;
    service->SubscribeReceived([&](const ReceivedNotification& r) { received.push_back(r); });
    int early = service->Send(Reminder("Six hours", now + 6h), kChannel.id);
    int late = service->Send(Reminder("Twelve hours", now + 12h), kChannel.id);

    // Seven hours lies between the two fire times, so only the first reminder is due.
    now += 7h;
    // Asked before any Update: the status already follows the clock, while the report to
    // subscribers is checked after the updates.
    EXPECT_EQ(service->Status(early), NotificationStatus::Delivered);
    // The second Update would report the reminder again if delivery were not remembered.
    service->Update(0.016);
    service->Update(0.016);
    // Runs whatever both updates queued, so the count below covers the two of them.
    MainThreadQueue::Drain();

    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].id, early);
    EXPECT_EQ(received[0].channel, kChannel.id);
    EXPECT_EQ(received[0].title, "Six hours");
    EXPECT_EQ(received[0].text, "Your boss is waiting");
    EXPECT_EQ(service->Status(late), NotificationStatus::Scheduled);
    EXPECT_EQ(File()["notifications"][0]["status"], "delivered");
}

TEST_F(Notifications, CancelAllClearsScheduledAndShownCancelOneLeavesTheRest) {
    auto service = Make();
    service->RegisterChannel(kChannel);
    // Already an hour past, so the Update below delivers it, giving CancelAll one shown and one
    // scheduled notification to clear.
    int a = service->Send(Reminder("a", now - 1h), kChannel.id);
    int b = service->Send(Reminder("b", now + 1h), kChannel.id);
    int c = service->Send(Reminder("c", now + 2h), kChannel.id);
    service->Update(0);

    service->Cancel(b);
    EXPECT_EQ(service->Status(b), NotificationStatus::Unavailable);
    EXPECT_EQ(service->Status(c), NotificationStatus::Scheduled);
    service->Cancel(b);  // again: logged, no harm
    EXPECT_TRUE(Log::Contains("no such notification"));

    service->CancelAll();
    EXPECT_TRUE(service->List().empty());
    EXPECT_EQ(service->Status(a), NotificationStatus::Unavailable);
    EXPECT_EQ(service->Status(c), NotificationStatus::Unavailable);
    EXPECT_TRUE(File()["notifications"].empty());
    EXPECT_EQ(File()["channels"].size(), 1u) << "channels outlive cancelling";
}

TEST_F(Notifications, BadInputIsRefusedAndLogged) {
    auto service = Make();
    // An unknown channel gives the id -1, and asking for the status of -1 is answered with
    // Unavailable.
    EXPECT_EQ(service->Send(Reminder("lost", now + 1h), "no_such_channel"), -1);
    EXPECT_TRUE(Log::Contains("no_such_channel"));
    EXPECT_EQ(service->Status(-1), NotificationStatus::Unavailable);
    EXPECT_FALSE(service->OpeningIntent().has_value());

    // The temporary stream closes at once, so the next service finds the broken text on disk.
    std::ofstream(dir / "notifications.json") << "{ not json";
    auto broken = Make();
    EXPECT_TRUE(broken->List().empty());
    EXPECT_TRUE(Log::Contains("unreadable notification list"));
    // The unreadable list must be found under this name afterwards, so its contents are not simply
    // lost.
    EXPECT_TRUE(fs::exists(dir / "notifications.json.bad"));
}

// Each case spoils one number in the second of two stored reminders. The first must survive, with
// a single warning naming the key, so one bad entry doesn't cost the whole list.
TEST_F(Notifications, AStoredNumberOutOfItsRangeLeavesThatNotificationOutWithOneLine) {
    const struct {
        const char* key;
        const char* value;
    } cases[] = {
        {"fireTimeUnix", "9200000000000000000"},  // past what the clock holds: time arithmetic would overflow
        {"fireTimeUnix", "-9200000000000000000"},
        {"fireTimeUnix", "1e300"},
        {"fireTimeUnix", "18446744073709551615"},
        {"id", "1e300"},
        {"id", "-4"},
        {"style", "7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.value);
        Log::Clear();
        // Starting from an empty directory keeps the spoiled file of the previous case out of this
        // one.
        fs::remove_all(dir);
        fs::create_directories(dir);
        auto service = Make();
        service->RegisterChannel(kChannel);
        service->Send(Reminder("kept", now + 6h), kChannel.id);
        service->Send(Reminder("odd", now + 12h), kChannel.id);
        nlohmann::json file = File();
        // Parsing the text keeps the kind of number a real file would give: "1e300" becomes a
        // floating-point value, "-4" a signed integer and "18446744073709551615" an unsigned one
        // too large for a signed 64-bit field.
        file["notifications"][1][c.key] = nlohmann::json::parse(c.value);
        std::ofstream(dir / "notifications.json") << file.dump();

        auto again = Make();
        ASSERT_EQ(again->List().size(), 1u);
        EXPECT_EQ(again->List()[0].notification.title, "kept");
        EXPECT_EQ(Log::Count(LogLevel::Warning), 1u);
        EXPECT_TRUE(Log::Contains(std::string("left out stored notifications: ") + c.key));
        again->Update(0);  // the one kept is not due yet, and nothing overflows
        EXPECT_EQ(again->Status(again->List()[0].id), NotificationStatus::Scheduled);
    }
}

TEST_F(Notifications, AStoredListThatIsAPipeDoesNotHangTheStart) {
    // Opening a pipe for reading normally blocks until someone opens it for writing, and nobody
    // does here, so a service that simply opened the path would never return.
    ASSERT_EQ(::mkfifo((dir / "notifications.json").c_str(), 0644), 0);
    auto service = Make();
    EXPECT_TRUE(service->List().empty());
    service->RegisterChannel(kChannel);  // the write is refused; the pipe stays
    EXPECT_TRUE(service->IsInitialized());
    EXPECT_TRUE(Log::Contains("a named pipe, not a regular file"));
    // Looks at the type without opening the path, so the check itself cannot block.
    EXPECT_EQ(fs::symlink_status(dir / "notifications.json").type(), fs::file_type::fifo);
}

TEST_F(Notifications, OpeningIntentIsHandedBack) {
    auto service = Make();
    // Nothing follows the prefix, and the data must still come back exactly as given.
    service->SetOpeningIntent(NotificationIntent{4, kChannel.id, "data:"});
    ASSERT_TRUE(service->OpeningIntent().has_value());
    EXPECT_EQ(service->OpeningIntent()->intentData, "data:");
}

TEST_F(Notifications, FakeAnswersAsScriptedAndRecordsCalls) {
    FakeNotifications fake;
    std::vector<int> received;
    fake.SubscribeReceived([&](const ReceivedNotification& r) { received.push_back(r.id); });
    fake.RegisterChannel(kChannel);
    int id = fake.Send(Reminder("r", now + 6h, "hello"), kChannel.id);
    EXPECT_EQ(fake.Status(id), NotificationStatus::Scheduled);
    // A scripted status replaces the one that Send gave.
    fake.SetStatus(id, NotificationStatus::Undetermined);
    EXPECT_EQ(fake.Status(id), NotificationStatus::Undetermined);
    EXPECT_TRUE(fake.Deliver(id));
    // No notification has the id 99, so there is nothing to deliver and the handler must not see
    // it.
    EXPECT_FALSE(fake.Deliver(99));
    MainThreadQueue::Drain();
    EXPECT_EQ(received, std::vector<int>{id});
    fake.CancelAll();
    EXPECT_EQ(fake.Status(id), NotificationStatus::Unavailable);
    // Only RegisterChannel, Send and CancelAll are recorded; subscribing, scripting a status,
    // asking for it and delivering leave no entry.
    ASSERT_EQ(fake.Calls().size(), 3u);
    EXPECT_EQ(fake.Calls()[0], "RegisterChannel(channel_id_001, Default Channel, Generic notifications, 3)");
    EXPECT_NE(fake.Calls()[1].find("data:hello) -> 1"), std::string::npos) << fake.Calls()[1];
    EXPECT_EQ(fake.Calls()[2], "CancelAll()");
}

}  // namespace
}  // namespace eng
