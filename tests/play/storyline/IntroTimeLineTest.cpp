// The first level played through the real game from a fresh data folder: the opening and the walk
// (hold to run), the three exchanges up to the name popup, the name kept in the save (cut at 7
// characters by the field, also for letters outside ASCII), the send-off line and the reload into
// position 1 with no result page. Times are game time; a few frames of slack are allowed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/camera/CameraComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/fx/MeshRenderer.h"
#include "engine/input/Input.h"
#include "engine/platform/FakeAdverts.h"
#include "engine/present/CaptionLayout.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/levels/storyline/IntroTimeLineController.h"
#include "tests/support/LevelPlay.h"
#include "tests/support/PlayHarness.h"

using namespace levelplay;

namespace {
// Paths are written two ways, from the top object down or starting partway, such as
// "EnterNamePopup/NameField". Both go to the same harness lookups, so a renamed object in the
// level's content breaks them at run time, not at compile time.
constexpr const char* kHoldToRun = "IntroTimeLine/Canvas/HoldToRun";
constexpr const char* kWelcome = "IntroTimeLine/Group1";
constexpr const char* kPopup = "IntroTimeLine/Canvas/EnterNamePopup";
constexpr const char* kNameField = "EnterNamePopup/NameField";
constexpr const char* kContinue = "EnterNamePopup/ContinueBtn";
constexpr const char* kSendOff = "IntroTimeLine/Group8";
// The tests compare the whole line, "Okay " plus the name plus this text, so spacing and
// punctuation must match the level's content exactly.
constexpr const char* kGoAndWork = "go to your desk and start working.. NOW !";
// The walk from the bus through three waypoints: 1.5 + 2 + the diagonal of (1.8, 0.8).
const double kWalkLength = 3.5 + std::sqrt(1.8 * 1.8 + 0.8 * 0.8);

// Looked up afresh on each call because the reload at the end of the intro removes the controller.
// Call it only while the intro is the loaded level; a reference taken from it must not be used
// after the reload.
IntroTimeLineController& Level() {
    EXPECT_TRUE(IntroTimeLineController::Instance) << "no IntroTimeLineController in the scene";
    return *IntroTimeLineController::Instance;
}

// From the level's start through the walk and the first two exchanges to the name popup.
void PlayToNamePopup(PlayHarness& game, const char* first = "Stage1/Option1", const char* second = "Stage2/Option1") {
    // Nothing is pressed here, so the walk goes at speed 1 and takes about 5.5 s of the 15 s
    // allowed for the first question. On return the popup and the third question are both up, and
    // callers may go on with either.
    game.WaitUntilShown(kHoldToRun, 10.0);
    game.WaitUntilShown(first, 15.0).Tap(first);
    game.WaitUntilShown(second, 10.0).Tap(second);
    game.WaitUntilShown(kPopup, 10.0);
}

// The tap has to come first so that the field is the one receiving the injected text, and the two
// frames let it arrive before a caller reads the result. An empty name leaves just the tap.
void TypeName(PlayHarness& game, const std::string& name) {
    game.Tap(kNameField);
    eng::Input::InjectText(name);
    game.Step(2);
}

// Whether the segment from `from` to `to` passes through the box.
bool SegmentCrosses(const glm::vec3& from, const glm::vec3& to, const eng::Bounds& box) {
    // Both values are fractions of the way along the segment, and each axis narrows the span that
    // lies inside the box. Starting from 0 to 1 leaves out boxes behind the start or beyond the
    // end. Going from x = 0 to 10 past a box at 4 to 6 gives 0.4 to 0.6; if y then allows 0.7 to
    // 0.9, enter exceeds leave and there is no crossing.
    float enter = 0.0f, leave = 1.0f;
    for (int axis = 0; axis < 3; ++axis) {
        const float d = to[axis] - from[axis];
        // With almost no movement on this axis the division below would blow up. The segment is
        // then between the two faces for its whole length or not at all, so checking the start is
        // enough.
        if (std::fabs(d) < 1e-6f) {
            if (from[axis] < box.min[axis] || from[axis] > box.max[axis]) return false;
            continue;
        }
        float t0 = (box.min[axis] - from[axis]) / d, t1 = (box.max[axis] - from[axis]) / d;
        // Moving towards lower values meets the max face first: from 10 to 0 with a box at 4 to 6,
        // t0 is 0.6 and t1 is 0.4, so they are put in order.
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        // A strict comparison, so a segment that just touches a face or an edge counts as
        // crossing.
        if (enter > leave) return false;
    }
    return true;
}

// What is wrong with the view of the boss, or empty when the level's camera shows him: some boss
// of the sub-scenes stands inside the view, no office wall stands between him and the camera and no
// panel of the interface covers him.
std::string BossViewFault(PlayHarness& game) {
    eng::CameraComponent* camera = eng::CameraComponent::Main();
    if (!camera) return "no main camera";
    std::vector<eng::MeshRenderer*> walls;
    if (eng::GameObject* office = game.Find("Office/Walls"))
        walls = office->GetComponentsInChildren<eng::MeshRenderer>();
    // Without walls the line-of-sight check would pass for every boss, so an empty list is
    // reported as a fault.
    if (walls.empty()) return "no office walls to check against";
    const glm::vec3 eye = camera->Owner().Position();
    // One body that passes all three checks ends the search with an empty result. Otherwise this
    // holds the reason for the last body rejected, and the text set here survives only when no
    // body was found.
    std::string fault = "no boss in any shown sub-scene";
    for (int g = 1; g <= 8; ++g) {
        eng::GameObject* group = game.Find("IntroTimeLine/Group" + std::to_string(g));
        if (!group) continue;
        for (eng::MeshRenderer* body : group->GetComponentsInChildren<eng::MeshRenderer>()) {
            const eng::Bounds b = body->WorldBounds();
            const glm::vec3 centre = (b.min + b.max) * 0.5f;
            const glm::vec3 v = camera->WorldToViewportPoint(centre);
            // Viewport x and y run from 0 to 1 across the picture and z is the depth in front of
            // the camera. Just the centre of the body is tested, so a boss partly cut off by the
            // edge still counts as in view.
            if (v.z <= camera->NearPlane || v.x < 0 || v.x > 1 || v.y < 0 || v.y > 1) {
                fault = body->Owner().Path() + " is out of view";
                continue;
            }
            const auto wall = std::find_if(walls.begin(), walls.end(), [&](eng::MeshRenderer* w) {
                // The wall's whole bounding box blocks the view, so an opening inside one wall
                // mesh is treated as solid.
                return SegmentCrosses(eye, centre, w->WorldBounds());
            });
            if (wall != walls.end()) {
                fault = (*wall)->Owner().Path() + " stands between the camera and " + body->Owner().Path();
                continue;
            }
            const glm::vec2 at = camera->WorldToScreenPoint(centre);
            const std::vector<eng::ScreenRect> panels = eng::CaptionLayout::Obstacles();
            // The centre is projected again, now to the screen, to compare it with the panels.
            // With no panels on show none_of is true and the body counts as seen.
            if (std::none_of(panels.begin(), panels.end(), [&](const eng::ScreenRect& r) {
                    return eng::CaptionLayout::Inside({at, {0, 0}}, r);
                }))
                return "";
            fault = body->Owner().Path() + " is hidden under the interface";
        }
    }
    return fault;
}

// A new game scene whose manager stands at position 1 with its level (number 1) loaded.
bool ReloadedIntoPositionOne() {
    // The counter alone would not prove a reload, since it may move before the old scene is gone.
    // The loaded level number and the missing intro controller show that the new scene is in
    // place. The manager is tested first because this is polled across the scene change.
    return GameManager::Instance && GameManager::Instance->CurrentLevel == 1 &&
           GameManager::Instance->LoadedLevelNumber() == 1 && !IntroTimeLineController::Instance;
}
}  // namespace

TEST(IntroTimeLine, AFreshGamePlaysToThePopupKeepsTheNameAndReloadsIntoPositionOne) {
    PlayHarness game;
    ASSERT_EQ(game.Manager().LoadedLevelNumber(), 0) << game.LogText();
    // Kept to tell the old manager from the new one by address; it must not be dereferenced after
    // the reload. The played count is copied now for the same reason.
    GameManager* firstManager = GameManager::Instance.Get();
    const int32_t played = firstManager->TotalLevelsPlayed;
    PlayToNamePopup(game);
    TypeName(game, "Mia");
    EXPECT_EQ(game.Find("EnterNamePopup/NameField/Text")->GetComponent<eng::Text>()->Value, "Mia");
    // Continue is never tapped in this test, so the answer alone has to take the name from the
    // field and close the popup.
    game.WaitUntilShown("Stage3/Option2").Tap("Stage3/Option2");
    const double sendOffAfter = SecondsUntilShown(game, kSendOff);
    EXPECT_NEAR(sendOffAfter, 3.0, Slack(game)) << "the third answer takes the name 3 s later";
    EXPECT_FALSE(game.IsShown(kPopup));
    EXPECT_EQ(Level().GoAndWorkText->Value, std::string("Okay Mia") + kGoAndWork);
    ASSERT_TRUE(game.SavedData());
    EXPECT_EQ(game.SavedData()->PlayerName, "Mia");
    EXPECT_EQ(game.SavedData()->CurrentLevel, 0) << "the counter moves only at the end";
    EXPECT_TRUE(game.LogLines(eng::LogLevel::Error).empty()) << game.LogText();
    // Warnings from elsewhere are tolerated; one that names IntroTimeLine fails the test.
    for (const std::string& w : game.LogLines(eng::LogLevel::Warning)) {
        EXPECT_EQ(w.find("IntroTimeLine"), std::string::npos) << "the level's content warns: " << w;
    }

    ASSERT_TRUE(
        game.RunUntil([&] { return GameManager::Instance.Get() != firstManager && ReloadedIntoPositionOne(); }, 15.0))
        << game.LogText();
    EXPECT_FALSE(GameManager::LevelCompletedBool || GameManager::LevelFailedBool);
    EXPECT_FALSE(game.IsShown("Canvas/ResultPage")) << "the intro ends without a result page";
    ASSERT_TRUE(game.SavedData());
    EXPECT_EQ(game.SavedData()->CurrentLevel, 1);
    EXPECT_EQ(game.SavedData()->PlayerName, "Mia");
    EXPECT_EQ(game.SavedData()->TotalLevelsPlayed, played) << "no level-complete step follows";
    EXPECT_FALSE(game.Logged("Level finish"));
}

TEST(IntroTimeLine, TheFieldCutsTheNameAtSevenCharactersAndAnEmptyFieldKeepsTheStoredName) {
    struct Case {
        std::string typed, stored, kept;
        int counted;  // characters, as the popup's counter shows them
    };
    // The limit counts characters, not bytes: "Zoë Ång" is 7 characters but 9 bytes in UTF-8, and
    // "Наталья" is 7 characters in 14 bytes. In the last case nothing is typed and the counter is
    // expected to show the stored name's length, 3/7.
    const Case cases[] = {
        {"Alexandrina", "", "Alexand", 7},
        {"Zoë Ångström", "", "Zoë Ång", 7},
        {"Наталья Ивановна", "", "Наталья", 7},
        {" Ann ", "", " Ann ", 5},  // taken as typed: no trimming
        {"", "Kim", "Kim", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        GameData save = PlayHarness::SaveAt(0);
        save.PlayerName = c.stored;
        PlayHarness game = PlayHarness::FromSave(save);
        PlayToNamePopup(game, "Stage1/Option2", "Stage2/Option2");
        TypeName(game, c.typed);
        game.Seconds(2.1);  // the counter refreshes every 100th frame
        EXPECT_EQ(Level().CalculateText->Value, std::to_string(c.counted) + "/7");
        // Unlike the third answer with its 3 s delay, Continue takes the name at once, so one
        // frame is enough before the checks.
        game.Tap(kContinue).Step();
        EXPECT_TRUE(game.IsShown(kSendOff));
        EXPECT_EQ(Level().GoAndWorkText->Value, "Okay " + c.kept + kGoAndWork);
        ASSERT_TRUE(game.SavedData());
        EXPECT_EQ(game.SavedData()->PlayerName, c.kept);
    }
}

TEST(IntroTimeLine, TheWalkRunsOnlyWhileAPressMadeDuringItIsHeld) {
    struct Case {
        const char* what;
        bool pressBefore, pressDuring;
        double speed;
    };
    const Case cases[] = {
        {"no press", false, false, 1.0},
        {"held from the walk's start", false, true, 2.0},
        {"a press begun in the opening", true, false, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayHarness game;
        // This press is never released, so it is still down when the walk begins. It must not
        // count as running, because it was made before the walk.
        if (c.pressBefore) game.Step().Press("IntroTimeLine/Canvas/AudioImage");
        game.WaitUntilShown(kHoldToRun, 10.0);
        if (c.pressDuring) {
            game.Press(kHoldToRun);
            EXPECT_FALSE(game.IsShown(kHoldToRun)) << "the hint hides while running";
            EXPECT_FLOAT_EQ(Level().MoveSpeed, 2.0f);
        }
        // The press itself uses up one frame of the walk before the timing starts, so that frame
        // is added back.
        const double took = (c.pressDuring ? game.FrameTime() : 0.0) + SecondsUntilShown(game, kWelcome);
        // The path is about 5.47 units long, which gives 5.47 s at speed 1 and 2.73 s at speed 2.
        EXPECT_NEAR(took, kWalkLength / c.speed, Slack(game));
        // The index has moved past the last of the three waypoints, 0 to 2.
        EXPECT_EQ(Level().MoveIndex, 3);
        EXPECT_FALSE(game.IsShown("IntroTimeLine/Walk"));
        EXPECT_FALSE(game.IsShown(kHoldToRun));
    }
}

TEST(IntroTimeLine, TheWalkOpensTheEntranceAndReleasingReturnsToWalking) {
    PlayHarness game;
    EXPECT_TRUE(game.IsShown("IntroTimeLine/Canvas/AudioImage")) << "shown from the start until the first line";
    game.WaitUntilShown("IntroTimeLine/Canvas/ThinkBubble", 3.0);
    game.WaitUntilShown(kHoldToRun, 10.0);
    EXPECT_FALSE(game.IsShown("IntroTimeLine/Group0")) << "the opening closes behind the fade";
    for (const auto& w : Level().Waypoints) EXPECT_TRUE(w && w->ActiveSelf()) << "an inactive waypoint stops the walk";
    GameManager& gm = game.Manager();
    EXPECT_FALSE(gm.PlayerParentReff->ActiveSelf());
    EXPECT_FALSE(gm.CameraReff->ActiveSelf());
    // The angles are compared as signed values, so a door turned to -90 must not read back as 270.
    const glm::vec3 door1 = gm.DoorEntrance_1->Euler(), door2 = gm.DoorEntrance_2->Euler();
    EXPECT_NEAR(door1.x, 90.0f, 1e-3f);
    EXPECT_NEAR(door1.z, -90.0f, 1e-3f);
    EXPECT_NEAR(door2.z, 90.0f, 1e-3f);
    game.Press(kHoldToRun);
    EXPECT_EQ(Level().PlayerAnimator->GetInteger("Equals"), 2);
    // Half a second at speed 2 covers 1 unit of about 5.47, so the walk is still under way at the
    // release and the hint has a reason to come back.
    game.Seconds(0.5);
    game.Release();
    EXPECT_FLOAT_EQ(Level().MoveSpeed, 1.0f);
    EXPECT_EQ(Level().PlayerAnimator->GetInteger("Equals"), 1);
    EXPECT_TRUE(game.IsShown(kHoldToRun));
}

TEST(IntroTimeLine, EveryPairOfFirstAnswersLeadsToOneThirdQuestionAndTheSendOff) {
    const char* firsts[] = {"Stage1/Option1", "Stage1/Option2"};
    const char* seconds[] = {"Stage2/Option1", "Stage2/Option2"};
    for (const char* first : firsts) {
        for (const char* second : seconds) {
            SCOPED_TRACE(std::string(first) + " then " + second);
            PlayHarness game;
            PlayToNamePopup(game, first, second);
            IntroTimeLineController& level = Level();
            // Not equal means exactly one of the two is active; both on or both off fails.
            EXPECT_NE(level.Group4->ActiveSelf(), level.Group5->ActiveSelf()) << "one reply sub-scene at a time";
            EXPECT_TRUE(game.IsShown("Stage3/Option1"));
            EXPECT_FALSE(game.IsShown("IntroTimeLine/Canvas/Stage2")) << "the second question is not asked again";
            game.Seconds(3.0);
            EXPECT_FALSE(game.IsShown("Stage2/Option1")) << "the second question is not asked again";
            // Copied before the answer, because the answer takes the name again and the expected
            // line must use the earlier value.
            const std::string stored = game.Manager().PlayerName;
            game.Tap("Stage3/Option1");
            EXPECT_NEAR(SecondsUntilShown(game, kSendOff), 3.0, Slack(game));
            EXPECT_EQ(level.GoAndWorkText->Value, "Okay " + stored + kGoAndWork) << "an untouched field keeps the name";
        }
    }
}

TEST(IntroTimeLine, TheThirdAnswerTakesTheNameAgainAfterThePopupButtonAndTheLevelEndsOnce) {
    PlayHarness game;
    PlayToNamePopup(game);
    TypeName(game, "Léa");
    game.Tap("Stage3/Option1");
    // The answer's 3 s delay is already running when Continue takes the name at 0.6 s. The later
    // wait of 2.5 s brings the total to about 3.1 s, just past the second taking of the name.
    game.Seconds(0.6);
    game.Tap(kContinue).Step();
    ASSERT_TRUE(game.IsShown(kSendOff));
    const std::string line = Level().GoAndWorkText->Value;
    EXPECT_EQ(line, std::string("Okay Léa") + kGoAndWork);
    game.Seconds(2.5);
    EXPECT_EQ(Level().GoAndWorkText->Value, line) << "the second run repeats the same effects";
    EXPECT_EQ(game.SavedData()->PlayerName, "Léa");
    const int loads = game.Engine().Scenes().LoadCount();
    ASSERT_TRUE(game.RunUntil(ReloadedIntoPositionOne, 15.0)) << game.LogText();
    // The extra second leaves room for a second reload to show itself; the count must rise by
    // exactly one.
    game.Seconds(1.0);
    EXPECT_EQ(game.Engine().Scenes().LoadCount(), loads + 1);
    EXPECT_EQ(game.SavedData()->CurrentLevel, 1);
}

TEST(IntroTimeLine, TheCameraFollowsTheWalkSoEveryQuestionShowsTheBossHoweverThePlayerMoves) {
    struct Case {
        const char* how;
        double pressAfter, releaseAfter;  // seconds into the walk; negative: never
    };
    // A press at 0 released at 1.5 s covers 3 units running and about 2.47 walking, roughly 4 s in
    // all. Walking for 2 s and then running takes about 3.7 s. Even the slowest case, about 5.5 s,
    // fits the 10 s limit below.
    const Case cases[] = {
        {"walking", -1, -1},
        {"running, held from the walk's start", 0, -1},
        {"running, then walking", 0, 1.5},
        {"walking, then running to the end", 2.0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        PlayHarness game;
        game.WaitUntilShown(kHoldToRun, 10.0);
        const double walkStart = game.GameTime();
        bool pressed = false, released = false;
        // The condition is polled as the game runs, so it also does the pressing and releasing at
        // the chosen moments of the walk.
        ASSERT_TRUE(game.RunUntil(
            [&] {
                const double into = game.GameTime() - walkStart;
                if (!pressed && c.pressAfter >= 0 && into >= c.pressAfter) {
                    game.Press(kHoldToRun);
                    pressed = true;
                }
                if (pressed && !released && c.releaseAfter >= 0 && into >= c.releaseAfter) {
                    game.Release();
                    released = true;
                }
                return game.IsShown(kWelcome);
            },
            10.0));
        // A press held to the walk's end is let go here so that the taps on the questions start
        // with nothing held.
        if (pressed && !released) game.Release();
        const char* questions[] = {"Stage1/Option1", "Stage2/Option1", "Stage3/Option1"};
        for (const char* question : questions) {
            // The view is checked one second after the question appears and before the tap, since
            // the answer moves the level on to another sub-scene.
            game.WaitUntilShown(question, 15.0).Seconds(1.0);
            EXPECT_EQ(BossViewFault(game), "") << "at " << question;
            game.Tap(question);
        }
    }
}

TEST(IntroTimeLine, ThePopupsContinueLeavesTheThirdQuestionToBeAnsweredAndTheNameIsTakenAgain) {
    PlayHarness game;
    PlayToNamePopup(game);
    TypeName(game, "Ana");
    game.Tap(kContinue).Step();
    EXPECT_FALSE(game.IsShown(kPopup));
    EXPECT_TRUE(game.IsShown(kSendOff));
    ASSERT_TRUE(game.IsShown("Stage3/Option2")) << "the third question goes away with the popup";
    game.Tap("Stage3/Option2");
    ASSERT_TRUE(game.IsShown("IntroTimeLine/Group7")) << "the answer's reply plays";
    // The send-off is already on screen, so it cannot mark the second taking of the name. The
    // reply sub-scene going away is timed instead.
    const double from = game.GameTime();
    ASSERT_TRUE(game.RunUntil([&] { return !game.IsShown("IntroTimeLine/Group7"); }, 5.0));
    EXPECT_NEAR(game.GameTime() - from, 3.0, Slack(game)) << "the answer takes the name again 3 s later";
    EXPECT_TRUE(game.IsShown(kSendOff));
    EXPECT_EQ(Level().GoAndWorkText->Value, std::string("Okay Ana") + kGoAndWork);
    ASSERT_TRUE(game.RunUntil(ReloadedIntoPositionOne, 15.0)) << game.LogText();
    EXPECT_EQ(game.SavedData()->PlayerName, "Ana");
}

// The game's content copied with the first level's `IntroLevel` switched off.
std::string ContentWithoutTheIntroWalk(const std::filesystem::path& to) {
    namespace fs = std::filesystem;
    // Files left by an interrupted run would make the copy fail, as it is not told to overwrite.
    fs::remove_all(to);
    fs::copy(PlayHarness::GameContentRoot(), to, fs::copy_options::recursive);
    const fs::path level = to / "resources/GameLevels/0.json";
    std::stringstream text;
    // The whole file is read before the same path is truncated for writing. Each stream is a
    // temporary that closes at the end of its statement, so the new text is on disk before a game
    // loads it.
    text << std::ifstream(level).rdbuf();
    std::string json = text.str();
    // Matched as plain text, including the single space after the colon, and just the first match
    // is replaced. Reformatting the asset would make the search fail.
    const std::string on = "\"IntroLevel\": true";
    const auto at = json.find(on);
    EXPECT_NE(at, std::string::npos) << "the level asset sets no IntroLevel";
    if (at != std::string::npos) json.replace(at, on.size(), "\"IntroLevel\": false");
    std::ofstream(level, std::ios::trunc) << json;
    return to.string();
}

TEST(IntroTimeLine, WithoutTheIntroWalkTheWelcomeStartsAtOnceAndTheEndIsTheResultPage) {
    PlayHarness::Options options;
    const auto root = std::filesystem::temp_directory_path() / "intro0_no_walk_content";
    options.contentRoot = ContentWithoutTheIntroWalk(root);
    {
        // The inner block ends the game before its content folder is deleted.
        PlayHarness game(options);
        game.Adverts().SetInterstitialWillShow(false);
        game.Step();  // the level's start steps run in the frame after the scene's
        EXPECT_TRUE(game.IsShown(kWelcome));
        EXPECT_FALSE(game.IsShown("IntroTimeLine/Group0"));
        EXPECT_FALSE(game.IsShown("IntroTimeLine/Canvas/AudioImage"));
        const int loads = game.Engine().Scenes().LoadCount();
        game.WaitUntilShown("Stage1/Option1", 5.0).Tap("Stage1/Option1");
        EXPECT_FALSE(game.IsShown("IntroTimeLine/Walk")) << "the walk never starts";
        game.WaitUntilShown("Stage2/Option1", 10.0).Tap("Stage2/Option1");
        game.WaitUntilShown(kPopup, 10.0);
        game.Tap(kContinue);
        game.WaitUntilShown(kSendOff, 2.0);
        // Here the level ends through the completed flag, which stays false in the normal intro.
        // The unchanged load count and the controller still being there confirm that the scene was
        // not replaced.
        EXPECT_TRUE(game.RunUntil([] { return GameManager::LevelCompletedBool; }, 10.0)) << game.LogText();
        game.Seconds(1.0);
        EXPECT_EQ(game.Engine().Scenes().LoadCount(), loads) << "no reload";
        EXPECT_TRUE(IntroTimeLineController::Instance);
    }
    std::filesystem::remove_all(root);
}
