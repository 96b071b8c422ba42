// Links: only https addresses without shell-significant characters are opened, and the opener gets
// the address as one argument, never through a shell.
#include <gtest/gtest.h>

#include <unistd.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/DesktopLinks.h"
#include "engine/platform/FakeLinks.h"
#include "engine/platform/LinkPolicy.h"
#include "engine/platform/ServiceCalls.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// Exercises two link openers, FakeLinks and DesktopLinks, against the address rules in LinkPolicy.
// Tables of addresses go through Open or straight to LinkPolicy::Refusal, and the outcome is read
// back from return values, the log and the record of service calls. For the desktop opener the
// fixture writes a small shell script into a temporary directory, and that script leaves its
// arguments in args.txt for the test to read. The log and the call record are shared by the whole
// process, so SetUp empties both before each test.
class Links : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
        ServiceCalls::Clear();
        // The process id keeps test processes running side by side out of each other's directory;
        // the remove_all below clears what an earlier process with the same id may have left.
        dir = fs::temp_directory_path() / ("links_test_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // An opener that writes its argument count and arguments to a file, one per line.
    fs::path RecordingOpener() {
        fs::path script = dir / "opener.sh";
        // The stream is a temporary, so the script is closed and complete when this statement
        // ends, before anything tries to run it. Its first output line is the argument count, so a
        // split address would show up as a number above 1.
        std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"" << (dir / "args.txt").string()
                              << "\"\n";
        // The script is started as a program, so it needs the execute bit, which a newly written
        // file lacks.
        fs::permissions(script, fs::perms::owner_all);
        return script;
    }

    // Polls for at most 200 rounds of 10 ms, about two seconds, calling Update each round so the
    // opener can be seen to finish. On a timeout it still reads what is there, and a file that was
    // never written gives an empty string.
    static std::string WaitForFile(const fs::path& path, DesktopLinks& links) {
        for (int i = 0; i < 200 && links.Running() > 0; ++i) {
            links.Update(0);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::ifstream in(path);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path dir;
};

// Grouped by reason: empty text and other schemes, a missing host or slash, characters a shell
// would act on, then blanks, control characters and bytes outside ASCII.
const char* const kRefused[] = {
    "",
    "http://example.com/privacy",
    "javascript:alert(1)",
    "file:///etc/passwd",
    "ftp://example.com/",
    "example.com/privacy",
    "https://",
    "https:///path",
    "https:/example.com",
    "https://example.com/$(reboot)",
    "https://example.com/`id`",
    "https://example.com/a;rm -rf ~",
    "https://example.com/a|cat",
    "https://example.com/a&b=1",
    "https://example.com/a?b=1",
    "https://example.com/a>out",
    "https://example.com/a<in",
    "https://example.com/'quoted'",
    "https://example.com/\"quoted\"",
    "https://example.com/a\\b",
    "https://example.com/a*",
    "https://example.com/{a,b}",
    "https://example.com/#frag",
    "https://example.com/a b",
    "https://example.com/a\tb",
    "https://example.com/a\nb",
    "https://example.com/a\rb",
    "https://example.com/\x7f",
    "https://ex\xc3\xa4mple.com/",
};

TEST_F(Links, AnythingButAPlainHttpsAddressIsRefusedAndLogged) {
    FakeLinks fake;
    DesktopLinks desktop(RecordingOpener().string());
    for (const char* address : kRefused) {
        SCOPED_TRACE(LinkPolicy::Printable(address));
        // Cleared for each address, so the count of two below means one error from the fake and
        // one from the desktop opener.
        Log::Clear();
        EXPECT_FALSE(fake.Open(address));
        EXPECT_FALSE(desktop.Open(address));
        EXPECT_EQ(Log::Count(LogLevel::Error), 2u);
        EXPECT_TRUE(Log::Contains("refused to open"));
    }
    // The length is given because the text holds a NUL: 20 characters of address, the NUL and an
    // 'x' make 22. Without it the string would end at the NUL and be an ordinary, acceptable
    // address.
    std::string nul("https://example.com/\0x", 22);
    EXPECT_FALSE(fake.Open(nul));
    EXPECT_TRUE(fake.Opened().empty());
    EXPECT_EQ(desktop.Running(), 0u);
    EXPECT_FALSE(fs::exists(dir / "args.txt")) << "a refused address reached the opener";
    EXPECT_TRUE(ServiceCalls::Contains("links.Open(http://example.com/privacy) refused"));
    // Control characters never reach the log as they are.
    for (const LogEntry& e : Log::Entries()) EXPECT_EQ(e.text.find('\n'), std::string::npos) << e.text;
}

// Covers an upper-case scheme, a port, a percent escape and an underscore in the path, which is
// refused only in the host name.
TEST_F(Links, PlainHttpsAddressesAreAccepted) {
    FakeLinks fake;
    for (const char* address : {"https://example.com", "https://example.com/privacy-policy.html",
                                "HTTPS://Example.com/terms_of_use", "https://example.com:8443/a/b%20c"}) {
        EXPECT_TRUE(fake.Open(address)) << address << ": " << LinkPolicy::Refusal(address);
    }
    EXPECT_EQ(fake.Opened().size(), 4u);
    EXPECT_EQ(fake.Calls().front(), "Open(https://example.com)");
}

TEST_F(Links, OnlyAnHttpsAddressWithAHostNameAndNoUserPartIsAccepted) {
    const struct {
        const char* address;
        const char* why;  // empty: accepted
    } cases[] = {
        {"https://@", "names a user"},
        {"https://..", "empty or overlong part"},
        {"https://user:pw@host", "names a user"},
        {"https://user@example.com/privacy", "names a user"},
        {"https://:443/", "has no host"},
        {"https://example..com/", "empty or overlong part"},
        {"https://.example.com/", "empty or overlong part"},
        {"https://-example.com/", "starts or ends with '-'"},
        {"https://exa_mple.com/", "holds the character '_'"},
        {"https://example.com:0/", "port"},
        {"https://example.com:65536/", "port"},
        {"https://example.com:/", "port"},
        {"https://example.com:-1/", "port"},
        {"https://example.com:8a/", "port"},
        {"https://example.com:443/", ""},
        {"https://www.example-games.co.uk/terms", ""},
        {"https://192.168.0.1/", ""},
    };
    // An empty reason demands an empty refusal; otherwise the reason need only occur somewhere in
    // the message, so the wording around it may change.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        const std::string refusal = LinkPolicy::Refusal(c.address);
        if (*c.why == '\0') {
            EXPECT_EQ(refusal, "");
        } else {
            EXPECT_NE(refusal.find(c.why), std::string::npos) << refusal;
        }
    }
}

// '=' and ',' pass the policy, and the expected text shows a count of 1 followed by the unchanged
// address.
TEST_F(Links, DesktopOpenerGetsTheAddressAsItsOneArgument) {
    DesktopLinks desktop(RecordingOpener().string());
    ASSERT_TRUE(desktop.Open("https://example.com/privacy=1,2"));
    EXPECT_EQ(WaitForFile(dir / "args.txt", desktop), "1\nhttps://example.com/privacy=1,2\n");
    EXPECT_EQ(desktop.Running(), 0u) << "the opener was not reaped";
}

TEST_F(Links, MissingOpenerIsLoggedNotFatal) {
    // The directory was just created empty, so this path cannot exist. The address itself is
    // acceptable, which leaves the failed start as the cause of the false result.
    DesktopLinks desktop((dir / "no-such-opener").string());
    EXPECT_FALSE(desktop.Open("https://example.com/"));
    EXPECT_TRUE(Log::Contains("could not start"));
}

}  // namespace
}  // namespace eng
