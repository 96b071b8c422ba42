// The reminders of the boot scene over the scripted local notifications: cancelled on start, the
// shuffled list seven times 6 hours apart at each pause, everything cancelled on return.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Application.h"
#include "engine/platform/FakeNotifications.h"
#include "engine/platform/Platform.h"
#include "game/core/services/MobileNotificationManager.h"
#include "game/core/services/NotificationContentData.h"
#include "tests/play/services/ServiceFixture.h"

using namespace services_test;
using Clock = std::chrono::system_clock;

namespace {
// Boots scene 0 with its five reminder texts, past the set-up's first second.
eng::FakeNotifications& BootWithReminders(PlayHarness& game) {
    auto service = std::make_unique<eng::FakeNotifications>();
    eng::FakeNotifications& fake = *service;
    eng::Platform::Install(std::move(service));
    game.Engine().Scenes().SetAsyncSchedule({0.9f});
    Boot(game);
    game.Seconds(1.5);
    return fake;
}
}  // namespace

TEST(Reminders, ThirtyFiveRemindersSixHoursApartAtPauseAllCancelledOnReturn) {
    PlayHarness game(BootOnly());
    eng::FakeNotifications& fake = BootWithReminders(game);
    ASSERT_EQ(MobileNotificationManager::Instance->NotificationList().size(), 35u) << game.LogText();
    ASSERT_FALSE(fake.Calls().empty());
    EXPECT_EQ(fake.Calls()[0], "RegisterChannel(channel_id_001, Default Channel, Generic notifications, 3)");
    // Cancelled at start, before anything is scheduled.
    EXPECT_EQ(std::count(fake.Calls().begin(), fake.Calls().end(), "CancelAll()"), 1);
    EXPECT_TRUE(fake.Sent().empty());

    // Due times come from the engine's wall clock: set here to a moment far from the system's.
    const Clock::time_point now = Clock::time_point(std::chrono::seconds(1'893'456'000));  // 2030-01-01
    eng::Time::SetWallClock([] { return 1'893'456'000.0; });
    eng::Application::InjectPause();
    game.Step();
    eng::Time::ResetWallClock();
    ASSERT_EQ(fake.Sent().size(), 35u);
    std::vector<std::string> order;
    int i = 1;
    for (const auto& [id, n] : fake.Sent()) {
        EXPECT_EQ(n.fireTime, now + std::chrono::hours(6 * i)) << "reminder " << i;
        EXPECT_EQ(n.style, eng::NotificationStyle::BigText);
        EXPECT_EQ(n.intentData.rfind("data:reminder_", 0), 0u) << n.intentData;
        order.push_back(n.title);
        ++i;
    }
    // The same shuffled order of the five texts, seven times over.
    const std::set<std::string> distinct(order.begin(), order.begin() + 5);
    EXPECT_EQ(distinct.size(), 5u);
    for (size_t k = 5; k < order.size(); ++k) EXPECT_EQ(order[k], order[k % 5]) << k;

    eng::Application::InjectResume();
    game.Step();
    EXPECT_EQ(std::count(fake.Calls().begin(), fake.Calls().end(), "CancelAll()"), 2);
    EXPECT_TRUE(fake.Sent().empty()) << "pending and shown reminders alike are cancelled";

    // A second pause schedules the whole list again.
    eng::Application::InjectPause();
    game.Step();
    ASSERT_EQ(fake.Sent().size(), 35u);
    EXPECT_EQ(fake.Sent().begin()->first, 36);
}

TEST(Reminders, OpenedFromAReminderPassesItsDataToTheHandlers) {
    PlayHarness game(BootOnly());
    auto service = std::make_unique<eng::FakeNotifications>();
    service->SetOpeningIntent(eng::NotificationIntent{4, "channel_id_001", "data:"});
    eng::Platform::Install(std::move(service));
    std::vector<std::string> received;
    const int token =
        MobileNotificationManager::SubscribeAppFromByNotification([&](const std::string& d) { received.push_back(d); });
    game.Engine().Scenes().SetAsyncSchedule({0.9f});
    Boot(game);
    game.Step(3);
    MobileNotificationManager::UnsubscribeAppFromByNotification(token);
    // An entry with empty data still gives "data:", which is reported.
    EXPECT_EQ(received, std::vector<std::string>{"data:"});
    EXPECT_TRUE(game.Logged("OnAppFromByNotification : data:"));
}

TEST(Reminders, ShuffleKeepsEveryEntryAndLeavesOneAlone) {
    std::vector<int> one{7};
    NotificationContentData::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{7});
    std::vector<int> many{1, 2, 3, 4, 5, 6};
    NotificationContentData::Shuffle(many);
    std::sort(many.begin(), many.end());
    EXPECT_EQ(many, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}
