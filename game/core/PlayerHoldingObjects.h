// The player's props, beside her animator: objects in her hand or on her head that levels switch
// on and off, her hairstyles and ornaments (one entry each, dressed from the save), and the
// animation event of the kissing clip.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class PlayerHoldingObjects : public eng::Behaviour {
public:
    using ObjectRef = eng::Ref<eng::GameObject>;

    ObjectRef NewPant, KidPic, DogPic, TrinerPic, PhoneObject, CoofeeCup, CoofeeMug, Napkin, SaltBottle, ChillBottle,
        ChillBottle2, VinegarBottle, RubberChicken, FartSpray, Remote, AirHorn, Leaf, Wire, Banana, Glue, Rocket,
        Wrench, Glue1, Siscors, Duster, MoneyPack, MoneyPack2, Bomb, PopcornBucket, RandomPopcornBucket,
        RandomClothStitching, BossCup, BossPaper, AngleRing, DevilHorns, MobilePhone;
    std::vector<ObjectRef> HairStyles, OrnamentsWearing;
    ObjectRef EarRings_1, EarRings_2;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void ShowSelectedHairAndOrnament();
    void IncreaseKissFillValue();

    ENG_REFLECT(PlayerHoldingObjects)
};
