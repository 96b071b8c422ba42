// The ends the sub-scene pranks' content must supply, since their code has no time-out: the fire
// prank's rope group calls `ShowLevelComplete` before anything turns that group off (its `ShowExtro`
// does), and every banana group leads on or ends the level, the stage-2 groups always ending it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/timeline/TimelinePlayer.h"
#include "game/levels/pranks/Prank9_FireController.h"
#include "game/levels/pranks/Prank_1_BananaController.h"
#include "tests/support/PlayHarness.h"

namespace {
// The signals a group's own timeline calls, in the order they fire.
std::vector<std::string> Signals(const eng::Ref<eng::GameObject>& group) {
    std::vector<std::string> out;
    if (!group) return out;
    const auto* player = group->GetComponent<eng::TimelinePlayer>();
    if (!player || !player->Asset) return out;
    for (const eng::TimelineSignal& s : player->Asset->signals) out.push_back(s.method);
    return out;
}

bool Calls(const std::vector<std::string>& signals, const char* method) {
    return std::find(signals.begin(), signals.end(), method) != signals.end();
}
}  // namespace

TEST(PrankGroupsContent, TheFireRopeGroupEndsTheLevelBeforeItIsTurnedOff) {
    PlayHarness game = PlayHarness::AtPosition(102);
    ASSERT_TRUE(Prank9_FireController::Instance) << game.LogText();
    const std::vector<std::string> rope = Signals(Prank9_FireController::Instance->Group4);
    const auto end = std::find(rope.begin(), rope.end(), "ShowLevelComplete");
    ASSERT_NE(end, rope.end()) << "the rope group never calls ShowLevelComplete: the level would never end";
    EXPECT_EQ(std::find(rope.begin(), end, "ShowExtro"), end)
        << "ShowExtro turns the rope group off, so a ShowLevelComplete after it never fires";
}

TEST(PrankGroupsContent, EveryBananaGroupLeadsOnOrEndsTheLevel) {
    PlayHarness game = PlayHarness::AtPosition(68);
    ASSERT_TRUE(Prank_1_BananaController::Instance) << game.LogText();
    const Prank_1_BananaController& level = *Prank_1_BananaController::Instance;
    struct Group {
        const char* name;
        eng::Ref<eng::GameObject> object;
        bool stageTwo;
    };
    bool someLeadsOn = false;
    for (const Group& g : {Group{"Group2", level.Group2, false}, Group{"Group3", level.Group3, false},
                           Group{"Group4", level.Group4, true}, Group{"Group5", level.Group5, true}}) {
        SCOPED_TRACE(g.name);
        const std::vector<std::string> signals = Signals(g.object);
        const bool ends = Calls(signals, "ShowLC") || Calls(signals, "ShowLF");
        const bool leadsOn = Calls(signals, "ShowSecondOptions");
        someLeadsOn |= leadsOn;
        if (g.stageTwo) {
            EXPECT_TRUE(ends) << "a stage-2 group must call ShowLC or ShowLF";
        } else {
            EXPECT_TRUE(ends != leadsOn) << "a stage-1 group either leads on or ends the level";
        }
    }
    EXPECT_TRUE(someLeadsOn) << "no stage-1 group opens stage 2";
}
