/*
 * Provides readable key names and log lines for enum-keyed states, plus a state that eases an
 * interface element towards a fixed anchored position. The log helpers only write messages; they
 * change no state.
 */
#include "game/core/components/StateMachineUtility.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"

namespace StateMachineUtility {

namespace {
const bool kStateNames =
    eng::RegisterEnumNames<StateMachineStates>("StateMachineStates", {{"Display", 0}, {"Hide", 1}});
}

// A registered enumeration gives the value's name; an unregistered one falls back to the number as
// text, so a key can still be logged.
std::string StateKeyName(std::type_index enumeration, int value) {
    if (const eng::EnumInfo* names = eng::EnumRegistry::Find(enumeration)) return names->NameOf(value);
    return std::to_string(value);
}

void LogStateChange(const std::string& previous, const std::string& next) {
    eng::Log::Info("onStateChange : " + previous + " : " + next);
}

void LogDuplicateState(const std::string& key) {
    eng::Log::Error("StateMachine: a state under the key " + key +
                    " was already added; the states stay as they were (add each key once)");
}

void LogMissingState(const std::string& key) {
    eng::Log::Error("StateMachine: no state was added under the key " + key +
                    "; the current state stays (add every key before switching to it)");
}

UIPositionLerpAnimation::UIPositionLerpAnimation(StateMachineStates m_state, eng::Ref<eng::RectTransform> transform,
                                                 glm::vec2 pos)
    : BaseState<StateMachineStates>(m_state), transform(std::move(transform)), pos(pos) {}

void UIPositionLerpAnimation::OnUpdate() {
    BaseState<StateMachineStates>::OnUpdate();
    if (!transform) return;
    const glm::vec2 p = transform->AnchoredPosition;
    // Each update closes a share of the remaining gap, so the motion slows as it nears `pos`: at
    // 0.02 s the share is 0.06, and a gap of 100 becomes 94, then 88.36. The clamp makes a frame
    // longer than a third of a second land on `pos` instead of passing it.
    transform->AnchoredPosition = p + (pos - p) * std::clamp(eng::Time::DeltaTime() * 3.0f, 0.0f, 1.0f);
}

}  // namespace StateMachineUtility
