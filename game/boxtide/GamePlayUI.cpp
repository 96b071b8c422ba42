/*
 * Shows the room's figures and passes the player's input on to the camera, the sound and the
 * tutorial. The camera slider works both ways: Update copies the camera's place to the slider
 * while isCameraStart is set, and a press on the slider clears that flag and lets the slider write
 * the camera's place instead. The sound choice is kept in the settings under Sound, and the
 * Tutorial key there unlocks the skip button and the first room's slider.
 */
#include "game/boxtide/GamePlayUI.h"

#include "engine/core/GameObject.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/store/Settings.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/boxtide/CameraController_Boxtide.h"
#include "game/boxtide/LevelView.h"
#include "game/boxtide/ObjectManager.h"
#include "game/boxtide/UIManager_Boxtide.h"

namespace {
CameraController_Boxtide* Camera() { return CameraController_Boxtide::instance.Get(); }

eng::GameObject* ParentOf(const eng::Ref<eng::UiImage>& button) { return button ? button->Owner().Parent() : nullptr; }

void CrossFadeTutorial(const char* state) {
    if (UIManager_Boxtide::instance && UIManager_Boxtide::instance->tutorial)
        UIManager_Boxtide::instance->tutorial->CrossFade(state, 1.0f);
}
}  // namespace

void GamePlayUI::Start() {
    if (eng::Settings::Main().HasKey("Tutorial")) SkipButtonActive();
}

void GamePlayUI::Update() {
    const CameraController_Boxtide* camera = Camera();
    // pos.x leaves out the swipe offset, so during a swipe the handle stays put and follows on
    // release.
    if (camera && camera->isCameraStart && cameraSlider) cameraSlider->SetValue(camera->pos.x);
}

void GamePlayUI::ValuesOfPlacementsTexts(int correctvalues) {
    // Without a runner the total reads 0. Despite its name, wrongPlacementText shows this total,
    // so 3 of 12 placed reads 3 and 12.
    const int total = ObjectManager::instance ? ObjectManager::instance->currentLevelInfo.totalCount : 0;
    if (correctPlacementText) correctPlacementText->SetText(std::to_string(correctvalues));
    if (wrongPlacementText) wrongPlacementText->SetText(std::to_string(total));
}

void GamePlayUI::UpdateOfPlacementsTexts() {
    if (ObjectManager::instance) ValuesOfPlacementsTexts(ObjectManager::instance->currentLevelInfo.perfectPlacedCount);
}

void GamePlayUI::Active() { Owner().SetActive(true); }
void GamePlayUI::Deactive() { Owner().SetActive(false); }

void GamePlayUI::SkipButtonActive() {
    if (skipButton) eng::Tween::ScaleTo(skipButton, glm::vec3(1.0f), 1.0f);
}

// The text's steps are immediate (the fade is a tween), so they run while the HUD is still hidden.
void GamePlayUI::TutorialText(const std::string& state, float posofY) { ShowTutorialText(state, posofY); }

// The string comes by value so the coroutine keeps its own copy across the wait.
eng::Task GamePlayUI::Tutorial_Text(std::string state, float posofY) {
    ShowTutorialText(state, posofY);
    co_await eng::Wait(2.0);
}

void GamePlayUI::ShowTutorialText(const std::string& state, float posofY) {
    if (!tutorial_Text) return;
    tutorial_Text->Colour = eng::Color{1, 1, 1, 0};
    if (auto* rect = tutorial_Text->Owner().GetComponent<eng::RectTransform>()) rect->AnchoredPosition = {0.0f, posofY};
    tutorial_Text->SetText(state);
    // The target is the colour just set, transparent white, with its alpha raised to 1;
    // CloseTutorialText reuses it to fade the same colour out.
    fadein = tutorial_Text->Colour;
    fadein.a = 1.0f;
    eng::Tween::ColourTo(tutorial_Text, fadein, 0.5f);
}

void GamePlayUI::CloseTutorialText() {
    if (!tutorial_Text) return;
    eng::Color gone = fadein;
    gone.a = 0.0f;
    eng::Tween::ColourTo(tutorial_Text, gone, 0.5f);
}

bool GamePlayUI::SliderLive() const {
    const ObjectManager* runner = ObjectManager::instance.Get();
    if (!runner || !runner->currentLevelInfo.currentLevelInstance) return false;
    // In the room with index 0 the slider works only once the Tutorial key exists; in other rooms
    // it works without the key.
    return runner->currentLevelInfo.levelIndex != 0 || eng::Settings::Main().HasKey("Tutorial");
}

void GamePlayUI::SliderPointerDownUp(bool state) {
    CameraController_Boxtide* camera = Camera();
    if (!SliderLive() || !camera || !cameraSlider) return;
    // The old listener goes first in both cases, so repeated presses leave just one; -1 stands for
    // none.
    cameraSlider->ValueChanged.RemoveListener(sliderListener_);
    sliderListener_ = -1;
    if (state) {
        camera->isCameraStart = true;
        return;
    }
    camera->isCameraStart = false;
    // a press alone must not move the view: the camera follows the slider once it moves
    camera->posOffset.x = 0.0f;
    eng::Ref<GamePlayUI> self(this);
    sliderListener_ = cameraSlider->ValueChanged.AddListener([self](float value) {
        if (self) self->ValueChangeCheck(value);
    });
}

void GamePlayUI::ValueChangeCheck(float value) {
    CameraController_Boxtide* camera = Camera();
    if (!camera || !SliderLive()) return;
    // The camera aims at pos plus posOffset, so a leftover swipe would shift it away from the
    // slider's value.
    camera->posOffset.x = 0.0f;
    camera->pos.x = value;
}

void GamePlayUI::ShowLook(const eng::Ref<eng::UiImage>& button, const std::vector<std::string>& looks, size_t which) {
    // An index past the list or a missing button leaves the picture as it is.
    if (button && which < looks.size()) button->Sprite.Texture = looks[which];
}

void GamePlayUI::ScaleSettingButtons(float scale) {
    // The parent is what scales, so anything else under it goes along; a button that is missing or
    // has no parent is skipped.
    for (const eng::Ref<eng::UiImage>* button : {&vibration_Button, &sound_Button, &privacyPolicy_Button})
        if (eng::GameObject* parent = ParentOf(*button)) eng::Tween::ScaleTo(parent, glm::vec3(scale), 0.2f);
}

void GamePlayUI::OnclickSetting() {
    eng::Settings& settings = eng::Settings::Main();
    // With no choice stored yet, sound is switched on and saved before the panel opens, so the
    // button's picture matches the setting.
    if (!settings.HasKey("Sound")) {
        settings.SetInt("Sound", 1);
        eng::AudioDevice::SetListenerVolume(1.0f);
        ShowLook(sound_Button, sound_Imagies, 0);
    }
    isSettingOpen = !isSettingOpen;
    ShowLook(settingButton, setting_Imagies, isSettingOpen ? 1 : 0);
    ScaleSettingButtons(isSettingOpen ? 1.0f : 0.0f);
}

void GamePlayUI::OnclickSound() {
    eng::Settings& settings = eng::Settings::Main();
    // This is the state before the click: from 1 the setting and the volume go to 0 and the
    // picture to index 1; from 0, or with no key, both go to 1 and the picture to index 0.
    const bool on = settings.GetInt("Sound", 0) == 1;
    settings.SetInt("Sound", on ? 0 : 1);
    eng::AudioDevice::SetListenerVolume(on ? 0.0f : 1.0f);
    ShowLook(sound_Button, sound_Imagies, on ? 1 : 0);
}

void GamePlayUI::OnclickPrivacyPolicy() {
    if (!eng::Platform::Links().Open(PRIVACYPOLICY_URL))
        eng::Log::Warning(eng::Str("GamePlayUI: ", PRIVACYPOLICY_URL, " was not opened"));
}

// These four differ only in the state they fade to; MovetoleveltwoAnim and BoxOpenAnim share
// BoxOpen.
void GamePlayUI::DrawerOpenAnim(bool) { CrossFadeTutorial("DoorOpen"); }
void GamePlayUI::MovetoleveltwoAnim(bool) { CrossFadeTutorial("BoxOpen"); }
void GamePlayUI::BoxOpenAnim(bool) { CrossFadeTutorial("BoxOpen"); }
void GamePlayUI::MovetoleveoneAnim(bool) { CrossFadeTutorial("FingerMove"); }

ENG_REFLECT_IMPL(GamePlayUI, eng::Behaviour,
                 ENG_FIELDS(cameraSlider, checkMark, skipButton, correctPlacementText, wrongPlacementText,
                            levelNumber_text, name_Text, tutorial_Text, isSettingOpen, settingButton, vibration_Button,
                            sound_Button, privacyPolicy_Button, vibrationImagies, sound_Imagies, setting_Imagies),
                 ENG_METHODS(ValuesOfPlacementsTexts, UpdateOfPlacementsTexts, Active, Deactive, SkipButtonActive,
                             CloseTutorialText, SliderPointerDownUp, ValueChangeCheck, OnclickSetting, OnclickSound,
                             OnclickVibration, OnclickPrivacyPolicy, PrivacyPolicy_Button, DrawerOpenAnim,
                             MovetoleveltwoAnim, BoxOpenAnim, MovetoleveoneAnim))
