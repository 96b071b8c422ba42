// The office-monitoring level: the view travels to three employees in turn; for each a panel shows
// three statements and the answers, each of one kind: let go (the employee walks off), spank, or
// fire (a flip, then the walk). After the third answer the level is won, whatever the answers.
// Each visit is a `QueData` record and each answer an `AndData`; the answer buttons are re-bound
// at every visit. Pictures are placeholder colours.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/core/components/StraightPathComponent.h"
#include "game/levels/common/LevelScript.h"

enum class AnsType { letgo = 0, Spank = 1, Fire = 2 };

struct AndData {
    std::string text;
    eng::Color sprite;    // the icon on the button's first child
    eng::Color bgSprite;  // the button's background
    AnsType ansType = AnsType::letgo;
    ENG_RECORD(AndData)
};

struct QueData {
    std::string text1, text2, text3;
    eng::Color color1, color2, color3;  // the backgrounds of the three statement lines
    std::vector<AndData> andDatas;
    ENG_RECORD(QueData)
};

class MonitorOfficeController : public LevelScript {
public:
    static eng::Ref<MonitorOfficeController> Instance;
    static constexpr const char* ANI_IDLE = "root|Idle";
    static constexpr const char* ANI_FLIP = "root|Flip";
    static constexpr const char* ANI_HAPPY = "root|Happy";
    static constexpr const char* ANI_SPANK = "root|SpankEffect_15";
    static constexpr const char* ANI_WALK = "root|Edward_Walk";

    std::vector<AnimatorRef> employeesCharacter;
    std::vector<eng::Ref<StraightPathComponent>> straightPaths;
    std::vector<QueData> queDatas;
    ObjectRef levelUI, questionPanel, ansPanel;
    std::vector<eng::Ref<eng::Button>> buttons;
    int currentIndex = 0;
    AnimatorRef currentEmpCharater;
    eng::Ref<StraightPathComponent> currentPath;
    QueData currentData;
    eng::Ref<eng::Text> progressText;
    eng::Ref<eng::UiImage> levelProgressImage;
    ObjectRef progressParent;
    ObjectList targetPosForWalk, spankAniOthrtChar;
    int progressIndex = 0;

    void Awake() override;
    void Start() override;
    void Update() override;

    void StartBtnClicked();
    void StartLevel();
    void SetData(const QueData& queData);
    void MoveToCharater(eng::Ref<StraightPathComponent> path, std::function<void()> onReached);
    void OnCameraMovementDone();
    void OnAnsClicked(const AndData& andData, eng::Ref<eng::Button> button);
    void Next();
    void MoveAway();
    void UpdateText();

    ENG_REFLECT(MonitorOfficeController)

protected:
    std::vector<std::string> OptionalFields() const override {
        return {"AllPositions", "OptionsArray", "currentEmpCharater", "currentPath"};
    }

private:
    eng::Task React(AndData andData, eng::Ref<eng::Button> button);
    eng::Task NextVisit();
    void PlayState(const std::string& state);
};
