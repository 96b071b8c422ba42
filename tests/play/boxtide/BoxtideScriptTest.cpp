// The shipped program plays the room game's host level from a fresh data folder holding a save at
// its position, through the room and the result page to the next position's start. The
// screenshots stay in the folder for a person.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/play/boxtide/RoomPlay.h"
#include "tests/support/PlayHarness.h"
#include "tests/support/ProgramRun.h"

TEST(BoxtideScript, PlaysTheRoomFromAPreparedSaveThroughTheResultPageToTheNextLevel) {
    if (!std::filesystem::exists(ProgramRun::Program()))
        GTEST_SKIP() << "build the deskday target first: no " << ProgramRun::Program();
    const ProgramRun run("boxtide-room", roomplay::RoomSave());
    EXPECT_EQ(run.Play("boxtide_room.play"), 0) << run.Log();
    EXPECT_EQ(run.Log().find("not set in the level asset"), std::string::npos) << "the level asset sets every field";
    for (const char* shot : {"boxtide_room.png", "boxtide_gift_popup.png"})
        EXPECT_TRUE(std::filesystem::exists(run.Folder() / shot)) << shot;
    const std::optional<GameData> saved = run.Saved();
    ASSERT_TRUE(saved) << run.Log();
    EXPECT_EQ(saved->CurrentLevel, roomplay::kPosition + 1);
    const nlohmann::json state = run.Dump("boxtide_room_next_level.json");
    ASSERT_FALSE(state.is_discarded()) << "no state dump";
    EXPECT_TRUE(run.LevelStarted(state, 108)) << run.Log();
}
