// The notice that progress is not being kept: once for each spell of failed writes, closable
// through the same input path as a player, gone when writing works again, and catching the
// pointer only on its own strip.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/driver/PlayScript.h"
#include "engine/driver/ScriptDriver.h"
#include "engine/input/Screen.h"
#include "engine/store/DataDir.h"
#include "engine/store/StoreStatus.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StoreNotice.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace {
using eng::StoreStatus;

// An engine with a notice beside it. Failures are reported straight to StoreStatus, so no disk has
// to fill up for a test. The data directory override and the log echo are put back in the
// destructor, since both outlive the fixture.
struct NoticeFixture {
    eng::Engine engine;
    eng::StoreNotice notice;
    std::filesystem::path data = std::filesystem::temp_directory_path() / "deskday-notice-data";
    NoticeFixture() {
        eng::Log::SetEcho(false);
        eng::Log::Clear();
        eng::Screen::SetSize(1080, 1920);
        eng::DataDir::SetOverride(data);
    }
    ~NoticeFixture() {
        eng::DataDir::SetOverride({});
        eng::Log::SetEcho(true);
    }
    // The engine does not know this notice, so its Update has to be called by hand after each
    // engine frame.
    void Frame() {
        engine.Frame(1.0 / 60);
        notice.Update();
    }
    // Runs a play script with Frame as its frame hook, so the notice keeps updating while the
    // script plays. A script that does not parse gives -1, which cannot be mistaken for the 0 the
    // tests expect.
    int Play(const std::string& text) {
        std::string error;
        auto script = eng::PlayScript::Parse(text, "notice.play", error);
        eng::DriverHooks hooks;
        hooks.frame = [this] { Frame(); };
        return script ? eng::ScriptDriver(*script, hooks).Run() : -1;
    }
    // The full path identifies the file, so Succeeded must be given the same path to clear it. The
    // message holds just the file name, as the notice shows it.
    void Fail(const char* file) { StoreStatus::Failed(data / file, eng::Str("Could not write ", file, ": disk full")); }
    int Pages() {
        int n = 0;
        // A page on its way out still stands among the roots, so pages being destroyed are not
        // counted.
        for (const auto& root : engine.Roots()) n += root->Name() == "StoreNotice" && !root->IsDestroying() ? 1 : 0;
        return n;
    }
};
}  // namespace

TEST(StoreNotice, ShowsOncePerSpellClosesWithOKAndGoesWhenWritingWorksAgain) {
    NoticeFixture f;
    f.Frame();
    EXPECT_FALSE(f.notice.Showing());

    f.Fail("Common.gamedata_1");
    f.Frame();
    ASSERT_TRUE(f.notice.Showing());
    auto* reason = eng::GameObject::FindInScene("StoreNotice/Strip/Reason")->GetComponent<eng::Text>();
    EXPECT_EQ(reason->Value, "Could not write Common.gamedata_1: disk full");
    // A second file and a repeat of the first, both within the same spell.
    f.Fail("settings.json");
    f.Fail("Common.gamedata_1");
    f.Frame();
    EXPECT_EQ(f.Pages(), 1) << "one notice for the whole spell";

    EXPECT_EQ(f.Play("tap StoreNotice/Strip/OK\nframes 2\n"), 0);
    EXPECT_FALSE(f.notice.Showing());
    f.Fail("Common.gamedata_1");
    // Half a second of frames, in case the notice would come back late.
    for (int i = 0; i < 30; ++i) f.Frame();
    EXPECT_FALSE(f.notice.Showing()) << "closed for the rest of the spell";

    // Both failed files are reported as written, and then one fails again with no frame in
    // between. The notice has to recognise the new spell although no update ran while writing
    // worked.
    StoreStatus::Succeeded(f.data / "settings.json");
    StoreStatus::Succeeded(f.data / "Common.gamedata_1");
    f.Fail("Common.gamedata_1");  // a new spell
    f.Frame();
    EXPECT_TRUE(f.notice.Showing());
    StoreStatus::Succeeded(f.data / "Common.gamedata_1");
    f.Frame();
    f.Frame();
    EXPECT_FALSE(f.notice.Showing()) << "writing works again";
    EXPECT_EQ(f.Pages(), 0);
}

TEST(StoreNotice, OnlyItsStripCatchesThePointer) {
    NoticeFixture f;
    eng::GameObject* page = eng::GameObject::Create("Game");
    page->AddComponent<eng::RectTransform>();
    page->AddComponent<eng::Canvas>();
    eng::GameObject* play = eng::GameObject::Create("Play", page);
    auto* rect = play->AddComponent<eng::RectTransform>();
    // Both anchors meet in the centre of the page, so SizeDelta alone gives the button's size.
    rect->AnchorMin = rect->AnchorMax = {0.5f, 0.5f};
    rect->SizeDelta = {400, 200};
    play->AddComponent<eng::UiImage>();
    int presses = 0;
    play->AddComponent<eng::Button>()->Clicked.AddListener([&] { ++presses; });
    f.Fail("Common.gamedata_1");
    f.Frame();
    // The notice must be up before the tap, or the press would say nothing about what its strip
    // lets through.
    ASSERT_TRUE(f.notice.Showing());
    EXPECT_EQ(f.Play("tap Game/Play\n"), 0);
    EXPECT_EQ(presses, 1) << "the game below the strip stays playable";
}
