/*
 * Draws the story map from the saved progress and starts chapters from it. OnEnable updates the
 * rewards, draws the chapters, plays a new chapter's unlock if one has just begun, and saves. The
 * play buttons go through BeginChapter, which sets the chapter, level and boss in the game
 * manager; they then save and reload the scene. Reward entries read 0 not reached, 1 claimable and
 * 2 collected.
 */
#include "game/progression/StoryLineScript.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/core/SoundManager.h"
#include "game/core/UiRefs.h"
#include "game/progression/StoryProgress.h"

eng::Ref<StoryLineScript> StoryLineScript::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { StoryLineScript::Instance = nullptr; });

using storyprogress::kChaptersWithRewards;
using storyprogress::kFinalReward;

// The boss each chapter is played with; chapters 4 and 5 keep the one they have.
constexpr int kChapterBoss[] = {1, 5, 4};

// Every method that needs the manager fetches it here and returns early on null, so a map without
// one logs a warning and changes nothing.
GameManager* Manager() {
    if (!GameManager::Instance) eng::Log::Warning("StoryLineScript: no GameManager in the scene; the map does nothing");
    return GameManager::Instance.Get();
}

// Null stands for an index outside the list, negative ones included, so callers may pass a 1-based
// number minus 1 without checking it first. The pointer leads into the list itself, and writes
// through it change the saved data.
template <typename T>
T* EntryOf(std::vector<T>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? &list[index] : nullptr;
}

template <typename T>
const T* EntryOf(const std::vector<T>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? &list[index] : nullptr;
}

void SetChildActive(eng::GameObject& parent, int index, bool active) {
    if (eng::GameObject* child = parent.Child(index))
        child->SetActive(active);
    else
        eng::Log::Warning(
            eng::Str("StoryLineScript: ", parent.Path(), " has no child ", index, "; its look is unchanged"));
}

void ReloadScene() { eng::Engine::Current().Scenes().ReloadActive(); }
}  // namespace

void StoryLineScript::Awake() { Instance = this; }

// ---- opening ----

void StoryLineScript::OnEnable() {
    GameManager* gm = Manager();
    if (!gm) return;
    // Comes before AdjustFinalBonusObjects below, which reads the final entry that this loop may
    // raise to 1.
    for (int chapter = 1; chapter <= kChaptersWithRewards; ++chapter) {
        AdjustRewards(storyprogress::Percent(*gm, chapter), *MilestonesOf(chapter),
                      *storyprogress::Rewards(*gm, chapter));
    }
    ShowNormalPage(0);
    if (gm->ShowDirectStory) {
        // A chapter has just begun: it unlocks, and the map is left only by playing.
        StartSequence(ShowAnimation(gm->StoryLockAnimIndex));
        // The hand is shown only when the first chapter has just begun.
        if (gm->StoryLockAnimIndex == 1) uirefs::SetActive(HandAnim, true);
        uirefs::SetActive(BackButtonObj, false);
        // The level loaded behind the map does not run.
        if (gm->LevelReff) eng::Destroy(gm->LevelReff.Get());
        if (SoundManager::Instance) SoundManager::Instance->PlayArea_play();
    } else {
        uirefs::SetActive(HandAnim, false);
    }
    uirefs::SetText(GameCoinsText, std::to_string(gm->GameCoins));
    AdjustFinalBonusObjects();
    // From chapter 3 on the later chapters are scrolled into view.
    if (gm->StoryLevelPlayingIndex > 2 && StoryLineContent) StoryLineContent->SetLocalPosition({0.0f, 250.0f, 0.0f});
    gm->SaveGameData();
}

// Draws the milestones from their entries and raises only the final entry; a milestone still at 0
// is not made claimable here, whatever `tempNum` is.
void StoryLineScript::AdjustRewards(int tempNum, const ObjectList& RewardObjectsReff, IntArray& StoryFillReward) {
    GameManager* gm = Manager();
    if (!gm) return;
    for (int j = 0; j < kFinalReward; ++j) {
        const ObjectRef* element = EntryOf(RewardObjectsReff, j);
        if (!element || !*element) {
            // A missing element skips just that milestone; the rest and the final entry are still
            // handled.
            eng::Log::Warning(eng::Str("StoryLineScript: a chapter has no milestone element ", j + 1));
            continue;
        }
        const int32_t* status = EntryOf(StoryFillReward, j);
        // A missing entry counts as not claimable.
        const bool claimable = status && *status == 1;
        // Child 0 stands for both unreached and collected, child 1 for claimable, and only the
        // latter leaves the button pressable.
        SetChildActive(**element, 0, !claimable);
        SetChildActive(**element, 1, claimable);
        if (auto* button = (*element)->GetComponent<eng::Button>()) button->SetInteractable(claimable);
    }
    // Testing for 0 keeps a collected final reward, marked 2, from returning to claimable while
    // the bar is still at 100.
    if (int32_t* final = EntryOf(StoryFillReward, kFinalReward); final && tempNum >= 100 && *final == 0) *final = 1;
    gm->SaveGameData();
}

// 0 draws every chapter; any other value draws only the chapter whose unlock is being shown.
void StoryLineScript::ShowNormalPage(int Status) {
    GameManager* gm = Manager();
    if (!gm) return;
    if (Status == 0) {
        for (int i = 0; i < static_cast<int>(StoryObjects.size()); ++i) ShowUnlocks(i);
    } else {
        ShowUnlocks(gm->StoryLockAnimIndex - 1);
    }
}

// `i` is 0-based, while the storyprogress calls take the chapter number, hence i + 1.
void StoryLineScript::ShowUnlocks(int i) {
    GameManager* gm = Manager();
    if (!gm) return;
    const ObjectRef* chapter = EntryOf(StoryObjects, i);
    if (!chapter || !*chapter) {
        eng::Log::Warning(eng::Str("StoryLineScript: no chapter element ", i + 1, " on the map"));
        return;
    }
    const int32_t* status = EntryOf(gm->StoryLockUnlockStatus, i);
    // The saved status is itself the number of the child to show, and a missing one falls back to
    // child 0. Only that child is touched; its siblings stay as they are.
    SetChildActive(**chapter, status ? *status : 0, true);
    const float fill = storyprogress::Fill(*gm, i + 1);
    if (const auto* image = EntryOf(BarFillingImageArray, i)) uirefs::SetFill(*image, fill);
    if (const auto* text = EntryOf(BarFillingTextArray, i))
        uirefs::SetText(*text, storyprogress::PercentText(storyprogress::Percent(*gm, i + 1)));
}

// Plays a chapter's unlock once: the chapter is put back to its child 0, and after 0.75 s the lock
// animation and the rays start. After 2 s more the chapter is drawn by its saved status.
eng::Task StoryLineScript::ShowAnimation(int Index) {
    GameManager* gm = Manager();
    if (!gm) co_return;
    const int i = Index - 1;
    int32_t* played = EntryOf(gm->StoryUnlockAnim, i);
    if (played && *played == 0) {
        *played = 1;
        // Saved before the waits, so leaving in the middle of the animation does not make it play
        // again.
        gm->SaveGameData();
        // A found `played` entry means Index is at least 1, so `i` needs only the upper check
        // here.
        if (static_cast<int>(StoryObjects.size()) >= Index && StoryObjects[i]) {
            SetChildActive(*StoryObjects[i], 0, true);
            SetChildActive(*StoryObjects[i], 1, false);
            SetChildActive(*StoryObjects[i], 2, false);
        }
        co_await eng::Wait(0.75f);
        if (const auto* lock = EntryOf(LockAnims, i); lock && *lock) (*lock)->SetEnabled(true);
        if (const ObjectRef* rays = EntryOf(Rays, i)) uirefs::SetActive(*rays, true);
        co_await eng::Wait(2.0f);
    }
    // Outside the test, so an unlock already played goes straight to the normal look.
    ShowNormalPage(1);
}

// Shows either the bar or the cash for a chapter, since the two get opposite states: the cash only
// while the final entry is 1, the bar before that and after collecting.
void StoryLineScript::AdjustFinalBonusObjects() {
    GameManager* gm = Manager();
    if (!gm) return;
    for (int chapter = 1; chapter <= kChaptersWithRewards; ++chapter) {
        const IntArray& rewards = *storyprogress::Rewards(*gm, chapter);
        const int32_t* final = EntryOf(rewards, kFinalReward);
        const bool claimable = final && *final == 1;
        if (const ObjectRef* bar = EntryOf(FinalBarObject, chapter - 1)) uirefs::SetActive(*bar, !claimable);
        if (const ObjectRef* cash = EntryOf(FinalCashObject, chapter - 1)) uirefs::SetActive(*cash, claimable);
    }
}

// Returns an empty list, not null, for a chapter without milestones, so callers can dereference
// the result directly.
const StoryLineScript::ObjectList* StoryLineScript::MilestonesOf(int chapter) const {
    static const ObjectList none;
    switch (chapter) {
        case 1: return &RewardObjects_1;
        case 2: return &RewardObjects_2;
        case 3: return &RewardObjects_3;
        case 4: return &RewardObjects_4;
        default: return &none;
    }
}

// ---- play and play again ----

bool StoryLineScript::BeginChapter(int Index, bool resume) {
    GameManager* gm = Manager();
    if (!gm) return false;
    const int32_t* start = EntryOf(gm->StartingLevelOfEachStory, Index - 1);
    int32_t* bar = EntryOf(gm->StoryFillBarStatus, Index - 1);
    int32_t* status = EntryOf(gm->StoryLockUnlockStatus, Index - 1);
    // The entries are looked up before this range test because EntryOf gives null for an Index of
    // 0 or less. Nothing is written until all the tests pass, so a refused chapter leaves the
    // progress as it was.
    if (Index < 1 || Index > storyprogress::kChapters || !start || !bar || !status) {
        eng::Log::Warning(eng::Str("StoryLineScript: the map has no chapter ", Index, "; nothing is played"));
        return false;
    }
    // For a chapter starting at level 10 with a bar of 3, Play sets level 13 and keeps the bar,
    // while Play again sets level 10 and empties it. The changes are in memory only; the caller
    // saves.
    gm->StoryLevelPlayingIndex = Index;
    // Play resumes where the chapter's bar stands; Play again starts it anew.
    gm->CurrentLevel = *start + (resume ? *bar : 0);
    *status = 1;  // a done chapter is played again as unlocked
    if (!resume) *bar = 0;
    // The table has three entries, so the limit guards the read as well: chapter 2 reads entry 1
    // and gets boss 5.
    if (Index <= 3) gm->BossSelectedIndex = kChapterBoss[Index - 1];
    return true;
}

void StoryLineScript::PlayBtnClick_1(int Index) {
    if (!BeginChapter(Index, true)) return;
    // BeginChapter returns true only with a manager present, so it is dereferenced without another
    // test.
    GameManager& gm = *GameManager::Instance;
    uirefs::SetActive(HandAnim, false);
    // Cleared before the save and the reload; while it is set, OnEnable treats the chapter as just
    // begun, hides the back button and destroys the loaded level.
    gm.ShowDirectStory = false;
    gm.SaveGameData();
    ReloadScene();
}

void StoryLineScript::PlayAgainBtnClick_1(int Index) {
    if (!BeginChapter(Index, false)) return;
    GameManager& gm = *GameManager::Instance;
    // Playing again sets the collected entries back to 0 as well, so the chapter's rewards can be
    // earned anew along with its emptied bar.
    if (Index <= kChaptersWithRewards) {
        for (int32_t& reward : *storyprogress::Rewards(gm, Index)) reward = 0;
    }
    gm.ShowDirectStory = false;
    gm.SaveGameData();
    ReloadScene();
}

ENG_REFLECT_IMPL(StoryLineScript, eng::Behaviour,
                 ENG_FIELDS(GameCoinsText, StoryObjects, Rays, RewardObjects_1, RewardObjects_2, RewardObjects_3,
                            RewardObjects_4, FinalBarObject, FinalCashObject, LockAnims, BarFillingTextArray,
                            BarFillingImageArray, BackButtonObj, HandAnim, StoryLineContent, CoinsCount,
                            CoinsCountFinal),
                 ENG_METHODS(PlayBtnClick_1, PlayAgainBtnClick_1, ShowNormalPage, ShowUnlocks, ShowAnimation,
                             AdjustFinalBonusObjects))
