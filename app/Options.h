// Command-line options of deskday.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct AppOptions {
    bool headless = false;
    int frames = -1;  // -1: run until quit
    double fixedDt = 1.0 / 60.0;
    std::string dataDir;
    std::string playScript;
    std::string dumpFile;
    bool help = false;
};

// Returns the options, or an error line for the user.
std::optional<AppOptions> ParseOptions(const std::vector<std::string>& args, std::string& error);
std::string UsageText();
