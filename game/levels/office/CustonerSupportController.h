// The customer-support level: after the boss's call customers walk up to the desk one at a time,
// each says something, and the player picks one of two replies. A good reply makes the customer
// happy; after the last one, two or more happy customers win. Each reply button calls both
// handlers; a panel takes one scored reply per showing. It also carries `DogAdoptedNow`, the dog
// gate's flag on this level's walk (the walk reaches it through `Instance` and `RunObjTemp`).
#pragma once

#include <string>
#include <vector>

#include "game/levels/common/LevelScript.h"
#include "game/levels/common/ReplyLatch.h"

class SoundSource;

class CustonerSupportController : public LevelScript {
public:
    static eng::Ref<CustonerSupportController> Instance;

    bool DogAdoptedNow = false;  // set by the walk's dog gate; lasts as long as this level object
    ObjectRef CallButton, BossMainText;
    ObjectList StandPositions;  // [0] in front of the desk, [1] the way out
    std::vector<AnimatorRef> Customers;
    ObjectList ResultMarks;            // per customer: child 0 the tick, child 1 the cross
    ObjectRef CustomerSpeakParentObj;  // child k: what customer k+1 says
    ObjectRef ResultMarksParent;
    ObjectRef OtherButtonReff;
    int CustomerIndex = 1;  // 1-based
    int HappyCustomers = 0;
    eng::Ref<SoundSource> MainAudioSource;
    std::vector<float> AudioClips_Level;  // placeholder voice tones
    ObjectRef RunObjTemp;

    void Awake() override;
    void Start() override;
    void Update() override;

    void StartLevel();
    void BossCalling();
    void LiftTheCall();
    eng::Task LiftTheCallNow();

    void MoveCharacter(int Index);
    void CharDone_1();
    void GiveReplayToCustomer1(ObjectRef OtherButton);
    void GiveReplayToCustomer2(bool status);
    void PlauAudioNow(int Index);

    ENG_REFLECT(CustonerSupportController)

protected:
    std::vector<std::string> OptionalFields() const override {
        return {"RunObjTemp", "OtherButtonReff", "MainAudioSource"};
    }

private:
    eng::Task HideAllOptions();
    eng::Task Reply(bool status);
    eng::GameObject* CurrentPanel();
    AnimatorRef CurrentCustomer();
    ReplyLatch latch_;
};
