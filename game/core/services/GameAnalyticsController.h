// The analytics SDK's wrapper, as the game calls it: one-time initialisation at the first use, the
// app state of this run from the stored last version, and the event texts. Every call is also
// recorded with the outside-service calls, so tests and the state dump see what the game asked for.
#pragma once

#include <string>

class GameAnalyticsController {
public:
    enum class AppStateType { Normal_Open = 0, First_Open = 1, Version_Update = 2 };
    enum class GameplayStateType { Default = 0, Start = 1, End = 2, Resume = 3 };
    enum class BuildVariant { Control = 0, Variant1, Variant2, Variant3, Variant4, Variant5, Variant6 };

    static bool IsInitialized;
    static AppStateType AppState;

    // The key suffix of the stored setting that holds the last version run.
    static constexpr const char* kVersionKeySuffix = "_version_0987654321";

    // The boot loader's first use; the one-time initialisation is all it does.
    static void Setup();
    static void CaptureAppState();
    // Throws when the SDK has not been initialised yet.
    static void CheckGAInit();

    static const char* NameOf(AppStateType state);
    static const char* NameOf(GameplayStateType state);
    static const char* NameOf(BuildVariant variant);

    class Utility {
    public:
        // "level_" and the level with at least three digits: 1 -> "level_001", 1000 -> "level_1000".
        static std::string GetLevelNumberInEventFormat(int level);
    };

    class LevelBasedProgressionRelated {
    public:
        // A level below 1 throws "Level num should start from 1" and sends nothing.
        static void LogLevelStartEvent(int level);
        static void LogLevelEndEvent(int level);
        static void LogLevelFailEvent(int level);
    };

    class AdvertisementRelated {
    public:
        static void LogRewardAdButtonClicked(const std::string& placement, int level);
        static void LogRewardAdCloseEventWithLevel(const std::string& placement, int level);
        static void LogRewardAdCloseEventWithLevel(const std::string& placement, const std::string& level);
        static void LogInterstitialAdOpenEventWithLevel(const std::string& placement, int level);
        static void LogInterstitialAdOpenEventWithLevel(const std::string& placement, const std::string& level);
        static void LogInterstitialAdCloseEventWithLevel(const std::string& placement, int level);
    };

    class Miscellaneous {
    public:
        static void LogAppBootEvent(AppStateType appState1);
        static void NewDesignEvent(const std::string& eventName);
    };

private:
    static void EnsureInitialised();
};
