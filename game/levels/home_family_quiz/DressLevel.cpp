/*
 * Carries a dressing level from the lifted call to the first change of clothes. The coroutine
 * awaits the walk to the display, then moves the camera, shows the prompt and makes the dresses
 * tappable. A tap leads to the derived level's `DressSelected`, which calls `PutOnDress` and goes
 * on by itself.
 */
#include "game/levels/home_family_quiz/DressLevel.h"

#include "engine/core/Reflect.h"
#include "game/core/GameManager.h"
#include "game/core/PhoneCallOpening.h"
#include "game/core/SoundSource.h"
#include "game/core/UIManager.h"

namespace {
// Copies only the main texture, so the renderer keeps its own material. With either one missing
// the clothes stay as they are.
void GiveTexture(const eng::Ref<eng::MeshRenderer>& renderer, const std::shared_ptr<eng::Material>& material) {
    if (renderer && material) renderer->CopyMainTexture(*material);
}
}  // namespace

void DressLevel::LiftTheCall() {
    // The desk phone goes right after the pages, then the rest of the lift.
    if (UIManager::Instance) UIManager::Instance->HideAllPages();
    if (GameManager::Instance) GameManager::Instance->Hide3dMobilePhone();
    PhoneCallOpening::LiftTheCall(*this, CallButton, LiftTheCallNow());
}

eng::Task DressLevel::LiftTheCallNow() {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    // The empty test keeps element 0 from being read out of an empty list; the tone is then 0.
    co_await WalkToTheSpot(MainAudioSource, AudioClips_Level.empty() ? 0.0f : AudioClips_Level[0]);
    gm->GameNormalSpeed();
    SetPosRotation(gm->CameraReff, 8);
    Show(SelectDressImage);
    // The dresses take taps only once the player has arrived and the prompt is up.
    EnableAll({Dress1, Dress2});
}

// Dress 1 always changes the shoes, and the trousers only with the daughter flag off. Any other
// number swaps the dress pieces, and changes the trousers only with the flag on. So dress 2 with
// the flag set gives new trousers and leaves the shoes alone.
void DressLevel::PutOnDress(int index) {
    const eng::Ref<GameManager> gm = GameManager::Instance;
    if (index == 1) {
        if (!DressForDaughter) GiveTexture(WifePant, PantMaterial);
        GiveTexture(WifeShoes, ShoesMaterial);
    } else {
        SetEquals(WifeAnimator, 1);
        if (gm) SetEquals(gm->BossAnimReff, 1);
        Show(WifeDress2);
        Show(WifeDress3);
        Hide(WifeDress1);
        if (DressForDaughter) GiveTexture(WifePant, PantMaterial);
    }
    Hide(SelectDressImage);
}

void DressLevel::PlayVoice(int index) {
    // An index outside the list is silent: with three tones, 0 to 2 play and 3 does nothing.
    if (MainAudioSource && index >= 0 && index < static_cast<int>(AudioClips_Level.size()))
        MainAudioSource->PlayTone(AudioClips_Level[index], 1.5f, eng::Waveform::Sine);
}

ENG_REFLECT_IMPL(DressLevel, ChoiceSpotLevel,
                 ENG_FIELDS(WifeDress1, WifeDress2, WifeDress3, WifePant, WifeShoes, PantMaterial, ShoesMaterial,
                            WifeAnimator, Dress1, Dress2, DressForDaughter, MainAudioSource, AudioClips_Level),
                 ENG_METHODS(LiftTheCall, LiftTheCallNow, DressSelected))
