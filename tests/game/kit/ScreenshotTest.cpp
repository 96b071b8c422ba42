// Offscreen pictures of the kit on llvmpipe: the two rigs in a few clip poses with their captions,
// and the office of the game scene with both rigs. Each test checks that its picture was drawn;
// the PNGs go to $DESKDAY_SCREENSHOT_DIR (default shots/ in the build folder) for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include <unistd.h>

#include "engine/animation/Animator.h"
#include "engine/camera/CameraComponent.h"
#include "engine/fx/MeshRenderer.h"
#include "engine/input/Screen.h"
#include "engine/platform/Platform.h"
#include "engine/render/Image.h"
#include "engine/store/DataDir.h"
#include "engine/ui/UiImage.h"
#include "game/core/ActivateTheBossCharacter.h"
#include "game/core/BossCharacterScript.h"
#include "game/core/PlayerCharacter.h"
#include "game/core/SaveData.h"
#include "game/core/UIManager.h"
#include "game/core/changeAlpha.h"
#include "tests/game/kit/KitFixture.h"
#include "tests/support/Screenshots.h"

extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

using namespace kittest;

using screenshots::Colours;
using screenshots::Shoot;

TEST(Screenshot, RigsInTheirPosesWithCaptions) {
    KitFixture f;
    GameManager& gm = f.Manager();
    auto* floor = eng::GameObject::Create("Floor");
    floor->AddComponent<eng::MeshRenderer>()->Colour = eng::Color{0.86f, 0.79f, 0.65f, 1.0f};
    floor->SetLocalScale({8, 0.1f, 8});
    floor->SetPosition({0, -0.05f, 2});
    auto* camera = eng::GameObject::Create("Camera");
    auto* cam = camera->AddComponent<eng::CameraComponent>();
    cam->IsMain = true;
    cam->ClearColour = eng::Color{0.22f, 0.27f, 0.34f, 1.0f};
    camera->SetPosition({0, 4.6f, -6.6f});
    camera->SetEuler({24, 0, 0});

    const char* playerStates[] = {"Idle", "Talk", "Run"};
    const char* bossStates[] = {"OnPhone", "Talk", "Run"};
    const int bosses[] = {1, 3, 5};
    const float headings[] = {180, 200, 90};  // the runner in profile, so her stride shows
    std::vector<eng::GameObject*> bossRigs;
    for (int i = 0; i < 3; ++i) {
        eng::GameObject* player = f.Make("Prefabs/Kit/PlayerRig");
        player->SetPosition({-1.35f + 1.35f * i, 0, 0});
        player->SetEuler({0, headings[i], 0});
        player->GetComponent<PlayerCharacter>()->PlayerAninReff->Play(playerStates[i]);
        eng::GameObject* boss = f.Make("Prefabs/Kit/BossRig");
        boss->SetPosition({-1.5f + 1.5f * i, 0, 3.2f});
        boss->SetEuler({0, headings[i], 0});
        boss->GetComponent<BossCharacterScript>()->BossAninReff->Play(bossStates[i]);
        bossRigs.push_back(boss);
    }
    f.Frames(1);
    for (int i = 0; i < 3; ++i) {  // after the rigs' own start, which shows the selected boss
        gm.BossSelectedIndex = bosses[i];
        bossRigs[i]->GetComponent<ActivateTheBossCharacter>()->ActivateBossAgainNow();
    }
    f.Frames(20);
    eng::Image image;
    if (!Shoot("rig_poses.png", image)) GTEST_SKIP() << "no offscreen GL context";
    EXPECT_GT(Colours(image), 20u);
}

TEST(Screenshot, TheOfficeWithTheAssistantAndTheBoss) {
    KitFixture f;
    // Its own data folder, at a position with no level asset, so the office shows as it is.
    struct DataFolder {
        std::filesystem::path dir =
            std::filesystem::temp_directory_path() / ("kit_office_" + std::to_string(::getpid()));
        DataFolder() {
            std::filesystem::remove_all(dir);
            eng::DataDir::SetOverride(dir);
        }
        ~DataFolder() {
            eng::DataDir::SetOverride({});
            std::filesystem::remove_all(dir);
        }
    } folder;
    GameData save;
    save.CurrentLevel = 3;
    ASSERT_TRUE(SaveData::SaveGameData(save));
    eng::Platform::ResetToDesktop();
    eng::Screen::SetSize(540, 960);  // the interface is laid out for the picture's size
    eng::SceneLoader::RegisterScenes(f.engine.Scenes());
    f.engine.Scenes().LoadNow("Game");
    f.Frames(10);
    ASSERT_TRUE(GameManager::Instance) << Errors();
    // No level asset exists yet, which the manager reports; nothing else may go wrong.
    size_t errors = 0;
    for (const eng::LogEntry& e : eng::Log::Entries())
        errors += e.level == eng::LogLevel::Error && e.text.find("GameLevels/") == std::string::npos;
    EXPECT_EQ(errors, 0u) << Errors();
    EXPECT_TRUE(UIManager::Instance->AllPages[UIManager::kHudPage]->ActiveSelf());
    ASSERT_TRUE(changeAlpha::Instance);
    auto* fade = changeAlpha::Instance->Owner().GetComponent<eng::UiImage>();
    EXPECT_EQ(fade->Colour.a, 0.0f);
    EXPECT_FALSE(fade->RaycastTarget) << "buttons are pressed through the clear fade";
    ASSERT_NE(eng::CameraComponent::Main(), nullptr);
    EXPECT_EQ(&eng::CameraComponent::Main()->Owner(), GameManager::Instance->CameraReff.Get());
    eng::Image image;
    if (!Shoot("office.png", image)) GTEST_SKIP() << "no offscreen GL context";
    EXPECT_GT(Colours(image), 30u);
    eng::Platform::ResetToDesktop();
    eng::Screen::SetSize(eng::Screen::kDefaultWidth, eng::Screen::kDefaultHeight);
}
