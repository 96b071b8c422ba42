/*
 * Decides how the story button looks and which notice badges light. OnEnable sets the button and
 * the chapter bars from the saved progress; Start runs AlertButton, which tests the office areas,
 * raises reached milestones to claimable, then looks for claimable rewards and affordable closet
 * items. Reward entries go from 0 (not reached) to 1 (claimable) here; other values are left
 * alone.
 */
#include "game/progression/StoryLineButtonStatus.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "game/core/GameManager.h"
#include "game/core/LoadLevelsOrderData.h"
#include "game/core/UiRefs.h"
#include "game/progression/StoryProgress.h"

namespace {
// Returns null after a warning when there is no manager; the callers then return without changing
// anything.
GameManager* Manager() {
    if (!GameManager::Instance)
        eng::Log::Warning("StoryLineButtonStatus: no GameManager in the scene; the story button is left as it is");
    return GameManager::Instance.Get();
}

// Whether an item of `prices` is affordable and still locked in `unlocked`.
bool AnyAffordableLocked(const std::vector<int>& prices, const std::vector<int32_t>& unlocked, int cash) {
    // Stops at the shorter of the two lists, so a price without a saved entry, or an entry without
    // a price, is ignored. Cash equal to the price is enough.
    for (size_t i = 0; i < prices.size() && i < unlocked.size(); ++i) {
        if (unlocked[i] == 0 && cash >= prices[i]) return true;
    }
    return false;
}
}  // namespace

// ---- the button, each time it is shown ----

void StoryLineButtonStatus::OnEnable() {
    GameManager* gm = Manager();
    if (!gm) return;
    // With a first chapter starting at level 10, level 9 hides the button and level 10 shows it.
    // An empty table hides it.
    const bool begun = !gm->StartingLevelOfEachStory.empty() && gm->CurrentLevel >= gm->StartingLevelOfEachStory[0];
    uirefs::SetActive(StoryLineButton, begun);
    // Element 0 is switched off before the playing chapter's element is switched on; in the other
    // order chapter 1 would end up hidden.
    if (!StoryObjects.empty()) uirefs::SetActive(StoryObjects[0], false);
    const int playing = gm->StoryLevelPlayingIndex - 1;
    if (playing >= 0 && playing < static_cast<int>(StoryObjects.size())) uirefs::SetActive(StoryObjects[playing], true);
    // Lists count from 0 and the storyprogress calls from 1, so entry 0 takes chapter 1. A fill or
    // text list shorter than StoryObjects is skipped where it ends.
    for (int i = 0; i < static_cast<int>(StoryObjects.size()); ++i) {
        if (i < static_cast<int>(BarFillingImageArray.size()))
            uirefs::SetFill(BarFillingImageArray[i], storyprogress::Fill(*gm, i + 1));
        if (i < static_cast<int>(BarFillingTextArray.size()))
            uirefs::SetText(BarFillingTextArray[i], storyprogress::PercentText(storyprogress::Percent(*gm, i + 1)));
    }
}

// ---- the badges, when the level starts ----

void StoryLineButtonStatus::Start() { AlertButton(); }

void StoryLineButtonStatus::AlertButton() {
    GameManager* gm = Manager();
    if (!gm) return;
    const LoadLevelsOrderData* tables = LoadLevelsOrderData::Instance.Get();
    if (tables) {
        // The six areas share one price table; a single affordable locked item in any of them
        // lights the badge.
        for (const IntArray* area : {&gm->PADesk_Unlocked, &gm->BossCabin_Unlocked, &gm->Reception_Unlocked,
                                     &gm->MeetingRoom_Unlocked, &gm->Sports_Unlocked, &gm->OfficeWall_Unlocked}) {
            MyData = *area;
            if (AnyAffordableLocked(tables->OfficeUpgradePricesData, MyData, gm->GameCoins))
                uirefs::SetActive(AlertImage_Office, true);
        }
    }
    // Has to come before the loop below: a milestone reached since the last check is still 0 until
    // AdjustRewards makes it 1, and only a 1 lights the story badge.
    for (int chapter = 1; chapter <= storyprogress::kChaptersWithRewards; ++chapter) {
        AdjustRewards(storyprogress::Percent(*gm, chapter), *storyprogress::Rewards(*gm, chapter));
    }
    for (int chapter = 1; chapter <= storyprogress::kChapters; ++chapter) {
        for (int32_t status : *storyprogress::Rewards(*gm, chapter)) {
            if (status == 1) uirefs::SetActive(AlertImage_Story, true);
        }
    }
    // Outfits 8 and 9 cost nothing in the table and are earned on the meters, so the badge stays
    // lit while either is locked.
    if (tables && (AnyAffordableLocked(tables->CharacterPricesData, gm->UnlockedCharacters, gm->GameCoins) ||
                   AnyAffordableLocked(tables->HairStylePricesData, gm->UnlockedHairArray, gm->GameCoins) ||
                   AnyAffordableLocked(tables->OrnamentsPricesData, gm->UnlockedOrnamentArray, gm->GameCoins))) {
        uirefs::SetActive(AlertImage_Closet, true);
    }
}

void StoryLineButtonStatus::AdjustRewards(int tempNum, IntArray& StoryFillReward) {
    GameManager* gm = Manager();
    if (!gm) return;
    // Milestone j becomes claimable at 25 × (j + 1) %; a claimed one stays claimed.
    for (int j = 0; j < static_cast<int>(StoryFillReward.size()) && j <= storyprogress::kFinalReward; ++j) {
        // At 60 %, entries 0 and 1 (25 and 50) turn claimable if they were 0, while entry 2 waits
        // for 75. Testing for 0 keeps a collected entry, marked 2, from being offered again.
        if (tempNum >= 25 * (j + 1) && StoryFillReward[j] == 0) StoryFillReward[j] = 1;
    }
    gm->SaveGameData();
}

ENG_REFLECT_IMPL(StoryLineButtonStatus, eng::Behaviour,
                 ENG_FIELDS(StoryLineButton, AlertImage_Office, AlertImage_Closet, AlertImage_Story, StoryObjects,
                            BarFillingTextArray, BarFillingImageArray),
                 ENG_METHODS(AlertButton))
