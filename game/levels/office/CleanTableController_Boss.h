// The desk clear-out told as a scene of the boss's story: the opening timeline pauses for the tap,
// a colleague remarks on the desk, and Zoda chooses. Cleaning plays a timeline that hands over to
// the throwing game of the desk clear-out (same count and end); ignoring plays one in which the
// boss shouts, and the level is lost.
#pragma once

#include <memory>

#include "engine/timeline/TimelineAsset.h"
#include "engine/timeline/TimelinePlayer.h"
#include "game/levels/office/CleanTableController.h"

class CleanTableController_Boss : public CleanTableController {
public:
    static eng::Ref<CleanTableController_Boss> Instance;

    ObjectRef CollegueText, BossShout, GetoutSound;
    eng::Ref<eng::TimelinePlayer> PlayableDir_1;
    std::shared_ptr<eng::TimelineAsset> Playable_1, Playable_2, Playable_3;

    void Awake() override;
    void Start() override;
    void StartLevel() override;
    void PauseNow();
    void ShowTapToStart();
    void TapToStartClick() override;
    void ShowCollegueText();
    void ShowFirstOptions();
    void CleanDeskClick(ObjectRef OtherButton);
    void IgnoreClick(ObjectRef OtherButton);
    eng::Task ShowClean();
    eng::Task ShowIgnore();
    void StartGame();
    void StartBossShout();
    void StartShowLF();

    ENG_REFLECT(CleanTableController_Boss)

protected:
    std::vector<std::string> OptionalFields() const override { return {"Playable_1", "WhatsUpText"}; }

private:
    void Answered(const ObjectRef& OtherButton);
};
