// Stored settings: typed values by key that outlive the process, and a broken file that costs
// nothing but itself.
#include <gtest/gtest.h>

#include "engine/store/SafeFile.h"
#include "engine/store/Settings.h"
#include "tests/engine/store/StoreTestKit.h"

using eng::Settings;

TEST(Settings, ValuesKeepTheirTypeAndOutliveTheInstance) {
    storetest::TempDataDir dir;
    {
        // The main settings work in the folder that TempDataDir has just set. The second instance
        // further down opens the same file by path, standing in for a later run of the program.
        Settings& s = Settings::Main();
        s.SetInt("GameDataAvailable_1", 1);
        s.SetFloat("Volume", 0.1f);
        // Digits set as a string must come back as a string; read as a number, they would fail the
        // type check and give the default.
        s.SetString("LastTimeClicked", "638400000000000000");
        // Three UTF-8 bytes that form a single character, to show that text beyond ASCII survives
        // the trip through JSON.
        s.SetString("Name", "\xE4\xBD\xA0");
        s.SetInt("Gone", 5);
        s.DeleteKey("Gone");
    }
    Settings s(dir / Settings::kFileName);
    EXPECT_EQ(s.GetInt("GameDataAvailable_1"), 1);
    // Compared for exact equality, so the number must be stored with enough digits to give back
    // the same float.
    EXPECT_EQ(s.GetFloat("Volume"), 0.1f);
    EXPECT_EQ(s.GetString("LastTimeClicked"), "638400000000000000");
    EXPECT_EQ(s.GetString("Name"), "\xE4\xBD\xA0");
    EXPECT_FALSE(s.HasKey("Gone"));
    EXPECT_TRUE(s.HasKey("Volume"));

    // A read as another type, or of a missing key, gets the caller's default.
    EXPECT_EQ(s.GetInt("Volume", -1), -1);
    // An int is not widened to a float: the stored 1 is passed over and the default 2.5 returned.
    EXPECT_EQ(s.GetFloat("GameDataAvailable_1", 2.5f), 2.5f);
    EXPECT_EQ(s.GetString("GameDataAvailable_1", "none"), "none");
    EXPECT_EQ(s.GetInt("Missing", 7), 7);
    // Missing keys and mismatched types are ordinary results and must not fill the log.
    EXPECT_EQ(storetest::WarningsAndErrors(), 0u);
}

TEST(Settings, MainFollowsTheDataFolder) {
    storetest::TempDataDir first;
    Settings::Main().SetInt("Where", 1);
    {
        storetest::TempDataDir second;
        EXPECT_FALSE(Settings::Main().HasKey("Where"));
    }
    // The destructor of the inner folder cleared the override altogether instead of restoring the
    // outer one, so it has to be set again by hand.
    eng::DataDir::SetOverride(first.Path());
    EXPECT_EQ(Settings::Main().GetInt("Where"), 1);
}

TEST(Settings, ABrokenFileIsSetAsideAndTheBackupUsed) {
    storetest::TempDataDir dir;
    const auto file = dir / Settings::kFileName;
    {
        Settings s(file);
        // This first write holds Tutorial alone. It becomes the backup when LevelNumber is
        // written, so Tutorial is the value that can be recovered below.
        s.SetInt("Tutorial", 1);
        s.SetInt("LevelNumber", 4);  // the second write keeps the first as the backup
    }
    // A file cut off after three bytes, in the middle of its first key.
    storetest::WriteAll(file, {'{', '"', 'L'});

    Settings s(file);
    EXPECT_EQ(s.GetInt("Tutorial"), 1);
    EXPECT_EQ(eng::Log::Count(eng::LogLevel::Error), 1u);
    EXPECT_TRUE(eng::Log::Contains("not JSON"));
    EXPECT_TRUE(eng::SafeFile::Exists(dir / "settings.json.bad-1"));
    EXPECT_EQ(Settings(file).GetInt("Tutorial"), 1);  // written back in place
}

TEST(Settings, OddValuesInTheFileAreDroppedAndNamed) {
    storetest::TempDataDir dir;
    const std::string text = R"({"Sound": 1, "Huge": 9999999999, "List": [1], "Off": null, "Speed": 1.5})";
    storetest::WriteAll(dir / Settings::kFileName, {text.begin(), text.end()});
    Settings s(dir / Settings::kFileName);
    EXPECT_EQ(s.GetInt("Sound"), 1);
    EXPECT_EQ(s.GetFloat("Speed"), 1.5f);
    EXPECT_FALSE(s.HasKey("Huge"));
    EXPECT_FALSE(s.HasKey("List"));
    // The three dropped keys share one warning that lists them in file order, while the good
    // values beside them are kept.
    EXPECT_EQ(eng::Log::Count(eng::LogLevel::Warning), 1u);
    EXPECT_TRUE(eng::Log::Contains("Huge, List, Off"));

    // JSON has no way to write infinity, so the call must leave the earlier 1.5 in place.
    s.SetFloat("Speed", std::numeric_limits<float>::infinity());
    EXPECT_EQ(s.GetFloat("Speed"), 1.5f);
}

TEST(Settings, StoredNumbersAreTakenOnlyWithinWhatTheirTypeHolds) {
    const struct {
        const char* json;  // the value stored under "N"
        bool kept;
        // A value kept as the other type reads as the default 0, which is why 0.25 expects 0 here.
        // The smallest int32 is spelled -2147483647 - 1 because the minus applies after the
        // literal, and 2147483648 does not fit an int.
        int32_t asInt;
        float asFloat;
    } cases[] = {
        {"2147483647", true, 2147483647, 0},
        {"-2147483648", true, -2147483647 - 1, 0},
        {"2147483648", false, 0, 0},
        {"-2147483649", false, 0, 0},
        {"18446744073709551615", false, 0, 0},  // read as a signed 64-bit value it would be -1
        {"9223372036854775808", false, 0, 0},
        {"1e300", false, 0, 0},
        {"-1e39", false, 0, 0},
        {"3.4e38", true, 0, 3.4e38f},
        {"0.25", true, 0, 0.25f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        // A new folder for each case also empties the log, so the warning count below belongs to
        // this case alone.
        storetest::TempDataDir dir;
        const std::string text = std::string(R"({"N": )") + c.json + "}";
        storetest::WriteAll(dir / Settings::kFileName, {text.begin(), text.end()});
        Settings s(dir / Settings::kFileName);
        EXPECT_EQ(s.HasKey("N"), c.kept);
        EXPECT_EQ(s.GetInt("N", 0), c.asInt);
        EXPECT_EQ(s.GetFloat("N", 0), c.asFloat);
        EXPECT_EQ(eng::Log::Count(eng::LogLevel::Warning), c.kept ? 0u : 1u);
        if (!c.kept) {
            EXPECT_TRUE(eng::Log::Contains(": N"));
        }
    }
}
