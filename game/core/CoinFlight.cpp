#include "game/core/CoinFlight.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/tween/Tween.h"

CoinFlight::CoinFlight(const CoinFlightStyle& style) : DelayTime(style.delay), style_(style) {}

void CoinFlight::OnEnable() { StartSequence(Fly()); }

eng::WaitAwaiter CoinFlight::Pause(float seconds) const {
    return {style_.realtime ? eng::WaitKind::RealTime : eng::WaitKind::GameTime, seconds};
}

eng::Task CoinFlight::Fly() {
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
    co_await Pause(DelayTime);
    for (const ObjectRef& from : starts) {
        co_await Pause(style_.spacing);
        if (from) Launch(from->Position());
    }
}

void CoinFlight::Launch(const glm::vec3& from) {
    if (!CoinImage || !EndPosition) return;
    eng::GameObject* coin = eng::Instantiate(*CoinImage, &Owner());
    coin->SetActive(true);
    coin->SetPosition(from);
    eng::Ref<CoinFlight> flight(this);
    eng::Tween::MoveTo(coin, EndPosition->Position(), style_.moveSeconds)
        .SetEase(style_.moveEase)
        .SetRealtime(style_.realtime)
        .OnComplete([flight] {
            if (flight) flight->TweenCompleted1();
        });
    coin->SetLocalScale({style_.scale, style_.scale, 1.0f});
    eng::Tween::ScaleFrom(coin, {0.0f, 0.0f, 1.0f}, style_.growSeconds)
        .SetEase(style_.growEase)
        .SetRealtime(style_.realtime);
    eng::Tween::ScaleTo(coin, eng::Axis::XY, 0.0f, style_.shrinkSeconds)
        .SetDelay(style_.shrinkAfter)
        .SetEase(style_.shrinkEase)
        .SetRealtime(style_.realtime);
    // The coin's own clock, so it goes on schedule even when the flight is stopped meanwhile.
    const eng::Ref<eng::GameObject> copy(coin);
    eng::Tween::Value(*coin, 0.0f, 1.0f, style_.lifetime).SetRealtime(style_.realtime).OnComplete([copy] {
        if (copy) eng::Destroy(copy.Get());
    });
}

ENG_REFLECT_IMPL(CoinFlight, eng::Behaviour, ENG_FIELDS(CoinImage, Positions, EndPosition, DelayTime), ENG_METHODS())
