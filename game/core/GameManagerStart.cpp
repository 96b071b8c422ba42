// GameManager's creation and start steps: the save in and out, the level load with its promotion
// hand-over and trivia skip, the unlocks by position, the rig lookup, the story hand-over and the
// story map. A scene object the scene lacks costs its own step only (one warning), never the rest.
#include "game/core/GameManager.h"

#include <algorithm>
#include <optional>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resource.h"
#include "engine/core/Saturate.h"
#include "engine/core/Statics.h"
#include "engine/platform/Platform.h"
#include "engine/scene/ContentFiles.h"
#include "engine/scene/SceneLoader.h"
#include "game/core/BossCharacterScript.h"
#include "game/core/BossHoldingObjects.h"
#include "game/core/LoadLevelsOrderData.h"
#include "game/core/PlayerCharacter.h"
#include "game/core/PlayerHoldingObjects.h"
#include "game/core/SaveData.h"
#include "game/core/UIManager.h"
#include "game/core/services/GameAnalyticsController.h"
#include "game/core/services/MyAnalyticsManager.h"
#include "game/progression/AngleSavageClaim.h"
#include "game/progression/StoryProgress.h"

// Takes the manager from the stored save to a running scene. Awake fills the fields from the save;
// Start then sizes the level list, loads a level or the promotion animation, applies the unlocks
// for the current position and shows the matching boss button and name. CurrentLevel is a position
// in the order held by LoadLevelsOrderData, not a level number. The chapter methods change that
// position or the story state and then save, because the next scene load reads everything back
// from there.
eng::Ref<GameManager> GameManager::Instance;
bool GameManager::ShowFastForwardButtonStatus = true;
bool GameManager::ShowRunBefortStartStatus = true;
bool GameManager::GameRunning = false;
bool GameManager::LevelCompletedBool = false;
bool GameManager::LevelFailedBool = false;
bool GameManager::ShowDirectUpgrade = false;
bool GameManager::PhoneLevelAvailable = false;
int GameManager::MidPath_Office_Index = 0;
bool GameManager::PrankLevelPlaying = false;
bool GameManager::TriviaLevelPlaying = false;

namespace {
// Puts the statics back to the values they are defined with above. A new static needs its line
// here too, or it keeps its last value over a reset. The constant exists only so that its
// initializer registers the callback.
const bool kReset = eng::Statics::OnReset([] {
    GameManager::Instance = nullptr;
    GameManager::ShowFastForwardButtonStatus = true;
    GameManager::ShowRunBefortStartStatus = true;
    GameManager::GameRunning = false;
    GameManager::LevelCompletedBool = false;
    GameManager::LevelFailedBool = false;
    GameManager::ShowDirectUpgrade = false;
    GameManager::PhoneLevelAvailable = false;
    GameManager::MidPath_Office_Index = 0;
    GameManager::PrankLevelPlaying = false;
    GameManager::TriviaLevelPlaying = false;
});

// Compared with CurrentLevel, so these are positions in the order. No two are neighbours, which is
// why CheckAndSkipTriviaLevel needs one step and no loop: the position after a listed one is never
// listed.
constexpr int kTriviaPositions[] = {4, 16, 24, 32, 39, 47, 54, 63, 70, 76, 83, 92, 103};

// Returns a reference either way, so the empty vector is static and outlives the call. Without the
// order data the size is 0 and no position passes the range test in LoadLevel.
const std::vector<int>& LevelOrder() {
    static const std::vector<int> none;
    return LoadLevelsOrderData::Instance ? LoadLevelsOrderData::Instance->LevelsOrderData : none;
}

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

// Writes inside the array only and never grows it, so an array that is too short costs this one
// entry.
void SetEntry(std::vector<int32_t>& array, int index, int32_t value, const char* field) {
    if (index >= 0 && index < static_cast<int>(array.size())) {
        array[index] = value;
    } else {
        eng::Log::Warning(eng::Str("GameManager: `", field, "` has no entry ", index, "; left as it is"));
    }
}

// Shows child `index` of `parent`; a child the scene lacks is logged.
void ShowChild(eng::GameObject& parent, int index, const char* field, const char* by) {
    // Callers subtract 1 from a stored index that counts from 1, so a stored 0 arrives here as -1
    // and is turned away before Child is called.
    if (eng::GameObject* child = index >= 0 ? parent.Child(index) : nullptr) {
        child->SetActive(true);
    } else {
        eng::Log::Warning(eng::Str("GameManager: `", field, "` has no child ", index, " for ", by, "; none is shown"));
    }
}
}  // namespace

// For objects a step cannot do without: the caller must test the result and skip its work on null.
// Objects that may well be absent are tested directly instead, which logs nothing.
eng::GameObject* GameManager::SceneObject(const ObjectRef& ref, const char* field) const {
    eng::GameObject* object = ref.Get();
    if (!object) eng::Log::Warning(eng::Str("GameManager: `", field, "` is not set in the scene; its step is skipped"));
    return object;
}

// ---- creation and start ----

void GameManager::Awake() {
    Instance = this;
    LoadData();
    // The callback holds a Ref and tests it before use, as the publisher may call it long after
    // Awake has returned.
    eng::Ref<GameManager> self(this);
    pauseMusicToken_ = eng::Platform::Publisher().SubscribePauseMusic([self](bool paused) {
        if (self) self->PauseGameMusicHandler(paused);
    });
}

void GameManager::OnDisable() {
    // A token of 0 means no subscription, so a repeated OnDisable does nothing.
    if (pauseMusicToken_ == 0) return;
    eng::Platform::Publisher().UnsubscribePauseMusic(pauseMusicToken_);
    pauseMusicToken_ = 0;
}

void GameManager::Start() {
    if (!LoadLevelsOrderData::Instance) {
        eng::Log::Error(
            "GameManager: no LoadLevelsOrderData in the scene; the level order is empty, so no level loads");
    }
    // Only the size matters to the code here: CallNextStoryifDone takes it as the end of the
    // game's levels.
    AllLevels = ObjectList(LevelOrder().size());
    if (UIManager::Instance) {
        if (UIManager::Instance->DayImage) UIManager::Instance->DayImage->SetActive(true);
        UIManager::Instance->ShowIngamePage();
    } else {
        eng::Log::Warning("GameManager: no UIManager in the scene; the HUD is not shown");
    }
    AngleSavageClaim::ShowAngleDevilIndex = 0;
    // LoadLevel must run before the unlocks, because it can move CurrentLevel past a trivia
    // position. A save at 39 becomes 40 there, and 40 is an unlock step that the other order would
    // not see in this start.
    LoadLevel();
    UnlockCharactersAndOrnaments();
    if (eng::GameObject* bossButton = SceneObject(BossButton, "BossButton")) {
        ShowChild(*bossButton, BossSelectedIndex - 1, "BossButton", "`BossSelectedIndex`");
    }
    if (eng::GameObject* names = SceneObject(PlayerNameParent, "PlayerNameParent")) {
        // All names go off first, so at most one stays on whatever the scene had active. Promotion
        // index 1 shows child 0.
        for (const auto& child : names->Children()) child->SetActive(false);
        ShowChild(*names, PlayerPromotionIndex - 1, "PlayerNameParent", "`PlayerPromotionIndex`");
    }
    ShowFastForwardButtonStatus = true;
}

// ---- the save ----

void GameManager::LoadData() {
    std::optional<GameData> data = SaveData::LoadData();
    // An empty result means there is no save to use, and the defaults fill the same fields through
    // the same CopyTo.
    if (!data) {
        DefaultGameData();
        return;
    }
    data->CopyTo(*this);
}

void GameManager::DefaultGameData() { SaveData::DefaultGameData().CopyTo(*this); }

void GameManager::SaveGameData() { SaveData::SaveGameData(*this); }

void GameManager::PauseGameMusicHandler(bool shouldPauseGame) {
    // An advert's sound must not mix with the game's; afterwards full volume whatever `Sound` says.
    eng::AudioDevice::SetListenerVolume(shouldPauseGame ? 0.0f : 1.0f);
}

// ---- the level ----

void GameManager::LoadLevel() {
    PrankLevelPlaying = false;
    if (eng::GameObject* items = SceneObject(UpgradeItemsParent, "UpgradeItemsParent")) {
        // The smaller of the two counts bounds the loop: 7 items bought with 5 children switches
        // on children 0 to 4, and a count of 0 switches on none.
        const int shown = std::min(ItemsPurchased, items->ChildCount());
        for (int i = 0; i < shown; ++i) items->Child(i)->SetActive(true);
    }
    eng::Log::Info(eng::Str(PromotionFillValue, " : ", TrueFalse(ShowDirectStory), " : ", PlayerPromotionIndex, " : ",
                            PlayerPromotionName.size()));

    // A promotion takes the place of the level in this start. It needs a full bar, no story
    // waiting and a title left: with 5 names, index 4 still passes and index 5 does not. The
    // trivia skip is not run on this path, so the position stays as saved.
    if (PromotionFillValue >= 100 && !ShowDirectStory &&
        PlayerPromotionIndex < static_cast<int>(PlayerPromotionName.size())) {
        // Emptied and saved before the animation shows, so a game closed in the middle of it
        // starts with a level next time and not with the same promotion.
        PromotionFillValue = 0;
        SaveGameData();
        if (eng::GameObject* promotion = SceneObject(PromotionAnimation, "PromotionAnimation"))
            promotion->SetActive(true);
        if (eng::GameObject* camera = SceneObject(CameraReff, "CameraReff")) camera->SetActive(false);
        if (UIManager::Instance) UIManager::Instance->SetPageActive(UIManager::kHudPage, false);
        eng::Log::Info("ShowPromotion Animation Here------------------------");
    } else {
        // Must come before the position is read: a saved 4 becomes 5, and the range test and the
        // lookup below both have to use 5.
        CheckAndSkipTriviaLevel();
        const std::vector<int>& order = LevelOrder();
        // A negative position would index before the start of the order, so it is caught first. A
        // position at or past the end makes no level either; the shared steps after the block
        // still run.
        if (CurrentLevel < 0) {
            eng::Log::Warning(eng::Str("GameManager: `CurrentLevel` ", CurrentLevel,
                                       " is before the start of the level order; no level is made"));
        } else if (CurrentLevel < static_cast<int>(order.size())) {
            if (UIManager::Instance) UIManager::Instance->Owner().SetActive(true);
            // The order turns a position into a level number, and the number names the asset: if
            // entry 5 holds 12, position 5 loads "GameLevels/12".
            const int number = order[CurrentLevel];
            const std::string path = eng::Str("GameLevels/", number);
            const std::string file = eng::Resources::ResourceFile(path);
            eng::GameObject* level = nullptr;
            // Tested first so that the log tells a missing asset from one that exists but fails to
            // load.
            if (!eng::ContentFiles::Exists(file)) {
                eng::Log::Error(eng::Str("GameManager: no level asset \"", path, "\" (", file, ") for position ",
                                         CurrentLevel, "; the office shows with no level"));
            } else {
                level = eng::SceneLoader::Instantiate(path);  // a broken asset is logged by the loader
            }
            // Both fields are set on failure as well, to null and -1, so no earlier level's number
            // stays behind.
            LevelReff = level;
            loadedLevelNumber_ = level ? number : -1;
            if (CurrentLevel == 0) GameAnalyticsController::Miscellaneous::NewDesignEvent("IntroStart");
        }
    }

    // From here on the steps run after a level, after a promotion and when no level could be made.
    ShowSelectedCharacter();
    // The stored setting is used as the volume itself, so 0 mutes the game and 1 is full volume.
    eng::AudioDevice::SetListenerVolume(static_cast<float>(Sound));
    // The stored switch holds from the start, not only once the pause page has been opened.
    eng::Platform::Haptics().SetEnabled(Haptics == 1);
    ShowLockButtons();
    // CallNextStoryifDone sets this flag. It also blocks the promotion branch above, so the map
    // and the promotion never compete for the same start.
    if (ShowDirectStory) showBossStoryBoard();
    if (UIManager::Instance) UIManager::Instance->UpdateDayText();
    SaveGameData();
}

// An empty LevelReff gives -1 whatever number is stored, so code that removes the level need not
// clear the number.
int GameManager::LoadedLevelNumber() const { return LevelReff ? loadedLevelNumber_ : -1; }

void GameManager::ShowLockButtons() {
    // Entries 2 and 3 are the opposites of 0 and 1, so one of each pair is on. With 5 levels
    // played the result is on, off, off, on.
    const bool shown[4] = {TotalLevelsPlayed >= 4, TotalLevelsPlayed >= 9, TotalLevelsPlayed < 4,
                           TotalLevelsPlayed < 9};
    for (int i = 0; i < 4; ++i) {
        eng::GameObject* button = i < static_cast<int>(LockButtons.size()) ? LockButtons[i].Get() : nullptr;
        if (button)
            button->SetActive(shown[i]);
        else
            eng::Log::Warning(
                eng::Str("GameManager: `LockButtons` has no object ", i, "; its lock state is not shown"));
    }
}

void GameManager::CheckAndSkipTriviaLevel() {
    if (std::find(std::begin(kTriviaPositions), std::end(kTriviaPositions), CurrentLevel) ==
        std::end(kTriviaPositions)) {
        return;
    }
    using Analytics = MyAnalyticsManager;
    eng::Log::Error(eng::Str("Skipping level is : ", CurrentLevel));
    // The start is sent before the position moves and the completion after it, so a skip at 16
    // reports 16 as started and 17 as completed. Moving either call changes the reported numbers.
    Analytics::AnalyticsForLevelStarted(CurrentLevel, Analytics::EventMissionType::Levels,
                                        Analytics::EventMissionStartedType::New);
    // Both counters move together, as in IncreaseLevel: the position picks the level, while the
    // total drives the lock buttons.
    CurrentLevel = eng::SaturatedAdd(CurrentLevel, 1);
    TotalLevelsPlayed = eng::SaturatedAdd(TotalLevelsPlayed, 1);
    eng::Log::Info(eng::Str("Increasing Level --------------------------  ", CurrentLevel));
    Analytics::Analytics_LevelComplete(CurrentLevel, Analytics::EventMissionType::Levels,
                                       Analytics::EventMissionStartedType::New);
    // Levels before the first chapter fill no bar. With a first start of 6, a skip from 4 to 5
    // adds nothing and a skip from 16 to 17 adds 1.
    if (StartingLevelOfEachStory.empty()) {
        eng::Log::Warning("GameManager: `StartingLevelOfEachStory` is empty in the scene; no chapter bar moves");
    } else if (CurrentLevel > StartingLevelOfEachStory[0]) {
        AddToPlayingChapterBar();
    }
    SaveGameData();
}

// Chapters count from 1 and bars from 0, so chapter 2 adds to entry 1 and chapter 0 only warns. It
// does not save; the caller has to.
void GameManager::AddToPlayingChapterBar() {
    const int chapter = StoryLevelPlayingIndex - 1;
    if (chapter >= 0 && chapter < static_cast<int>(StoryFillBarStatus.size()))
        StoryFillBarStatus[chapter] = eng::SaturatedAdd(StoryFillBarStatus[chapter], 1);
    else
        eng::Log::Warning(
            eng::Str("GameManager: `StoryLevelPlayingIndex` ", StoryLevelPlayingIndex, " names no chapter bar"));
}

// Only an exact match with CurrentLevel counts, and a match adds one, never more. At position 10
// an outfit count of 3 becomes 4, and starting the scene there again adds nothing, since 4 is no
// longer below the target.
void GameManager::UnlockCharactersAndOrnaments() {
    struct Step {
        int position;
        int outfits;    // `DressUnlokcedCount` rises to this, 0: unchanged
        int ornaments;  // `OrnamentsUnlocked` rises to this, 0: unchanged
    };
    static constexpr Step kSteps[] = {{10, 4, 1}, {20, 5, 2}, {40, 0, 3}, {50, 6, 0}, {60, 0, 4}, {75, 7, 0}};
    bool changed = false;
    for (const Step& step : kSteps) {
        if (step.position != CurrentLevel) continue;
        if (step.outfits > 0 && DressUnlokcedCount < step.outfits) {
            ++DressUnlokcedCount;
            changed = true;
            eng::Log::Info(eng::Str("-------New Character Unlocked : ", DressUnlokcedCount));
        }
        if (step.ornaments > 0 && OrnamentsUnlocked < step.ornaments) {
            ++OrnamentsUnlocked;
            changed = true;
            eng::Log::Info(eng::Str("-------New Ornament Unlocked : ", OrnamentsUnlocked));
        }
    }
    // This runs after the level load's save. The pause page reloads the save when it opens, so an
    // unlock left for "the next save" would be lost, and each step only adds one while below its
    // target: the ladder would stay one short for good.
    if (changed) SaveGameData();
}

// Points the animator and holdings fields at what the two rigs contain now. The rigs are handled
// apart, so a fault in one leaves the other working, and a rig that lacks its parts keeps the
// earlier references.
void GameManager::ShowSelectedCharacter() {
    if (eng::GameObject* rig = SceneObject(PlayerParentReff, "PlayerParentReff")) {
        PlayerCharacter* player = rig->GetComponentInChildren<PlayerCharacter>(true);
        if (!player || !player->PlayerAninReff) {
            eng::Log::Warning(
                eng::Str("GameManager: the player rig ", rig->Path(),
                         " has no PlayerCharacter with `PlayerAninReff`; the player's animator is not set"));
        } else {
            PlayerAnimReff = player->PlayerAninReff;
            PlayerAnimReff->Owner().SetActive(true);
            // The holdings sit on the animator's own object, so they are fetched after the
            // animator is replaced. The result can be null, which ShowZodaRandomAimation tests
            // for.
            PlayerHoldings = PlayerAnimReff->Owner().GetComponent<PlayerHoldingObjects>();
        }
    }
    if (eng::GameObject* rig = SceneObject(BossParentReff, "BossParentReff")) {
        BossCharacterScript* boss = rig->GetComponentInChildren<BossCharacterScript>(true);
        if (!boss || !boss->BossAninReff) {
            eng::Log::Warning(
                eng::Str("GameManager: the boss rig ", rig->Path(),
                         " has no BossCharacterScript with `BossAninReff`; the boss's animator is not set"));
        } else {
            BossAnimReff = boss->BossAninReff;
            BossAnimReff->Owner().SetActive(true);
            BossHoldings = BossAnimReff->Owner().GetComponent<BossHoldingObjects>();
        }
    }
}

// ---- chapters ----

void GameManager::CallNextStoryifDone() {
    const IntArray& starts = StartingLevelOfEachStory;
    // A chapter beyond the end of the list never matches, so a short list is not read past its
    // end.
    auto startsAt = [&](int chapter) {
        return chapter < static_cast<int>(starts.size()) && CurrentLevel == starts[chapter];
    };
    int chapter = 0;
    // Starts count from 0 and chapters from 1: a position equal to entry 1 begins chapter 2. With
    // 100 levels, position 100 and above gives chapter 5. If nothing matches, chapter stays 0 and
    // only the save is written.
    if (startsAt(0))
        chapter = 1;
    else if (startsAt(1))
        chapter = 2;
    else if (startsAt(2))
        chapter = 3;
    else if (startsAt(3))
        chapter = 4;
    else if (CurrentLevel > static_cast<int>(AllLevels.size()) - 1)
        chapter = 5;

    if (chapter > 0) {
        eng::Log::Info(eng::Str("*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-* Show Story ", chapter));
        ShowDirectStory = true;
        // An entry is 0 while locked, 1 once opened and 2 when the next chapter begins. Beginning
        // chapter 3 sets entry 1 to 2 and moves entry 2 from 0 to 1.
        if (chapter >= 2) SetEntry(StoryLockUnlockStatus, chapter - 2, 2, "StoryLockUnlockStatus");
        StoryLevelPlayingIndex = chapter;
        // A chapter that was opened before skips the block below, so reaching it again leaves its
        // boss, lock animation and rewards alone.
        const bool locked =
            chapter - 1 < static_cast<int>(StoryLockUnlockStatus.size()) && StoryLockUnlockStatus[chapter - 1] == 0;
        if (locked) {
            eng::Log::Info(eng::Str("*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-* Unlock Story ", chapter));
            StoryLockAnimIndex = chapter;
            StoryLockUnlockStatus[chapter - 1] = 1;
            static constexpr int kChapterBoss[] = {1, 4, 3};  // chapters 4 and 5 keep the boss
            // The table has three entries, and the test keeps chapters 4 and 5 from reading past
            // it. Chapter 2 selects boss 4.
            if (chapter <= 3) BossSelectedIndex = kChapterBoss[chapter - 1];
            // The result is used without a null test, so Rewards must have an array for chapters 1
            // to 5, the range possible here.
            IntArray& rewards = *storyprogress::Rewards(*this, chapter);
            for (int i = 0; i < 4; ++i) SetEntry(rewards, i, 0, "StoryFillRewardStatus");
        }
    }
    SaveGameData();
}

// Position 4 becomes 5 and stays; position 5 becomes 6 and turns into 2. TotalLevelsPlayed does
// not move, unlike in IncreaseLevel.
void GameManager::JustIncreaseLevel() {
    CurrentLevel = eng::SaturatedAdd(CurrentLevel, 1);
    // The intro levels step with this alone; past them it wraps back to position 2.
    if (CurrentLevel > 5) {
        eng::Log::Error("Levels Looping");
        CurrentLevel = 2;
    }
    MidPathCompleted = false;
    SaveGameData();
}

void GameManager::showBossStoryBoard() {
    if (UIManager::Instance)
        UIManager::Instance->SetPageActive(UIManager::kStoryMapPage, true);
    else
        eng::Log::Warning("GameManager: no UIManager in the scene; the story map is not shown");
    if (PromotionAnimation) PromotionAnimation->SetActive(false);
}

// Closes the map by rebuilding the scene, so the level comes from the save again.
void GameManager::hideBossStoryBoard() { eng::Engine::Current().Scenes().ReloadActive(); }
