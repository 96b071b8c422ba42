// The analytics stand-ins append one JSON line per event to their files in the data directory.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/platform/DesktopAnalyticsSdk.h"
#include "engine/platform/DesktopPublisher.h"
#include "engine/platform/FakeAnalyticsSdk.h"
#include "engine/platform/FakePublisher.h"
#include "engine/platform/ServiceCalls.h"

#include "tests/engine/platform/ServiceTest.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

class Analytics : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        // The process id keeps test processes running at the same time out of each other's files.
        dir = fs::temp_directory_path() / ("analytics_test_" + std::to_string(::getpid()));
        // Clears what an earlier run with the same id may have left; since the files are appended
        // to, old lines would add to the counts.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        ServiceTest::TearDown();
        fs::remove_all(dir);
    }

    // Reads one JSON value per line. ordered_json keeps the keys as written, where plain json
    // would sort them, so whole lines can be compared. A file that cannot be opened gives an empty
    // list, and a malformed line makes parse throw, failing the test.
    std::vector<nlohmann::ordered_json> Lines(const std::string& file) const {
        std::vector<nlohmann::ordered_json> lines;
        std::ifstream in(dir / file);
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::ordered_json::parse(line));
        return lines;
    }

    fs::path dir;
};

TEST_F(Analytics, PublisherEventsAreAppendedAsJsonLinesAcrossRuns) {
    ServiceParams started;
    started.Set("Level", "4").Set("missionType", "levels").Set("missionStartedType", "new");
    {
        // The inner scope destroys this publisher before the second opens the same directory, as
        // two runs of the program would.
        DesktopPublisher publisher(dir);
        publisher.Setup();
        publisher.LevelUp(4, {});
        publisher.MissionStarted(4, started);
    }
    DesktopPublisher publisher(dir);
    publisher.Setup();
    publisher.CustomEvent(6, "phoneAction", ServiceParams().Set("lastMissionID", {}).Set("feature", "chating"), false,
                          false);
    publisher.MissionFailed(ServiceParams().Set("Level", "5"));

    auto lines = Lines("publisher_events.jsonl");
    // Two events from each publisher. A second one that truncated the file would leave 2.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].dump(), R"({"event":"levelUp","level":4,"params":{}})");
    EXPECT_EQ(lines[1]["params"].dump(), R"({"Level":"4","missionType":"levels","missionStartedType":"new"})")
        << "keys keep the caller's order";
    EXPECT_EQ(lines[2]["targetMask"], 6);
    EXPECT_TRUE(lines[2]["params"]["lastMissionID"].is_null());
    EXPECT_EQ(lines[3]["event"], "missionFailed");
    EXPECT_TRUE(ServiceCalls::Contains(
        "publisher.CustomEvent(6, phoneAction, {lastMissionID=<none>, feature=chating}, untimed, external)"));
}

TEST_F(Analytics, SdkDropsEventsBeforeInitialiseAndAppendsAfter) {
    DesktopAnalyticsSdk sdk(dir);
    // Kept out of the file, yet still recorded as a dropped call, which the last check reads.
    sdk.Design("too early");
    EXPECT_TRUE(Log::Contains("before Initialize"));
    sdk.Initialize();
    // A repeated Initialize must add nothing: the five lines below are the five events sent after
    // it.
    sdk.Initialize();
    sdk.Progression(ProgressionStatus::Start, "level_001");
    sdk.Progression(ProgressionStatus::Complete, "stage_002", "level_007");
    // An integer here picks the score form, while the string above picks the second-name form.
    sdk.Progression(ProgressionStatus::Fail, "endless", 42);
    sdk.Design("GameFlow:Boot:First_Open");
    sdk.Design("level_end_time:level_003", 12.5f);

    auto lines = Lines("analytics_sdk.jsonl");
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].dump(), R"({"kind":"progression","status":"start","name":"level_001"})");
    EXPECT_EQ(lines[1]["name2"], "level_007");
    EXPECT_EQ(lines[2]["score"], 42);
    // Without a value the line has no value key at all, which comparing the whole line proves.
    EXPECT_EQ(lines[3].dump(), R"({"kind":"design","event":"GameFlow:Boot:First_Open"})");
    EXPECT_FLOAT_EQ(lines[4]["value"].get<float>(), 12.5f);
    EXPECT_EQ(ServiceCalls::Texts().front(), "analytics.Design(too early) dropped");
}

TEST_F(Analytics, NoDirectoryOrAnUnwritableOneLosesNoEventInMemory) {
    DesktopAnalyticsSdk memoryOnly;
    memoryOnly.Initialize();
    memoryOnly.Design("a");
    EXPECT_EQ(memoryOnly.File().Lines().size(), 1u);

    // Neither folder exists, so each append fails. Two events follow, to show that both stay in
    // memory while the error is logged once.
    DesktopPublisher publisher(dir / "missing" / "folder");
    publisher.Setup();
    publisher.MissionComplete({});
    publisher.MissionComplete({});
    EXPECT_EQ(publisher.File().Lines().size(), 2u);
    EXPECT_EQ(Log::Count(LogLevel::Error), 1u) << "the failure is logged once";
    EXPECT_TRUE(Log::Contains("cannot append"));
}

TEST_F(Analytics, PublisherPauseMusicAndConsentAnswer) {
    DesktopPublisher publisher;
    std::vector<bool> paused;
    publisher.SubscribePauseMusic([&](bool p) { paused.push_back(p); });
    publisher.RaisePauseMusic(true);
    publisher.RaisePauseMusic(false);
    // Raised values wait in the main-thread queue, so the subscriber sees them only now, in the
    // order raised.
    MainThreadQueue::Drain();
    EXPECT_EQ(paused, (std::vector<bool>{true, false}));
    EXPECT_EQ(publisher.ConsentState(), 1);
    publisher.SetConsentState(0);
    EXPECT_EQ(publisher.ConsentState(), 0);
    publisher.ShowPrivacySettings();
    publisher.ShowRateUs();
    EXPECT_TRUE(ServiceCalls::Contains("publisher.ShowRateUs()"));
}

TEST_F(Analytics, FakesRecordEveryCallInOrder) {
    FakePublisher publisher;
    FakeAnalyticsSdk sdk;
    publisher.Setup();
    // Unlike the desktop version, which drops events sent before Initialize, the fake records this
    // as an ordinary call.
    sdk.Design("before init");
    sdk.Initialize();
    publisher.LevelUp(3, {});
    sdk.Progression(ProgressionStatus::Start, "level_003");
    // Setting the consent state is a control for the test and leaves no entry in the lists below.
    publisher.SetConsentState(2);
    EXPECT_EQ(publisher.ConsentState(), 2);
    EXPECT_EQ(publisher.Calls(), (std::vector<std::string>{"Setup()", "LevelUp(3, {})"}));
    EXPECT_EQ(sdk.Calls(),
              (std::vector<std::string>{"Design(before init)", "Initialize()", "Progression(start, level_003)"}));
    // Each fake keeps its own calls without a prefix; ServiceCalls holds both in one sequence with
    // the service named, which shows how they interleave. An exact match needs that log to be
    // empty when the test begins.
    EXPECT_EQ(ServiceCalls::Texts(),
              (std::vector<std::string>{"publisher.Setup()", "analytics.Design(before init)", "analytics.Initialize()",
                                        "publisher.LevelUp(3, {})", "analytics.Progression(start, level_003)"}));
}

}  // namespace
}  // namespace eng
