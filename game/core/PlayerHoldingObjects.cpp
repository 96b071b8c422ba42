/*
 * Hides a starting set of props, then dresses the player from the selections and flags held by
 * GameManager. Awake hides the props, OnEnable applies the look if GameManager already exists, and
 * Start applies it again, warning if there is still none. The kiss handler only forwards to
 * KissingController when one is present.
 */
#include "game/core/PlayerHoldingObjects.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "game/core/GameManager.h"
#include "game/core/ShowOneOf.h"
#include "game/levels/storyline/KissingController.h"

namespace {
void Show(const eng::Ref<eng::GameObject>& prop, bool on) {
    if (prop) prop->SetActive(on);
}
}  // namespace

void PlayerHoldingObjects::Awake() {
    // Only these nine props are hidden here; the others, such as TrinerPic or CoofeeMug, keep the
    // state they already have.
    for (const ObjectRef* prop :
         {&NewPant, &KidPic, &DogPic, &PhoneObject, &CoofeeCup, &Napkin, &SaltBottle, &ChillBottle, &VinegarBottle}) {
        Show(*prop, false);
    }
}

void PlayerHoldingObjects::OnEnable() {
    // Checked here so that an enable before GameManager has set its Instance passes quietly; Start
    // makes the attempt that may warn.
    if (GameManager::Instance) ShowSelectedHairAndOrnament();
}

void PlayerHoldingObjects::Start() { ShowSelectedHairAndOrnament(); }

void PlayerHoldingObjects::ShowSelectedHairAndOrnament() {
    if (!GameManager::Instance) {
        eng::Log::Warning(eng::Str(Owner().Path(), ": no GameManager, the player's look stays as the content sets it"));
        return;
    }
    const GameManager& gm = *GameManager::Instance;
    ShowOneOf(HairStyles, gm.HairSelected, "HairStyles", Owner());
    ShowOneOf(OrnamentsWearing, gm.OrnamentSelected, "OrnamentsWearing", Owner());
    // The ear-rings follow ornaments 1 and 3 as the scene shows them, parents included.
    auto visible = [&](size_t i) {
        return i < OrnamentsWearing.size() && OrnamentsWearing[i] && OrnamentsWearing[i]->ActiveInHierarchy();
    };
    // Must come after the OrnamentsWearing call above, which sets the states read here. With
    // OrnamentSelected 3, entry 2 is switched on, so EarRings_2 shows and EarRings_1 hides.
    Show(EarRings_1, visible(0));
    Show(EarRings_2, visible(2));
    // With neither flag set, both headpieces keep their current state. With both set the horns
    // win, because their block runs last.
    if (gm.AngleRingEquiped) {
        Show(AngleRing, true);
        Show(DevilHorns, false);
    }
    if (gm.DevilHornsEquiped) {
        Show(DevilHorns, true);
        Show(AngleRing, false);
    }
}

void PlayerHoldingObjects::IncreaseKissFillValue() {
    if (KissingController::Instance) KissingController::Instance->IncreaseKissValue();
}

ENG_REFLECT_IMPL(PlayerHoldingObjects, eng::Behaviour,
                 ENG_FIELDS(NewPant, KidPic, DogPic, TrinerPic, PhoneObject, CoofeeCup, CoofeeMug, Napkin, SaltBottle,
                            ChillBottle, ChillBottle2, VinegarBottle, RubberChicken, FartSpray, Remote, AirHorn, Leaf,
                            Wire, Banana, Glue, Rocket, Wrench, Glue1, Siscors, Duster, MoneyPack, MoneyPack2, Bomb,
                            PopcornBucket, RandomPopcornBucket, RandomClothStitching, BossCup, BossPaper, AngleRing,
                            DevilHorns, MobilePhone, HairStyles, OrnamentsWearing, EarRings_1, EarRings_2),
                 ENG_METHODS(ShowSelectedHairAndOrnament, IncreaseKissFillValue))
