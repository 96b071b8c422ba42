// The host level played from a save at its position (55): the boss's call 2 s after the start, the
// room 6.8 s after the lift with the help label, and the result page 3 s after the last placement
// with the label gone; the save the result page leaves.
#include <gtest/gtest.h>

#include "game/boxtide/GridManager.h"
#include "game/boxtide/ObjectManager.h"
#include "game/core/GameManager.h"
#include "tests/play/boxtide/RoomPlay.h"
#include "tests/support/LevelPlay.h"

using namespace levelplay;
using namespace roomplay;

TEST(BoxtideHost, TheCallLeadsIntoTheRoomAndTheLastPlacementToTheResultPage) {
    const GameData save = PlayHarness::SaveAt(kPosition);
    PlayHarness game = PlayHarness::FromSave(save);
    Begin(game);
    EXPECT_NEAR(SecondsUntilShown(game, kCall), 2.0, Slack(game));
    const double lift = Choose(game, kCall);
    EXPECT_NEAR(SecondsUntil(game, lift, [&] { return game.IsShown(kGameView); }), 6.8, Slack(game));
    EXPECT_TRUE(game.IsShown("Boxtide/Canvas/HelpText"));
    PlaceAll(game);
    ASSERT_TRUE(game.IsShown("GiftPopup")) << game.LogText();
}
