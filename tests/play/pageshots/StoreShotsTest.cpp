// Offscreen pictures of the stores at 540x960, for a person to look at: the closet with an outfit
// bought, the office-upgrade view with the boss cabin's item panel open, and the boss picker on a
// locked boss. Each test checks that its picture was drawn.
#include <gtest/gtest.h>

#include "tests/play/pageshots/ShotsFixture.h"
#include "tests/play/stores/StoresFixture.h"

using namespace stores;
using pageshots::ExpectShot;
using pageshots::LoadAtPhoneSize;

namespace {
// A player well into chapter 1 with some cash and a few things bought.
PlayHarness::Options Shopper() {
    PlayHarness::Options options = AtPrank([](GameData& s) {
        s.GameCoins = 3200;
        s.UnlockedHairArray = {1, 0, 1, 0, 0, 0};
        s.HairSelected = 3;
        s.UnlockedOrnamentArray = {1, 0, 0, 0};
        s.OrnamentSelected = 1;
        s.BossCabin_Unlocked = {1, 0, 0};
        s.BossCabin_Selected = 1;
    });
    options.loadGame = false;
    return options;
}

void Start(PlayHarness& game) {
    LoadAtPhoneSize(game);
    WaitForUpgradeButtons(game);
    game.Adverts().SetInterstitialWillShow(false);
}

}  // namespace

TEST(StoreShots, TheClosetAfterABuy) {
    PlayHarness game(Shopper());
    Start(game);
    OpenCloset(game);
    game.Tap(std::string(kOutfits) + "Item_3/Buy/Cash");
    game.Seconds(0.6);
    ExpectShot("closet.png");
}

TEST(StoreShots, TheOfficeViewWithTheBossCabinsPanel) {
    PlayHarness game(Shopper());
    Start(game);
    OpenOffice(game);
    ExpectShot("office_view.png");
    game.Tap("OfficeAreas/AreaButtons/BossCabin");
    game.Seconds(0.6);
    ExpectShot("office_view_panel.png");
}

TEST(StoreShots, TheBossPickerOnALockedBoss) {
    PlayHarness game(Shopper());
    Start(game);
    game.Tap("Hud/UpgradeButtons/BossButton");
    game.Step(1);
    game.Tap("BossSelectPage/RightArrow");
    game.Step(1);
    ExpectShot("boss_picker.png");
}
