// Truth or dare, staged by one timeline player whose assets are swapped by the answers: go home or
// join the others (for a rewarded video), then truth or dare, then one of two answers to it. The
// signals inside the assets pause for the tap, open the panels and end the level.
// Limits: a chosen answer stays live through its pulse (the level end still counts once).
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Task.h"
#include "engine/timeline/TimelineAsset.h"
#include "game/levels/common/LevelScript.h"

namespace eng {
class Text;
class TimelinePlayer;
}  // namespace eng

class TruthOrDareController : public LevelScript {
public:
    static eng::Ref<TruthOrDareController> Instance;

    eng::Ref<eng::TimelinePlayer> PlayableDir_1;
    std::vector<std::shared_ptr<eng::TimelineAsset>> PlayableAssets;
    eng::Ref<eng::Text> KissText_1, KissText_2;
    ObjectRef RunObjTemp;
    bool Truth = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void StartLevel();

    // ---- signals ----
    void PauseNow();
    void ShowTapToStart();
    void TapToStartClick();
    eng::Task StartNow();
    void ShowOptions_1();
    void ShowOptions_2();
    void ShowRequiredOptions();
    void ShowLevelComplete();
    void ShowLevelFail();

    // ---- answers ----
    void GoHomeClick(ObjectRef OtherButton);
    void JoinThemClick(ObjectRef OtherButton);
    void TruthClick(ObjectRef OtherButton);
    void DareClick(ObjectRef OtherButton);
    void YouAreSoHot(ObjectRef OtherButton);
    void NotAtAll(ObjectRef OtherButton);
    void KissHim(ObjectRef OtherButton);
    void LaughAtHim(ObjectRef OtherButton);
    void HideAllOptions(ObjectRef OtherButton);

    // ---- asset swaps ----
    eng::Task ShowHome();
    eng::Task ShowJoinThem();
    eng::Task ShowTruth();
    eng::Task ShowDare();
    eng::Task ShowTimeline(int Index);

protected:
    // The timelines place everyone: no step reads the level script's markers.
    std::vector<std::string> OptionalFields() const override { return {"RunObjTemp", "AllPositions"}; }

private:
    // The answer pulse, the asset swap and the button sound of every answer but joining.
    void Answer(ObjectRef OtherButton, eng::Task swap);
    eng::Task Swap(double after, int Index);

    ENG_REFLECT(TruthOrDareController)
};
