/*
 * Holds the fixed table that pairs level positions with play scripts, and answers lookups on it.
 * Callers either walk the rows in order through LevelRoute or ask RouteAt for a single position. A
 * second list names positions still waiting for a script, and is empty at present. Both lists live
 * for the whole run and are handed out as views, so nothing is copied and callers need not free
 * anything.
 */
#include "tests/support/LevelRoute.h"

#include <algorithm>
#include <vector>

namespace {
// One table of the positions still to land; empty once every level is built.
const std::vector<int> kPendingPositions = {};

// Rows stand in rising order of position, with one row per starting position. The fields are
// position, script, aimsAtSleepers and through, and those left out keep their defaults, so a row
// that sets `through` must also write the flag before it, as the opening does. Numbers are missing
// where no script starts: 1 and 2 belong to the opening row, while 4, 16 and 24, for example, have
// no row at all. A walk over the table should therefore go by rows or by Last(), not by adding one
// to the position.
constexpr RouteStep kLevelRoute[] = {
    {0, "opening.play", false, 2},  // the intro, the office intro and the sleeping prank
    {3, "search_envelope.play"},
    {5, "coffee.play"},
    {6, "desk_clear_out.play"},
    {7, "flights.play"},
    {8, "suitcase.play"},
    {9, "comments_a.play"},
    {10, "secret_eating.play"},
    {11, "choose_dog.play"},
    {12, "search_counter.play"},
    {13, "rain_prank.play"},
    {14, "paint_wall_a.play"},
    {15, "interview_bob.play"},
    {17, "homework_a.play"},
    {18, "make_sandwich.play"},
    {19, "pickup_son.play"},
    {20, "find_boss.play"},
    {21, "cinema.play"},
    {22, "popcorn.play"},
    {23, "clean_computer.play"},
    {25, "conference_prank.play"},
    {26, "restaurant.play"},
    {27, "reviews.play"},
    {28, "dress_wife.play"},
    {29, "dating.play"},
    {30, "paint_car.play"},
    {31, "hike.play"},
    {33, "customers_dog.play"},
    {34, "new_manager.play"},
    {35, "comments_b.play"},
    {36, "sandwich_prank.play"},
    {37, "pack_boxes.play"},
    {38, "pickup_dog.play"},
    {40, "train_dog.play"},
    {41, "kiss_or_slap.play"},
    {42, "two_options_cup.play"},
    {43, "customers.play"},
    {44, "task_board.play"},
    {45, "find_dog.play"},
    {46, "dog_prank.play"},
    {48, "match_the_following.play"},
    {49, "find_laptop.play"},
    {50, "clean_home.play"},
    {51, "sneak_a_kiss.play"},
    {52, "manager_kissing.play"},
    {53, "interview_lora.play"},
    {55, "boxtide_room.play"},
    {56, "coffee_wall.play"},
    {57, "dress_dog.play"},
    {58, "rocket_prank.play"},
    {59, "two_options_pool.play"},
    {60, "job_interview.play"},
    {61, "hospital.play"},
    {62, "date_with_manager.play"},
    {64, "beach.play"},
    {65, "third_boss.play"},
    {66, "wife_call.play"},
    {67, "safe.play"},
    {68, "banana_prank.play"},
    {69, "declined_calls.play"},
    {71, "shave.play"},
    {72, "massage.play"},
    {73, "sad_boss.play"},
    {74, "homework_b.play"},
    {75, "gift_car.play"},
    {77, "pickup_trainer.play"},
    {78, "door_prank.play"},
    {79, "truth_or_dare.play"},
    {80, "boss_rash.play"},
    {81, "office_clean.play"},
    {82, "interview_joe.play"},
    {84, "dress_daughter.play"},
    {85, "restaurant_daughter.play"},
    {86, "cake.play"},
    {87, "stay_away.play"},
    {88, "boss_kissing.play"},
    {89, "fartpills_prank.play"},
    {90, "desk_clear_out_stripped.play"},
    {91, "babysitting.play"},
    {93, "wig.play"},
    {94, "drunk_night.play"},
    {95, "job_interview_dance.play"},
    {96, "photo_evidence.play"},
    {97, "becomes_boss.play"},
    {98, "comments_boss.play"},
    {99, "staff_promote.play"},
    {100, "clean_home_boss.play"},
    {101, "reviews_boss.play"},
    {102, "fire_prank.play"},
    {104, "aim_sleepers_a.play", true},
    {105, "interview_edward.play"},
    {106, "monitor_a.play"},
    {107, "cake_boss.play"},
    {108, "two_options_day_off.play"},
    {109, "staff_fire.play"},
    {110, "secret_eating_boss.play"},
    {111, "catch_sleepers.play"},
    {112, "reviews_boss_story.play"},
    {113, "paint_wall_b.play"},
    {114, "burger_prank.play"},
    {115, "desk_clear_out_boss.play"},
    {116, "memory_cards.play"},
    {117, "aim_sleepers_b.play", true},
    {118, "drunk_night_steered.play"},
    {119, "drunk_story.play"},
    {120, "monitor_b.play"},
    {121, "cinema_closet_walk.play"},
    {122, "two_options_client.play"},
    {123, "two_options_spilt.play"},
    {124, "car_drive.play"},
};
}  // namespace

// The table is a compile-time constant, so the span is usable even while other files' static
// objects are being set up, for instance when parameterised tests are registered.
std::span<const RouteStep> LevelRoute() { return kLevelRoute; }

std::span<const int> PendingPositions() { return kPendingPositions; }

// With the list empty this is false for every position, including those that have no row in the
// table.
bool IsPendingPosition(int position) {
    return std::find(kPendingPositions.begin(), kPendingPositions.end(), position) != kPendingPositions.end();
}

// Matches only the position a row starts at, not the range it covers: RouteAt(0) gives the
// opening, whose Last() is 2, but RouteAt(1) and RouteAt(2) give null. The pointer leads into the
// static table and stays valid.
const RouteStep* RouteAt(int position) {
    for (const RouteStep& step : kLevelRoute)
        if (step.position == position) return &step;
    return nullptr;
}
