// The result page's progress steps: promotion bar, chapter bar, angel or savage meter with the
// salary, and the trivia bar. Each writes the save before its bar animates.
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Saturate.h"
#include "engine/tween/Tween.h"
#include "game/core/GameManager.h"
#include "game/core/LevelCompletePage.h"
#include "game/progression/AngleSavageClaim.h"

namespace {
void SetActiveIfSet(const LevelCompletePage::ObjectRef& object, bool active) {
    if (object) object->SetActive(active);
}

void SetTextIfSet(const LevelCompletePage::TextRef& text, std::string value) {
    if (text) text->SetText(std::move(value));
}

void SetFillIfSet(const LevelCompletePage::ImageRef& image, float fill) {
    if (image) image->SetFillAmount(fill);
}

// Gives null for a negative or too large index, so callers can pass a chapter number minus 1
// without checking it first; chapter 0 asks for entry -1 and gets null.
template <typename T>
const T* EntryOf(const std::vector<T>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? &list[index] : nullptr;
}

constexpr int kMeterFull = 100;
}  // namespace

// ---- promotion ----

void LevelCompletePage::IncreasePA_Promotion() {
    if (!GameManager::Instance) return;
    GameManager& gm = *GameManager::Instance;
    // This runs first because the promotion index, PromoteVal and the starting fill are all read
    // after it.
    gm.IncreasePromotion();
    if (gm.PlayerPromotionIndex < static_cast<int>(gm.PlayerPromotionName.size())) {
        SetActiveIfSet(PromitionFillParent, true);
        // An index of 0 asks for entry -1, which gives null and an empty title instead of a read
        // out of range.
        const std::string* title = EntryOf(gm.PlayerPromotionName, gm.PlayerPromotionIndex - 1);
        SetTextIfSet(PlayerNameText, title ? *title : std::string());
    } else {
        SetActiveIfSet(PromitionFillParent, false);
    }
    const float before = gm.PromotionFillValue;
    gm.PromotionFillValue += gm.PromoteVal;
    // Anything above 99 counts as full, so 99.5 is stored as 100 and a sum of 104 does not run
    // past the end of the bar.
    if (gm.PromotionFillValue > 99) gm.PromotionFillValue = 100;
    changePromotionFill(gm.PromotionFillValue);
    eng::Tween::Value(*this, before, gm.PromotionFillValue, 1.0f).SetDelay(0.5f).OnUpdate(*this, "changePromotionFill");
    eng::Log::Info(eng::Str(gm.PlayerPromotionIndex, " ****** Fill Value ********** ", gm.PromotionFillValue));
    gm.SaveGameData();
}

void LevelCompletePage::changePromotionFill(float v) {
    SetFillIfSet(PromitionFill, v / 100.0f);
    if (PromotionPointer) PromotionPointer->SetLocalPosition({v * 5.2f, 65.0f, 0.0f});
}

// ---- chapter bar ----

void LevelCompletePage::StoryLineHandle() {
    if (!GameManager::Instance) return;
    GameManager& gm = *GameManager::Instance;
    if (gm.StartingLevelOfEachStory.empty()) {
        eng::Log::Warning("LevelCompletePage: `StartingLevelOfEachStory` is empty; no chapter bar");
        return;
    }
    // With a first chapter start of 7, a CurrentLevel of 7 is still outside and 8 is inside.
    // OnEnable and NextLevelVideoSuccess both run IncreaseLevel before they come here.
    const bool inChapter = gm.CurrentLevel > gm.StartingLevelOfEachStory[0];
    SetActiveIfSet(StoryLineBar, inChapter);
    levelTmp = gm.CurrentLevel;
    if (!inChapter) {
        ShowBarFillCompleted();
        gm.SaveGameData();
        return;
    }
    const int c = gm.StoryLevelPlayingIndex - 1;
    const int32_t* levels = EntryOf(gm.LevelsCountInEachStory, c);
    // The null test comes first and also rejects a negative c, since EntryOf gives null for it.
    // Requiring a positive level count protects the divisions below. In these cases the chapter's
    // progress is not changed.
    if (!levels || c >= static_cast<int>(gm.StoryFillBarStatus.size()) || *levels <= 0) {
        eng::Log::Warning(eng::Str("LevelCompletePage: chapter ", gm.StoryLevelPlayingIndex,
                                   " has no bar or no level count; the level is not counted"));
        gm.SaveGameData();
        return;
    }
    const bool hasBar = c < static_cast<int>(StoryObjects.size());
    // Taken before the count goes up, as the start of the animation: 2 of 5 levels gives 0.4 and
    // 40%, and the tween then runs to 3 / 5 = 0.6.
    tempFill_strt = static_cast<float>(gm.StoryFillBarStatus[c]) / static_cast<float>(*levels);
    tempNum_strt = eng::WholePart(tempFill_strt * 100.0);
    if (hasBar) {
        if (const ImageRef* image = EntryOf(BarFillingImageArray, c)) SetFillIfSet(*image, tempFill_strt);
        if (const TextRef* text = EntryOf(BarFillingTextArray, c)) SetTextIfSet(*text, eng::Str(tempNum_strt, "%"));
    }
    gm.StoryFillBarStatus[c] = eng::SaturatedAdd(gm.StoryFillBarStatus[c], 1);
    if (hasBar) {
        // Entry 0 is hidden before entry c is shown; in chapter 1 they are the same object, and
        // the other order would leave it hidden.
        SetActiveIfSet(StoryObjects[0], false);
        SetActiveIfSet(StoryObjects[c], true);
    }
    if (hasBar && LevelCompleteBool) {
        const float after = static_cast<float>(gm.StoryFillBarStatus[c]) / static_cast<float>(*levels);
        eng::Tween::Value(*this, tempFill_strt, after, 1.5f)
            .SetDelay(1.0f)
            .OnUpdate(*this, "changeFillValue")
            .OnComplete(*this, "ShowBarFillCompleted");
    } else if (hasBar) {
        // Reached in the fail configuration through the paid skip, which leaves the page straight
        // afterwards, so the next-chapter check runs at once instead of after a tween.
        ShowBarFillCompleted();
    }
    gm.SaveGameData();
}

void LevelCompletePage::ShowBarFillCompleted() {
    if (GameManager::Instance) GameManager::Instance->CallNextStoryifDone();
}

void LevelCompletePage::changeFillValue(float v) {
    if (!GameManager::Instance) return;
    const int c = GameManager::Instance->StoryLevelPlayingIndex - 1;
    if (const ImageRef* image = EntryOf(BarFillingImageArray, c)) SetFillIfSet(*image, v);
    if (const TextRef* text = EntryOf(BarFillingTextArray, c)) {
        SetTextIfSet(*text, eng::Str(eng::WholePart(v * 100.0), "%"));
    }
}

// ---- angel or savage meter, salary ----

void LevelCompletePage::IncreaseValues_GoodBadPA() {
    if (!GameManager::Instance) return;
    GameManager& gm = *GameManager::Instance;
    const bool angel = Completed_GoodPA;
    SetActiveIfSet(AnglePA, angel);
    SetActiveIfSet(SavagePA, !angel);
    // These are references, so the writes below go straight into GameManager's fields for the
    // chosen side.
    int32_t& meter = angel ? gm.AnglePAFillValue : gm.SavagePAFillValue;
    bool& accessory = angel ? gm.AngleRingUnlocked : gm.DevilHornsUnlocked;
    // A meter gains 10 points until its accessory is unlocked and 5 afterwards. The value is fixed
    // before the unlock below, and IncreasedPA_value keeps it for a replay to subtract.
    const int points = accessory ? 5 : 10;
    const int before = meter;
    meter = eng::SaturatedAdd(meter, points);
    IncreasedPA_value = points;
    if (meter >= kMeterFull) {
        // The outfit that belongs to the meter: entry 7 (outfit 8) angel, entry 8 (outfit 9) savage.
        const int outfit = angel ? 7 : 8;
        const bool outfitOwned =
            outfit < static_cast<int>(gm.UnlockedCharacters.size()) && gm.UnlockedCharacters[outfit] == 1;
        // The rewards come in steps over successive fillings: first the accessory (index 1 angel,
        // 2 savage), next the outfit (3 or 4), and once both are owned, 5 or 6.
        // NextLevelButtonAction needs this index to be non-zero to open the claim object.
        if (!accessory) {
            accessory = true;
            AngleSavageClaim::ShowAngleDevilIndex = angel ? 1 : 2;
        } else if (!outfitOwned) {
            if (outfit < static_cast<int>(gm.UnlockedCharacters.size()))
                gm.UnlockedCharacters[outfit] = 1;
            else
                eng::Log::Warning(eng::Str("LevelCompletePage: `UnlockedCharacters` has no entry ", outfit));
            gm.CharacterSelected = outfit + 1;
            AngleSavageClaim::ShowAngleDevilIndex = angel ? 3 : 4;
        } else {
            AngleSavageClaim::ShowAngleDevilIndex = angel ? 5 : 6;
        }
        // A meter at 95 that gains 10 reaches 105 and is stored as 100; the reward state is saved
        // along with it.
        meter = kMeterFull;
        gm.SaveGameData();
    }
    eng::Tween::Value(*this, static_cast<float>(before), static_cast<float>(meter), 2.0f)
        .OnUpdate(*this, angel ? "changeAngleFill" : "changeSavageFill");

    // A SalaryRange of 3 gives 250 + 150 = 400. RotateSelectedCoins starts at double that, 800, so
    // the multiplied claim has an amount even if no multiplier was selected.
    GainedCash = eng::Saturated(250 + 50 * static_cast<int64_t>(gm.SalaryRange));
    SetTextIfSet(EarnedCoins, eng::Str("$ ", GainedCash));
    SetTextIfSet(TotalCoins, eng::Str("$ ", gm.GameCoins));
    RotateSelectedCoins = eng::Saturated(2 * static_cast<int64_t>(GainedCash));
    SetActiveIfSet(LevelCompleteScreen, true);
    gm.IncreaseTriviaBarPercentage();
    eng::Tween::Value(*this, 0.0f, static_cast<float>(GainedCash), 0.5f)
        .SetDelay(0.75f)
        .OnUpdate(*this, "changeMotionBlur");
    gm.SaveGameData();
}

void LevelCompletePage::changeAngleFill(float v) {
    const int whole = eng::WholePart(v);
    SetTextIfSet(AnglePA_FillText, eng::Str(whole, "%"));
    SetFillIfSet(AnglePA_FillImage, static_cast<float>(whole) / 100.0f);
}

void LevelCompletePage::changeSavageFill(float v) {
    const int whole = eng::WholePart(v);
    SetTextIfSet(AnglePA_FillText, eng::Str(whole, "%"));
    SetFillIfSet(SavagePA_FillImage, static_cast<float>(whole) / 100.0f);
}

// ---- trivia bar ----

void LevelCompletePage::CheckBar() {
    if (!GameManager::Instance) return;
    const GameManager& gm = *GameManager::Instance;
    const int count = gm.TriviaLevelBarCount;
    if (count < 0) return;
    // The bars need 3, 4 and then 5 levels, matching BarSize on the HUD: 2 counted levels on the
    // second bar give 0.5.
    const float fill = count == 0   ? gm.BarPercentage / 3.0f
                       : count == 1 ? gm.BarPercentage * 0.25f
                                    : gm.BarPercentage / 5.0f;
    SetFillIfSet(TriviaFillBar, fill);
}
