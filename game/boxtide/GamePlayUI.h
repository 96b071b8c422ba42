// The room's HUD: the placement counters, the item-name caption, the tutorial text, the camera
// slider (live once the tutorial is done or past the first room), the skip button and the settings
// panel with sound, vibration and the privacy policy, which opens a fixed https address.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "engine/core/Task.h"

namespace eng {
class Slider;
class Text;
class UiImage;
}  // namespace eng

class GamePlayUI : public eng::Behaviour {
public:
    static constexpr const char* PRIVACYPOLICY_URL = "https://deskday.game/privacy";

    eng::Ref<eng::Slider> cameraSlider;
    eng::Ref<eng::UiImage> checkMark;
    eng::Ref<eng::GameObject> skipButton;
    eng::Ref<eng::Text> correctPlacementText;
    eng::Ref<eng::Text> wrongPlacementText;
    eng::Ref<eng::Text> levelNumber_text;
    eng::Ref<eng::Text> name_Text;
    eng::Ref<eng::Text> tutorial_Text;
    bool isSettingOpen = false;
    eng::Ref<eng::UiImage> settingButton, vibration_Button, sound_Button, privacyPolicy_Button;
    std::vector<std::string> vibrationImagies, sound_Imagies, setting_Imagies;  // texture paths, [0] and [1]
    eng::Color fadein;

    void Start() override;
    void Update() override;

    void ValuesOfPlacementsTexts(int correctvalues);
    void UpdateOfPlacementsTexts();
    void Active();
    void Deactive();
    void SkipButtonActive();
    void TutorialText(const std::string& state, float posofY);
    eng::Task Tutorial_Text(std::string state, float posofY);
    void CloseTutorialText();
    void SliderPointerDownUp(bool state);
    void ValueChangeCheck(float value);
    void OnclickSetting();
    void OnclickSound();
    void OnclickVibration() {}
    void OnclickPrivacyPolicy();
    void PrivacyPolicy_Button() {}
    void DrawerOpenAnim(bool state);
    void MovetoleveltwoAnim(bool state);
    void BoxOpenAnim(bool state);
    void MovetoleveoneAnim(bool state);

    ENG_REFLECT(GamePlayUI)

private:
    bool SliderLive() const;
    void ShowTutorialText(const std::string& state, float posofY);
    void ShowLook(const eng::Ref<eng::UiImage>& button, const std::vector<std::string>& looks, size_t which);
    void ScaleSettingButtons(float scale);
    int sliderListener_ = -1;
};
