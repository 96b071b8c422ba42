// A cooldown button whose wait also runs while the game is closed: locked until five levels have
// been played, then pressable once per `msToWait` of the device's clock, with a minutes:seconds
// countdown (hours are not shown; the seconds can read 60 just before a minute turns). The time of
// the last press is kept in the stored setting "LastTimeClicked" as local 100-ns ticks since year 1.
// What a press grants is bound to the same button in the scene. A clock set back makes it ready.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class CountDownTimerOffline : public eng::Behaviour {
public:
    static constexpr const char* kSetting = "LastTimeClicked";

    eng::Ref<eng::Text> Time;  // its parent is the countdown's frame
    float msToWait = 0;
    eng::Ref<eng::Button> ClickButton;
    uint64_t lastTimeClicked = 0;
    eng::Ref<eng::GameObject> LockImage;

    void OnEnable() override;
    void Update() override;
    bool Ready() const;
    void Click();

    // "mm:ss" for `secondsLeft`, within the current hour.
    static std::string Countdown(double secondsLeft);

    ENG_REFLECT(CountDownTimerOffline)

private:
    double SecondsLeft() const;
    void ShowFrame(bool shown);
};
