/*
 * Turns game events into the analytics SDK's progression and design texts. The log methods first
 * go through EnsureInitialised, which starts the SDK and works out the app state once per run,
 * then build a text and send it through ToSdk, where SDK failures end in the log. Errors of the
 * caller, such as a level below 1, are thrown outside ToSdk and do reach the game. Setup,
 * LogAppBootEvent and NewDesignEvent also leave a service-call record; the level and advert
 * methods do not.
 */
#include "game/core/services/GameAnalyticsController.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/platform/Platform.h"
#include "engine/platform/ServiceCalls.h"
#include "engine/store/Settings.h"

bool GameAnalyticsController::IsInitialized = false;
GameAnalyticsController::AppStateType GameAnalyticsController::AppState =
    GameAnalyticsController::AppStateType::Normal_Open;

namespace {
using GA = GameAnalyticsController;

// Clearing the flag makes the next log call initialise again and compare the stored version
// afresh.
const bool kReset = eng::Statics::OnReset([] {
    GA::IsInitialized = false;
    GA::AppState = GA::AppStateType::Normal_Open;
});

void Record(const std::string& call) { eng::ServiceCalls::Record("GameAnalyticsController", call); }

bool SameIgnoringCase(const std::string& a, const std::string& b) {
    // The size check comes first because std::equal reads as many characters from `b` as `a` has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The cast matters: std::tolower is undefined for a negative char, which non-ASCII
               // text can hold.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// A failing SDK is logged here: a report must never stop the game.
template <typename Send>
void ToSdk(const std::string& what, Send send) {
    try {
        send(eng::Platform::AnalyticsSdk());
    } catch (const std::exception& e) {
        eng::Log::Error(eng::Str("analytics SDK failed at ", what, ": ", e.what()));
    } catch (...) {
        // Catches what does not derive from std::exception, so there is no message to log.
        eng::Log::Error(eng::Str("analytics SDK failed at ", what));
    }
}

void Design(const std::string& text) {
    ToSdk(text, [&](eng::IAnalyticsSdk& sdk) { sdk.Design(text); });
}

void Progression(eng::ProgressionStatus status, int level) {
    GA::CheckGAInit();
    // Checked outside ToSdk, so the exception reaches the caller instead of being logged as an SDK
    // failure.
    if (level < 1) throw std::invalid_argument("Level num should start from 1");
    const std::string name = GA::Utility::GetLevelNumberInEventFormat(level);
    ToSdk(name, [&](eng::IAnalyticsSdk& sdk) { sdk.Progression(status, name); });
}
}  // namespace

// Runs its body once per run. ToSdk swallows a failing Initialize, so the flag is set even then
// and later calls do not try again.
void GameAnalyticsController::EnsureInitialised() {
    if (IsInitialized) return;
    ToSdk("Initialize", [](eng::IAnalyticsSdk& sdk) { sdk.Initialize(); });
    IsInitialized = true;
    CaptureAppState();
}

void GameAnalyticsController::Setup() {
    EnsureInitialised();
    Record("Setup()");
}

// Compares the stored version with the running one, then overwrites it. No stored version gives
// First_Open; stored "1.0" while running "1.1" gives Version_Update; a difference in letter case
// alone still counts as Normal_Open.
void GameAnalyticsController::CaptureAppState() {
    const eng::AppInfo& app = eng::Platform::App();
    const std::string key = app.Identifier() + kVersionKeySuffix;
    eng::Settings& settings = eng::Settings::Main();
    if (!settings.HasKey(key))
        AppState = AppStateType::First_Open;
    else if (SameIgnoringCase(settings.GetString(key), app.Version()))
        AppState = AppStateType::Normal_Open;
    else
        AppState = AppStateType::Version_Update;
    // Must come after the comparison. It also means a second capture in the same run would answer
    // Normal_Open, which is why EnsureInitialised calls this once.
    settings.SetString(key, app.Version());
    eng::Log::Info(eng::Str("App state: ", NameOf(AppState)));
}

// Throws rather than initialising. The log methods call EnsureInitialised before it, so it only
// trips for a caller that skipped that step.
void GameAnalyticsController::CheckGAInit() {
    if (!IsInitialized)
        throw std::logic_error("the analytics SDK is not initialised yet: call GameAnalyticsController::Setup() first");
}

const char* GameAnalyticsController::NameOf(AppStateType state) {
    switch (state) {
        case AppStateType::First_Open: return "First_Open";
        case AppStateType::Version_Update: return "Version_Update";
        // An unexpected enum value is also named "Normal_Open".
        default: return "Normal_Open";
    }
}

const char* GameAnalyticsController::NameOf(GameplayStateType state) {
    constexpr const char* names[] = {"Default", "Start", "End", "Resume"};
    const int i = static_cast<int>(state);
    // The names are indexed by enum value, so their order must follow the enum; a value outside 0
    // to 3 falls back to "Default".
    return i >= 0 && i < 4 ? names[i] : "Default";
}

const char* GameAnalyticsController::NameOf(BuildVariant variant) {
    constexpr const char* names[] = {"Control", "Variant1", "Variant2", "Variant3", "Variant4", "Variant5", "Variant6"};
    const int i = static_cast<int>(variant);
    // Same scheme with seven names: 6 gives "Variant6", 7 falls back to "Control".
    return i >= 0 && i < 7 ? names[i] : "Control";
}

std::string GameAnalyticsController::Utility::GetLevelNumberInEventFormat(int level) {
    char digits[16];
    // Three digits are a minimum, not a limit, and 16 characters hold any 32-bit int with its sign
    // and end mark.
    std::snprintf(digits, sizeof digits, "%03d", level);
    return std::string("level_") + digits;
}

// The three level events differ only in the status they pass; Progression does the range check and
// builds the name.
void GameAnalyticsController::LevelBasedProgressionRelated::LogLevelStartEvent(int level) {
    EnsureInitialised();
    Progression(eng::ProgressionStatus::Start, level);
}

void GameAnalyticsController::LevelBasedProgressionRelated::LogLevelEndEvent(int level) {
    EnsureInitialised();
    Progression(eng::ProgressionStatus::Complete, level);
}

void GameAnalyticsController::LevelBasedProgressionRelated::LogLevelFailEvent(int level) {
    EnsureInitialised();
    Progression(eng::ProgressionStatus::Fail, level);
}

void GameAnalyticsController::AdvertisementRelated::LogRewardAdButtonClicked(const std::string& placement, int level) {
    EnsureInitialised();
    CheckGAInit();
    // Advert texts have no lower limit on the level, unlike progression events: level 0 is sent as
    // "level_000".
    Design("Ads_Log:RV_Clicked:" + placement + ":" + Utility::GetLevelNumberInEventFormat(level));
}

void GameAnalyticsController::AdvertisementRelated::LogRewardAdCloseEventWithLevel(const std::string& placement,
                                                                                   int level) {
    // Formats the number and leaves initialising and sending to the text overload.
    LogRewardAdCloseEventWithLevel(placement, Utility::GetLevelNumberInEventFormat(level));
}

// Takes the level as ready text and inserts it unchanged, so the caller is responsible for its
// format.
void GameAnalyticsController::AdvertisementRelated::LogRewardAdCloseEventWithLevel(const std::string& placement,
                                                                                   const std::string& level) {
    EnsureInitialised();
    CheckGAInit();
    Design("Ads_Log:RV_Close:" + placement + ":" + level);
}

void GameAnalyticsController::AdvertisementRelated::LogInterstitialAdOpenEventWithLevel(const std::string& placement,
                                                                                        int level) {
    LogInterstitialAdOpenEventWithLevel(placement, Utility::GetLevelNumberInEventFormat(level));
}

void GameAnalyticsController::AdvertisementRelated::LogInterstitialAdOpenEventWithLevel(const std::string& placement,
                                                                                        const std::string& level) {
    EnsureInitialised();
    CheckGAInit();
    // For placement "USA" and level 7 the text is "Ads_Log:FS_Open:USA:level_007".
    Design("Ads_Log:FS_Open:" + placement + ":" + level);
}

void GameAnalyticsController::AdvertisementRelated::LogInterstitialAdCloseEventWithLevel(const std::string& placement,
                                                                                         int level) {
    EnsureInitialised();
    Design("Ads_Log:FS_Close:" + placement + ":" + Utility::GetLevelNumberInEventFormat(level));
}

void GameAnalyticsController::Miscellaneous::LogAppBootEvent(AppStateType appState1) {
    EnsureInitialised();
    CheckGAInit();
    Design(std::string("GameFlow:Boot:") + NameOf(appState1));
    // Recorded after the send; since ToSdk swallows failures, the record shows what was asked for,
    // not what the SDK accepted.
    Record(eng::Str("LogAppBootEvent(", NameOf(appState1), ")"));
}

void GameAnalyticsController::Miscellaneous::NewDesignEvent(const std::string& eventName) {
    EnsureInitialised();
    CheckGAInit();
    Design(eventName);
    Record(eng::Str("NewDesignEvent(", eventName, ")"));
}
