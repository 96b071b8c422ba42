/*
 * Applies the selected look to a figure whose hairstyles and eyebrows are children of two parent
 * objects, paired by child index. Hair and eyebrows are switched here, while ornaments go through
 * ShowOneOf.
 */
#include "game/core/ShowHairAndOrnaments.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "game/core/GameManager.h"
#include "game/core/ShowOneOf.h"

void ShowHairAndOrnaments::OnEnable() { ShowSelectedHairAndOrnament(); }

void ShowHairAndOrnaments::ShowSelectedHairAndOrnament() {
    if (!GameManager::Instance) return;  // a figure outside the game scene keeps its content look
    const GameManager& gm = *GameManager::Instance;
    // Selections count from 1, so HairSelected 3 shows child 2. A value of 0 gives -1, which
    // leaves all hair hidden and logs an error, whereas ornament 0 is accepted as none.
    const int hair = gm.HairSelected - 1;
    if (HairStyleobjects) {
        for (int i = 0; i < HairStyleobjects->ChildCount(); ++i) {
            HairStyleobjects->Child(i)->SetActive(false);
            // Eyebrows are hidden only up to the number of hairstyles; further children keep their
            // state.
            if (EyebrowObjects && i < EyebrowObjects->ChildCount()) EyebrowObjects->Child(i)->SetActive(false);
        }
        if (hair >= 0 && hair < HairStyleobjects->ChildCount()) {
            HairStyleobjects->Child(hair)->SetActive(true);
        } else {
            eng::Log::Error(eng::Str(Owner().Path(), ": HairSelected ", gm.HairSelected, " has no hairstyle (",
                                     HairStyleobjects->ChildCount(), ")"));
        }
        // A hairstyle with no eyebrow child at its index is allowed and logs nothing.
        if (EyebrowObjects && hair >= 0 && hair < EyebrowObjects->ChildCount())
            EyebrowObjects->Child(hair)->SetActive(true);
    }
    ShowOneOf(OrnamentsWearing, gm.OrnamentSelected, "OrnamentsWearing", Owner());
}

ENG_REFLECT_IMPL(ShowHairAndOrnaments, eng::Behaviour, ENG_FIELDS(HairStyleobjects, EyebrowObjects, OrnamentsWearing),
                 ENG_METHODS(ShowSelectedHairAndOrnament))
