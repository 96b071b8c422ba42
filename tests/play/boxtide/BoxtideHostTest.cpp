// The host level played from a save at its position (55): the boss's call 2 s after the start, the
// room 6.8 s after the lift with the help label, every item placed, the gift declined, and the
// result page 3 s into the end with the label gone; the save the result page leaves, and no error
// on the way (the boss's eating controller included).
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/store/Settings.h"
#include "game/boxtide/GameManager_Boxtide.h"
#include "game/core/GameManager.h"
#include "tests/play/boxtide/RoomPlay.h"
#include "tests/support/LevelPlay.h"

using namespace levelplay;
using namespace roomplay;

TEST(BoxtideHost, TheCallLeadsIntoTheRoomAndTheFinishedRoomToTheResultPage) {
    const GameData save = RoomSave();
    PlayHarness game = PlayHarness::FromSave(save);
    Begin(game);
    EXPECT_NEAR(SecondsUntilShown(game, kCall), 2.0, Slack(game));
    const double lift = Choose(game, kCall);
    EXPECT_NEAR(SecondsUntil(game, lift, [&] { return game.IsShown(kGameView); }), 6.8, Slack(game));
    EXPECT_TRUE(game.IsShown("Boxtide/Canvas/HelpText"));

    PlaceAll(game);
    ASSERT_TRUE(game.IsShown("GiftPopup/Panel/No")) << game.LogText();
    game.Seconds(0.6);
    const double no = Choose(game, "GiftPopup/Panel/No");
    EXPECT_NEAR(SecondsUntil(game, no, [&] { return GameManager_Boxtide::instance->EndStarted(); }), 0.5, Slack(game));
    const double end = game.GameTime();
    EXPECT_TRUE(game.IsShown("Boxtide/Canvas/HelpText")) << "the label stays for the whole room";
    EXPECT_NEAR(SecondsUntil(game, end, LevelEnded), 3.0, Slack(game));
    EXPECT_FALSE(game.IsShown("Boxtide/Canvas/HelpText"));
    EXPECT_TRUE(GameManager::LevelCompletedBool);
    EXPECT_EQ(eng::Settings::Main().GetInt("FakeLevelNumber", 0), 2);
    EXPECT_EQ(eng::Settings::Main().GetInt("LevelNumber", -1), 0) << "one room in the order: back to the first";
    for (const std::string& line : RoomErrors(game))
        EXPECT_NE(line.find("Interstitial"), std::string::npos) << "only the advert stand-in may complain: " << line;
    ExpectResultSave(game, save, true);
}
