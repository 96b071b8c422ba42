// What the families' script tables repeat, once: the shipped program plays a level's script
// headless from a fresh data folder holding a save at the level's position with the walk already
// done, through the result page to the next position's start. Each row is one test (the runs go
// side by side); the screenshots stay in the run's folder for a person.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

struct LevelScriptRow {
    const char* file;  // under tests/play/scripts/
    int position;
    int nextLevelNo;  // the asset the next position loads; 0: past the order's end, the story map
    std::vector<const char*> shots;
    int nextPosition = 0;  // 0: the position after; else past a trivia position's skip
};

inline void PrintTo(const LevelScriptRow& s, std::ostream* os) { *os << s.file; }

// Plays the row's script in the run folder `<prefix><file>` and checks: a clean exit, no field the
// level asset leaves unset up to the level's end (the next level's asset is its own test's), the
// shots taken, the next position saved, and the next level started (or the story map opening).
void PlayLevelScript(const LevelScriptRow& s, const std::string& prefix);

// "<script name>_<position>", the test name of a row.
std::string LevelScriptName(const testing::TestParamInfo<LevelScriptRow>& info);
