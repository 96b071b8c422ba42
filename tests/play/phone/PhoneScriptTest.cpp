// The play scripts of the phone, run by the scripted driver against the game on the level road's
// phone-call test level, with the desktop advert stand-in and its closable page, so the script taps
// through the adverts as a player does. phone_chat.play wins the first chat and plays the level on;
// phone_apps.play visits each app. The dumps stay in <build>/phone-run, the screenshots go where
// the other tests' go, for a person to look at. The test level's controller lives in the tests, so
// the scripts run in this program rather than in the shipped one.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/driver/PlayScript.h"
#include "engine/driver/ScriptDriver.h"
#include "engine/input/Screen.h"
#include "engine/platform/DesktopAdverts.h"
#include "engine/platform/Platform.h"
#include "engine/render/Image.h"
#include "engine/ui/AdvertPage.h"
#include "tests/play/phone/PhoneFixture.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/Screenshots.h"

// Mesa keeps a little memory inside the GL driver that draws the screenshots.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

using namespace phonetest;

namespace {
namespace fs = std::filesystem;

fs::path RunFolder() { return ProgramRun::BuildDir() / "phone-run"; }

PlayHarness::Options RoadContent() {
    PlayHarness::Options options;
    options.contentRoot = std::string(DESKDAY_SOURCE_DIR) + "/tests/play/levelroad/data";
    options.loadGame = false;
    return options;
}

nlohmann::json Progress(const fs::path& dump) {
    const nlohmann::json d = nlohmann::json::parse(ProgramRun::ReadFile(dump), nullptr, false);
    if (d.is_discarded() || !d.contains("game")) return nullptr;
    return d.at("game").at("progress");
}

// Runs a script from tests/play/scripts in the run folder against the harness's game, with the
// desktop advert stand-in; 0 when it ran to its end.
int RunScript(PlayHarness& game, const std::string& name) {
    auto adverts = std::make_unique<eng::DesktopAdverts>();
    eng::DesktopAdverts& stand = *adverts;
    eng::Platform::Install(std::move(adverts));
    stand.Setup();
    eng::AdvertPage page(stand);
    game.LoadGame();

    eng::DriverHooks hooks;
    hooks.frame = [&] {
        game.Step();
        page.Update();
    };
    hooks.screenshot = [](const std::string& file) {
        eng::Image image;
        return screenshots::Shoot(file.c_str(), image, {eng::Screen::Width(), eng::Screen::Height()});
    };
    std::string error;
    auto script = eng::PlayScript::Load(std::string(DESKDAY_SOURCE_DIR) + "/tests/play/scripts/" + name, error);
    EXPECT_TRUE(script) << error;
    if (!script) return 2;

    const fs::path before = fs::current_path();
    fs::current_path(RunFolder());
    const int code = eng::ScriptDriver(std::move(*script), hooks).Run();
    fs::current_path(before);
    stand.SetPresenter(nullptr);
    return code;
}

void FreshRunFolder(const std::vector<const char*>& files) {
    fs::create_directories(RunFolder());
    for (const char* f : files) {
        fs::remove(RunFolder() / f);
        fs::remove(screenshots::ShotPath(f));
    }
}
}  // namespace

TEST(PhoneScript, TheFirstChatIsWonPaidAndTheLevelPlaysOnToTheNext) {
    FreshRunFolder({"phone_chat.png", "phone_after_chat.json", "phone_next_level.json"});
    const GameData save = SaveWith(6, ChatReleased());
    PlayHarness game([&] {
        PlayHarness::Options options = RoadContent();
        options.save = save;
        return options;
    }());
    ASSERT_EQ(RunScript(game, "phone_chat.play"), 0) << game.LogText();

    const nlohmann::json afterChat = Progress(RunFolder() / "phone_after_chat.json");
    ASSERT_FALSE(afterChat.is_null());
    EXPECT_EQ(afterChat.at("MobilePhoneAppsDataStore")[0], 1);
    EXPECT_EQ(afterChat.at("GameCoins"), save.GameCoins + 100) << "the chat's reward";
    EXPECT_EQ(afterChat.at("CurrentLevel"), 6) << "back in the same level";

    const nlohmann::json next = Progress(RunFolder() / "phone_next_level.json");
    ASSERT_FALSE(next.is_null());
    EXPECT_EQ(next.at("CurrentLevel"), 7);
    EXPECT_EQ(next.at("MobilePhoneAppsDataStore")[0], 1);
    EXPECT_GE(next.at("GameCoins").get<int>(), save.GameCoins + 100);
    const std::optional<GameData> saved = game.SavedData();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->MobilePhoneAppsDataStore[0], 1);
    EXPECT_EQ(saved->GameCoins, next.at("GameCoins").get<int>());
    EXPECT_TRUE(fs::exists(screenshots::ShotPath("phone_chat.png")));
    EXPECT_TRUE(game.Called("MyAdsManager.DisplayInterstitialIfTimerMatch(Mobile_Apps)"));
}

TEST(PhoneScript, EachAppShowsItsPage) {
    FreshRunFolder({"phone_home.png", "phone_dating.png", "phone_video_call.png", "phone_inbox.png"});
    GameData save = SaveWith(6, Arrays({1, 1, 1, 1, 0, 0}, {1, 0, 0, 3, 0, 0}, {1, 1, 1, 3, 0, 0}, 2));
    save.EmailsPhoneReadDataStore[0] = 1;
    PlayHarness game([&] {
        PlayHarness::Options options = RoadContent();
        options.save = save;
        return options;
    }());
    ASSERT_EQ(RunScript(game, "phone_apps.play"), 0) << game.LogText();
    for (const char* shot : {"phone_home.png", "phone_dating.png", "phone_video_call.png", "phone_inbox.png"})
        EXPECT_TRUE(fs::exists(screenshots::ShotPath(shot))) << shot;
}
