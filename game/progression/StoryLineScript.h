// The story map, page 12 of the page switcher: one element per chapter showing its lock state
// (children 0 locked, 1 unlocked, 2 done), its bar and its rewards; from it an unlocked chapter is
// played on from where its bar stands or replayed from its start. Each opening refreshes the
// milestones and final rewards; when a chapter has just begun it plays the chapter's unlock once,
// takes the back button away and removes the level loaded behind the map. Play and Play again
// choose the chapter's boss, save and reload the game scene. Limits: chapters are 1 to 5 as the
// scene binds them; milestone and final rewards exist for chapters 1 to 4 only.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

class StoryLineScript : public eng::Behaviour {
public:
    using ObjectRef = eng::Ref<eng::GameObject>;
    using ObjectList = std::vector<ObjectRef>;
    using IntArray = std::vector<int32_t>;

    static eng::Ref<StoryLineScript> Instance;

    eng::Ref<eng::Text> GameCoinsText;
    ObjectList StoryObjects;
    ObjectList Rays;
    ObjectList RewardObjects_1, RewardObjects_2, RewardObjects_3, RewardObjects_4;
    ObjectList FinalBarObject, FinalCashObject;
    std::vector<eng::Ref<eng::Animator>> LockAnims;
    std::vector<eng::Ref<eng::Text>> BarFillingTextArray;
    std::vector<eng::Ref<eng::UiImage>> BarFillingImageArray;
    ObjectRef BackButtonObj;
    ObjectRef HandAnim;
    ObjectRef StoryLineContent;
    int CoinsCount = 0;       // cash of one milestone
    int CoinsCountFinal = 0;  // cash of a chapter's final reward

    void Awake() override;
    void OnEnable() override;

    void PlayBtnClick_1(int Index);
    void PlayAgainBtnClick_1(int Index);
    void ShowNormalPage(int Status);
    void ShowUnlocks(int i);
    eng::Task ShowAnimation(int Index);
    void AdjustRewards(int tempNum, const ObjectList& RewardObjectsReff, IntArray& StoryFillReward);
    void AdjustFinalBonusObjects();
    // The chapter's milestone elements; empty for a chapter without rewards.
    const ObjectList* MilestonesOf(int chapter) const;

    ENG_REFLECT(StoryLineScript)

private:
    // The steps Play and Play again share: the chapter to play, its level, unlocked, its boss;
    // false for a chapter the map does not have.
    bool BeginChapter(int Index, bool resume);
};
