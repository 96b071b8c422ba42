/*
 * Loads broken content on purpose and checks both what is reported and what is left behind. A
 * table pairs each asset path with the text its error must contain; the first test instantiates
 * every row under one parent and compares the log, the live handles, the roots and the parent's
 * children with what they were before. The second covers a failure in the middle of making
 * objects, where cleaning up takes until the end of the frame, and then repeated loads of one
 * broken file. Both read errors from the shared Log, so it has to be cleared between loads that
 * are counted separately.
 */
#include <gtest/gtest.h>

#include "engine/core/Handle.h"
#include "tests/engine/scene/SceneFixture.h"

using namespace eng;
using namespace scenetest;

namespace {
// A row holds the path given to the loader and two pieces of text that must both occur in the
// error line; the rest of its wording is left free.
struct Case {
    const char* path;
    const char* place;  // "file: place" as the line must show it
    const char* what;
};

// A place reads from the file inwards: "children[1]/components[0] (AllKinds).Points[1]" is the
// second child, its first component with the class in brackets, then the second element of a
// field. Indices count from 0. Misspelt names such as "Cuont" or "Candel" are quoted back by the
// loader, so correcting them here alone would break the match. The last two rows name the asset
// instead of a place in a file, because no file gets read.
const Case kCases[] = {
    {"Broken/BadJson", "BadJson.json: not valid JSON", "line 2"},
    {"Broken/UnknownClass", "UnknownClass.json: children[1]/components[0].type",
     "unknown class \"RainPrankControler\""},
    {"Broken/NotAComponent", "NotAComponent.json: components[0].type",
     "class \"Selectable\" is not a component content can add"},
    {"Broken/UnknownField", "UnknownField.json: components[0] (AllKinds).Cuont", "AllKinds has no field \"Cuont\""},
    {"Broken/UnknownKey", "UnknownKey.json: children[0].positon", "unknown key"},
    {"Broken/WrongType", "WrongType.json: components[0] (AllKinds).Count", "expected a whole number, found \"seven\""},
    {"Broken/WrongColour", "WrongColour.json: components[0] (AllKinds).Tint", "colour channels are 0..1"},
    {"Broken/ShortColour", "ShortColour.json: components[0] (AllKinds).TintA", "expected a colour"},
    {"Broken/UnknownEnum", "UnknownEnum.json: components[0] (AllKinds).Mode",
     "no value \"Crawl\" in Pace (one of: Slow, Normal, Fast)"},
    {"Broken/UnresolvedPath", "UnresolvedPath.json: children[1]/components[0] (AllKinds).Points[1]",
     "no object \"Props/Candel\" in the asset"},
    {"Broken/MissingComponent", "MissingComponent.json: components[0] (AllKinds).Cup",
     "\"Cup\" has no Holder component"},
    {"Broken/SceneObject", "SceneObject.json: components[0] (AllKinds).SceneThing",
     "no object \"World/Moon\" in the scene"},
    {"Broken/RecordField", "RecordField.json: components[0] (AllKinds).Many[1]", "Inner has no field \"Wieght\""},
    {"Broken/MissingResource", "MissingResource.json: components[0] (AllKinds).Noise", "no resource \"Sounds/Pong\""},
    {"Broken/WrongResource", "WrongResource.json: components[0] (AllKinds).Noise",
     "resource \"Pictures/Logo\" is not a"},
    {"Broken/BadPoints", "BadPoints.json: children[0].points[1]", "expected [x, y, z] or [x, y, z, rx, ry, rz]"},
    {"Broken/ChildrenWithoutStar", "ChildrenWithoutStar.json: components[0] (Quiz).Panels",
     "or \"Parent/*\" for every child of Parent"},
    {"Broken/ChildrenSameName", "ChildrenSameName.json: components[0] (Quiz).Panels",
     "two children of Props are named \"Cup\""},
    {"Broken/UnsafeResource", "UnsafeResource.json: components[0] (AllKinds).Noise",
     "must stay inside the content folder"},
    {"Broken/MissingPrefab", "MissingPrefab.json: children[0].prefab", "no prefab \"Kit/Panel3\""},
    {"Broken/PrefabLoop", "PrefabLoop.json: children[0].prefab", "\"Broken/PrefabLoop\" contains itself"},
    {"Broken/BadOverride", "BadOverride.json: children[0]/overrides/Maybe", "no object \"Maybe\" inside the prefab"},
    {"Broken/BadMethod", "BadMethod.json: children[0]/components[0] (AllKinds).OnDone",
     "no method \"Hodl\" on any component of \"Broken\""},
    {"Broken/BadButton", "BadButton.json: children[0].onClick[0].arg", "expected a whole number, found \"three\""},
    {"Broken/DynamicNoArg", "DynamicNoArg.json: components[1] (Relay).OnPassed[0].arg",
     "Hold takes no argument, so it cannot take the event's value"},
    {"Broken/DynamicWithArg", "DynamicWithArg.json: components[1] (Relay).OnPassed[0].arg",
     "a dynamic binding takes the event's value; drop \"arg\""},
    {"Broken/LookWithoutShape", "LookWithoutShape.json: children[0].colour", "needs a \"shape\""},
    {"Levels/Nope", "asset \"Levels/Nope\"", "no file"},
    {"../scenes/Game", "asset path \"../scenes/Game\"", "must stay inside the content folder"},
};

// Joins the logged errors, one to a line, leaving out entries of other levels. It serves both as
// the text to search and as the explanation when a check fails.
std::string ErrorLines() {
    std::string out;
    for (const LogEntry& e : Log::Entries()) {
        if (e.level == LogLevel::Error) out += e.text + "\n";
    }
    return out;
}
}  // namespace

TEST(ContentErrors, EachIsOneLineWithFileAndPlaceAndMakesNothing) {
    SceneFixture f;
    SceneFixture::MakeWorld();
    GameObject* parent = GameObject::Create("Parent");
    // Both baselines are taken after the world and the parent exist, and are never renewed, so
    // anything a row leaves behind also shows up in the rows after it.
    const size_t liveBefore = HandleTable::LiveCount();
    const size_t rootsBefore = f.engine.Roots().size();
    for (const Case& c : kCases) {
        // Without this the count below would include the errors of earlier rows.
        Log::Clear();
        EXPECT_EQ(SceneLoader::Instantiate(c.path, parent), nullptr) << c.path;
        std::string lines = ErrorLines();
        // Exactly one: a mistake must not set off follow-up errors, nor be passed over in silence.
        EXPECT_EQ(Log::Count(LogLevel::Error), 1u) << c.path << ":\n" << lines;
        EXPECT_NE(lines.find(c.place), std::string::npos) << c.path << " should name " << c.place << ":\n" << lines;
        EXPECT_NE(lines.find(c.what), std::string::npos) << c.path << " should say " << c.what << ":\n" << lines;
        // No frame runs between loading and counting, so objects that were made and only marked
        // for removal would still be counted. These mistakes must therefore be found before
        // anything is made.
        EXPECT_EQ(HandleTable::LiveCount(), liveBefore) << c.path << " made objects";
        EXPECT_EQ(f.engine.Roots().size(), rootsBefore) << c.path;
        EXPECT_EQ(parent->ChildCount(), 0) << c.path;
    }
}

TEST(ContentErrors, ABrokenLoadLeavesTheSceneAsItWas) {
    SceneFixture f;
    GameObject* parent = GameObject::Create("Parent");
    SceneFixture::MakeWorld();
    // Whatever the engine does in its first frame is over before the baseline is taken.
    f.engine.Frame(1.0 / 60);
    const size_t liveBefore = HandleTable::LiveCount();

    // A constructor that throws half way through making: what was made never wakes and goes.
    EXPECT_EQ(SceneLoader::Instantiate("Levels/Faulty", parent), nullptr);
    // The log is not cleared first, so the count also requires that setting up the scene logged no
    // error.
    EXPECT_EQ(Log::Count(LogLevel::Error), 1u) << ErrorLines();
    EXPECT_NE(ErrorLines().find("Faulty cannot be made"), std::string::npos) << ErrorLines();
    EXPECT_EQ(GameObject::FindInScene("Faulty"), nullptr) << "hidden at once";
    // Unlike the rows of the table, this load fails after some objects exist. They cannot be found
    // any more, but their handles are only released by running a frame.
    f.engine.Frame(1.0 / 60);
    EXPECT_EQ(HandleTable::LiveCount(), liveBefore) << "gone by the end of the frame";
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty journal.
    EXPECT_TRUE(Journal().empty()) << "nothing of the failed load woke: " << Journal().front();

    // The same broken file asked for again fails the same way (nothing half-cached).
    Log::Clear();
    EXPECT_EQ(SceneLoader::Instantiate("Broken/UnresolvedPath", parent), nullptr);
    EXPECT_EQ(SceneLoader::Instantiate("Broken/UnresolvedPath", parent), nullptr);
    // Two loads, two errors: the second attempt must report the mistake again and not return a
    // remembered partial result.
    EXPECT_EQ(Log::Count(LogLevel::Error), 2u);
    EXPECT_EQ(parent->ChildCount(), 0);
    // The world made before the failed loads can still be found.
    EXPECT_NE(GameObject::FindInScene("World/Sun"), nullptr);
}
