// The bad-review deletion level, played on a phone screen: each review card is swiped sideways
// until it flies off and its row goes; the last row wins. The call form opens with the boss's call;
// the boss form (`IamBoss`) with the tap to start and Zoda, as the boss, thinking it over.
#pragma once

#include <string>
#include <vector>

#include "game/levels/common/LevelScript.h"

class DeleteBadReviewsController : public LevelScript {
public:
    static eng::Ref<DeleteBadReviewsController> Instance;

    ObjectRef CallButton, BossMainText;
    ObjectRef AllReviewsParent;  // the review rows, one card each
    ObjectRef PhoneImage;
    ObjectRef HelpHandAnim, HelpHandAnim2;
    ObjectRef ThinkBubble;
    int HandCount = 0;  // deletions so far
    bool IamBoss = false;
    ObjectRef RunObjTemp;

    // The review level whose cards are being swiped: the office level or its boss-story copy.
    static DeleteBadReviewsController* Live();

    void Awake() override;
    void Start() override;
    void Update() override;

    void StartLevel();
    void BossCalling();
    void LiftTheCall();
    eng::Task LiftTheCallNow();
    void OnTapToStart();

    ENG_REFLECT(DeleteBadReviewsController)

protected:
    std::vector<std::string> OptionalFields() const override;

private:
    eng::Task Thinking();
};
