// The play script's numbers are checked whole before the run, its text shown escaped in errors, and
// its waits count the app's real frame time, however long each frame takes.
#include <gtest/gtest.h>

#include <cmath>
#include <istream>
#include <streambuf>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/driver/PlayScript.h"
#include "engine/driver/ScriptDriver.h"

using namespace eng;

// Every case must fail while the script is being read, so nothing in it would have run. The table
// tries both ends of each range, values that are not finite, fractions where a count is due, and
// hex notation. 1e39 and 1e300 are finite as doubles but too large for a float.
TEST(PlayScriptNumbers, OutOfRangeOrNotFiniteAreRefusedWithOneLineNamingTheCommand) {
    const struct {
        const char* line;
        // Matched as a fragment that follows the file name and line number. The first case spells
        // out the range of `frames` in full; the later ones need only enough text to show which
        // command spoke.
        const char* says;
    } cases[] = {
        {"frames 1e10", "frames takes a count of at least 1, a whole number up to 10000000"},
        {"frames 2147483648", "frames takes a count"},
        {"frames 0", "frames takes a count"},
        {"frames 2.5", "frames takes a count"},
        {"frames nan", "frames takes a count"},
        {"wait nan", "wait takes seconds from 0 to 86400"},
        {"wait inf", "wait takes seconds"},
        {"wait -inf", "wait takes seconds"},
        {"wait -1", "wait takes seconds"},
        {"wait 1e6", "wait takes seconds"},
        {"wait 0x10", "wait takes seconds"},
        {"tapxy nan 3", "tapxy takes x and y in pixels"},
        {"tapxy 3 1e300", "tapxy takes x and y in pixels"},
        {"drag Page 1 2 inf", "drag takes a path, dx, dy and seconds"},
        {"drag Page 1e39 2 1", "drag takes a path, dx, dy and seconds"},
        {"until Page active nan", "until takes a path, active or inactive, and a timeout"},
        {"until Page active 0", "until takes a path, active or inactive, and a timeout"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        std::string error;
        EXPECT_FALSE(PlayScript::Parse(std::string("quit\n") + c.line + "\n", "odd.play", error));
        EXPECT_NE(error.find(std::string("odd.play:2: ") + c.says), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << "one line";
    }
    std::string error;
    // These values sit on the accepted side of the limits: a wait of 0, the largest count itself,
    // an exponent that comes to a whole number, and coordinates with either sign.
    const auto fine =
        PlayScript::Parse("wait 0\nwait 2.5\nframes 10000000\nframes 1e3\ntapxy -5 +7\nquit\n", "ok.play", error);
    ASSERT_TRUE(fine) << error;
    // Index 3 is the fourth line, `frames 1e3`, which must be stored as 1000 and not stop at the
    // 1.
    EXPECT_EQ(fine->commands[3].a, 1000);
}

TEST(PlayScriptNumbers, GarbageBytesAreShownEscaped) {
    // Holds control bytes, a terminal colour sequence and two bytes that are not valid UTF-8.
    // Printed raw, the sequence could recolour the terminal that shows the error.
    const std::string garbage = "\x01\x1b[31mjump\xff\xfe";
    std::string error;
    EXPECT_FALSE(PlayScript::Parse(garbage + " now\n", "bad\x07name.play", error));
    // The doubled backslashes search for the visible characters of an escape, such as the four in
    // \x01, and not for the byte itself. The script's name is escaped in the same way.
    EXPECT_NE(error.find("\\x01\\x1b[31mjump\\xff\\xfe"), std::string::npos) << error;
    EXPECT_NE(error.find("bad\\x07name.play:1:"), std::string::npos) << error;
    for (const char ch : error) {
        // Where char is signed, 0xff would be -1. The cast makes it 255, which is also the number
        // shown on failure.
        const auto c = static_cast<unsigned char>(ch);
        EXPECT_TRUE(c >= 0x20 && c < 0x7f) << "raw byte " << static_cast<int>(c);
    }
    // Lines of blanks the trimming does not know (found by the fuzzer) are empty lines.
    const auto blanks = PlayScript::Parse("\v\n\f \v\nquit\n", "blanks.play", error);
    ASSERT_TRUE(blanks) << error;
    // Only `quit` becomes a command. The two lines before it, made of vertical tabs, a form feed
    // and a space, add nothing.
    EXPECT_EQ(blanks->commands.size(), 1u);
}

namespace {
// Runs a script over frames whose real durations are taken from `durations` in turn.
struct FramedRun {
    std::vector<double> durations;
    Engine engine;
    int frames = 0;

    // The log is shared by the whole process, so it is emptied here; otherwise a later
    // Log::Contains could match a line left by an earlier run.
    explicit FramedRun(std::vector<double> d) : durations(std::move(d)) {
        Log::SetEcho(false);
        Log::Clear();
    }
    // Returns the driver's exit code: 0 when the script runs to its end, 2 when an `until` times
    // out. The text has to parse, because the script is dereferenced to build the driver.
    int Play(const std::string& text) {
        std::string error;
        auto script = PlayScript::Parse(text, "t.play", error);
        EXPECT_TRUE(script) << error;
        DriverHooks hooks;
        // The index is taken before the count goes up, and the remainder wraps it: with four
        // durations, frame 4 uses the first again. The count carries on over further calls of Play
        // on the same run.
        hooks.frame = [this] { engine.Frame(durations[static_cast<size_t>(frames++) % durations.size()]); };
        return ScriptDriver(*script, hooks).Run();
    }
};
}  // namespace

TEST(ScriptDriverWait, WaitCountsSecondsOfRealFrameTimeWithinOneFrame) {
    const struct {
        const char* what;
        std::vector<double> durations;
        // Scales of 2 and 0 tell the two clocks apart. A wait on game time would end after 1 s of
        // real time at scale 2, and would not end at all at scale 0.
        float timeScale;
    } cases[] = {
        {"60 frames a second", {1.0 / 60}, 1},
        {"250 frames a second (a window without vsync)", {0.004}, 1},
        {"uneven frames", {0.005, 0.031, 0.012, 0.050}, 1},
        {"30 frames a second at time scale 2", {1.0 / 30}, 2},
        {"paused game time", {1.0 / 60}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FramedRun run(c.durations);
        Time::SetTimeScale(c.timeScale);
        const double before = Time::RealTime();
        EXPECT_EQ(run.Play("wait 2\n"), 0);
        const double waited = Time::RealTime() - before;
        // A wait can end only between frames, so it may miss 2 s by up to one frame. The longest
        // frame in the list is therefore the tolerance, 0.050 s for the uneven case.
        double longest = 0;
        for (double d : c.durations) longest = std::max(longest, d);
        EXPECT_NEAR(waited, 2.0, longest) << run.frames << " frames";
    }
    FramedRun fixed({1.0 / 60});
    fixed.Play("wait 2\nframes 30\nwait 0\n");
    // 2 s at 60 frames a second is 120 frames, `frames 30` adds 30, and `wait 0` adds none.
    EXPECT_EQ(fixed.frames, 150) << "a fixed frame time gives the nearest whole number of frames";
}

TEST(ScriptDriverWait, UntilTimesOutAfterItsSecondsOfRealFrameTime) {
    for (const double frame : {1.0 / 60, 0.004}) {
        SCOPED_TRACE(frame);
        FramedRun run({frame});
        const double before = Time::RealTime();
        // No such object is created, so only the timeout can end the wait: about 90 frames at 1/60
        // s, or 375 at 0.004 s.
        EXPECT_EQ(run.Play("until Nowhere/Thing active 1.5\n"), 2);
        EXPECT_NEAR(Time::RealTime() - before, 1.5, frame);
        EXPECT_TRUE(Log::Contains("did not become active within 1.5 s"));
    }
}

TEST(ScriptDriverLines, EachLineRunsBeforeTheNextIsReadAndABadLineOrQuitEndsTheRun) {
    // A stream that counts the frames run before each line is handed out.
    struct CountingLines : std::streambuf {
        std::vector<std::string> lines;
        const int* frames;
        std::vector<int> framesAtRead;
        std::string current;
        size_t next = 0;
        // The stream calls this when its buffer is used up. Each call hands out one line, so the
        // reader cannot hold the next line before asking for it, and the frame count noted here is
        // the count at that moment.
        int_type underflow() override {
            if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
            if (next == lines.size()) return traits_type::eof();
            framesAtRead.push_back(*frames);
            // The buffer set below points into this string, so it must be a member that outlives
            // the call. It is replaced only after its line has been consumed.
            current = lines[next++] + "\n";
            setg(current.data(), current.data(), current.data() + current.size());
            return traits_type::to_int_type(*gptr());
        }
    };
    const struct {
        std::vector<std::string> lines;
        int code;
        // One entry for each line handed out. In the first case `frames 3` runs before the second
        // read, giving 0 then 3; the comment and the blank line add no frames, and the last two
        // frames come after the final read. A shorter list than `lines` means the rest was never
        // asked for.
        std::vector<int> framesAtRead;
        const char* logged;
    } cases[] = {
        {{"frames 3", "# a comment", "", "frames 2"}, 0, {0, 3, 3, 3}, nullptr},
        {{"frames 3", "jump now", "frames 2"}, 2, {0, 3}, "standard input:2: unknown command \"jump\""},
        {{"frames 1", "quit", "frames 5"}, 0, {0, 1}, nullptr},
        {{"tap Nowhere/Thing", "frames 5"}, 2, {0}, "no active object's path ends with \"Nowhere/Thing\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines[1]);
        Log::SetEcho(false);
        Log::Clear();
        Engine engine;
        int frames = 0;
        CountingLines source;
        source.lines = c.lines;
        source.frames = &frames;
        std::istream in(&source);
        DriverHooks hooks;
        hooks.frame = [&] { engine.Frame(1.0 / 60), ++frames; };
        EXPECT_EQ(ScriptDriver({}, hooks).RunLines(in, "standard input"), c.code);
        EXPECT_EQ(source.framesAtRead, c.framesAtRead);
        if (c.logged) {
            EXPECT_TRUE(Log::Contains(c.logged)) << c.logged;
        }
    }
}
