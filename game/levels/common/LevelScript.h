// The base of every level controller: the two lists every level carries (`AllPositions`, its
// markers; `OptionsArray`, its answer panels), the words its steps are written in, and the check of
// its fields at Start. Every word is safe on a missing object: it does nothing, and a missing marker
// or panel is logged once per use with its index.
//
//   void RainPrankController::Start() {
//       LevelScript::Start();  // one log line naming any field the level asset left unset
//       ...
//   }
//
// Sequences hold the manager as `const eng::Ref<GameManager> gm = GameManager::Instance;` and use
// `gm->`: a manager destroyed during a wait ends the sequence with one log line at its next use.
// Limits: the fields checked are the level class's own reflected references (and its kit bases'),
// less those it names in OptionalFields.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"

class PlayerHoldingObjects;
class BossHoldingObjects;

namespace eng {
class Animator;
class TimelineAsset;
class TimelinePlayer;
enum class Axis;
}  // namespace eng

class LevelScript : public eng::Behaviour {
public:
    using ObjectRef = eng::Ref<eng::GameObject>;
    using ObjectList = std::vector<ObjectRef>;
    using AnimatorRef = eng::Ref<eng::Animator>;

    ObjectList AllPositions;
    ObjectList OptionsArray;

    // Logs one error naming every required field the level asset left unset.
    void Start() override;

    // ---- showing and hiding ----
    static void Show(const ObjectRef& object);
    static void Hide(const ObjectRef& object);
    static void SetShown(const ObjectRef& object, bool shown);
    // A prop driven by its own animator: its object.
    static void Show(const AnimatorRef& animator);
    static void ShowAll(const ObjectList& objects);
    static void HideAll(const ObjectList& objects);
    // The boss's cup and paper on the desk, for the levels played at the boss's desk.
    static void ShowBossDeskProps();
    // The pool table, the office camera and both rigs hidden: a sub-scene with its own camera and
    // actors plays in their place.
    static void HideOfficeForScene();
    // The player sat in her office chair: the camera at marker 3, "Equals" 4 and her character at
    // marker 4 (the call's end in the levels played at a desk).
    void SitInOfficeChair();
    // Panel `index` of `OptionsArray`; a panel the list does not have is logged.
    void ShowPanel(int index);

    // ---- the rigs' animators ----
    // The "Equals" parameter that picks a state.
    static void SetEquals(const AnimatorRef& animator, int value);
    static void CrossFade(const AnimatorRef& animator, const std::string& state, float fraction);
    // Loads the named controllers into the player's and the boss's animators ("" keeps the rig's).
    static void LoadControllers(const std::string& player, const std::string& boss);

    // A prop in the player's or the boss's hands; null (logged) when the rig has no prop holder.
    static ObjectRef PlayerProp(ObjectRef PlayerHoldingObjects::*prop);
    static ObjectRef BossProp(ObjectRef BossHoldingObjects::*prop);

    // ---- markers (`AllPositions`) ----
    // Copies marker `Index`'s position and rotation onto `Target` at once.
    void SetPosRotation(const ObjectRef& Target, int Index);
    // Moves `Target` to marker `Index`'s position, linear, keeping its rotation.
    void MoveToMarker(const ObjectRef& Target, int Index, float seconds);
    // Moves and turns `Target` to marker `Index`, linear.
    void Glide(const ObjectRef& Target, int Index, float seconds);
    // Turns `Target` to marker `Index`'s three Euler angles, linear, after `delay`.
    void TurnToMarker(const ObjectRef& Target, int Index, float seconds, float delay = 0.0f);
    // One Euler angle (0 x, 1 y, 2 z) of marker `Index`, or 0 when it is missing.
    float MarkerAngle(int Index, int axis);
    // Turns `target` about one axis to `degrees`, linear.
    static void TurnTo(const ObjectRef& target, eng::Axis axis, float degrees, float seconds);

    // ---- cut-scenes ----
    // `player` takes asset `index` of `assets` and plays it from the start (its object shown); a
    // missing player or asset is logged and nothing plays.
    void PlayAsset(const eng::Ref<eng::TimelinePlayer>& player,
                   const std::vector<std::shared_ptr<eng::TimelineAsset>>& assets, int index);

    // ---- answers ----
    // The click sound with its haptic, played by every answer.
    static void ButtonSound();
    // The level has ended (won or lost): input handlers ignore presses from then on.
    static bool LevelOver();

protected:
    // Reflected references the level may leave unset (read only by other levels of its kind).
    virtual std::vector<std::string> OptionalFields() const { return {}; }
    eng::GameObject* Marker(int Index);

    ENG_REFLECT(LevelScript)
};
