#include "tests/play/wholegame/FirstRunFigures.h"

#include <algorithm>
#include <vector>

namespace {
// The level order's fixed facts: 125 positions, the trivia positions the game skips (each counted
// as a level played, paying nothing and moving no meter), and the replay chapter, whose Play on the
// story map starts at 108 again.
constexpr int kPositions = 125;
constexpr int kTrivia[] = {4, 16, 24, 32, 39, 47, 54, 63, 70, 76, 83, 92, 103};
constexpr int kReplayStart = 108;

// How the route's play scripts end their levels. Every script takes the first answer that wins or
// leads on, so every level ends won but the office search at 3, whose envelope scene fails on either
// answer. The prank levels set the prank flag, which turns the meter rule round: a won prank fills
// the savage meter. So the savage meter fills at 3 and at the eleven pranks, the angel meter at every
// other result page.
constexpr int kPranks[] = {2, 13, 25, 36, 46, 58, 68, 78, 89, 102, 114};
constexpr int kLost[] = {3};

// The positions whose level carries a mid-path reward kind, so a walk comes first: 23 in the first
// run, and once more the walk of the replay's second level (109), which the run walks before it
// stops. The run declines every gate; each walk's path holds four $5 pickups on the walker's line.
constexpr int kWalks[] = {7, 12, 14, 20, 22, 27, 31, 33, 37, 40, 43, 50, 57, 60, 69, 75, 77, 82, 84, 94, 105, 109, 121};
constexpr int kCoinsPerWalk = 4;
constexpr int kCoinValue = 5;

// The desk phone: wherever it rings for a released conversation (every app level but the two apps
// without a page), the run picks it up and plays the conversation with the first reply of each panel
// to its won page (the dating deck liked, the new mail opened and answered), whose Next pays 100. A
// played conversation is consumed: its app's counter moves on (the e-mail app's counts the mails
// delivered, one per visit), and an answered mail is read. The office search's forced first chat at
// 3 is its own script's.
enum PhoneSlot { kChat = 0, kDating = 1, kVideoCall = 2, kEmail = 3 };
struct PhoneVisit {
    int position;
    PhoneSlot slot;
};
constexpr PhoneVisit kPhoneVisits[] = {
    {3, kChat},    {9, kChat},   {18, kChat}, {23, kEmail},     {29, kDating}, {35, kChat},  {44, kVideoCall},
    {49, kDating}, {53, kEmail}, {57, kChat}, {61, kVideoCall}, {72, kDating}, {74, kEmail}, {85, kDating},
};
constexpr int kConversationPay = 100;

// The story map: a milestone pays 500, a chapter's final reward 2000 (the map's settings). The map
// opens when a chapter begins; at 34, 65, 97 and past the order's end the chapter before it is full,
// so its final reward stands in the place of the bar and its milestones (on that bar) cannot be
// tapped. The run collects the final reward, which closes the milestones unpaid.
constexpr int kFinalRewardPay = 2000;
constexpr int kChaptersWithRewards = 4;

// The new game's cash, and the salary the result page's Next pays for either outcome:
// 250 + 50 x SalaryRange, which nothing raises.
constexpr int kNewGameCash = 250;
constexpr int kSalary = 250;

// The meters: the result page adds 10, or 5 once the meter's accessory (the ring for the angel meter,
// the horns for the savage one) is owned. At 100 the meter stops at 100 and gives its reward: first the
// accessory, then its outfit (8 for the angel, 9 for the savage meter, worn at once), then 500 cash on
// the claim page, which empties the meter. A meter left at 100 by the first two rewards reads 0 the
// next time the HUD shows, before any other level ends.
constexpr int kMeterStep = 10;
constexpr int kMeterStepWithAccessory = 5;
constexpr int kMeterFull = 100;
constexpr int kMeterCash = 500;

// The promotion bar: from the level at position 7 on each result page adds 100/6 while the job title
// is the first or second, 100/9 afterwards, and a sum above 99 is stored as 100. A full bar plays the
// promotion at the next level load while a further title exists (there are ten); it raises the title
// and empties the bar. At the last title the bar stays full.
constexpr int kTitles = 10;

// Positions whose load raises the outfits on offer (DressUnlokcedCount, 3 to 7) and the ornaments
// (OrnamentsUnlocked, 0 to 4), each once; a first run loads all of them.
constexpr int kOutfitSteps[] = {10, 20, 50, 75};
constexpr int kOrnamentSteps[] = {10, 20, 40, 60};

// The chapters: first positions and lengths (trivia included) as the story map counts them.
constexpr int kChapterStart[] = {6, 34, 65, 97};
constexpr int kChapterLength[] = {28, 31, 32, 28};

template <typename List>
constexpr bool Holds(const List& list, int position) {
    return std::find(std::begin(list), std::end(list), position) != std::end(list);
}

// The result pages of the run in order: every position from the sleeping prank (the two intros move
// on without one) to the order's end less the trivia, then the replay chapter's first level.
std::vector<int> ResultPages() {
    std::vector<int> pages;
    for (int p = 2; p < kPositions; ++p)
        if (!Holds(kTrivia, p)) pages.push_back(p);
    pages.push_back(kReplayStart);
    return pages;
}

struct Meter {
    int& value;
    bool& accessory;
    int outfitSlot;  // the meter's outfit in UnlockedCharacters
};

enum class Reward { None, Accessory, Outfit, Cash };

Reward Fill(Meter meter, const GameData& d) {
    meter.value += meter.accessory ? kMeterStepWithAccessory : kMeterStep;
    if (meter.value < kMeterFull) return Reward::None;
    meter.value = 0;  // the claim page's cash, or the HUD at the next scene start
    if (!meter.accessory) {
        meter.accessory = true;
        return Reward::Accessory;
    }
    return d.UnlockedCharacters[meter.outfitSlot] ? Reward::Cash : Reward::Outfit;
}

// What Work comes to, for a reader checking it by hand:
// - 111 result pages: the 110 positions from 2 to 124 less the trivia, and the replay's 108.
// - Savage meter 12 times (3 and the 11 pranks), angel meter 99 times.
// - Angel: 10 x 10 gives the ring (15), 20 x 5 outfit 8, worn (41), then 500 cash at the 50th, 70th
//   and 90th fill (66, 93, 116); 9 x 5 more leave 45.
// - Savage: 10 x 10 gives the horns (89, after the ring, so the horns are worn and the ring is off);
//   2 x 5 more leave 10.
// - Cash: 250 + 111 x 250 + 24 walks x 4 x 5 + 3 x 500 + 14 conversations x 100
//   + 4 chapters' final rewards x 2000 = 39380.
// - Promotion: 107 steps (the pages from 7 on); 6 + 6 + 7 x 9 = 75 of them reach title 10 (after 12,
//   19, 29, 40, 50, 60, 71, 81 and 91), and the bar then fills to 100 and stays there.
// - Levels played 1 + 111 + 13 trivia = 125; outfits on offer 3 + 4 = 7, ornaments 0 + 4 = 4.
FirstRunFigures Work() {
    FirstRunFigures f;
    GameData& d = f.record;
    d.GameCoins = kNewGameCash;

    for (const int position : ResultPages()) {
        if (position > 6) {
            const float step = d.PlayerPromotionIndex <= 2 ? 100.0f / 6.0f : 100.0f / 9.0f;
            d.PromotionFillValue += step;
            if (d.PromotionFillValue > 99.0f) d.PromotionFillValue = 100.0f;
            if (d.PromotionFillValue >= 100.0f && d.PlayerPromotionIndex < kTitles) {
                ++d.PlayerPromotionIndex;
                d.PromotionFillValue = 0.0f;
            }
        }

        const bool won = !Holds(kLost, position);
        const bool angel = won != Holds(kPranks, position);
        const Meter meter = angel ? Meter{d.AnglePAFillValue, d.AngleRingUnlocked, 7}
                                  : Meter{d.SavagePAFillValue, d.DevilHornsUnlocked, 8};
        switch (Fill(meter, d)) {
            case Reward::Accessory:  // the claim page wears it and takes the other one off
                d.AngleRingEquiped = angel;
                d.DevilHornsEquiped = !angel;
                break;
            case Reward::Outfit:
                d.UnlockedCharacters[meter.outfitSlot] = 1;
                d.CharacterSelected = meter.outfitSlot + 1;
                break;
            case Reward::Cash: d.GameCoins += kMeterCash; break;
            case Reward::None: break;
        }

        d.GameCoins += kSalary;
        d.BarPercentage = std::min(d.BarPercentage + 1.0f, 5.0f);  // the trivia bar, never emptied
        ++d.TotalLevelsPlayed;
    }
    d.TotalLevelsPlayed += static_cast<int>(std::size(kTrivia));
    static_assert(Holds(kWalks, kReplayStart + 1));
    const int walks = static_cast<int>(std::size(kWalks)) + 1;  // and the replay's walk at 109
    d.GameCoins += walks * kCoinsPerWalk * kCoinValue;
    d.DressUnlokcedCount += static_cast<int>(std::size(kOutfitSteps));
    d.OrnamentsUnlocked += static_cast<int>(std::size(kOrnamentSteps));
    d.CurrentLevel = kReplayStart + 1;

    // The chapters: each of 1 to 4 done (2) once the next began, chapter 5 unlocked past the order's
    // end and played from the map; every bar full and one level into the replay; every chapter's unlock
    // animation played; every reward of chapters 1 to 4 closed (2) by the final reward the run
    // collected on the map, the milestones unpaid.
    d.StoryLevelPlayingIndex = 5;
    d.StoryLockUnlockStatus = {2, 2, 2, 2, 1, 0};
    d.StoryUnlockAnim = {1, 1, 1, 1, 1, 0};
    d.StoryLockAnimIndex = 5;
    for (int k = 0; k < 4; ++k) d.StoryFillBarStatus[k] = kChapterLength[k];
    d.StoryFillBarStatus[4] = 1;
    for (auto* milestones : {&d.StoryFillRewardStatus_1, &d.StoryFillRewardStatus_2, &d.StoryFillRewardStatus_3,
                             &d.StoryFillRewardStatus_4})
        *milestones = {2, 2, 2, 2};
    d.GameCoins += kChaptersWithRewards * kFinalRewardPay;
    static_assert(kChapterStart[3] + kChapterLength[3] == kPositions);

    // The boss: chapter 4's manager (model 5), which the replay chapter keeps; no code unlocks another
    // boss. The dog: Pepper (3), chosen at 11.
    d.BossSelectedIndex = 5;
    d.DogSelected = 3;

    // The desk phone: every app unlocked by the levels that carry one (the last of them, at 85, the
    // dating app, which the phone rings for), each app's release the index of the last level carrying
    // it: chat 5, dating 4, video calls 2, e-mail 3, the two pageless apps 0.
    d.MobilePhoneAppsUnlocked = {1, 1, 1, 1, 1, 1};
    d.MobilePhoneAvailableMessages = {5, 4, 2, 3, 0, 0};
    d.MobilePhoneCarryMessageIndex = 2;
    for (const PhoneVisit& visit : kPhoneVisits) {
        const int had = d.MobilePhoneAppsDataStore[visit.slot]++;  // mail number had + 1 delivered
        if (visit.slot == kEmail) d.EmailsPhoneReadDataStore[had] = 1;
        d.GameCoins += kConversationPay;
    }

    f.stated = {"GameCoins",
                "AnglePAFillValue",
                "SavagePAFillValue",
                "AngleRingUnlocked",
                "DevilHornsUnlocked",
                "AngleRingEquiped",
                "DevilHornsEquiped",
                "UnlockedCharacters",
                "CharacterSelected",
                "UnlockedHairArray",
                "HairSelected",
                "UnlockedOrnamentArray",
                "OrnamentSelected",
                "DressUnlokcedCount",
                "OrnamentsUnlocked",
                "HairStylesUnlocked",
                "PetsUnlocked",
                "PADesk_Unlocked",
                "BossCabin_Unlocked",
                "Reception_Unlocked",
                "MeetingRoom_Unlocked",
                "Sports_Unlocked",
                "OfficeWall_Unlocked",
                "PaDesk_Selected",
                "BossCabin_Selected",
                "Reception_Selected",
                "MeetingRoom_Selected",
                "Sports_Selected",
                "OfficeWall_Selected",
                "ItemsPurchased",
                "BossSelectedIndex",
                "BossesUnlockedCount",
                "UnlockedBossArray",
                "SalaryRange",
                "PlayerPromotionIndex",
                "PromotionFillValue",
                "BarPercentage",
                "TriviaLevelBarCount",
                "TriviaLevelsCompleted",
                "CurrentLevel",
                "TotalLevelsPlayed",
                "StoryLevelPlayingIndex",
                "StoryLockUnlockStatus",
                "StoryUnlockAnim",
                "StoryLockAnimIndex",
                "StoryFillBarStatus",
                "StoryFillRewardStatus_1",
                "StoryFillRewardStatus_2",
                "StoryFillRewardStatus_3",
                "StoryFillRewardStatus_4",
                "StoryFillRewardStatus_5",
                "DogSelected",
                "MobilePhoneAppsUnlocked",
                "MobilePhoneAvailableMessages",
                "MobilePhoneCarryMessageIndex",
                "MobilePhoneAppsDataStore",
                "EmailsPhoneReadDataStore"};
    return f;
}
}  // namespace

const FirstRunFigures& FirstRunEnd() {
    static const FirstRunFigures figures = Work();
    return figures;
}
