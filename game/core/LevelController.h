// The framework settings every level asset carries beside its level controller: the walk and its
// reward kind, the phone app the level unlocks, the boss-call and tap-to-start buttons, the
// flying-bubble item table. Its start step sets the level's common state; `PushTheAnalytics` marks
// the moment play begins. Limits: one per level asset; the bubble itself is shown, not run.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

enum class MidPointObject {
    None = 0,
    Closet = 1,
    HairStyle = 2,
    OfficeUpgrade = 3,
    PersonalityTest = 4,
    Trivia = 5,
    Jewelry = 6
};
enum class MobileAppActivte {
    None = 0,
    Messages = 1,
    Dating = 2,
    VideoCall = 3,
    Emails = 4,
    Interview = 5,
    StockMarket = 6
};

class LevelController : public eng::Behaviour {
public:
    // After the page switcher and the level tables, before every level controller.
    static constexpr int kExecutionOrder = -500;

    static eng::Ref<LevelController> Instance;
    static bool RumMiniGameCompleted;

    eng::Ref<eng::GameObject> RunMiniGameObject;
    eng::Ref<eng::GameObject> BossCallingUI;
    eng::Ref<eng::GameObject> TapToStartBtn;
    MidPointObject MidPointObjectReff = MidPointObject::None;
    int PersinalityTestIndex = 0;
    MobileAppActivte MobileAppActivteReff = MobileAppActivte::None;
    int AppLevelIndex = 0;
    bool ShowMobileOnTable = true;
    std::vector<int> FlyingRvData{2, 3, 4, 6, 1, 2, 5, 2, 3};

    void Awake() override;
    void Start() override;
    void PushTheAnalytics();
    void checkForLockedItems();

    // Whether `PushTheAnalytics` has run in this level: play has begun and the desk phone is inert.
    bool PlayBegan() const { return playBegan_; }

private:
    std::array<int, 9> UnlockStatus{1, 2, 3, 4, 5, 6, 7, 8, 9};
    int countTemp = 0;
    bool playBegan_ = false;

    ENG_REFLECT(LevelController)
};
