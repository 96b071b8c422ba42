/*
 * Joins a fixed prefix and the level number into one event name, so normal level 12 is sent to the
 * publisher as "start_normal_lvl_12".
 */
#include "game/core/services/AnalyticsExtension.h"

#include <string>

#include "engine/platform/Platform.h"

namespace {
void Send(const char* prefix, int level) {
    eng::Platform::Publisher().CustomEvent(4, prefix + std::to_string(level), {}, false, false);
}
}  // namespace

void AnalyticsExtension::StartedNormalLevel(int level) { Send("start_normal_lvl_", level); }
void AnalyticsExtension::StartedPrankLevel(int level) { Send("started_prank_lvl_", level); }
void AnalyticsExtension::StartedTriviaLevel(int level) { Send("started_trivia_lvl_", level); }
