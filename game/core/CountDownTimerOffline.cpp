/*
 * Drives a button that rests after each press, by comparing the device clock with the tick count
 * stored at the last press. OnEnable reads that count back and sets the button, lock and frame;
 * Update then refreshes the text and turns the button on once the wait is over. Click records a
 * new press and turns the button off, which starts the cycle again.
 */
#include "game/core/CountDownTimerOffline.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/store/Settings.h"
#include "game/core/GameManager.h"
#include "game/core/UiRefs.h"

namespace {
constexpr int kLevelsBeforeUnlock = 4;  // unlocked once more than this many were played

uint64_t NowTicks() { return static_cast<uint64_t>(eng::Time::LocalNowTicks()); }

// Four levels played is still locked, five is open; a missing GameManager counts as locked.
bool Unlocked() { return GameManager::Instance && GameManager::Instance->TotalLevelsPlayed > kLevelsBeforeUnlock; }

// The stored press, or 0 (ready) when there is none or its text is not a whole unsigned number.
uint64_t StoredPress() {
    eng::Settings& settings = eng::Settings::Main();
    // A press of 0 lies so far back that the elapsed time exceeds any ordinary wait, which makes
    // the button ready.
    if (!settings.HasKey(CountDownTimerOffline::kSetting)) return 0;
    const std::string text = settings.GetString(CountDownTimerOffline::kSetting);
    uint64_t ticks = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, ticks);
    // Comparing `stop` with `end` rejects text with a tail, such as "12x", which from_chars alone
    // would accept as 12.
    if (text.empty() || error != std::errc() || stop != end) {
        eng::Log::Warning(eng::Str("CountDownTimerOffline: the stored setting \"", CountDownTimerOffline::kSetting,
                                   "\" is not a tick count; the button counts as ready"));
        return 0;
    }
    return ticks;
}
}  // namespace

void CountDownTimerOffline::OnEnable() {
    if (Unlocked()) {
        lastTimeClicked = StoredPress();
        if (!Ready()) {
            uirefs::SetInteractable(ClickButton, false);
            ShowFrame(true);
        } else {
            // The button is not turned on here; if it is off, the next Update finds the wait over,
            // enables it and writes "Ready!".
            ShowFrame(false);
        }
        uirefs::SetActive(LockImage, false);
    } else {
        uirefs::SetInteractable(ClickButton, false);
        uirefs::SetActive(LockImage, true);
    }
}

void CountDownTimerOffline::Update() {
    if (!Unlocked()) {
        uirefs::SetText(Time, "Day 5");
        return;
    }
    // A pressable button has nothing to count, so the work resumes only after Click turns it off.
    if (!ClickButton || ClickButton->Interactable) return;
    if (Ready()) {
        ClickButton->SetInteractable(true);
        uirefs::SetText(Time, "Ready!");
        ShowFrame(false);
        return;
    }
    uirefs::SetText(Time, Countdown(SecondsLeft()));
}

double CountDownTimerOffline::SecondsLeft() const {
    // Unsigned on purpose: a clock set before the press wraps round to a long wait already over.
    const uint64_t elapsedMs = (NowTicks() - lastTimeClicked) / 10000;
    // Dividing by 10000 turned 100-ns ticks into milliseconds. With msToWait at 5000 and 3000 ms
    // gone, 2.0 seconds are left; the result goes negative after the wait.
    return (static_cast<double>(msToWait) - static_cast<double>(elapsedMs)) / 1000.0;
}

// Strictly below zero: with exactly 0 seconds left the button still waits.
bool CountDownTimerOffline::Ready() const { return SecondsLeft() < 0; }

void CountDownTimerOffline::Click() {
    lastTimeClicked = NowTicks();
    eng::Settings::Main().SetString(kSetting, std::to_string(lastTimeClicked));
    uirefs::SetInteractable(ClickButton, false);
}

// For 3725.4 seconds one whole hour is dropped, leaving 125.4: 2 minutes and 5.4 seconds, shown as
// "02:05".
std::string CountDownTimerOffline::Countdown(double secondsLeft) {
    const long long wholeHours = static_cast<long long>(std::floor(secondsLeft)) / 3600;
    const double x = secondsLeft - static_cast<double>(wholeHours * 3600);
    const long minutes = static_cast<long>(std::floor(x)) / 60;
    const long seconds = std::lround(std::fmod(x, 60.0));
    char text[32];
    std::snprintf(text, sizeof text, "%02ld:%02ld", minutes, seconds);
    return text;
}

void CountDownTimerOffline::ShowFrame(bool shown) {
    // Does nothing when the text is unset or has no parent.
    if (eng::GameObject* frame = Time ? Time->Owner().Parent() : nullptr) frame->SetActive(shown);
}

ENG_REFLECT_IMPL(CountDownTimerOffline, eng::Behaviour, ENG_FIELDS(Time, msToWait, ClickButton, LockImage),
                 ENG_METHODS(Click))
