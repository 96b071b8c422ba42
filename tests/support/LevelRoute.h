// The road a first-time player takes through the level order, for the runs that play the whole
// game: which play script under tests/play/scripts/ plays each position from its start (its walk
// already walked) through its result page. A script may cover several positions (the opening plays
// 0 to 2); the trivia positions are skipped by the game. A new level joins by its row in kLevelRoute
// (LevelRoute.cpp).
#pragma once

#include <span>
#include <string>

struct RouteStep {
    int position;
    const char* script;  // under tests/play/scripts/
    // The script aims at whichever employee sleeps: its fixed order holds only for a fresh start,
    // so the whole-game run steers these levels from what it sees instead.
    bool aimsAtSleepers = false;
    int through = 0;  // the last position the script plays, when it plays more than its own
    int Last() const { return through ? through : position; }
};

std::span<const RouteStep> LevelRoute();
// The row for a position, or null when no row starts there.
const RouteStep* RouteAt(int position);
