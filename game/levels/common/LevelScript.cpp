/*
 * Gives level controllers null-tolerant steps for showing objects, driving the rigs' animators,
 * placing things at markers and playing cut-scenes. Most steps reach the rigs through
 * `GameManager::Instance`, looked up anew on each call, while marker and panel steps read the
 * level's own two lists by index. A step whose object is missing is skipped, some with a log line,
 * so a sequence carries on with its later steps. The check in `Start` reports unset references
 * once, which explains steps that later do nothing.
 */
#include "game/levels/common/LevelScript.h"

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Resource.h"
#include "engine/timeline/TimelinePlayer.h"
#include "engine/tween/Tween.h"
#include "game/core/BossHoldingObjects.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerCharacter.h"
#include "game/core/PlayerHoldingObjects.h"
#include "game/core/SetPosRotation.h"
#include "game/core/SoundManager.h"
#include "game/levels/common/RequiredFields.h"

// An override has to call this itself, or the level's unset fields go unreported. It only logs:
// the level keeps running with the gaps.
void LevelScript::Start() {
    const std::vector<std::string> missing = UnsetReferences(*this, LevelScript::StaticClass(), OptionalFields());
    if (missing.empty()) return;
    std::string names;
    // The separator depends on whether a name is already there: unset `Group1` and `Director` give
    // "`Group1`, `Director`".
    for (const std::string& name : missing) names += (names.empty() ? "`" : ", `") + name + "`";
    eng::Log::Error(eng::Str(GetClass().name, " on ", Owner().Path(), ": ", names,
                             " not set in the level asset; the steps that use them are skipped"));
}

void LevelScript::Show(const ObjectRef& object) { SetShown(object, true); }

// The pointer to member lets one function serve every prop slot of the holder. A slot that is
// itself unset comes back null without a log line, which `Show` and `Hide` accept.
LevelScript::ObjectRef LevelScript::PlayerProp(ObjectRef PlayerHoldingObjects::*prop) {
    const GameManager* gm = GameManager::Instance.Get();
    if (!gm || !gm->PlayerHoldings) {
        eng::Log::Warning("level script: the player rig has no `PlayerHoldings`; its prop is not shown");
        return nullptr;
    }
    return (*gm->PlayerHoldings).*prop;
}

LevelScript::ObjectRef LevelScript::BossProp(ObjectRef BossHoldingObjects::*prop) {
    const GameManager* gm = GameManager::Instance.Get();
    if (!gm || !gm->BossHoldings) {
        eng::Log::Warning("level script: the boss rig has no `BossHoldings`; its prop is not shown");
        return nullptr;
    }
    return (*gm->BossHoldings).*prop;
}
void LevelScript::Hide(const ObjectRef& object) { SetShown(object, false); }

void LevelScript::SetShown(const ObjectRef& object, bool shown) {
    if (object) object->SetActive(shown);
}

// The animator is only the handle here: its owner is switched on, and no parameter or state is
// changed.
void LevelScript::Show(const AnimatorRef& animator) {
    if (animator) animator->Owner().SetActive(true);
}

void LevelScript::ShowAll(const ObjectList& objects) {
    for (const ObjectRef& object : objects) Show(object);
}

// Both props hang on the player's holder although they are the boss's, so `BossHoldings` plays no
// part and a missing player holder skips them.
void LevelScript::ShowBossDeskProps() {
    GameManager* gm = GameManager::Instance.Get();
    if (!gm || !gm->PlayerHoldings) return;
    Show(gm->PlayerHoldings->BossCup);
    Show(gm->PlayerHoldings->BossPaper);
}

// No restoring step is paired with this one: a level that returns to the office has to show the
// camera and rigs again, as `ResumeAtStageTwo` does for the camera.
void LevelScript::HideOfficeForScene() {
    GameManager* gm = GameManager::Instance.Get();
    if (!gm) return;
    Hide(gm->PoolTable);
    Hide(gm->CameraReff);
    Hide(gm->BossParentReff);
    Hide(gm->PlayerParentReff);
}

void LevelScript::SitInOfficeChair() {
    GameManager* gm = GameManager::Instance.Get();
    if (!gm) return;
    SetPosRotation(gm->CameraReff, 3);
    // This 4 is an animator value, while the 4 on the next line is an index into `AllPositions`;
    // changing one does not call for changing the other.
    SetEquals(gm->PlayerAnimReff, 4);
    if (PlayerCharacter::Instance) SetPosRotation(ObjectRef(&PlayerCharacter::Instance->Owner()), 4);
}

void LevelScript::HideAll(const ObjectList& objects) {
    for (const ObjectRef& object : objects) Hide(object);
}

// An empty slot is reported like an index out of range. With two panels, index 2 fails the size
// test and logs "no panel 2 (2 set)"; a null slot 1 logs the same count, as the size includes it.
void LevelScript::ShowPanel(int index) {
    if (index >= 0 && index < static_cast<int>(OptionsArray.size()) && OptionsArray[index]) {
        OptionsArray[index]->SetActive(true);
        return;
    }
    eng::Log::Error(eng::Str(GetClass().name, ": `OptionsArray` has no panel ", index, " (", OptionsArray.size(),
                             " set); its answers are not shown"));
}

void LevelScript::SetEquals(const AnimatorRef& animator, int value) {
    if (animator) animator->SetInteger("Equals", value);
}

void LevelScript::CrossFade(const AnimatorRef& animator, const std::string& state, float fraction) {
    if (animator) animator->CrossFade(state, fraction);
}

namespace {
void LoadController(const eng::Ref<eng::Animator>& animator, const std::string& path, const char* rig) {
    // Tested before the animator, so a level that keeps a rig's controller gets no warning about a
    // rig without one.
    if (path.empty()) return;
    if (!animator) {
        eng::Log::Warning(eng::Str("level: the ", rig, " rig has no animator; \"", path, "\" is not loaded"));
        return;
    }
    std::shared_ptr<eng::AnimatorController> controller = eng::Resources::Load<eng::AnimatorController>(path);
    // A failed load returns before `SetController`, so the rig goes on animating with its present
    // controller instead of losing it.
    if (!controller) {
        eng::Log::Error(
            eng::Str("level: no animation controller \"", path, "\"; the ", rig, " rig keeps the one it has"));
        return;
    }
    animator->SetController(std::move(controller));
}
}  // namespace

void LevelScript::LoadControllers(const std::string& player, const std::string& boss) {
    GameManager* gm = GameManager::Instance.Get();
    if (!gm) {
        eng::Log::Error("level: no GameManager in the scene; the rigs keep their animation controllers");
        return;
    }
    // The two loads are independent: a failure on the player's rig does not keep the boss's from
    // loading.
    LoadController(gm->PlayerAnimReff, player, "player");
    LoadController(gm->BossAnimReff, boss, "boss");
}

eng::GameObject* LevelScript::Marker(int Index) { return MarkerAt(AllPositions, Index); }

void LevelScript::SetPosRotation(const ObjectRef& Target, int Index) {
    ::SetPosRotation(Target.Get(), AllPositions, Index);
}

// The marker's position is read when the call is made, so moving the marker afterwards does not
// redirect the tween.
void LevelScript::MoveToMarker(const ObjectRef& Target, int Index, float seconds) {
    eng::GameObject* marker = Marker(Index);
    if (!Target || !marker) return;
    eng::Tween::MoveTo(Target, marker->Position(), seconds).SetEase(eng::Ease::Linear);
}

void LevelScript::Glide(const ObjectRef& Target, int Index, float seconds) {
    GlidePosRotation(Target.Get(), AllPositions, Index, seconds);
}

// The target angles are read now, not when `delay` runs out.
void LevelScript::TurnToMarker(const ObjectRef& Target, int Index, float seconds, float delay) {
    eng::GameObject* marker = Marker(Index);
    if (!Target || !marker) return;
    eng::Tween::RotateTo(Target, marker->Euler(), seconds).SetDelay(delay).SetEase(eng::Ease::Linear);
}

// `axis` indexes the angles directly, so it must be 0 to 2. A result of 0 can mean a missing
// marker as well as a real angle of 0.
float LevelScript::MarkerAngle(int Index, int axis) {
    eng::GameObject* marker = Marker(Index);
    return marker ? marker->Euler()[axis] : 0.0f;
}

void LevelScript::TurnTo(const ObjectRef& target, eng::Axis axis, float degrees, float seconds) {
    if (target) eng::Tween::RotateTo(target, axis, degrees, seconds).SetEase(eng::Ease::Linear);
}

void LevelScript::PlayAsset(const eng::Ref<eng::TimelinePlayer>& player,
                            const std::vector<std::shared_ptr<eng::TimelineAsset>>& assets, int index) {
    // The index is tested before it is used, and an empty slot counts as missing. On failure the
    // player's object is left as it was, neither shown nor restarted.
    if (!player || index < 0 || index >= static_cast<int>(assets.size()) || !assets[index]) {
        eng::Log::Error(
            eng::Str(GetClass().name, ": no timeline player or no asset ", index, "; the scene does not play"));
        return;
    }
    // The object is shown and given its asset before `Play`, and the start time is reset so that a
    // player set to begin elsewhere still starts this scene at 0.
    player->Owner().SetActive(true);
    player->SetAsset(assets[index]);
    player->InitialTime = 0.0f;
    player->Play();
}

// Either flag is enough. Both are static, so the answer does not depend on a manager being in the
// scene.
bool LevelScript::LevelOver() { return GameManager::LevelCompletedBool || GameManager::LevelFailedBool; }

void LevelScript::ButtonSound() {
    if (SoundManager::Instance) SoundManager::Instance->ButtonSound_play();
}

ENG_REFLECT_IMPL(LevelScript, eng::Behaviour, ENG_FIELDS(AllPositions, OptionsArray), ENG_METHODS())
