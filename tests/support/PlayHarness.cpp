/*
 * Builds a complete game session inside the test process and drives it frame by frame. The
 * constructor clears shared state, redirects data and content folders, installs the fakes, writes
 * any prepared save and only then loads the game scene; the destructor undoes the global parts.
 * Input methods turn an object path into a screen point, inject pointer events and run frames so
 * that the game handles them. Time moves only when a method runs frames, so a test decides exactly
 * how far the game has got. The reading methods at the end look at the save file, the log and the
 * recorded service calls without running a frame.
 */
#include "tests/support/PlayHarness.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "engine/audio/AudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resource.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/driver/ScriptDriver.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/platform/FakeAdverts.h"
#include "engine/platform/FakeAnalyticsSdk.h"
#include "engine/platform/FakeHaptics.h"
#include "engine/platform/FakeLinks.h"
#include "engine/platform/FakeNotifications.h"
#include "engine/platform/FakePublisher.h"
#include "engine/platform/FakeShare.h"
#include "engine/platform/Platform.h"
#include "engine/platform/ServiceCalls.h"
#include "engine/scene/SceneLoader.h"
#include "engine/store/DataDir.h"
#include "engine/store/NrbfReader.h"
#include "engine/store/SafeFile.h"
#include "game/core/GameManager.h"
#include "game/core/GameModule.h"
#include "game/core/SaveData.h"

namespace {
std::filesystem::path MakeTempDir() {
    // mkdtemp replaces the six X's in place, so the pattern has to be a writable string;
    // afterwards it holds the real folder name.
    std::string pattern = (std::filesystem::temp_directory_path() / "deskday-play-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("PlayHarness: could not make a temporary data folder");
    return pattern;
}

// Both caches are emptied with each change of root, or content loaded from the previous folder
// could be served under the new one.
void SetContentRoot(const std::string& root) {
    eng::Resources::SetContentRoot(root);
    eng::SceneLoader::ClearCache();
    eng::Resources::ClearCache();
}
}  // namespace

std::string PlayHarness::GameContentRoot() { return std::string(DESKDAY_SOURCE_DIR) + "/content"; }

GameData PlayHarness::SaveAt(int position) {
    GameData save;
    save.CurrentLevel = position;
    return save;
}

GameData PlayHarness::SaveWalkedAt(int position) {
    GameData save = SaveAt(position);
    save.MidPathCompleted = true;
    return save;
}

// Replaces any save already in `options`. The harness cannot be copied or moved; returning it
// works because the object is built directly in the caller's variable.
PlayHarness PlayHarness::AtPosition(int position, Options options) {
    options.save = SaveAt(position);
    return PlayHarness(std::move(options));
}

PlayHarness PlayHarness::FromSave(const GameData& save, Options options) {
    options.save = save;
    return PlayHarness(std::move(options));
}

PlayHarness::PlayHarness(Options options) : options_(std::move(options)) {
    // Statics are reset before anything else is set up, since a reset later on could wipe what the
    // steps below put in place.
    eng::Statics::ResetAll();
    eng::Log::SetEcho(false);
    eng::Log::Clear();
    eng::ServiceCalls::Clear();

    dataDir_ = MakeTempDir();
    // Must come before the save is written further down, so that SavePath leads into the temporary
    // folder.
    eng::DataDir::SetOverride(dataDir_);
    // Kept so that the destructor can put the earlier root back.
    oldContentRoot_ = eng::Resources::ContentRoot();
    SetContentRoot(options_.contentRoot.empty() ? GameContentRoot() : options_.contentRoot);

    eng::EngineConfig config;
    config.headless = true;
    config.fixedFrameTime = options_.frameTime;
    engine_ = std::make_unique<eng::Engine>(config);
    eng::Screen::SetSize(eng::Screen::kDefaultWidth, eng::Screen::kDefaultHeight);

    eng::Platform::ResetToDesktop();
    auto adverts = std::make_unique<eng::FakeAdverts>();
    auto publisher = std::make_unique<eng::FakePublisher>();
    auto sdk = std::make_unique<eng::FakeAnalyticsSdk>();
    auto haptics = std::make_unique<eng::FakeHaptics>();
    // The plain pointers are taken before the owners are moved into Platform. They do not own the
    // fakes and serve only the accessors, such as Adverts().
    adverts_ = adverts.get();
    publisher_ = publisher.get();
    sdk_ = sdk.get();
    haptics_ = haptics.get();
    eng::Platform::Install(std::move(adverts));
    eng::Platform::Install(std::move(publisher));
    eng::Platform::Install(std::move(sdk));
    eng::Platform::Install(std::move(haptics));
    eng::Platform::Install(std::make_unique<eng::FakeNotifications>());
    eng::Platform::Install(std::make_unique<eng::FakeShare>());
    eng::Platform::Install(std::make_unique<eng::FakeLinks>());
    eng::AudioDevice::OpenNull();
    eng::AudioDevice::SetListenerVolume(1.0f);

    // A `save` wins over `saveBytes` when both are set. With neither, no file is written and the
    // game starts without a save.
    if (options_.save) {
        SaveData::SaveGameData(*options_.save);
    } else if (options_.saveBytes) {
        // Written as they are, with no encoding, so a test can hand the game a damaged file.
        const std::string& bytes = *options_.saveBytes;
        eng::SafeFile::Write(SaveData::SavePath(), std::string_view(bytes));
    }
    eng::Log::Clear();  // what the game logs starts here

    // Scenes are registered before LoadGame looks for index 1. With loadGame false the constructor
    // stops after installing the game, and the test can still change things before the first
    // frame.
    eng::SceneLoader::RegisterScenes(engine_->Scenes());
    InstallGame(*engine_);
    if (options_.loadGame) LoadGame();
}

PlayHarness::~PlayHarness() {
    // The engine goes first, while the services, statics and data folder it ran on are still in
    // place.
    engine_.reset();
    eng::Platform::ResetToDesktop();
    eng::Statics::ResetAll();
    eng::DataDir::SetOverride({});
    SetContentRoot(oldContentRoot_);
    // With an error code remove_all reports trouble instead of throwing; an exception leaving a
    // destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(dataDir_, ignored);
}

void PlayHarness::LoadGame() {
    // A missing scene is a recorded failure, not an exception, so the harness still exists but has
    // no game scene loaded.
    if (!engine_->Scenes().Find(1)) {
        ADD_FAILURE() << "no game scene (index 1) in " << eng::Resources::ContentRoot() << "/scenes/index.json";
        return;
    }
    engine_->Scenes().LoadNow(1);
    Frame();  // the start steps run in the scene's first frame
}

// ---- frames ----

void PlayHarness::Frame() {
    // The harness's other methods advance time through this one function, so the services, the
    // audio and the engine get the same frame time in the same order.
    eng::Platform::Update(options_.frameTime);
    eng::AudioDevice::Update(options_.frameTime);
    engine_->Frame(options_.frameTime);
}

PlayHarness& PlayHarness::Step(int frames) {
    for (int i = 0; i < frames; ++i) Frame();
    return *this;
}

PlayHarness& PlayHarness::Seconds(double gameSeconds) {
    // Half a frame is taken off against rounding: 60 frames of 1/60 s may add up to slightly less
    // than 1 s, and without the margin a 61st would run.
    const double until = GameTime() + gameSeconds - options_.frameTime * 0.5;
    // The cap ends the loop when game time runs slowly or stands still. For 1 s at 1/60 s it is 60
    // * 4 + 2 = 242 frames, enough for a time scale down to about a quarter.
    const int maxFrames = static_cast<int>(gameSeconds / options_.frameTime * 4.0) + 2;
    for (int i = 0; i < maxFrames && GameTime() < until; ++i) Frame();
    return *this;
}

// The condition is tested before each frame, so one that already holds costs no frame. It is
// tested once more after the last frame. The limit counts frames, so it also ends the wait while
// game time stands still.
bool PlayHarness::RunUntil(const std::function<bool()>& done, double timeoutSeconds) {
    const int maxFrames = static_cast<int>(timeoutSeconds / options_.frameTime) + 1;
    for (int i = 0; i <= maxFrames; ++i) {
        if (done()) return true;
        Frame();
    }
    return done();
}

double PlayHarness::GameTime() const { return eng::Time::GameTime(); }

// ---- input ----

glm::vec2 PlayHarness::PointOf(const std::string& path) {
    // Either failure below is non-fatal and gives a point outside the screen, so the calling input
    // method still injects its events and runs its frames.
    eng::GameObject* object = Find(path);
    if (!object) {
        ADD_FAILURE() << "no active object's path ends with \"" << path << "\"";
        return {-1.0f, -1.0f};
    }
    std::optional<glm::vec2> point = eng::ScriptDriver::ScreenPointOf(*object);
    if (!point) {
        ADD_FAILURE() << object->Path() << " is not on the screen";
        return {-1.0f, -1.0f};
    }
    return *point;
}

// Press and release fall in separate frames, so a tap moves the game on by two frames. The point
// is looked up once, and the release uses it even if the object has moved.
PlayHarness& PlayHarness::Tap(const std::string& path) {
    const glm::vec2 at = PointOf(path);
    eng::Input::InjectPointerDown(at);
    Frame();
    eng::Input::InjectPointerUp(at);
    Frame();
    return *this;
}

PlayHarness& PlayHarness::Press(const std::string& path) { return PressAt(PointOf(path)); }

PlayHarness& PlayHarness::PressAt(glm::vec2 point) {
    // Remembered for MoveHeld and Release, which take no path and continue from this point.
    pressedAt_ = point;
    eng::Input::InjectPointerDown(pressedAt_);
    Frame();
    return *this;
}

PlayHarness& PlayHarness::Release() {
    eng::Input::InjectPointerUp(pressedAt_);
    Frame();
    return *this;
}

PlayHarness& PlayHarness::MoveHeld(glm::vec2 deltaPixels, double seconds) {
    const glm::vec2 from = pressedAt_;
    // Adding 0.5 rounds to the nearest frame: 0.25 s at 1/60 s gives 15 steps. At least one step
    // is made, so 0 seconds is a single jump.
    const int steps = std::max(1, static_cast<int>(seconds / options_.frameTime + 0.5));
    for (int i = 1; i <= steps; ++i) {
        // Worked out from the starting point each time instead of adding up small steps, so the
        // last step has the factor 1 and ends at the full distance.
        pressedAt_ = from + deltaPixels * (static_cast<float>(i) / static_cast<float>(steps));
        eng::Input::InjectPointerMove(pressedAt_);
        Frame();
    }
    return *this;
}

// A complete gesture that leaves pressedAt_ alone, so it cannot be continued with MoveHeld. It
// takes one frame for the press, one for each step and one for the release: 0.25 s at 1/60 s makes
// 17 frames.
PlayHarness& PlayHarness::Drag(const std::string& path, glm::vec2 deltaPixels, double seconds) {
    const glm::vec2 from = PointOf(path);
    const int steps = std::max(1, static_cast<int>(seconds / options_.frameTime + 0.5));
    eng::Input::InjectPointerDown(from);
    Frame();
    for (int i = 1; i <= steps; ++i) {
        eng::Input::InjectPointerMove(from + deltaPixels * (static_cast<float>(i) / static_cast<float>(steps)));
        Frame();
    }
    eng::Input::InjectPointerUp(from + deltaPixels);
    Frame();
    return *this;
}

PlayHarness& PlayHarness::DragTo(const std::string& from, const std::string& to, double seconds) {
    // Both points are found before the press, so `to` must already be on screen, and a target that
    // moves during the drag is not followed.
    const glm::vec2 start = PointOf(from);
    const glm::vec2 end = PointOf(to);
    if (seconds <= 0.0) {
        eng::Input::InjectPointerDown(start);
        eng::Input::InjectPointerUp(end);
        Frame();
        return *this;
    }
    // Drag looks `from` up again, but no frame has run since, so the distance still fits.
    return Drag(from, end - start, seconds);
}

// ---- the scene ----

eng::GameObject* PlayHarness::Find(const std::string& path) const { return eng::ScriptDriver::Find(path); }

// A time-out is recorded but the harness is still returned, so a chained Tap runs anyway and may
// add a second failure.
PlayHarness& PlayHarness::WaitUntilShown(const std::string& path, double timeoutSeconds) {
    if (!RunUntil([&] { return IsShown(path); }, timeoutSeconds)) {
        ADD_FAILURE() << "\"" << path << "\" was not shown within " << timeoutSeconds << " s";
    }
    return *this;
}

GameManager& PlayHarness::Manager() const {
    // A reference cannot stand for nothing, so after recording the failure the method has to
    // throw.
    if (!GameManager::Instance) {
        ADD_FAILURE() << "no GameManager in the scene";
        throw std::runtime_error("no GameManager in the scene");
    }
    return *GameManager::Instance;
}

// ---- what the game left behind ----

bool PlayHarness::SaveFileExists() const { return eng::SafeFile::Exists(SaveData::SavePath()); }

std::optional<GameData> PlayHarness::SavedData() const {
    // Read afresh from disk at each call. A file that cannot be read within the size limit, that
    // does not parse, or whose record has another class name gives no value.
    const eng::FileBytes file = eng::SafeFile::Read(SaveData::SavePath(), SaveData::kMaxFileBytes);
    if (!file.Ok()) return std::nullopt;
    const eng::NrbfReadResult read = eng::ReadNrbf(file.bytes);
    if (!read || read.record->className != GameData::kClassName) return std::nullopt;
    return GameData::FromRecord(*read.record);
}

std::vector<eng::LogEntry> PlayHarness::LogLines() const { return eng::Log::Entries(); }

std::vector<std::string> PlayHarness::LogLines(eng::LogLevel level) const {
    std::vector<std::string> out;
    for (const eng::LogEntry& e : eng::Log::Entries()) {
        // Matches this exact level; more severe entries are not included.
        if (e.level == level) out.push_back(e.text);
    }
    return out;
}

std::string PlayHarness::LogText() const {
    std::string out;
    for (const eng::LogEntry& e : eng::Log::Entries())
        out += eng::Str(eng::Log::LevelName(e.level), ": ", e.text, "\n");
    return out;
}

bool PlayHarness::Logged(std::string_view text) const { return eng::Log::Contains(text); }

// Counts entries, not occurrences: a line that holds the text twice adds one.
int PlayHarness::CountLogged(std::string_view text) const {
    int n = 0;
    for (const eng::LogEntry& e : eng::Log::Entries()) {
        if (e.text.find(text) != std::string::npos) ++n;
    }
    return n;
}

// The record is cleared when a harness starts, so these are the calls made since then, including
// those during loading.
std::vector<std::string> PlayHarness::ServiceCalls() const { return eng::ServiceCalls::Texts(); }

bool PlayHarness::Called(std::string_view text) const { return eng::ServiceCalls::Contains(text); }
