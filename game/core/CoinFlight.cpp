/*
 * Runs a burst of coins as a timed sequence: CoinEffect gathers the start points, waits, and calls
 * Launch for one coin after another. Launch copies the template and hands the copy to independent
 * tweens for moving, growing, shrinking and removal. The numbers come from the style row, except
 * the first wait, which is read from DelayTime.
 */
#include "game/core/CoinFlight.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/platform/Platform.h"
#include "engine/tween/Tween.h"
#include "game/core/LevelCompletePage.h"

// The row is kept by reference, so it must outlive the component, as the constants in the
// coinflight namespace do. DelayTime is a copy and can be changed without touching the row.
CoinFlight::CoinFlight(const CoinFlightStyle& style) : DelayTime(style.delay), style_(style) {}

void CoinFlight::OnEnable() {
    if (style_.flyOnEnable) StartCoinEffect();
}

void CoinFlight::StartCoinEffect() { StartSequence(CoinEffect()); }

void CoinFlight::LandingTick() {
    if (LevelCompletePage::Instance) eng::Platform::Haptics().Play(eng::HapticKind::Light);
}

eng::Task CoinFlight::CoinEffect() {
    if (!CoinImage || !EndPosition) {
        eng::Log::Warning(
            eng::Str(style_.member, " on ", Owner().Path(), ": `CoinImage` or `EndPosition` is not set; no coins fly"));
        co_return;
    }
    // Each coin starts where its point is when the coin is made.
    std::vector<ObjectRef> starts;
    if (style_.start == CoinFlightStyle::Start::OwnPosition) {
        starts.assign(style_.coins, ObjectRef(&Owner()));
    } else if (Positions) {
        for (const auto& point : Positions->Children()) starts.emplace_back(point.get());
    }
    co_await eng::Wait(DelayTime);
    for (const ObjectRef& from : starts) {
        co_await eng::Wait(style_.spacing);
        // A start point may have been destroyed during the waits; its coin is left out, though its
        // share of the spacing has already passed.
        if (from) Launch(from->Position());
    }
    if (style_.afterLast > 0) co_await eng::Wait(style_.afterLast);
}

void CoinFlight::Launch(const glm::vec3& from) {
    // Checked again because the template or the end point may have gone since CoinEffect looked.
    if (!CoinImage || !EndPosition) return;
    eng::GameObject* coin = eng::Instantiate(*CoinImage, &CoinParent());
    coin->SetActive(true);
    coin->SetPosition(from);
    // The tween can outlast this component, so the callback holds a Ref and tests it instead of
    // capturing `this`.
    eng::Ref<CoinFlight> flight(this);
    const bool realtime = style_.tweensRealtime;
    eng::Tween::MoveTo(coin, EndPosition->Position(), TravelSeconds())
        .SetEase(style_.moveEase)
        .SetRealtime(realtime)
        .OnComplete([flight] {
            if (flight) flight->TweenCompleted1();
        });
    // Set before ScaleFrom, which starts at zero and grows to the scale the coin has now.
    coin->SetLocalScale({style_.scale, style_.scale, 1.0f});
    eng::Tween::ScaleFrom(coin, {0.0f, 0.0f, 1.0f}, style_.growSeconds).SetEase(style_.growEase).SetRealtime(realtime);
    // The removal below may cut this short: with a start at 1.25 s, a length of 0.25 s and a
    // lifetime of 1.4 s, the coin goes 0.1 s before the shrink would end.
    eng::Tween::ScaleTo(coin, eng::Axis::XY, 0.0f, style_.shrinkSeconds)
        .SetDelay(style_.shrinkAfter)
        .SetEase(style_.shrinkEase)
        .SetRealtime(realtime);
    // The coin's own clock, so it goes on schedule even when the flight is stopped meanwhile.
    const eng::Ref<eng::GameObject> copy(coin);
    eng::Tween::Value(*coin, 0.0f, 1.0f, style_.lifetime).OnComplete([copy] {
        if (copy) eng::Destroy(copy.Get());
    });
}

ENG_REFLECT_IMPL(CoinFlight, eng::Behaviour, ENG_FIELDS(CoinImage, Positions, EndPosition, DelayTime), ENG_METHODS())
