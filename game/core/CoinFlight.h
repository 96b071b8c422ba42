// The coin flight of the game's pages: when cash is paid, coin pictures spring up at fixed points
// and fly, one after another, into the cash counter. Members whose row says so fly each time the
// component becomes enabled; the others start a flight themselves (StartCoinEffect). Disabling the
// component stops the coins not yet made, while those in the air finish and go on schedule. Each
// member of the family is a small class naming its row of CoinFlightStyles.h, which holds every
// number of its flight. Limits: the coins are copies of `CoinImage`, placed under the component's
// own object unless a member names another parent; the count-up of the cash belongs to the page.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/core/CoinFlightStyles.h"

class CoinFlight : public eng::Behaviour {
public:
    using ObjectRef = eng::Ref<eng::GameObject>;

    ObjectRef CoinImage;    // template of one coin picture
    ObjectRef Positions;    // its children, in child order, are the coins' start points
    ObjectRef EndPosition;  // the point the coins fly to (the cash counter)
    float DelayTime = 0;    // wait before the first coin; the member's row gives the default

    explicit CoinFlight(const CoinFlightStyle& style);

    void OnEnable() override;
    // One burst now, beside any still running.
    void StartCoinEffect();
    const CoinFlightStyle& Style() const { return style_; }
    // Called when a coin arrives; members react in their own way.
    virtual void TweenCompleted1() {}

    ENG_REFLECT(CoinFlight)

protected:
    // Members with fields of their own for these override them.
    virtual eng::GameObject& CoinParent() { return Owner(); }
    virtual float TravelSeconds() const { return style_.moveSeconds; }
    // The light tick of a landing coin, given only while a result page lives.
    static void LandingTick();

private:
    eng::Task CoinEffect();
    void Launch(const glm::vec3& from);

    const CoinFlightStyle& style_;
};
