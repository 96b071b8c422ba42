/*
 * Runs the confetti, bubble and sparkle effects and the check mark that goes with the sparkle.
 * Confetti and bubbles are switched by name, while a sparkle request starts a timed sequence at
 * the given object. That sequence starts the check mark as a second one, so the two run side by
 * side on their own clocks. The check mark image is shared by all requests, and a run counter lets
 * the newest request take it over from an older one.
 */
#include "game/boxtide/ParticleManager.h"

#include "engine/core/GameObject.h"

#include "engine/camera/CameraComponent.h"
#include "engine/core/Statics.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/boxtide/AudioManager.h"
#include "game/boxtide/GamePlayUI.h"
#include "game/boxtide/UIManager_Boxtide.h"

eng::Ref<ParticleManager> ParticleManager::instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { ParticleManager::instance = nullptr; });

// An effect that is not assigned is skipped, so callers need no check of their own.
void PlayOrStop(const eng::Ref<eng::ParticleSystem>& system, bool play) {
    if (!system) return;
    if (play) {
        system->Play();
    } else {
        system->Stop();
    }
}
}  // namespace

void ParticleManager::Awake() { instance = this; }

void ParticleManager::ParticleOnOff(const std::string& name, bool isplay) {
    if (name == "Confetti") PlayOrStop(confetti_Particle, isplay);
    if (name == "bubbleform") PlayOrStop(bubbleform_Particle, isplay);
}

void ParticleManager::Sparkle_ParticleOn(eng::Ref<eng::GameObject> pos) { StartSequence(SparkleSteps(std::move(pos))); }

eng::Task ParticleManager::SparkleSteps(eng::Ref<eng::GameObject> pos) {
    const eng::Ref<ParticleManager> self(this);
    if (!pos) co_return;
    if (sparkle_Particle) sparkle_Particle->Owner().SetPosition(pos->Position());
    AudioManager::Play(&AudioManager::sparkeSound);
    StartSequence(CheckMark(pos));
    PlayOrStop(sparkle_Particle, true);
    co_await eng::Wait(1.2);
    PlayOrStop(sparkle_Particle, false);
}

eng::Task ParticleManager::CheckMark(eng::Ref<eng::GameObject> pos) {
    const eng::Ref<ParticleManager> self(this);
    UIManager_Boxtide* ui = UIManager_Boxtide::instance.Get();
    GamePlayUI* hud = ui ? ui->gameplayUI.Get() : nullptr;
    const eng::Ref<eng::UiImage> mark = hud ? hud->checkMark : nullptr;
    const eng::CameraComponent* main = eng::CameraComponent::Main();
    if (!mark || !pos || !main) co_return;
    // Each run keeps its own number. If run 1 is waiting when run 2 starts, the counter becomes 2,
    // and run 1 ends at its next check instead of moving the mark.
    const int run = ++checkMarkRun_;
    eng::Tween::Kill(mark->Owner());
    const glm::vec3 screen = main->WorldToScreenPoint(pos->Position());
    eng::RectTransform* canvas = ui->canvasParent.Get();
    glm::vec2 local{0.0f};
    auto* rect = mark->Owner().GetComponent<eng::RectTransform>();
    // The item's world position becomes a screen point, then a point local to the canvas, because
    // the mark is placed by its anchored position. If the conversion fails, the mark stays where
    // it was.
    if (canvas && rect && canvas->ScreenPointToLocalPoint({screen.x, screen.y}, local)) rect->AnchoredPosition = local;
    eng::Tween::ScaleTo(&mark->Owner(), glm::vec3(1.0f), 0.2f);
    eng::Tween::Fade(mark, 1.0f, 0.001f);
    co_await eng::Wait(1.2);
    if (!mark || run != self->checkMarkRun_) co_return;
    if (hud->correctPlacementText)
        eng::Tween::MoveTo(&mark->Owner(), hud->correctPlacementText->Owner().Position(), 1.0f);
    co_await eng::Wait(1.0);
    if (!mark || run != self->checkMarkRun_) co_return;
    eng::Tween::Fade(mark, 0.0f, 0.5f);
    eng::Tween::ScaleTo(&mark->Owner(), glm::vec3(0.0f), 1.0f);
}

ENG_REFLECT_IMPL(ParticleManager, eng::Behaviour,
                 ENG_FIELDS(confetti_Particle, bubbleform_Particle, sparkle_Particle, posofCheckmarkLastpos),
                 ENG_METHODS())
