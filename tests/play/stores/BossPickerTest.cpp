// The boss picker paged with its arrows from the HUD's boss button at the indoor-rain prank's
// opening, and the two unlock popups, built in the running game scene (no screen opens them).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/UIManager.h"
#include "game/progression/EuipCharacterScript.h"
#include "game/progression/EuipHairScript.h"
#include "game/progression/UpgradeBossScript.h"
#include "tests/play/stores/StoresFixture.h"

using namespace stores;

namespace {
constexpr const char* kPicker = "Canvas/BossSelectPage/";
constexpr size_t kPickerPage = 10;

std::string P(const char* part) { return std::string(kPicker) + part; }

// Opens the picker on construction and owns the running game, so a test that keeps a reference to
// `game` must keep its Picker alive too.
struct Picker {
    PlayHarness game;
    // `models` keeps the first bosses of the page only.
    explicit Picker(int unlocked, size_t models = 5)
        : game(AtPrank([&](GameData& s) { s.BossesUnlockedCount = unlocked; })) {
        WaitForUpgradeButtons(game);
        auto* page = UIManager::Instance->AllPages.at(kPickerPage)->GetComponent<UpgradeBossScript>();
        // The array is cut before the tap opens the page. With 3 models boss 3 becomes the last,
        // and State() then reports RightArrowDull there.
        page->BossCharacterArray.resize(models);
        game.Tap("Hud/UpgradeButtons/BossButton");
        game.Step(1);
    }
    // The boss shown and which of the three buttons and four arrows are up.
    std::string State() const {
        // The digits of all bosses shown are joined, so two up at once read "boss 12" and none
        // reads "boss "; neither can pass for a single boss.
        std::string shown;
        for (int n = 1; n <= 5; ++n)
            if (game.IsShown(P("Bosses/Boss_") + std::to_string(n))) shown += std::to_string(n);
        std::string out = "boss " + shown;
        // Names are added in this fixed order, which the expected strings in the tests must
        // follow. A hidden button adds nothing.
        for (const char* b : {"LockedButton", "SelectButton", "SelectedButton", "LeftArrow", "LeftArrowDull",
                              "RightArrow", "RightArrowDull"})
            if (game.IsShown(P(b))) out += std::string(" ") + b;
        return out;
    }
};
}  // namespace

TEST(BossPicker, ThreeModelsOneUnlockedPageToTheLockedBossesAndBackToTheSelectedOne) {
    Picker picker(1, 3);
    PlayHarness& game = picker.game;
    EXPECT_FALSE(game.Manager().CameraReff->ActiveSelf()) << "the office camera is off";
    EXPECT_FALSE(game.Manager().LevelReff) << "the waiting level is gone";
    EXPECT_EQ(picker.State(), "boss 1 SelectedButton LeftArrowDull RightArrow");
    struct Step {
        const char* arrow;
        const char* state;
    };
    // The steps run on one game, so a row starts from the state the row above left. With one boss
    // unlocked, bosses 2 and 3 show LockedButton.
    const Step steps[] = {
        {"RightArrow", "boss 2 LockedButton LeftArrow RightArrow"},
        {"RightArrow", "boss 3 LockedButton LeftArrow RightArrowDull"},
        {"RightArrowDull", "boss 3 LockedButton LeftArrow RightArrowDull"},  // greyed: nothing to tap
        {"LeftArrow", "boss 2 LockedButton LeftArrow RightArrow"},
        {"LeftArrow", "boss 1 SelectedButton LeftArrowDull RightArrow"},
    };
    for (const Step& s : steps) {
        game.Tap(P(s.arrow));
        EXPECT_EQ(picker.State(), s.state) << "after " << s.arrow;
    }
    // Paging past bosses 2 and 3 selects neither: the saved number, counted from 1, is still 1.
    EXPECT_EQ(game.SavedData()->BossSelectedIndex, 1);
}

TEST(BossPicker, AnUnlockedBossCanBeSelectedAndIsSaved) {
    Picker picker(3);
    PlayHarness& game = picker.game;
    game.Tap(P("RightArrow"));
    EXPECT_EQ(picker.State(), "boss 2 SelectButton LeftArrow RightArrow");
    game.Tap(P("SelectButton"));
    EXPECT_EQ(picker.State(), "boss 2 SelectedButton LeftArrow RightArrow");
    // The choice is in the save at once, before Back is tapped.
    EXPECT_EQ(game.SavedData()->BossSelectedIndex, 2);
    // Three taps from boss 2 pass 3 and 4 and end on 5, beyond the three unlocked, hence its
    // LockedButton.
    for (int i = 0; i < 3; ++i) game.Tap(P("RightArrow"));
    EXPECT_EQ(picker.State(), "boss 5 LockedButton LeftArrow RightArrowDull") << "the five bosses of the office";

    const int loads = Loads(game);
    game.Tap(P("Back"));
    game.Step(1);
    EXPECT_EQ(Loads(game), loads + 1) << "back reloads the game scene";
    game.Step(2);
    // Manager() is called again after the reload, so the selection is read from the reloaded scene
    // and not through a reference taken before it.
    EXPECT_EQ(game.Manager().BossSelectedIndex, 2);
}

namespace {
// An unlock popup made in the running scene: six pictures and a cash text.
template <typename Popup>
Popup& MakePopup(int index) {
    eng::GameObject* root = eng::GameObject::Create("UnlockPopup");
    // The root stays inactive until the pictures, the cash text and the index are set, so that
    // code run on activation finds them all in place.
    root->SetActive(false);
    eng::GameObject* pictures = eng::GameObject::Create("Pictures", root);
    // Picture n is child n - 1, which is why Shown() adds 1 to the child index.
    for (int n = 1; n <= 6; ++n) eng::GameObject::Create("Picture_" + std::to_string(n), pictures);
    eng::GameObject* cash = eng::GameObject::Create("Cash", root);
    auto* popup = root->AddComponent<Popup>();
    popup->CharactersParent = pictures;
    popup->TotalCoins = cash->AddComponent<eng::Text>();
    popup->Index = index;
    root->SetActive(true);
    return *popup;
}

// The one picture shown, 1-based; 0 for none.
int Shown(const eng::Ref<eng::GameObject>& pictures) {
    int shown = 0;
    // A second active picture turns the result to -1 and a third keeps it there, so several
    // pictures never look like one.
    for (int i = 0; i < pictures->ChildCount(); ++i)
        if (pictures->Child(i)->ActiveSelf()) shown = shown ? -1 : i + 1;
    return shown;
}
}  // namespace

TEST(UnlockPopups, EachShowsTheNewestItemOfItsKindAndTheCash) {
    struct Case {
        int index;
        int shown;  // with the counts of a new game: 6 hairstyles, 1 boss, no pet
    };
    // The count of a kind picks its picture: 6 hairstyles give picture 6, 1 boss gives picture 1,
    // and no pet leaves all six hidden.
    for (const Case& c : {Case{1, 6}, Case{2, 1}, Case{3, 0}}) {
        SCOPED_TRACE(c.index);
        PlayHarness game(AtPrank());
        game.Step(2);
        EuipCharacterScript& popup = MakePopup<EuipCharacterScript>(c.index);
        EXPECT_EQ(Shown(popup.CharactersParent), c.shown);
        EXPECT_EQ(popup.TotalCoins->Value, "250");
    }
}

TEST(UnlockPopups, TakingTheNewestHairstyleOwnsAndWearsItThenReloads) {
    PlayHarness game(AtPrank());
    game.Step(2);
    EuipHairScript& popup = MakePopup<EuipHairScript>(1);
    EXPECT_EQ(Shown(popup.CharactersParent), 6);
    const int loads = Loads(game);
    popup.BuyHairNow();
    game.Step(1);
    EXPECT_EQ(Loads(game), loads + 1);
    const GameData saved = *game.SavedData();
    // Hairstyle 6 is entry 5 of the array, while HairSelected holds the number counted from 1.
    // Hairstyle 1 stays owned.
    EXPECT_EQ(saved.UnlockedHairArray, (GameData::IntArray{1, 0, 0, 0, 0, 1}));
    EXPECT_EQ(saved.HairSelected, 6);
    EXPECT_EQ(saved.GameCoins, 250) << "free";
}

TEST(UnlockPopups, EquippingTheNewestBossOrDecliningReloads) {
    struct Case {
        const char* what;
        // The popup's button handler as a member pointer, so both buttons run through the same
        // checks.
        void (EuipCharacterScript::*press)();
        int boss;
    };
    // With 3 bosses unlocked the newest is boss 3. Equipping saves 3, declining leaves the 1 of a
    // new game, and both reload the scene.
    for (const Case& c : {Case{"equip", &EuipCharacterScript::EquipBossCharacter, 3},
                          Case{"no thanks", &EuipCharacterScript::NoThanksBtnClick, 1}}) {
        SCOPED_TRACE(c.what);
        PlayHarness game(AtPrank([](GameData& s) { s.BossesUnlockedCount = 3; }));
        game.Step(2);
        EuipCharacterScript& popup = MakePopup<EuipCharacterScript>(2);
        EXPECT_EQ(Shown(popup.CharactersParent), 3);
        const int loads = Loads(game);
        (popup.*c.press)();
        game.Step(1);
        EXPECT_EQ(Loads(game), loads + 1);
        EXPECT_EQ(game.SavedData()->BossSelectedIndex, c.boss);
    }
}
