// Where the data folder is: the app's override, then DESKDAY_DATA_DIR, then the XDG folders.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/store/DataDir.h"

namespace {

// Sets or clears one environment variable for the life of the object.
class Env {
public:
    Env(const char* name, const char* value) : name_(name) {
        // The old value is copied into a string at once, because the setenv or unsetenv below may
        // invalidate the pointer getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value != nullptr) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~Env() {
        // No saved value means the variable did not exist before, so it is removed again; setting
        // it to empty would be a different state.
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the callers here pass string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

}  // namespace

TEST(DataDir, OverrideThenEnvironmentThenXdgThenHome) {
    Env home("HOME", "/home/player");
    Env xdg("XDG_DATA_HOME", nullptr);
    Env env("DESKDAY_DATA_DIR", nullptr);
    EXPECT_EQ(eng::DataDir::Path(), "/home/player/.local/share/deskday");
    {
        Env relative("XDG_DATA_HOME", "relative/data");
        EXPECT_EQ(eng::DataDir::Path(), "/home/player/.local/share/deskday");
    }
    // This nests over the earlier xdg object. Destruction runs in reverse order, so the variable
    // goes back to unset first and then to the value it had before the test.
    Env xdgSet("XDG_DATA_HOME", "/xdg");
    EXPECT_EQ(eng::DataDir::Path(), "/xdg/deskday");
    Env envSet("DESKDAY_DATA_DIR", "/env/data");
    EXPECT_EQ(eng::DataDir::Path(), "/env/data");
    eng::DataDir::SetOverride("/from/command/line");
    EXPECT_EQ(eng::DataDir::Path(), "/from/command/line");
    eng::DataDir::SetOverride({});
    EXPECT_EQ(eng::DataDir::Path(), "/env/data");
}
