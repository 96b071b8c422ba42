/*
 * Collects the game's state into one JSON object and writes it to a file or standard output. Build
 * gathers engine values, the log and the service calls, then runs the callbacks registered through
 * AddSection, so they are called anew for each dump. WriteTo calls Build and differs by target
 * only in layout and in how the text is written.
 */
#include "engine/driver/StateDump.h"

#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/platform/ServiceCalls.h"
#include "engine/store/SafeFile.h"

namespace eng {
namespace {
std::map<std::string, StateDump::Section>& Sections() {
    static std::map<std::string, StateDump::Section> s;
    return s;
}
// Parents come before their children. An inactive or dying object ends the walk there, leaving out
// its whole subtree, so testing its own flag is enough.
void ActiveObjects(const GameObject& o, nlohmann::json& out) {
    if (!o.ActiveSelf() || o.IsDestroying()) return;
    nlohmann::json entry;
    entry["path"] = o.Path();
    nlohmann::json components = nlohmann::json::array();
    for (auto& c : o.Components()) {
        if (!c->IsDestroying()) components.push_back(c->GetClass().name);
    }
    if (!components.empty()) entry["components"] = components;
    out.push_back(entry);
    for (auto& child : o.Children()) ActiveObjects(*child, out);
}
}  // namespace

void StateDump::AddSection(const std::string& name, Section section) { Sections()[name] = std::move(section); }

void StateDump::RemoveSection(const std::string& name) { Sections().erase(name); }

nlohmann::json StateDump::Build() {
    nlohmann::json d;
    // Without an engine these keys are missing, but the log, the service calls and the sections
    // are still written.
    if (Engine* e = Engine::CurrentOrNull()) {
        const TimeState& t = e->GetTime();
        d["frame"] = t.frameCount;
        d["gameTime"] = t.gameTime;
        d["realTime"] = t.realTime;
        d["timeScale"] = t.timeScale;
        d["scene"] = e->Scenes().ActiveName();
        nlohmann::json objects = nlohmann::json::array();
        for (auto& r : e->Roots()) ActiveObjects(*r, objects);
        d["objects"] = objects;
    }
    nlohmann::json log = nlohmann::json::array();
    for (const LogEntry& entry : Log::Entries())
        log.push_back({{"level", Log::LevelName(entry.level)}, {"text", entry.text}});
    d["log"] = log;
    d["serviceCalls"] = ServiceCalls::Texts();
    // Sections come last, so one named like a built-in key, say "log", replaces it.
    for (auto& [name, section] : Sections()) {
        try {
            d[name] = section();
        } catch (const std::exception& ex) {
            d[name] = Str("(failed: ", ex.what(), ")");
            // The log array was filled above, so this line is not in this dump's "log"; the
            // section's own text shows the failure.
            Log::Error(Str("state dump section ", name, " failed: ", ex.what()));
        }
    }
    return d;
}

bool StateDump::WriteTo(const std::string& file) {
    if (file == "-") {
        // One line, flushed, so a tool reading the program's output line by line gets it whole now.
        const std::string line = Build().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
        if (std::fwrite(line.data(), 1, line.size(), stdout) == line.size() && std::fflush(stdout) == 0) return true;
        Log::Error("state dump: could not write to standard output");
        return false;
    }
    std::string text = Build().dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    return SafeFile::Write(file, text + "\n");
}

}  // namespace eng
