// The shipped program plays each office service level's script headless from a fresh data folder
// holding a save at the level's position (walk levels with the walk already done), through the
// result page to the next position's start. The screenshots stay in the folder for a person.
#include <gtest/gtest.h>

#include "tests/support/LevelScripts.h"

namespace {
const LevelScriptRow kScripts[] = {
    {"coffee.play", 5, 4, {"coffee_spill.png"}},
    {"comments_a.play", 9, 125, {"comment.png"}},
    {"reviews.play", 27, 110, {"review_phone.png"}},
    {"dating.play", 29, 99, {"dating_profile.png"}},
    {"customers_dog.play", 33, 118, {"customer.png"}},
    {"comments_b.play", 35, 80, {}},
    {"customers.play", 43, 100, {}},
    {"comments_boss.play", 98, 122, {}},
    {"reviews_boss.play", 101, 36, {}},
    {"monitor_a.play", 106, 65, {"monitored_employee.png"}},
    {"reviews_boss_story.play", 112, 89, {}},
    {"monitor_b.play", 120, 95, {}},
    // The search, catch and desk levels.
    {"search_envelope.play", 3, 10, {"search_office.png", "search_envelope.png"}, 5},
    {"desk_clear_out.play", 6, 6, {"desk_throw.png"}},
    {"search_counter.play", 12, 96, {"search_store_room.png"}},
    {"find_boss.play", 20, 16, {"find_boss_walk.png"}},
    {"find_laptop.play", 49, 50, {}},
    {"office_clean.play", 81, 20, {}},
    {"desk_clear_out_stripped.play", 90, 17, {}},
    {"aim_sleepers_a.play", 104, 116, {"aim_hold.png"}},
    {"catch_sleepers.play", 111, 88, {"catch_close_up.png"}},
    {"aim_sleepers_b.play", 117, 93, {}},
    {"desk_clear_out_boss.play", 115, 104, {}},
};
}  // namespace

class OfficeScripts : public testing::TestWithParam<LevelScriptRow> {};

TEST_P(OfficeScripts, PlaysFromAPreparedSaveThroughTheResultPageToTheNextLevel) {
    PlayLevelScript(GetParam(), "office-");
}

INSTANTIATE_TEST_SUITE_P(Office, OfficeScripts, testing::ValuesIn(kScripts), LevelScriptName);
