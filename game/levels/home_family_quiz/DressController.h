// The dressing level for the boss's wife: she changes into the tapped dress, a cut-scene follows,
// and the player may pay a rewarded video to find out more; every road ends won (the find-out
// panel's decline included).
#pragma once

#include <memory>
#include <vector>

#include "engine/timeline/TimelineAsset.h"
#include "engine/timeline/TimelinePlayer.h"
#include "game/levels/home_family_quiz/DressLevel.h"

class DressController : public DressLevel {
public:
    static eng::Ref<DressController> Instance;

    ObjectRef PlayableDirParent, FindOutButtons;
    eng::Ref<eng::TimelinePlayer> PlayableDir_1;
    std::vector<std::shared_ptr<eng::TimelineAsset>> AllPlayables;  // [1] the boss laughs, [2] find out

    void Awake() override;
    eng::Task DressSelected(int index) override;
    void BossLaughing();
    void ShowFindOutBtns();
    void ShowWifeHitAnim();
    void ShowLevelComplete();

    ENG_REFLECT(DressController)
};
