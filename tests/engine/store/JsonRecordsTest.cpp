// JSON to records and back: lenient on keys, strict on kinds and sizes, one log line per refusal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/store/JsonRecords.h"

using namespace eng;

namespace {
// Reads JSON text into reflected records and checks what a read fills in, what it refuses and what
// a write gives back. Sheet holds the kinds of field under test, including an enum, a vector, a
// colour and a list of Entry; its initialisers are also the expected values for absent keys. Quiet
// opens each test, or each table case, so that log counts start from zero.
enum class Mood { Calm, Busy };
// The registration runs during static initialisation, before the tests start. The constant exists
// only to make that call happen, hence maybe_unused.
[[maybe_unused]] const bool kMoodNames = RegisterEnumNames<Mood>("Mood", {{"Calm", 0}, {"Busy", 1}});

struct Entry {
    std::string id;
    std::string caption;
    int order = 0;
    bool enable = false;
    ENG_RECORD(Entry)
};
ENG_RECORD_IMPL(Entry, ENG_FIELDS(id, caption, order, enable))

struct Sheet {
    std::string name;
    // This initialiser, like those of scale and spot, is not zero, so a field left alone by the
    // reader can be told from one it reset.
    bool offerGift = true;
    float scale = 1.5f;
    Mood mood = Mood::Calm;
    glm::vec3 spot{1, 2, 3};
    Color tint = Color::White();
    std::vector<Entry> item;
    ENG_RECORD(Sheet)
};
// Write emits the keys in the order listed here, and the expected text in the write test depends
// on it, for this record and for Entry.
ENG_RECORD_IMPL(Sheet, ENG_FIELDS(name, offerGift, scale, mood, spot, tint, item))

struct Quiet {
    Quiet() {
        Log::SetEcho(false);
        // The log is shared by the whole program, so entries from an earlier test or table case
        // would otherwise add to the counts.
        Log::Clear();
    }
    ~Quiet() { Log::SetEcho(true); }
};
}  // namespace

TEST(JsonRecords, ReadsKnownKeysIgnoresOthersAndKeepsInitialisersForAbsentOnes) {
    Quiet q;
    const std::string text = R"({
        // comments are allowed
        "name": "kidsroom", "extra": {"deep": [1, 2]}, "version": 7,
        "mood": "Busy", "tint": [1, 0, 0, 0.5],
        "item": [
            {"id": "bed", "order": 2, "enable": true, "unknown": "x"},
            {"id": "lamp", "caption": "Lamp", "enable": false},
            {"id": "rug", "caption": null},
            null
        ]
    })";
    Sheet s;
    ASSERT_TRUE(JsonRecords::Read(text, s, "room")) << Log::Entries().back().text;
    EXPECT_EQ(Log::Count(LogLevel::Warning) + Log::Count(LogLevel::Error), 0u) << "unknown keys are not faults";
    EXPECT_EQ(s.name, "kidsroom");
    EXPECT_TRUE(s.offerGift) << "absent: its initialiser";
    EXPECT_FLOAT_EQ(s.scale, 1.5f);
    EXPECT_EQ(s.mood, Mood::Busy);
    EXPECT_EQ(s.spot, glm::vec3(1, 2, 3));
    EXPECT_EQ(s.tint, Color(1, 0, 0, 0.5f));
    struct Want {
        const char* id;
        const char* caption;
        int order;
        bool enable;
    };
    // A null caption reads as an empty string, and a null list item becomes a default Entry
    // instead of being dropped. That is why four items are expected and the last one is blank.
    const Want want[] = {{"bed", "", 2, true}, {"lamp", "Lamp", 0, false}, {"rug", "", 0, false}, {"", "", 0, false}};
    ASSERT_EQ(s.item.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(s.item[i].id, want[i].id);
        EXPECT_EQ(s.item[i].caption, want[i].caption);
        EXPECT_EQ(s.item[i].order, want[i].order);
        EXPECT_EQ(s.item[i].enable, want[i].enable) << "an entry without the key is not enabled";
    }
}

TEST(JsonRecords, RefusesWhatItCannotTakeWithOneLineAndLeavesTheRecord) {
    struct Case {
        const char* what;
        std::string text;
        JsonRecordLimits limits;
        const char* inLine;
    };
    JsonRecordLimits small;
    small.maxListItems = 2;
    JsonRecordLimits shallow;
    // The matching case opens four nested objects, counting the top level. They sit under a key
    // that Sheet does not have, so the depth limit covers ignored parts as well.
    shallow.maxDepth = 3;
    const Case cases[] = {
        {"ten megabytes", "{\"name\": \"" + std::string(10u << 20, 'x') + "\"}", {}, "bytes of JSON"},
        {"not JSON", R"({"name": "a",)", {}, "not valid JSON"},
        {"a list where a record goes", R"([1, 2])", {}, "the top level"},
        {"a word for a whole number", R"({"item": [{"order": "two"}]})", {}, "item[0].order"},
        {"a fraction for a whole number", R"({"item": [{"order": 1.5}]})", {}, "item[0].order"},
        {"a number for a string", R"({"name": 5})", {}, "name"},
        {"a string for a flag", R"({"offerGift": "yes"})", {}, "offerGift"},
        {"an unknown name", R"({"mood": "Sleepy"})", {}, "mood"},
        {"a short vector", R"({"spot": [1, 2]})", {}, "spot"},
        {"too many items", R"({"item": [{}, {}, {}]})", small, "item"},
        {"too deep", R"({"extra": {"a": {"b": {"c": 1}}}})", shallow, "nesting"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Made anew for each case, since the check below expects exactly one error in the log.
        Quiet q;
        Sheet s;
        s.name = "before";
        EXPECT_FALSE(JsonRecords::Read(c.text, s, "room data", c.limits));
        // The truncated case gives a complete name, "a", before the text breaks off. A reader that
        // filled the record as it went would leave that value here.
        EXPECT_EQ(s.name, "before") << "a refused read changes nothing";
        ASSERT_EQ(Log::Count(LogLevel::Error), 1u);
        const std::string line = Log::Entries().back().text;
        EXPECT_NE(line.find("room data"), std::string::npos) << line;
        EXPECT_NE(line.find(c.inLine), std::string::npos) << line;
        // The first case has a name of 10 << 20 = 10485760 characters, so a message that quoted
        // its input would fail this check.
        EXPECT_LT(line.size(), 400u) << "the line does not repeat the text";
    }
}

TEST(JsonRecords, WritesFieldsInOrderAndReadsBackTheSame) {
    Quiet q;
    Sheet s;
    s.name = "kidsroom";
    s.offerGift = false;
    s.mood = Mood::Busy;
    s.item = {{"bed", "Bed", 0, true}, {"lamp", "", 1, false}};
    const std::string line = JsonRecords::Write(s);
    // Forty characters reach just into the key scale. This fixes the start and the order of the
    // line without depending on how 1.5 is printed.
    EXPECT_EQ(line.substr(0, 40), R"({"name":"kidsroom","offerGift":false,"sc)");
    EXPECT_NE(line.find(R"("mood":"Busy")"), std::string::npos) << line;
    EXPECT_NE(line.find(R"({"id":"bed","caption":"Bed","order":0,"enable":true})"), std::string::npos) << line;
    Sheet back;
    ASSERT_TRUE(JsonRecords::Read(line, back, "round trip"));
    // Comparing the second text with the first covers every listed field without checking them one
    // by one.
    EXPECT_EQ(JsonRecords::Write(back), line);
    const std::string pretty = JsonRecords::Write(s, 2);
    // The 2 passed to Write shows up as the two spaces of indent, and this form also has a space
    // after the colon.
    EXPECT_NE(pretty.find("\n  \"name\": \"kidsroom\""), std::string::npos) << pretty;
}
