// The level order's content as the level map fixes it: every position's asset exists (or its
// level is still being built), carries a `LevelController` as its first component with the
// position's opening, walk and phone settings, loads into the game without a missing asset, and puts
// the position's animation controllers on the player's and the boss's rigs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Resource.h"
#include "game/core/GameManager.h"
#include "tests/support/LevelRoute.h"
#include "tests/support/PlayHarness.h"

namespace fs = std::filesystem;

namespace {
// How a level opens: the boss's call (`BossCallingUI`), a tap button (`TapToStartBtn`, also for a
// timeline that pauses for the tap), or its own staging with neither.
enum Opening { kCall, kTap, kTimelineTap, kTimeline, kOwn };

// One position's expected settings. The first test compares the opening, walk and phone fields
// with the asset's JSON alone; the second loads the position into a running game and compares only
// the two controller names. A new level therefore needs its whole row filled in, because neither
// test covers the other's fields.
struct Row {
    int position;
    int number;  // the asset "GameLevels/<number>"
    Opening opening;
    const char* player;  // the animation controller the level loads on the player's rig; "": none
    // An empty name here, as for the player, does not skip the check: the second test then expects
    // the default controller, "Boss_AnimController". Position 14 has "", so its boss rig must hold
    // "Controllers/Boss_AnimController" after the load.
    const char* boss;
    const char* walk;  // `MidPointObjectReff` and `PersinalityTestIndex`
    // Zero is also what the first test reads from an asset that leaves `PersinalityTestIndex` out,
    // so a row with 0 accepts both a missing key and a written 0. `appIndex` works the same way
    // with `AppLevelIndex`.
    int walkItem;
    const char* app;  // `MobileAppActivteReff` and `AppLevelIndex`
    int appIndex;
};

// The level map's assignment by position (trivia positions left out).
const Row kRows[] = {
    {0, 0, kOwn, "", "", "None", 0, "None", 0},
    {1, 1, kOwn, "Player_AnimController", "Boss_Intro", "None", 0, "None", 0},
    {2, 2, kTap, "Zoda_Sleep", "Boss_Sleep", "None", 0, "None", 0},
    {3, 3, kCall, "Zoda_JustCall", "Boss_Calling", "None", 0, "Messages", 1},
    {5, 10, kCall, "Player_AnimController", "Boss_AnimController", "None", 0, "None", 0},
    {6, 4, kTap, "Zoda_Hike", "Boss_Hike", "None", 0, "None", 0},
    {7, 6, kCall, "Zoda_BookTickets", "Boss_Vacation", "Closet", 2, "None", 0},
    {8, 57, kCall, "Zoda_JustCall", "Boss_AnimController", "None", 0, "None", 0},
    {9, 8, kCall, "Zoda_JustCall", "Boss_Calling", "None", 0, "Messages", 2},
    {10, 125, kCall, "Zoda_JustCall", "Boss_Eat", "None", 0, "None", 0},
    {11, 9, kTap, "Zoda_Dog", "Boss_Dog", "None", 0, "None", 0},
    {12, 26, kCall, "Zoda_JustCall", "Boss_Calling", "Closet", 4, "None", 0},
    {13, 96, kTap, "Player_AnimController", "Boss_Rain", "None", 0, "None", 0},
    {14, 58, kCall, "Zoda_JustCall", "", "Jewelry", 1, "None", 0},
    {15, 11, kCall, "Zoda_Interview_Call", "Boss_Calling", "None", 0, "Interview", 0},
    {17, 13, kCall, "Zoda_BookTickets", "Boss_Homework", "None", 0, "None", 0},
    {18, 97, kCall, "Zoda_JustCall", "Boss_AnimController", "None", 0, "Messages", 3},
    {19, 15, kCall, "Zoda_PickupSon", "Boss_PickupSon", "None", 0, "None", 0},
    {20, 59, kCall, "Zoda_FindBoss", "Boss_FindBoss", "Closet", 5, "None", 0},
    {21, 16, kCall, "Zoda_BookTickets", "Boss_Restuarant", "None", 0, "None", 0},
    {22, 98, kTap, "Zoda_Popcorn", "Boss_Popcorn", "Jewelry", 2, "None", 0},
    {23, 18, kCall, "Zoda_JustCall", "", "None", 0, "Emails", 1},
    {25, 48, kTap, "Zoda_Conference", "Boss_Conference", "None", 0, "None", 0},
    {26, 19, kCall, "Zoda_BookTickets", "Boss_Restuarant", "None", 0, "None", 0},
    {27, 60, kCall, "Zoda_JustCall", "", "PersonalityTest", 1, "None", 0},
    {28, 110, kCall, "Zoda_Dress", "Boss_Dress", "None", 0, "None", 0},
    {29, 33, kCall, "Zoda_JustCall", "", "None", 0, "Dating", 1},
    {30, 99, kCall, "Zoda_PaintCar", "Boss_PaintCar", "None", 0, "None", 0},
    {31, 22, kTap, "Zoda_Hike", "Boss_Hike", "HairStyle", 2, "None", 0},
    {33, 29, kCall, "Zoda_Customer", "Boss_AnimController", "Trivia", 0, "None", 0},
    {34, 118, kTimelineTap, "Player_AnimController", "Boss_Hike", "None", 0, "None", 0},
    {35, 61, kCall, "Zoda_JustCall", "Boss_Calling", "None", 0, "Messages", 4},
    {36, 80, kTimelineTap, "Zoda_Sandwitch", "Boss_Sandwitch", "None", 0, "None", 0},
    {37, 40, kCall, "Zoda_PackBoxes", "", "OfficeUpgrade", 0, "None", 0},
    {38, 5, kCall, "Zoda_PickupSon", "Boss_PickupSon", "None", 0, "None", 0},
    {40, 49, kTap, "Zoda_TrainDog", "Boss_Dog", "Jewelry", 3, "None", 0},
    {41, 107, kTimelineTap, "Player_AnimController", "Boss_Hike", "None", 0, "None", 0},
    {42, 25, kTimelineTap, "", "", "None", 0, "None", 0},
    {43, 45, kCall, "Zoda_Customer", "Boss_AnimController", "HairStyle", 3, "None", 0},
    {44, 100, kCall, "Zoda_JustCall", "Boss_Calling", "None", 0, "VideoCall", 1},
    {45, 28, kTimelineTap, "Zoda_FindDog", "Boss_FindBoss", "None", 0, "None", 0},
    {46, 21, kTap, "Zoda_DogPrank", "Boss_DogPrank", "None", 0, "None", 0},
    {48, 30, kCall, "Zoda_JustCall", "", "None", 0, "None", 0},
    {49, 119, kCall, "Zoda_FindLaptop", "Boss_FindBoss", "None", 0, "Dating", 2},
    {50, 50, kCall, "Zoda_JustCall", "", "Closet", 6, "None", 0},
    {51, 41, kCall, "Zoda_Kiss", "Boss_Eat", "None", 0, "None", 0},
    {52, 34, kTimelineTap, "Player_AnimController", "Boss_Hike", "None", 0, "None", 0},
    {53, 35, kCall, "Zoda_Interview_Call", "Boss_Calling", "None", 0, "Emails", 2},
    {55, 14, kCall, "", "Boss_Eat", "None", 0, "None", 0},
    {56, 108, kTimelineTap, "", "", "None", 0, "None", 0},
    {57, 46, kCall, "Zoda_DogDress", "Boss_PickupSon", "PersonalityTest", 2, "Messages", 5},
    {58, 51, kTap, "Zoda_Rocket", "Boss_Rocket", "None", 0, "None", 0},
    {59, 109, kTimelineTap, "", "", "None", 0, "None", 0},
    {60, 47, kCall, "Zoda_GiveInterview", "", "Jewelry", 4, "None", 0},
    {61, 55, kCall, "Zoda_BookTickets", "Boss_Restuarant", "None", 0, "VideoCall", 2},
    {62, 120, kTimelineTap, "Player_AnimController", "Boss_Hike", "None", 0, "None", 0},
    {64, 81, kTap, "Zoda_Hike", "Boss_Hike", "None", 0, "None", 0},
    {65, 115, kTimelineTap, "Player_AnimController", "Boss_Hike", "None", 0, "None", 0},
    {66, 44, kTap, "Zoda_Cheating", "Boss_Cheating", "None", 0, "None", 0},
    {67, 12, kTap, "Zoda_StealMoney", "Boss_StealMoney", "None", 0, "StockMarket", 0},
    {68, 82, kTimelineTap, "Player_AnimController", "Boss_Hike", "None", 0, "None", 0},
    {69, 83, kTap, "Zoda_Customer", "Boss_DontLift", "OfficeUpgrade", 0, "None", 0},
    {71, 43, kCall, "Zoda_JustCall", "Boss_Calling", "None", 0, "None", 0},
    {72, 39, kCall, "Zoda_Massage", "Boss_Massage", "None", 0, "Dating", 3},
    {73, 62, kTap, "Zoda_Sad", "Boss_Sad", "None", 0, "None", 0},
    {74, 42, kCall, "Zoda_BookTickets", "Boss_Homework", "None", 0, "Emails", 3},
    {75, 52, kTimelineTap, "Zoda_PaintCar", "Boss_PaintCar", "Closet", 7, "None", 0},
    {77, 32, kCall, "Zoda_PickupSon", "Boss_PickupSon", "HairStyle", 4, "None", 0},
    {78, 7, kTap, "Zoda_Customer", "Boss_Prank7", "None", 0, "None", 0},
    {79, 114, kTimelineTap, "Player_AnimController", "Boss_Hike", "None", 0, "None", 0},
    {80, 38, kCall, "Zoda_BossRash", "", "None", 0, "None", 0},
    {81, 63, kCall, "Player_AnimController", "Boss_AnimController", "None", 0, "None", 0},
    {82, 20, kCall, "Zoda_Interview_Call", "Boss_Calling", "PersonalityTest", 3, "None", 0},
    {84, 24, kCall, "Zoda_Dress", "Boss_Dress", "HairStyle", 5, "None", 0},
    {85, 121, kCall, "Zoda_BookTickets", "Boss_Restuarant", "None", 0, "Dating", 4},
    {86, 53, kTimelineTap, "Zoda_Hike", "Boss_Hike", "None", 0, "None", 0},
    {87, 112, kTimelineTap, "", "", "None", 0, "None", 0},
    {88, 37, kTimelineTap, "Player_AnimController", "Boss_Hike", "None", 0, "None", 0},
    {89, 64, kTimelineTap, "", "", "None", 0, "None", 0},
    {90, 101, kOwn, "", "", "None", 0, "None", 0},
    {91, 17, kCall, "Zoda_JustCall", "Boss_Hike", "None", 0, "None", 0},
    {93, 27, kCall, "Zoda_Dress", "Boss_Wig", "None", 0, "None", 0},
    {94, 117, kTap, "Zoda_Drunk", "Boss_Drunk", "OfficeUpgrade", 0, "None", 0},
    {95, 105, kCall, "Zoda_GiveInterview", "", "None", 0, "None", 0},
    {96, 31, kTimelineTap, "", "", "None", 0, "None", 0},
    {97, 113, kTimelineTap, "Player_AnimController", "Boss_Hike", "None", 0, "None", 0},
    {98, 23, kTap, "Zoda_Boss_1", "Boss_AnimController", "None", 0, "None", 0},
    {99, 122, kTap, "Zoda_Boss_1", "Boss_AnimController", "None", 0, "None", 0},
    {100, 56, kTap, "Zoda_Boss_CleanHome", "", "None", 0, "None", 0},
    {101, 102, kCall, "Zoda_Boss_CleanHome", "", "None", 0, "None", 0},
    {102, 36, kTimelineTap, "", "Boss_PrankFire", "None", 0, "None", 0},
    {104, 54, kTap, "", "", "None", 0, "None", 0},
    {105, 116, kCall, "Zoda_Interview_Call", "Boss_Calling", "HairStyle", 6, "None", 0},
    {106, 103, kTap, "", "", "None", 0, "None", 0},
    {107, 65, kTimelineTap, "", "", "None", 0, "None", 0},
    {108, 84, kTimelineTap, "", "", "None", 0, "None", 0},
    {109, 85, kCall, "Zoda_Customer", "Boss_Calling", "OfficeUpgrade", 0, "None", 0},
    {110, 86, kTap, "Zoda_JustCall", "Boss_Eat", "None", 0, "None", 0},
    {111, 87, kTap, "Zoda_FindSleeping", "", "None", 0, "None", 0},
    {112, 88, kCall, "Zoda_JustCall", "", "None", 0, "None", 0},
    {113, 89, kCall, "Zoda_JustCall", "", "None", 0, "None", 0},
    {114, 90, kTimeline, "", "", "None", 0, "None", 0},
    {115, 91, kTimelineTap, "", "", "None", 0, "None", 0},
    {116, 104, kTap, "Zoda_Boss_1", "Boss_AnimController", "None", 0, "None", 0},
    {117, 92, kTap, "", "", "None", 0, "None", 0},
    {118, 93, kTap, "Zoda_Drunk", "Boss_Drunk", "None", 0, "None", 0},
    {119, 106, kTimelineTap, "", "", "None", 0, "None", 0},
    {120, 94, kTap, "", "", "None", 0, "None", 0},
    {121, 95, kCall, "Zoda_BookTickets", "Boss_Restuarant", "Closet", 3, "None", 0},
    {122, 111, kTimelineTap, "", "", "None", 0, "None", 0},
    {123, 123, kTimelineTap, "", "", "None", 0, "None", 0},
    {124, 124, kTimelineTap, "", "", "None", 0, "None", 0},
};
// The position in this list is the app's integer form in an asset, so the order matters: 1 reads
// as "Messages" and 4 as "Emails". Moving an entry changes what each integer in the content is
// compared as.
const char* const kApps[] = {"None", "Messages", "Dating", "VideoCall", "Emails", "Interview", "StockMarket"};

// The parse is told not to throw and to accept comments in the JSON. Broken text, or the empty
// text left by a file that cannot be opened, comes back as a discarded value, which the caller has
// to test before it reads any key.
nlohmann::json ReadAsset(int number) {
    std::ifstream in(eng::Resources::ContentRoot() + "/resources/GameLevels/" + std::to_string(number) + ".json");
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str(), nullptr, false, true);
}

// Brings both spellings of an app to its name, so that 3 and "VideoCall" compare equal. An integer
// must lie from 0 to 6, as it indexes the table directly, and any value that is not an integer
// must be a string, or the JSON library throws.
std::string AppName(const nlohmann::json& value) {
    return value.is_number_integer() ? kApps[value.get<int>()] : value.get<std::string>();
}
}  // namespace

// Works on the files alone, with no game running. Fatal assertions guard the steps that later
// lines build on (the file, its JSON, its first component) and end the whole test at the first bad
// row, while the settings use EXPECT, so one row can report several differences at once.
TEST(LevelOrderContent, EveryPositionsAssetCarriesItsOpeningWalkAndPhone) {
    std::set<int> positions;
    for (const Row& row : kRows) {
        // The set keeps distinct positions, so a position entered twice in the table makes the
        // final count fall short even though both of its rows pass their own checks.
        positions.insert(row.position);
        SCOPED_TRACE("position " + std::to_string(row.position) + " (GameLevels/" + std::to_string(row.number) + ")");
        const bool exists =
            fs::exists(eng::Resources::ContentRoot() + "/resources/GameLevels/" + std::to_string(row.number) + ".json");
        // Tested before the read, because a missing file would otherwise show up only as JSON that
        // failed to parse, which hides the real cause.
        ASSERT_TRUE(exists);
        const nlohmann::json asset = ReadAsset(row.number);
        ASSERT_FALSE(asset.is_discarded());
        // `at` throws on a missing key or an empty list, and the test framework reports that as a
        // failure. The plain index operator on a constant JSON value gives no such guarantee for a
        // missing key.
        const nlohmann::json& first = asset.at("components").at(0);
        ASSERT_EQ(first.value("type", ""), "LevelController") << "its start step runs before the level's";
        // The boss form of the review level (101) opens with a tap: its class has no call there.
        const Opening opening = row.position == 101 ? kTap : row.opening;
        // Both lines test presence in both directions: the key must be there for its opening and
        // absent for the others. A `kCall` row needs `BossCallingUI` and no `TapToStartBtn`, a
        // `kTap` or `kTimelineTap` row the reverse, and `kOwn` and `kTimeline` rows neither. The
        // keys' values are not looked at.
        EXPECT_EQ(first.contains("BossCallingUI"), opening == kCall);
        EXPECT_EQ(first.contains("TapToStartBtn"), opening == kTap || opening == kTimelineTap);
        // The fallback "None" equals the table's word for no walk, so an asset may omit the key or
        // write "None". For position 7 the key must be there, since its row asks for "Closet" with
        // item 2.
        EXPECT_EQ(first.value("MidPointObjectReff", "None"), row.walk);
        EXPECT_EQ(first.value("PersinalityTestIndex", 0), row.walkItem);
        // The app goes through `AppName` because content may write it as a number or a name.
        // Position 3 passes with either 1 or "Messages"; a missing key counts as "None".
        EXPECT_EQ(first.contains("MobileAppActivteReff") ? AppName(first.at("MobileAppActivteReff")) : "None", row.app);
        EXPECT_EQ(first.value("AppLevelIndex", 0), row.appIndex);
    }
    // Positions run from 0 to 124, which makes 125, and 125 less the 13 trivia positions leaves
    // 112. Adding or removing a position in the table means changing this number too.
    EXPECT_EQ(positions.size(), 112u) << "every position but the 13 trivia ones";
}

// Each built position loaded as the game loads it, from a save there with its walk done: no
// resource is missing, and once the level has started its rigs hold the level map's controllers
// (the scene's own where the level loads none).
TEST(LevelOrderContent, EveryReachablePositionLoadsWithNoMissingAssetAndItsControllers) {
    // The harness is built inside the loop, so each row starts its own game from its own save
    // instead of carrying on from the level before. A failed fatal assertion still ends the test
    // for the rows that follow.
    for (const Row& row : kRows) {
        SCOPED_TRACE("position " + std::to_string(row.position));
        PlayHarness game(PlayHarness::Options{.save = PlayHarness::SaveWalkedAt(row.position)});
        // The rigs are read only after this half second of play, since the level puts its
        // controllers on them as it starts. Reading them straight after the load could still show
        // the scene's own.
        game.Seconds(0.5);
        // Only error lines that contain "not found" fail the row; an error with other wording
        // passes here. The match depends on the log's text, so rewording that message would leave
        // this check with nothing to catch.
        for (const std::string& line : game.LogLines(eng::LogLevel::Error))
            EXPECT_EQ(line.find("not found"), std::string::npos) << line;
        GameManager& gm = game.Manager();
        // Both references, and below them both controllers, are asserted before use, because the
        // comparisons at the end dereference them and a null would stop the program instead of
        // failing one test.
        ASSERT_TRUE(gm.PlayerAnimReff && gm.BossAnimReff);
        // `*row.player` reads the first character, which is the terminating zero for "", so an
        // empty name selects the default. Position 0 has two empty names and so expects
        // "Player_AnimController" and "Boss_AnimController", while position 2 expects "Zoda_Sleep"
        // and "Boss_Sleep".
        const std::string player = *row.player ? row.player : "Player_AnimController";
        const std::string boss = *row.boss ? row.boss : "Boss_AnimController";
        ASSERT_TRUE(gm.PlayerAnimReff->Controller);
        ASSERT_TRUE(gm.BossAnimReff->Controller);
        // The path is compared, not the object, and the table's names lack the folder, so
        // "Controllers/" is put in front. A controller of the same name in another folder would
        // not match.
        EXPECT_EQ(gm.PlayerAnimReff->Controller->Path(), "Controllers/" + player);
        EXPECT_EQ(gm.BossAnimReff->Controller->Path(), "Controllers/" + boss);
    }
}
