// The application's identifier and version string. Settable, so tests can play a first open or a
// version update. Limits: plain values; nothing reads them from a package manifest.
#pragma once

#include <string>

namespace eng {

class AppInfo {
public:
    static constexpr const char* kDefaultIdentifier = "com.deskday.game";
    static constexpr const char* kDefaultVersion = "1.0.0";

    const std::string& Identifier() const { return identifier_; }
    const std::string& Version() const { return version_; }
    void SetIdentifier(std::string identifier) { identifier_ = std::move(identifier); }
    void SetVersion(std::string version) { version_ = std::move(version); }

private:
    std::string identifier_ = kDefaultIdentifier;
    std::string version_ = kDefaultVersion;
};

}  // namespace eng
