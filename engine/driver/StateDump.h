// The state dump: one JSON document of what the game is doing, for tests and for anyone checking
// the game from outside: frame, game time, time scale, scene, the active objects by path, the
// log, the service calls, and sections the game adds (its progress fields, its flags).
#pragma once

#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace eng {

class StateDump {
public:
    using Section = std::function<nlohmann::json()>;
    // A named section; the same name replaces the earlier one.
    static void AddSection(const std::string& name, Section section);
    static void RemoveSection(const std::string& name);
    static nlohmann::json Build();
    // Written with a safe write (temporary file, then renamed); "-" writes it to standard output as
    // one line. False on failure, logged.
    static bool WriteTo(const std::string& file);
};

}  // namespace eng
