/*
 * Moves an object onto a marker chosen by index, either at once or over time. Both movers get
 * their marker from MarkerAt, which does the range check and the logging.
 */
#include "game/core/SetPosRotation.h"

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"

eng::GameObject* MarkerAt(const std::vector<eng::Ref<eng::GameObject>>& AllPositions, int index) {
    // An empty slot counts as missing, just like an index out of range: with three markers, -1 and
    // 3 both fail.
    if (index >= 0 && index < static_cast<int>(AllPositions.size()) && AllPositions[index]) {
        return AllPositions[index].Get();
    }
    eng::Log::Warning(eng::Str("level script: `AllPositions` has no marker ", index, " (", AllPositions.size(),
                               " set); the object stays where it is"));
    return nullptr;
}

void SetPosRotation(eng::GameObject* target, const std::vector<eng::Ref<eng::GameObject>>& AllPositions, int index) {
    // Looked up before the target is tested, so a bad index is logged even when the target is
    // null.
    eng::GameObject* marker = MarkerAt(AllPositions, index);
    if (!target || !marker) return;
    target->SetPosition(marker->Position());
    target->SetEuler(marker->Euler());
}

void GlidePosRotation(eng::GameObject* target, const std::vector<eng::Ref<eng::GameObject>>& AllPositions, int index,
                      float seconds) {
    eng::GameObject* marker = MarkerAt(AllPositions, index);
    if (!target || !marker) return;
    // Both tweens share one duration and easing, so position and rotation arrive together.
    eng::Tween::MoveTo(target, marker->Position(), seconds).SetEase(eng::Ease::Linear);
    eng::Tween::RotateTo(target, marker->Euler(), seconds).SetEase(eng::Ease::Linear);
}
