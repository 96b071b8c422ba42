// The shipped program plays each pick-up and dog level's script headless from a fresh data folder
// holding a save at the level's position (the walk already done), through the result page to the
// next position's start. The screenshots stay in the folder for a person.
#include <gtest/gtest.h>

#include "tests/support/LevelScripts.h"

namespace {
const LevelScriptRow kScripts[] = {
    {"choose_dog.play", 11, 26, {"dog_choice.png"}},
    {"pickup_son.play", 19, 59, {"pickup_son.png"}},
    {"pickup_dog.play", 38, 49, {}, 40},
    {"train_dog.play", 40, 107, {"dog_training.png"}},
    {"find_dog.play", 45, 21, {"dog_search.png"}},
    {"dress_dog.play", 57, 51, {"dog_outfits.png"}},
    {"pickup_trainer.play", 77, 7, {}},
};
}  // namespace

class PickUpAndDogScripts : public testing::TestWithParam<LevelScriptRow> {};

TEST_P(PickUpAndDogScripts, PlaysFromAPreparedSaveThroughTheResultPageToTheNextLevel) {
    PlayLevelScript(GetParam(), "dogs-");
}

INSTANTIATE_TEST_SUITE_P(PickUpAndDog, PickUpAndDogScripts, testing::ValuesIn(kScripts), LevelScriptName);
