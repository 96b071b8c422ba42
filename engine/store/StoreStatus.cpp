/*
 * Tracks which paths in the data folder are failing. The first path to enter the empty set opens a
 * spell and logs; later ones join silently, and the spell closes when successes have emptied the
 * set.
 */
#include "engine/store/StoreStatus.h"

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/store/DataDir.h"

namespace eng {
namespace {

const bool kReset = Statics::OnReset([] { StoreStatus::Reset(); });

// "data/" and "data" name one folder.
std::filesystem::path Key(const std::filesystem::path& path) {
    // A trailing slash leaves an empty filename after normalising; taking the parent drops it, so
    // insert and erase meet on one key.
    std::filesystem::path key = path.lexically_normal();
    if (!key.has_filename() && key.has_parent_path()) key = key.parent_path();
    return key;
}

}  // namespace

StoreStatus::State& StoreStatus::S() {
    static State state;
    return state;
}

bool StoreStatus::Covers(const std::filesystem::path& path) {
    const std::filesystem::path folder = DataDir::Path().lexically_normal();
    const std::filesystem::path inside = path.lexically_normal().lexically_relative(folder);
    // With folder "data", "data/a.json" becomes "a.json" and is covered, while "other/a" becomes
    // "../other/a" and is not. The test is on the text of the paths, so links are not followed.
    return !inside.empty() && *inside.begin() != "..";
}

void StoreStatus::Failed(const std::filesystem::path& path, const std::string& line) {
    (void)kReset;
    if (!Covers(path)) {
        Log::Error(line);
        return;
    }
    State& s = S();
    // Read before the insert, which would make the set non-empty.
    const bool first = s.failing.empty();
    s.failing.insert(Key(path));
    if (!first) return;
    ++s.spell;
    s.problem = line;
    Log::Error(Str(line, "; until a write succeeds again, progress lives in memory only (said once)"));
}

void StoreStatus::Succeeded(const std::filesystem::path& path) {
    State& s = S();
    if (s.failing.empty() || !Covers(path)) return;
    const std::filesystem::path file = Key(path);
    s.failing.erase(file);
    s.failing.erase(file.parent_path());
    // If a.json and b.json both failed, a success on a.json alone leaves the spell open.
    if (!s.failing.empty()) return;
    Log::Info(Str("Writing to the data folder works again (", file.string(), "); progress is kept from now on"));
    s.problem.clear();
}

bool StoreStatus::Failing() { return !S().failing.empty(); }

const std::string& StoreStatus::Problem() { return S().problem; }

int StoreStatus::Spell() { return S().spell; }

void StoreStatus::Reset() { S() = State{}; }

}  // namespace eng
