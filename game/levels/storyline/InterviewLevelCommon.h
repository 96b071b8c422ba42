// An interview the player holds for the boss, driven by its `InterviewGameData`: the boss phones
// about the job, the laptop view opens, and each question is typed into the candidate's bubble
// while the candidate talks; its answers then show on a fresh copy of the answer panel. An answer
// shows the good or the bad emoji and may make the candidate react before the next question; the
// last answer wins the level. The data is checked when the level starts: data the panel cannot
// show logs one error and completes the level at once.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "game/levels/common/LevelScript.h"
#include "game/levels/storyline/InterviewGameData.h"

namespace eng {
class Button;
class MeshRenderer;
class Text;
class UiImage;
}  // namespace eng
class SoundSource;

class InterviewLevelCommon : public LevelScript {
public:
    // The typewriter over one text element: each character of `message` appended in turn,
    // `TimeToSpeak` seconds apart; `onCompleted` once the whole message shows.
    class TextAnimation : public std::enable_shared_from_this<TextAnimation> {
    public:
        float TimeToSpeak = 0.02f;
        std::function<void(TextAnimation&)> onCompleted;
        eng::Ref<eng::Text> text;
        std::string message;

        // The message is the element's current text; the element is cleared.
        explicit TextAnimation(eng::Ref<eng::Text> text);
        TextAnimation(eng::Ref<eng::Text> text, std::string message);
        // Starts `PlayText` on the game manager.
        void StartAnimation();

    private:
        eng::Task PlayText();
    };

    static eng::Ref<InterviewLevelCommon> Instance;

    ObjectRef ansPanelPrefab, CallButton, BossMainText;
    ObjectList characters;
    std::vector<eng::Color> interviewBackgroundTexture;  // the video-call backgrounds
    eng::Ref<eng::MeshRenderer> interviewBackgroundMaterial;
    ObjectRef laptopScene;
    eng::Ref<eng::Text> bossText;
    std::shared_ptr<InterviewGameData> interviewGameData;
    ObjectRef characterSpeechBubbleParent;
    eng::Ref<eng::Text> characterSpeechBubbleText;
    eng::Ref<eng::UiImage> laptopFadeMat;
    ObjectRef laptopFadeMatGO, GameCamera;
    ObjectRef goodEmoji, badEmoji;
    std::string talkingAnimation = "Interview_Talking01";
    std::string idleAnimation = "Interview_Idle";

    eng::Ref<SoundSource> MainAudioSource;
    ObjectRef RunObjTemp;
    int index = 0;
    ObjectRef ansPanel;
    AnimatorRef characterAnimator;
    ObjectRef characterGO;
    std::vector<eng::Ref<eng::Button>> ansBtns;
    std::shared_ptr<TextAnimation> textAnimation;

    void Awake() override;
    void Start() override;
    void Update() override;

    void StartLevel();
    void BossCalling();
    void LiftTheCall();
    eng::Task LiftTheCallNow();
    void StartInterview();
    void OnSpeechDone(TextAnimation& animation);
    void OnBtnClicked(const eng::Ref<eng::Button>& button, const InterviewAns& answer);
    void OnLevelReadyToFinish();
    void SetLaptopFade(float alpha);
    static std::string GetAnimation(int animationType);
    void DisplayEmoji(bool good);
    void HideBothEmoji();

private:
    void AnswerDone(InterviewAns answer);
    void PlayVoice(const VoiceClip& voice);
    // The candidate plays `state` at once.
    void PlayState(const std::string& state);
    // The data copy fits the answer panel; otherwise one error line and the level completes.
    bool DataFits();

protected:
    // The answer panel is made from `ansPanelPrefab` for each question, so the kit's panel list is unused.
    std::vector<std::string> OptionalFields() const override { return {"OptionsArray"}; }

    ENG_REFLECT(InterviewLevelCommon)
};
