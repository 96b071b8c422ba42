/*
 * Sets up the state shared by every level when its scene starts, then handles the moment play
 * begins. Start resets the run flags, shows or hides the phone objects and stores the level's
 * phone app unlock in the GameManager, which holds nearly all the state used here.
 * PushTheAnalytics comes later, from a player action such as lifting the boss's call. It reports
 * the level start, switches the desk phone off and ends in checkForLockedItems, which picks a
 * random item the player does not own and shows the flying object for it.
 */
#include "game/core/LevelController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/GameManager.h"
#include "game/core/SoundManager.h"
#include "game/core/services/MyAdsManager.h"
#include "game/core/services/MyAnalyticsManager.h"

eng::Ref<LevelController> LevelController::Instance;
bool LevelController::RumMiniGameCompleted = false;

namespace {
const bool kReset = eng::Statics::OnReset([] {
    LevelController::Instance = nullptr;
    LevelController::RumMiniGameCompleted = false;
});

// The two registrations are joined by &&, so the second runs only if the first returns true. The
// numbers must stay equal to the enum values in the header.
const bool kEnumNames = eng::RegisterEnumNames<MidPointObject>("MidPointObject", {{"None", 0},
                                                                                  {"Closet", 1},
                                                                                  {"HairStyle", 2},
                                                                                  {"OfficeUpgrade", 3},
                                                                                  {"PersonalityTest", 4},
                                                                                  {"Trivia", 5},
                                                                                  {"Jewelry", 6}}) &&
                        eng::RegisterEnumNames<MobileAppActivte>("MobileAppActivte", {{"None", 0},
                                                                                      {"Messages", 1},
                                                                                      {"Dating", 2},
                                                                                      {"VideoCall", 3},
                                                                                      {"Emails", 4},
                                                                                      {"Interview", 5},
                                                                                      {"StockMarket", 6}});

void SetActiveIfThere(eng::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

// An index outside the array reads as 0, which the callers here take as not unlocked or no
// message. This lets a short array or an index of -1 pass without a separate check.
int Entry(const std::vector<int32_t>& array, int index) {
    return index >= 0 && index < static_cast<int>(array.size()) ? array[index] : 0;
}
}  // namespace

void LevelController::Awake() { Instance = this; }

// The static flags are reset before the GameManager check, so they are right for the new level
// even when the rest of the setup is skipped.
void LevelController::Start() {
    GameManager* gm = GameManager::Instance.Get();
    RumMiniGameCompleted = false;
    GameManager::GameRunning = true;
    GameManager::LevelCompletedBool = false;
    GameManager::LevelFailedBool = false;
    if (!gm) {
        eng::Log::Error("LevelController: no GameManager in the scene; the level's common state is not set");
        return;
    }

    if (SoundManager::Instance) SoundManager::Instance->PlayArea_play();
    gm->GameNormalSpeed();

    if (ShowMobileOnTable) {
        if (gm->MobilePhoneRinging3d) gm->MobilePhoneRinging3d->SetActive(true);
        // Child 2 of the desk phone shows up to and including level 5; from level 6 on it is
        // hidden even though the mobile is on the table.
        SetActiveIfThere(gm->DeskPhoneChild(2), gm->CurrentLevel <= 5);
    } else {
        if (gm->MobilePhoneRinging3d) gm->MobilePhoneRinging3d->SetActive(false);
        SetActiveIfThere(gm->DeskPhoneChild(1), false);
        SetActiveIfThere(gm->DeskPhoneChild(2), false);
    }

    // The enum value doubles as a one-based app number, while the GameManager arrays are
    // zero-based. Dating is 2, so it writes element 1 of both arrays and stores 2 as the carried
    // index. None is 0 and skips the block.
    const int app = static_cast<int>(MobileAppActivteReff);
    if (app >= 1 && app <= 6) {
        // Unlocked when the level starts, whether or not it is then won.
        if (app - 1 < static_cast<int>(gm->MobilePhoneAppsUnlocked.size())) gm->MobilePhoneAppsUnlocked[app - 1] = 1;
        gm->MobilePhoneCarryMessageIndex = app;
        if (app - 1 < static_cast<int>(gm->MobilePhoneAvailableMessages.size()))
            gm->MobilePhoneAvailableMessages[app - 1] = AppLevelIndex;
        // Saved at once because the pause page reloads the save when it opens, which would
        // otherwise undo the unlock.
        gm->SaveGameData();
    }

    // Element 0 is the Messages app, so no phone status is shown until that one is unlocked,
    // whatever other apps are. A carried index of 0 looks up element -1, which Entry turns into 0.
    if (Entry(gm->MobilePhoneAppsUnlocked, 0) >= 1) {
        const int carried = gm->MobilePhoneCarryMessageIndex;
        gm->ShowMobilePhoneStatus(carried, Entry(gm->MobilePhoneAvailableMessages, carried - 1));
    }

    // Repeated after ShowMobilePhoneStatus so that child 1 ends up hidden whatever that call did
    // to it.
    if (!ShowMobileOnTable) SetActiveIfThere(gm->DeskPhoneChild(1), false);
}

void LevelController::PushTheAnalytics() {
    GameManager* gm = GameManager::Instance.Get();
    if (!gm) {
        eng::Log::Error("LevelController: no GameManager in the scene; the level start is not reported");
        return;
    }
    // Set after the GameManager check, so PlayBegan stays false when the start could not be
    // reported.
    playBegan_ = true;
    MyAdsManager::OnLevelStart();
    eng::Log::Info(eng::Str("PushingData------------------", gm->CurrentLevel));

    MyAnalyticsManager::LevelEventData& record = MyAnalyticsManager::levelEventData;
    // The record is static and outlives this level object. Starting the same level number again
    // keeps the started type already stored there; a different number makes it New.
    if (record.levelNum != gm->CurrentLevel) {
        record.levelNum = gm->CurrentLevel;
        record.startedType = MyAnalyticsManager::EventMissionStartedType::New;
    }
    MyAnalyticsManager::AnalyticsForLevelStarted(gm->CurrentLevel, MyAnalyticsManager::EventMissionType::Levels,
                                                 record.startedType);

    if (gm->MobilePhoneRinging3d) {
        if (auto* collider = gm->MobilePhoneRinging3d->GetComponent<eng::BoxCollider>()) collider->SetEnabled(false);
    }
    SetActiveIfThere(gm->DeskPhoneChild(1), false);
    SetActiveIfThere(gm->DeskPhoneChild(2), false);
    checkForLockedItems();
}

// Slots are numbered 1 to 9, and FlyingRvData gives the item index for each. Slots 1 to 4 look in
// the characters, 5 to 7 in the hair styles and 8 to 9 in the ornaments. With the default table,
// slot 6 holds 2, so it tests element 2 of UnlockedHairArray.
void LevelController::checkForLockedItems() {
    if (!GameManager::Instance) return;
    GameManager& gm = *GameManager::Instance;
    // A level's shorter table offers only the slots it names.
    const int slots = std::min<int>(9, static_cast<int>(FlyingRvData.size()));
    // A zero in UnlockStatus takes a slot out of the draw. A table of 7 entries clears slots 8 and
    // 9 here, before the ownership test.
    for (int slot = slots + 1; slot <= 9; ++slot) UnlockStatus[slot - 1] = 0;
    for (int slot = 1; slot <= slots; ++slot) {
        const std::vector<int32_t>& owned = slot <= 4   ? gm.UnlockedCharacters
                                            : slot <= 7 ? gm.UnlockedHairArray
                                                        : gm.UnlockedOrnamentArray;
        const int value = Entry(owned, FlyingRvData[slot - 1]);
        if (value != 0) {
            UnlockStatus[slot - 1] = 0;
        } else {
            ++countTemp;
        }
        if (slot <= 4) eng::Log::Info(eng::Str(slot - 1, " : ", value));
    }
    if (countTemp <= 0) {
        eng::Log::Error("all are Unlocked No need of Flying Rv");
        return;
    }
    gm.NeededNumbers.clear();
    for (int status : UnlockStatus) {
        if (status != 0) gm.NeededNumbers.push_back(status);
    }
    // The result is a slot number, not an item index. If slots 1 and 3 are owned, the draw is from
    // 2, 4, 5, 6, 7, 8 and 9.
    gm.GotFlyingNumber = gm.NeededNumbers[eng::Random::Range(0, static_cast<int>(gm.NeededNumbers.size()))];
    eng::Log::Info(eng::Str("GameManager.Instance.GotFlyingNumber : ", gm.GotFlyingNumber));
    if (gm.FlyingObject) gm.FlyingObject->SetActive(true);
}

ENG_REFLECT_IMPL(LevelController, eng::Behaviour,
                 ENG_FIELDS(RunMiniGameObject, BossCallingUI, TapToStartBtn, MidPointObjectReff, PersinalityTestIndex,
                            MobileAppActivteReff, AppLevelIndex, ShowMobileOnTable, FlyingRvData),
                 ENG_METHODS(PushTheAnalytics, checkForLockedItems))
