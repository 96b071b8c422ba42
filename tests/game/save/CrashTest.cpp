// A save killed at any moment: a child process saves in a loop and is SIGKILLed at random times;
// after every kill the save in place is whole, holding the last record or the one before.
#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/store/NrbfReader.h"
#include "engine/store/SafeFile.h"
#include "tests/engine/store/StoreTestKit.h"
#include "tests/game/save/SaveTestKit.h"

namespace {

// Records of different sizes, so a torn write would show as a short or mixed file.
GameData Numbered(int32_t n) {
    GameData d = n % 2 == 0 ? GameData() : Played();
    d.GameCoins = n;
    d.PlayerName = std::string(static_cast<size_t>(n % 50), 'x');
    return d;
}

// Saves for ever, telling the parent through `ready` once the first save is in place.
[[noreturn]] void SaveForever(int32_t from, int ready) {
    for (int32_t n = from;; ++n) {
        if (!SaveData::SaveGameData(Numbered(n))) ::_exit(2);
        if (n == from) {
            const char byte = 1;
            if (::write(ready, &byte, 1) != 1) ::_exit(3);
        }
    }
}

}  // namespace

TEST(SaveCrash, AKilledSaveLeavesTheNewOrThePreviousRecord) {
    storetest::TempDataDir dir;
    ASSERT_TRUE(SaveData::SaveGameData(Numbered(1)));
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> delayUs(0, 4000);  // a save takes about 0.3 to 3 ms here

    constexpr int kKills = 100;
    int32_t last = 1;
    for (int kill = 0; kill < kKills; ++kill) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveForever(last + 1, ready[1]);
        ::close(ready[1]);
        char byte = 0;
        const bool started = ::read(ready[0], &byte, 1) == 1;
        ::close(ready[0]);
        // Kill at a random moment of the saves that follow the first.
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(started && WIFSIGNALED(status)) << "the saving child stopped by itself at kill " << kill;

        // Read the file in place directly: the backup must not be needed.
        const eng::FileBytes file = eng::SafeFile::Read(SaveData::SavePath(), SaveData::kMaxFileBytes);
        ASSERT_TRUE(file.Ok()) << "kill " << kill << ": " << file.error;
        const eng::NrbfReadResult read = eng::ReadNrbf(file.bytes);
        ASSERT_TRUE(read) << "kill " << kill << ": " << read.Describe();
        const GameData loaded = GameData::FromRecord(*read.record);
        ASSERT_GT(loaded.GameCoins, last) << "kill " << kill << ": the child's first save is gone";
        EXPECT_EQ(loaded, Numbered(loaded.GameCoins)) << "kill " << kill;
        last = loaded.GameCoins;
    }
    EXPECT_EQ(SaveData::LoadData(), Numbered(last));
    EXPECT_EQ(storetest::WarningsAndErrors(), 0u);
}
