// Safe writes made during a frame land at once and report their own outcome; only the flush of their
// folder waits for the frame's end, once per folder.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Reflect.h"
#include "engine/store/FolderFlushes.h"
#include "engine/store/SafeFile.h"
#include "engine/store/StoreStatus.h"
#include "tests/engine/store/StoreTestKit.h"

using namespace eng;

namespace {
// Performs safe writes from inside a behaviour's Update, while a frame is in progress, and checks
// which effects show at once and which wait. Writer runs whatever function the test has put in
// onUpdate. The test steps the engine one frame at a time and reads the count of waiting flushes
// during the frame, after it and outside any frame.
std::string Text(const FileBytes& read) { return std::string(read.bytes.begin(), read.bytes.end()); }

class Writer : public Behaviour {
public:
    std::function<void()> onUpdate;
    void Update() override {
        // The first frame runs before the test has set a function, and calling an empty
        // std::function throws.
        if (onUpdate) onUpdate();
    }
    ENG_REFLECT(Writer)
};
ENG_REFLECT_IMPL(Writer, eng::Behaviour, ENG_FIELDS(), ENG_METHODS())
}  // namespace

TEST(FolderFlushes, WritesInAFrameLandAtOnceAndReportFailuresOnlyTheFolderFlushWaits) {
    storetest::TempDataDir dir;
    StoreStatus::Reset();
    const auto save = dir / "save";
    const auto settings = dir / "settings.json";
    Engine engine;
    auto* writer = GameObject::Create("Writer")->AddComponent<Writer>();
    engine.Frame(0.02);

    writer->onUpdate = [&] {
        EXPECT_TRUE(SafeFile::Write(save, std::string_view("first")));
        EXPECT_TRUE(SafeFile::Write(settings, std::string_view("{}")));
        EXPECT_EQ(Text(SafeFile::Read(save, 64)), "first") << "the bytes are in the file before the frame ends";
        {
            // The limit ends with this scope, so only the third write fails. The read after it
            // must still find "first", which shows that a failed write keeps the old contents.
            storetest::FullDisk limit(4);
            EXPECT_FALSE(SafeFile::Write(save, std::string_view("too long for the disk")))
                << "a failed write in a frame is reported to its caller";
        }
        EXPECT_TRUE(StoreStatus::Failing());
        EXPECT_EQ(Text(SafeFile::Read(save, 64)), "first");
        EXPECT_EQ(FolderFlushes::Waiting(), 1u) << "one flush for the folder of both files";
    };
    engine.Frame(0.02);
    EXPECT_EQ(FolderFlushes::Waiting(), 0u) << "the frame's end flushed the folder";

    writer->onUpdate = nullptr;
    EXPECT_TRUE(SafeFile::Write(save, std::string_view("outside")));
    EXPECT_EQ(FolderFlushes::Waiting(), 0u) << "outside frames the folder is flushed at once";
    // The failure recorded during the frame does not stick once save has been written
    // successfully.
    EXPECT_FALSE(StoreStatus::Failing());
    StoreStatus::Reset();
}
