// The rigs' handles: the player's props and look from the save, the boss model and his dress,
// the office dogs.
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "game/core/ActivateOfficeDog.h"
#include "game/core/ActivateTheBossCharacter.h"
#include "game/core/BossHoldingIndividual.h"
#include "game/core/BossHoldingObjects.h"
#include "game/core/PlayerHoldingObjects.h"
#include "tests/game/kit/KitFixture.h"

using namespace kittest;
using Prop = eng::Ref<eng::GameObject> PlayerHoldingObjects::*;

namespace {
// The component sits on the rig's "Body" child, not on its root. Neither the rig nor the child is
// checked for null, so pass only a player rig that was built.
PlayerHoldingObjects* Holdings(eng::GameObject* rig) { return rig->Find("Body")->GetComponent<PlayerHoldingObjects>(); }
}  // namespace

TEST(PlayerProps, EveryNamedPropIsFoundAndTheFirstOnesStartHidden) {
    // Each row pairs an object name with a pointer to the field meant to hold that object, so one
    // loop can check them all. A field wired to another prop fails on the name, and a new prop is
    // covered only once it has a row here.
    const std::pair<const char*, Prop> props[] = {{"NewPant", &PlayerHoldingObjects::NewPant},
                                                  {"KidPic", &PlayerHoldingObjects::KidPic},
                                                  {"DogPic", &PlayerHoldingObjects::DogPic},
                                                  {"TrinerPic", &PlayerHoldingObjects::TrinerPic},
                                                  {"PhoneObject", &PlayerHoldingObjects::PhoneObject},
                                                  {"CoofeeCup", &PlayerHoldingObjects::CoofeeCup},
                                                  {"CoofeeMug", &PlayerHoldingObjects::CoofeeMug},
                                                  {"Napkin", &PlayerHoldingObjects::Napkin},
                                                  {"SaltBottle", &PlayerHoldingObjects::SaltBottle},
                                                  {"ChillBottle", &PlayerHoldingObjects::ChillBottle},
                                                  {"ChillBottle2", &PlayerHoldingObjects::ChillBottle2},
                                                  {"VinegarBottle", &PlayerHoldingObjects::VinegarBottle},
                                                  {"RubberChicken", &PlayerHoldingObjects::RubberChicken},
                                                  {"FartSpray", &PlayerHoldingObjects::FartSpray},
                                                  {"Remote", &PlayerHoldingObjects::Remote},
                                                  {"AirHorn", &PlayerHoldingObjects::AirHorn},
                                                  {"Leaf", &PlayerHoldingObjects::Leaf},
                                                  {"Wire", &PlayerHoldingObjects::Wire},
                                                  {"Banana", &PlayerHoldingObjects::Banana},
                                                  {"Glue", &PlayerHoldingObjects::Glue},
                                                  {"Rocket", &PlayerHoldingObjects::Rocket},
                                                  {"Wrench", &PlayerHoldingObjects::Wrench},
                                                  {"Glue1", &PlayerHoldingObjects::Glue1},
                                                  {"Siscors", &PlayerHoldingObjects::Siscors},
                                                  {"Duster", &PlayerHoldingObjects::Duster},
                                                  {"MoneyPack", &PlayerHoldingObjects::MoneyPack},
                                                  {"MoneyPack2", &PlayerHoldingObjects::MoneyPack2},
                                                  {"Bomb", &PlayerHoldingObjects::Bomb},
                                                  {"PopcornBucket", &PlayerHoldingObjects::PopcornBucket},
                                                  {"RandomPopcornBucket", &PlayerHoldingObjects::RandomPopcornBucket},
                                                  {"RandomClothStitching", &PlayerHoldingObjects::RandomClothStitching},
                                                  {"BossCup", &PlayerHoldingObjects::BossCup},
                                                  {"BossPaper", &PlayerHoldingObjects::BossPaper},
                                                  {"AngleRing", &PlayerHoldingObjects::AngleRing},
                                                  {"DevilHorns", &PlayerHoldingObjects::DevilHorns},
                                                  {"MobilePhone", &PlayerHoldingObjects::MobilePhone},
                                                  {"EarRings_1", &PlayerHoldingObjects::EarRings_1},
                                                  {"EarRings_2", &PlayerHoldingObjects::EarRings_2}};
    KitFixture f;
    f.Manager();
    // No frame runs between this and the checks, so the props must be found and hidden by the time
    // the rig is built.
    PlayerHoldingObjects* h = Holdings(f.Make("Prefabs/Kit/PlayerRig"));
    ASSERT_NE(h, nullptr);
    for (auto [name, member] : props) {
        // Stops the test on an empty reference, as the next two lines go through it.
        ASSERT_TRUE(h->*member) << name;
        EXPECT_EQ((h->*member)->Name(), name) << "the field names the prop of its own name";
        EXPECT_FALSE((h->*member)->ActiveSelf()) << name << " starts hidden";
    }
    // The sizes match the numbers the save can hold in the look test below: hair 1 to 6 and
    // ornament 1 to 4.
    EXPECT_EQ(h->HairStyles.size(), 6u);
    EXPECT_EQ(h->OrnamentsWearing.size(), 4u);
    for (auto& look : h->HairStyles) EXPECT_TRUE(look);
    for (auto& look : h->OrnamentsWearing) EXPECT_TRUE(look);
}

TEST(PlayerProps, TheLookFollowsTheSave) {
    // The first two lines are the save fields to set; the rest is the look expected from them.
    struct Case {
        // Both count from 1, and ornament 0 means none: no index plus one equals 0, so every
        // ornament must then be off.
        int hair, ornament;
        bool ring, horns;
        int shownHair;  // 1-based
        // The ear rings follow the ornament: 1 brings the first pair, 3 the second, and 0, 2 and 4
        // neither.
        bool ear1, ear2, ringShown, hornsShown;
    };
    // In the fourth row, hair 2 and ornament 3 with the ring equipped must show HairStyles[1],
    // OrnamentsWearing[2], EarRings_2 and AngleRing, and leave the horns hidden.
    const Case cases[] = {
        {1, 0, false, false, 1, false, false, false, false},
        {3, 1, false, false, 3, true, false, false, false},
        {6, 2, false, false, 6, false, false, false, false},
        {2, 3, true, false, 2, false, true, true, false},
        {1, 4, false, true, 1, false, false, false, true},
        {1, 0, true, true, 1, false, false, false, true},  // both equipped: the horns win
    };
    for (const Case& c : cases) {
        KitFixture f;
        GameManager& gm = f.Manager();
        // The fields are set before Make, so the look applied as the rig wakes already sees them.
        gm.HairSelected = c.hair;
        gm.OrnamentSelected = c.ornament;
        gm.AngleRingEquiped = c.ring;
        gm.DevilHornsEquiped = c.horns;
        PlayerHoldingObjects* h = Holdings(f.Make("Prefabs/Kit/PlayerRig"));
        f.Frames(1);
        const std::string what =
            eng::Str("hair ", c.hair, " ornament ", c.ornament, " ring ", c.ring, " horns ", c.horns);
        for (size_t i = 0; i < h->HairStyles.size(); ++i)
            EXPECT_EQ(h->HairStyles[i]->ActiveSelf(), static_cast<int>(i) + 1 == c.shownHair)
                << what << " hair " << i + 1;
        // Ornaments are checked through the hierarchy, unlike the hair: one that is switched on
        // under a hidden parent does not count as shown.
        for (size_t i = 0; i < h->OrnamentsWearing.size(); ++i)
            EXPECT_EQ(h->OrnamentsWearing[i]->ActiveInHierarchy(), static_cast<int>(i) + 1 == c.ornament)
                << what << " ornament " << i + 1;
        EXPECT_EQ(h->EarRings_1->ActiveSelf(), c.ear1) << what;
        EXPECT_EQ(h->EarRings_2->ActiveSelf(), c.ear2) << what;
        EXPECT_EQ(h->AngleRing->ActiveSelf(), c.ringShown) << what;
        EXPECT_EQ(h->DevilHorns->ActiveSelf(), c.hornsShown) << what;
        EXPECT_EQ(eng::Log::Count(eng::LogLevel::Error), 0u) << what << "\n" << Errors();
    }
}

TEST(PlayerProps, TheLookIsReappliedWhenTheRigComesBack) {
    KitFixture f;
    GameManager& gm = f.Manager();
    eng::GameObject* rig = f.Make("Prefabs/Kit/PlayerRig");
    PlayerHoldingObjects* h = Holdings(rig);
    f.Frames(1);
    rig->SetActive(false);
    gm.HairSelected = 4;
    rig->SetActive(true);
    EXPECT_TRUE(h->HairStyles[3]->ActiveSelf());
    EXPECT_FALSE(h->HairStyles[0]->ActiveSelf());
}

TEST(BossRig, TheSelectedBossModelIsTheOnlyOneShown) {
    // Counted from 1, so 3 must show BossReff[2] alone. The values take the first, middle and last
    // of the five models.
    for (int selected : {1, 3, 5}) {
        KitFixture f;
        f.Manager().BossSelectedIndex = selected;
        eng::GameObject* rig = f.Make("Prefabs/Kit/BossRig");
        auto* chooser = rig->GetComponent<ActivateTheBossCharacter>();
        // Guards the loop below, which indexes five models.
        ASSERT_EQ(chooser->BossReff.size(), 5u);
        f.Frames(1);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(chooser->BossReff[i]->ActiveSelf(), i + 1 == selected)
                << "selected " << selected << " model " << i + 1;
    }
}

TEST(BossRig, ABossTheRigLacksShowsBossOneAndSaysSo) {
    KitFixture f;
    // Past the five models, so the chooser has nothing at that place and must fall back on the
    // first.
    f.Manager().BossSelectedIndex = 9;
    auto* chooser = f.Make("Prefabs/Kit/BossRig")->GetComponent<ActivateTheBossCharacter>();
    f.Frames(1);
    EXPECT_TRUE(chooser->BossReff[0]->ActiveSelf());
    // Exactly one error after waking and a frame: the fallback has to be reported, but not twice.
    EXPECT_EQ(eng::Log::Count(eng::LogLevel::Error), 1u) << Errors();
}

TEST(BossRig, PropsAndDressSwaps) {
    KitFixture f;
    f.Manager();
    eng::GameObject* rig = f.Make("Prefabs/Kit/BossRig");
    auto* props = rig->Find("Body")->GetComponent<BossHoldingObjects>();
    // Checked right after the rig is built, so the shared Instance must be set without waiting for
    // a frame.
    ASSERT_EQ(BossHoldingObjects::Instance.Get(), props);
    EXPECT_FALSE(props->Glass->ActiveSelf());
    EXPECT_EQ(props->HairObject.size(), 5u);
    BossHoldingIndividual* boss = BossHoldingIndividual::Instance.Get();
    ASSERT_NE(boss, nullptr);
    // The starting dress is the clean one. The colours are read straight after each call from here
    // on, so every swap must take effect at once.
    EXPECT_EQ(boss->BodyMaterial->Colour, boss->CleanDress);
    boss->ChangeToCofeeDress();
    EXPECT_EQ(boss->BodyMaterial->Colour, boss->CoffeeDress);
    // Face and dress are separate materials, each with its own way back, so both are restored
    // before the last two checks.
    boss->ChangeToKissFace();
    EXPECT_EQ(boss->FaceMaterial->Colour, boss->KissFace);
    boss->ChangeToNormalFace();
    boss->ChangeToCleanDress();
    EXPECT_EQ(boss->FaceMaterial->Colour, boss->CleanFace);
    EXPECT_EQ(boss->BodyMaterial->Colour, boss->CleanDress);
}

TEST(OfficeDogs, DogsUpToTheAdoptedCountAreShown) {
    KitFixture f;
    // The count applies in list order: with 2, the dogs at index 0 and 1 are shown and the one at
    // 2 is hidden.
    f.Manager().PetsUnlocked = 2;
    auto* parent = eng::GameObject::Create("Dogs");
    auto* dogs = parent->AddComponent<ActivateOfficeDog>();
    // The list is filled after the component is added, so the choice of dogs has to be made in the
    // first frame; made any earlier, it would find an empty list.
    for (int i = 0; i < 3; ++i) {
        auto* dog = eng::GameObject::Create("Dog", parent);
        dogs->AllDogsAnims.push_back(dog->AddComponent<eng::Animator>());
    }
    f.Frames(1);
    EXPECT_TRUE(dogs->AllDogsAnims[0]->Owner().ActiveSelf());
    EXPECT_TRUE(dogs->AllDogsAnims[1]->Owner().ActiveSelf());
    EXPECT_FALSE(dogs->AllDogsAnims[2]->Owner().ActiveSelf());
}
