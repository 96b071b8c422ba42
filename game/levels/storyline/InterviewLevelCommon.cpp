/*
 * Runs a phone briefing followed by a loop of spoken questions. After the walk gate and the call,
 * `LiftTheCallNow` moves the view to the laptop and starts `StartInterview`, which builds a fresh
 * answer panel and types out the question; the panel appears when the typing is done. A click goes
 * through `OnBtnClicked` to `AnswerDone`, which advances `index` and either schedules the next
 * question or finishes the level. The loop relies on `DataFits` having passed in `Start`, because
 * it uses the panel and the answers without further checks.
 */
#include "game/levels/storyline/InterviewLevelCommon.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/fx/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/core/BossHoldingObjects.h"
#include "game/core/GameCommonFeatures.h"
#include "game/core/GameManager.h"
#include "game/core/LevelController.h"
#include "game/core/PhoneCallOpening.h"
#include "game/core/PlayerHoldingObjects.h"
#include "game/core/RunGate.h"
#include "game/core/SoundSource.h"
#include "game/core/StandardFirstStage.h"
#include "game/core/UIManager.h"

eng::Ref<InterviewLevelCommon> InterviewLevelCommon::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { InterviewLevelCommon::Instance = nullptr; });

// Counts with the same call `StartInterview` uses on the copied panel, so the count that `Problem`
// approves is the number of answers read there.
int ButtonCount(const eng::Ref<eng::GameObject>& panel) {
    return panel ? static_cast<int>(panel->GetComponentsInChildren<eng::Button>(true).size()) : 0;
}
}  // namespace

// ---- the typewriter ----

InterviewLevelCommon::TextAnimation::TextAnimation(eng::Ref<eng::Text> text)
    : text(std::move(text)), message(this->text ? this->text->Value : std::string()) {
    // `this->` matters: the parameter of the same name has been moved from and would test as
    // empty. The message was taken from the element before this line blanks it.
    if (this->text) this->text->SetText("");
}

InterviewLevelCommon::TextAnimation::TextAnimation(eng::Ref<eng::Text> text, std::string message)
    : text(std::move(text)), message(std::move(message)) {
    if (this->text) this->text->SetText("");
}

void InterviewLevelCommon::TextAnimation::StartAnimation() {
    // Runs on the game manager rather than on the level. Without a manager nothing is typed and
    // `onCompleted` does not fire.
    if (GameManager::Instance) GameManager::Instance->StartSequence(PlayText());
}

// The sequence keeps its typewriter alive; the text element may go with the level. Character k
// is due `k * TimeToSpeak` after the start and the end `length * TimeToSpeak` after it, counted on
// the game clock, so a frame that covers several characters shows them all.
eng::Task InterviewLevelCommon::TextAnimation::PlayText() {
    const std::shared_ptr<TextAnimation> self = shared_from_this();
    const double start = eng::Time::GameTime();
    // The small tolerance lets a character through when rounding puts the clock a hair short of
    // its time. With a `TimeToSpeak` of 0.05, a frame at 0.12 s finds characters 0, 1 and 2 due,
    // at 0, 0.05 and 0.10 s.
    const auto due = [&](size_t k) { return eng::Time::GameTime() - start >= k * TimeToSpeak - 1e-6; };
    size_t shown = 0;
    while (shown < message.size()) {
        std::string more;
        while (shown < message.size() && due(shown)) more += message[shown++];
        if (text && !more.empty()) text->SetText(text->Value + more);
        co_await eng::NextFrame();
    }
    // The last character also gets its full time before the end is reported; an empty message
    // reports it at once.
    if (!message.empty()) co_await eng::WaitUntil([&] { return due(message.size()); });
    if (onCompleted) onCompleted(*self);
}

// ---- the level ----

void InterviewLevelCommon::Awake() { Instance = this; }

void InterviewLevelCommon::Start() {
    LevelScript::Start();
    MainAudioSource = Owner().GetComponent<SoundSource>();
    if (interviewGameData) interviewGameData = std::make_shared<InterviewGameData>(*interviewGameData);
    LoadControllers("Controllers/Zoda_Interview_Call", "Controllers/Boss_Calling");
    Hide(BossMainText);
    // With unusable data the level is already completed inside `DataFits`, so no character is set
    // up and the gate is not asked.
    if (!DataFits()) return;

    const int gender = interviewGameData->interviewGender;
    // A number outside the list gives no character: the loop then hides them all, and `PlayState`
    // later does nothing for want of an animator.
    characterGO = gender >= 0 && gender < static_cast<int>(characters.size()) ? characters[gender] : nullptr;
    for (const ObjectRef& character : characters) SetShown(character, character == characterGO);
    characterAnimator = characterGO ? characterGO->GetComponent<eng::Animator>() : nullptr;
    if (interviewBackgroundMaterial && !interviewBackgroundTexture.empty())
        interviewBackgroundMaterial->Colour =
            interviewBackgroundTexture[eng::Random::Range(0, static_cast<int>(interviewBackgroundTexture.size()))];

    if (RunGate::Passes(RunObjTemp)) StartLevel();
    // The cover over the laptop starts opaque whether or not the gate has passed; `LiftTheCallNow`
    // fades it out later.
    SetLaptopFade(1.0f);
    Show(laptopFadeMatGO);
}

bool InterviewLevelCommon::DataFits() {
    // A missing panel counts as 0 buttons and so fails the check, which is why `StartInterview`
    // can copy the panel without testing it.
    const int buttons = ButtonCount(ansPanelPrefab);
    const std::string problem =
        interviewGameData ? interviewGameData->Problem(buttons) : std::string("no `interviewGameData` is set");
    if (problem.empty()) return true;
    eng::Log::Error(eng::Str("InterviewLevelCommon on ", Owner().Path(), ": the interview data cannot be played (",
                             problem, "); the level is completed"));
    OnLevelReadyToFinish();
    return false;
}

void InterviewLevelCommon::Update() {
    if (RunGate::WalkEnded(RunObjTemp)) StartLevel();
}

void InterviewLevelCommon::StartLevel() {
    GameManager& gm = *GameManager::Instance;
    StandardFirstStage();
    if (gm.BossHoldings) Show(gm.BossHoldings->TelephoneHand);
    SetPosRotation(gm.PlayerParentReff, 1);
    if (bossText) bossText->SetText(interviewGameData->bossText);
    // The method is named by a string, so renaming it means changing this line and the method list
    // at the end as well. The same goes for the other `Invoke` calls.
    Invoke("BossCalling", 2.0f);
}

void InterviewLevelCommon::BossCalling() {
    PhoneCallOpening::BossCalling();
    if (LevelController::Instance && LevelController::Instance->BossCallingUI) Hide(BossMainText);
}

void InterviewLevelCommon::LiftTheCall() { PhoneCallOpening::LiftTheCall(*this, CallButton, LiftTheCallNow()); }

// Counted from the start, the phone is picked up at 1.5 s, the boss speaks at 2.3 s and the phone
// goes down at 5.3 s. The laptop scene opens at 6.3 s, the cameras swap at 7.5 s and the first
// question comes at 10.5 s.
eng::Task InterviewLevelCommon::LiftTheCallNow() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    const ObjectRef phoneObject = gm->PlayerHoldings ? gm->PlayerHoldings->PhoneObject : nullptr;
    co_await eng::Wait(1.5);
    Hide(gm->PhoneOnTable);
    Show(gm->PhoneVibrateAnim);
    Show(phoneObject);

    co_await eng::Wait(0.8);
    Show(BossMainText);
    PlayVoice(interviewGameData->BossSound);

    co_await eng::Wait(3.0);
    Show(gm->PhoneOnTable);
    Hide(gm->PhoneVibrateAnim);
    Hide(phoneObject);
    Hide(BossMainText);

    co_await eng::Wait(1.0);
    Show(laptopScene);
    Hide(gm->LaptopScreenScrolling);
    Glide(gm->CameraReff, 5, 1.0f);
    const eng::Ref<InterviewLevelCommon> self = this;
    // The cover goes from opaque to clear in 0.3 s and is then switched off. Both callbacks test
    // `self` in case the level has gone by then.
    eng::Tween::Value(*this, 1.0f, 0.0f, 0.3f, [self](float alpha) {
        if (self) self->SetLaptopFade(alpha);
    }).OnComplete([self] {
        if (self) Hide(self->laptopFadeMatGO);
    });

    // The glide takes 1 s, so it has finished before the game camera replaces the one that moved.
    co_await eng::Wait(1.2);
    Hide(BossMainText);
    Hide(gm->SkipButton);
    Show(GameCamera);
    Hide(gm->CameraReff);

    co_await eng::Wait(3.0);
    StartInterview();
}

void InterviewLevelCommon::StartInterview() {
    // `index` is in range here: the data holds at least one question, and `AnswerDone` schedules
    // this method only while questions remain.
    const InterviewQueData& q = interviewGameData->interviewQueDatas[index];
    if (characterSpeechBubbleText) {
        characterSpeechBubbleText->SetText("");
        // The full question must be in the element before the typewriter is made below, because
        // that constructor reads its message from there.
        characterSpeechBubbleText->SetText(q.question);
    }
    PlayVoice(q.MyAudio);

    ansPanel = eng::Instantiate(*ansPanelPrefab, ansPanelPrefab->Parent());
    ansBtns.clear();
    for (eng::Button* button : ansPanel->GetComponentsInChildren<eng::Button>(true)) ansBtns.emplace_back(button);
    const eng::Ref<InterviewLevelCommon> self = this;
    for (size_t i = 0; i < ansBtns.size(); ++i) {
        const eng::Ref<eng::Button> button = ansBtns[i];
        // The answer is copied, so the click handler keeps its own and does not depend on the
        // question list.
        const InterviewAns answer = q.interviewAns[i];
        if (auto* label = button->Owner().GetComponentInChildren<eng::Text>(true)) label->SetText(answer.text);
        button->Owner().SetActive(true);
        // Handlers already on the copied button are dropped, so a click runs only the one added
        // next.
        button->RemoveAllHandlers();
        button->Clicked.AddListener([self, button, answer] {
            if (self) self->OnBtnClicked(button, answer);
        });
    }

    textAnimation = std::make_shared<TextAnimation>(characterSpeechBubbleText);
    // Must be set before `StartAnimation`, since this callback is what brings up the answers;
    // without it the interview would stop after the question.
    textAnimation->onCompleted = [self](TextAnimation& animation) {
        if (self) self->OnSpeechDone(animation);
    };
    PlayState(talkingAnimation);
    Show(characterSpeechBubbleParent);
    textAnimation->StartAnimation();
}

void InterviewLevelCommon::OnSpeechDone(TextAnimation&) {
    PlayState(idleAnimation);
    Show(ansPanel);
}

void InterviewLevelCommon::OnBtnClicked(const eng::Ref<eng::Button>& button, const InterviewAns& answer) {
    // Every button is cut off at the first click, so a second tap during the animation cannot
    // answer again and skip a question.
    for (const eng::Ref<eng::Button>& each : ansBtns) {
        if (!each) continue;
        each->RemoveAllHandlers();
        each->SetInteractable(false);
    }
    Hide(characterSpeechBubbleParent);
    ObjectRef OtherButton;
    // Takes the first button that was not clicked. With two buttons that is simply the other one;
    // with more, the remaining ones are not passed on.
    for (const eng::Ref<eng::Button>& each : ansBtns) {
        if (each && each != button) {
            OtherButton = &each->Owner();
            break;
        }
    }
    const eng::Ref<InterviewLevelCommon> self = this;
    GameCommonFeatures::AnsBtnAnimation(OtherButton, ansPanel, [self, answer] {
        if (self) self->AnswerDone(answer);
    });
}

void InterviewLevelCommon::AnswerDone(InterviewAns answer) {
    if (ansPanel) eng::Destroy(ansPanel.Get());
    ansPanel = nullptr;
    ansBtns.clear();
    // Angel counts as good and any other number as bad, including values outside the enumeration.
    DisplayEmoji(answer.ansType == static_cast<int>(InterviewGameData::AnsType::Angel));
    index += 1;
    const bool reacts = answer.animationType != static_cast<int>(InterviewGameData::AnimationType::None);
    if (reacts) PlayState(GetAnimation(answer.animationType));
    // The index has already moved on, so with three questions the third answer makes it 3 and ends
    // the level. The win waits 1 s if the candidate reacts and comes at once if not.
    if (index >= static_cast<int>(interviewGameData->interviewQueDatas.size())) {
        if (reacts)
            Invoke("OnLevelReadyToFinish", 1.0f);
        else
            OnLevelReadyToFinish();
        return;
    }
    // A reaction gets 2 s before the next question, whose talking state would otherwise replace
    // it; without one, 1 s is enough for the emoji.
    Invoke("StartInterview", reacts ? 2.0f : 1.0f);
}

void InterviewLevelCommon::OnLevelReadyToFinish() {
    if (UIManager::Instance)
        UIManager::Instance->ShowLevelCompletePage();
    else
        eng::Log::Error("InterviewLevelCommon: no UIManager in the scene; the win is not shown");
}

void InterviewLevelCommon::SetLaptopFade(float alpha) {
    // Only the alpha varies; the colour is reset to white each time.
    if (laptopFadeMat) laptopFadeMat->Colour = eng::Color{1.0f, 1.0f, 1.0f, alpha};
}

std::string InterviewLevelCommon::GetAnimation(int animationType) {
    switch (static_cast<InterviewGameData::AnimationType>(animationType)) {
        case InterviewGameData::AnimationType::None: return "Interview_Idle";
        case InterviewGameData::AnimationType::Happy: return "Interview_Happy";
        case InterviewGameData::AnimationType::Sad: return "Interview_Angry";
    }
    // An unknown number gives an empty name, which `PlayState` ignores. `AnswerDone` still treats
    // it as a reaction and waits the longer time.
    return "";
}

void InterviewLevelCommon::DisplayEmoji(bool good) {
    SetShown(goodEmoji, good);
    SetShown(badEmoji, !good);
    Invoke("HideBothEmoji", 1.0f);
}

void InterviewLevelCommon::HideBothEmoji() {
    Hide(goodEmoji);
    Hide(badEmoji);
}

void InterviewLevelCommon::PlayState(const std::string& state) {
    if (characterAnimator && !state.empty()) characterAnimator->Play(state);
}

void InterviewLevelCommon::PlayVoice(const VoiceClip& voice) {
    // Without a sound source or a voice in the data the line is silent, and the timing stays the
    // same because nothing waits for the tone to end.
    if (MainAudioSource && voice.Exists()) MainAudioSource->PlayTone(voice.Frequency, voice.Seconds, voice.Wave);
}

ENG_REFLECT_IMPL(InterviewLevelCommon, LevelScript,
                 ENG_FIELDS(ansPanelPrefab, CallButton, BossMainText, characters, interviewBackgroundTexture,
                            interviewBackgroundMaterial, laptopScene, bossText, interviewGameData,
                            characterSpeechBubbleParent, characterSpeechBubbleText, laptopFadeMat, laptopFadeMatGO,
                            GameCamera, goodEmoji, badEmoji, talkingAnimation, idleAnimation),
                 ENG_METHODS(StartLevel, BossCalling, LiftTheCall, LiftTheCallNow, StartInterview, OnLevelReadyToFinish,
                             SetLaptopFade, HideBothEmoji))
