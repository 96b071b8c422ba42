// The first level of a new game: a timeline opening, a hold-to-run walk along waypoints, the boss's
// welcome as timeline sub-scenes with three two-answer exchanges, the name popup and the send-off
// line built from the name. It ends by moving the level counter on and reloading the game scene.
// Limits: the answers change nothing stored; only the name and the level counter are saved.
// Voice clips are placeholder tones: `AudioClips_Level` holds one tone frequency per clip.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/core/SoundSource.h"
#include "game/levels/common/LevelScript.h"

class IntroTimeLineController : public LevelScript {
public:
    static eng::Ref<IntroTimeLineController> Instance;

    ObjectRef Group0, Group1, Group2, Group3, Group4, Group5, Group6, Group7, Group8;
    ObjectRef MiniGameObj;
    ObjectRef BossSpeakText_1, BossSpeakText_2, BossSpeakText_3, BossSpeakText_4, BossSpeakText_5;
    ObjectRef PaSpeakText_1_1, PaSpeakText_1_2, PaSpeakText_2_1, PaSpeakText_2_2, PaSpeakText_3_1, PaSpeakText_3_2;
    ObjectRef EnterNamePopup, ThinkBubble, AudioImage;
    eng::Ref<eng::Animator> PlayerAnimator;
    eng::Ref<eng::InputField> PlayerNameText;  // the field: it keeps the 7-character rule
    eng::Ref<eng::Text> CalculateText, GoAndWorkText;
    ObjectRef PlayerObject;
    std::vector<ObjectRef> Waypoints;
    float MoveSpeed = 1.0f;
    int32_t MoveIndex = 0;
    ObjectRef CameraReff, FocusObj, HoldToRunObj;
    eng::Ref<SoundSource> MainAudioSource;
    std::vector<float> AudioClips_Level;
    bool IntroLevel = true;
    float Dist = 0.0f;
    int32_t Numb = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    void ShowThinkBubble();
    void EndRunning();
    void ShowText_1();
    void ShowText_2();
    void ShowText_3();
    void ShowText_4();
    void ShowText_5();
    void ShowOptions_1();
    void ShowOptions_2();
    void ShowOptions_3();
    void whatIsYourName();
    void PlayNextLevel();
    void PlaySoundNow(int index);

    void IamSorry(ObjectRef OtherButton);
    void Just2Mins(ObjectRef OtherButton);
    void IHopeNot(ObjectRef OtherButton);
    void PleaseDont(ObjectRef OtherButton);
    void ProveYouWrong(ObjectRef OtherButton);
    void YouAreRight(ObjectRef OtherButton);
    void ContinueBtnClick();

private:
    eng::Task StartMiniGame();
    // One answer's reaction: the sub-scene switch at once, the spoken answer 0.5 s later.
    eng::Task Answer(std::vector<ObjectRef> hides, ObjectRef shows, ObjectRef spoken, int clip, bool thenContinue);
    void Choose(ObjectRef OtherButton, std::vector<ObjectRef> hides, ObjectRef shows, ObjectRef spoken, int clip,
                bool thenContinue);
    void Walk();
    // The walk follows `Waypoints`; the level has no other markers.
    std::vector<std::string> OptionalFields() const override { return {"AllPositions"}; }

    bool warnedWalk_ = false;  // a broken walk is logged once, not every frame

    ENG_REFLECT(IntroTimeLineController)
};
