// The interface animation, timing, look, button and trigger components on the demo scene, at
// 60 frames a second: entrances and loops, the typewriter's times, the final press and its
// emoji, the tag filter of the trigger events, the timers and the per-frame spinners.
#include <gtest/gtest.h>
#include "engine/core/Reflect.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/camera/CameraComponent.h"
#include "engine/core/Time.h"
#include "engine/fx/MeshRenderer.h"
#include "engine/fx/SpriteRenderer.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/components/FlyScript.h"
#include "game/core/components/HideUIinTime.h"
#include "game/core/components/ObjectTriggerEvent.h"
#include "game/core/components/UITextTypeWriter_Dynamic.h"
#include "game/core/components/UIWaypointMovement.h"
#include "tests/game/components/DemoScene.h"

using demo::DemoScene;

namespace {
// Waits below stop a frame or two short of a due time and then pass it by about as much, because
// changes can only be seen at whole frames.
constexpr double kFrame = 1.0 / 60.0;

// Receives what a scene-bound event hands its handlers.
class EventRecorder : public eng::Behaviour {
public:
    std::vector<std::string> seen;
    // The reference can be empty, and the text "(none)" keeps such a call visible in the list.
    void Entered(eng::Ref<eng::GameObject> other) { seen.push_back(other ? other->Name() : "(none)"); }
    ENG_REFLECT(EventRecorder)
};
ENG_REFLECT_IMPL(EventRecorder, eng::Behaviour, ENG_FIELDS(), ENG_METHODS(Entered))

void Restart(eng::GameObject& o) {
    // Switching off and on again makes the components go through activation once more, so their
    // delays and entrances begin from this moment.
    o.SetActive(false);
    o.SetActive(true);
}
}  // namespace

TEST(AnimateUi, WithNoFlagItIsHiddenForItsDelayThenShowsAtItsFirstScaleWithoutMoving) {
    DemoScene scene;
    eng::GameObject& entrance = scene.Get("Canvas/Entrance");
    const glm::vec3 place = entrance.Position();
    EXPECT_EQ(entrance.LocalScale(), glm::vec3(0.0f));
    // 0.5 s is 30 frames. The first look comes after 28 of them and the next after 31, which pins
    // the moment of appearing to a gap of three frames.
    scene.Seconds(0.5 - 2 * kFrame);
    EXPECT_EQ(entrance.LocalScale(), glm::vec3(0.0f)) << "still hidden just before 0.5 s";
    scene.Seconds(3 * kFrame);
    EXPECT_EQ(entrance.LocalScale(), glm::vec3(1.0f));
    scene.Seconds(0.5);
    EXPECT_EQ(entrance.Position(), place) << "a plain entrance does not move";
    Restart(entrance);
    EXPECT_EQ(entrance.LocalScale(), glm::vec3(0.0f)) << "every activation plays the entrance again";
}

TEST(AnimateUi, ALoopWithASlideSetPulsesAndNeverSlides) {
    DemoScene scene;
    eng::GameObject& pulse = scene.Get("Canvas/Pulse");
    const float x = pulse.Position().x;
    // The start values lie outside the expected range of scales, so the first sample replaces
    // both.
    float lowest = 10, highest = 0;
    for (int i = 0; i < 120; ++i) {
        scene.Frames(1);
        // Compared in every frame and without tolerance, since a slide that came back to its start
        // would escape a check made only at the end.
        EXPECT_EQ(pulse.Position().x, x);
        lowest = std::min(lowest, pulse.LocalScale().x);
        highest = std::max(highest, pulse.LocalScale().x);
    }
    EXPECT_NEAR(lowest, 1.0f, 0.01f);
    EXPECT_NEAR(highest, 1.05f, 0.01f);
}

TEST(AnimateUi, TheScalePopPlaysWhileTheGameIsPaused) {
    DemoScene scene;
    eng::GameObject& pop = scene.Get("Canvas/Pop");
    scene.Seconds(1.0);
    eng::Time::SetTimeScale(0);
    // The restart follows the change of time scale, so the whole pop has to run on real time.
    // After 3 frames (0.05 s) it is still growing; after 43 (about 0.72 s) the 0.4 s are well
    // past.
    Restart(pop);
    EXPECT_EQ(pop.LocalScale(), glm::vec3(0.0f));
    scene.Frames(3);
    EXPECT_LT(pop.LocalScale().x, 1.0f);
    scene.Frames(40);
    EXPECT_EQ(pop.LocalScale(), glm::vec3(1.0f)) << "0.4 s of real time at time scale 0";
    eng::Time::SetTimeScale(1);
}

TEST(TypeWriter, TypesOneCharacterEachWaitAndAnEmptyTextEndsAtOnce) {
    struct Case {
        std::string story;
        std::vector<std::pair<double, std::string>> shown;  // game seconds after activation, text
    };
    // The first character shows at once and each further one after 0.5 s, so three characters are
    // complete just after 1.0 s, not 1.5 s. In the third story the letter \xc3\xa9 takes two bytes
    // in UTF-8; typing byte by byte would show half a letter at first.
    const Case cases[] = {
        {"abc", {{0.0, "a"}, {0.5 - 2 * kFrame, "a"}, {0.5 + kFrame, "ab"}, {1.0 + kFrame, "abc"}, {3.0, "abc"}}},
        {"", {{0.0, ""}, {1.0, ""}}},
        {"\xc3\xa9t\xc3\xa9", {{0.0, "\xc3\xa9"}, {0.5 + kFrame, "\xc3\xa9t"}, {1.0 + kFrame, "\xc3\xa9t\xc3\xa9"}}},
    };
    for (const Case& c : cases) {
        DemoScene scene;
        eng::GameObject& writer = scene.Get("Canvas/Typewriter");
        writer.GetComponent<UITextTypeWriter_Dynamic>()->TimeToSpeak = 0.5f;
        // The text is replaced while the object is inactive, so the typing that begins on
        // activation works with the new story from its first character.
        writer.SetActive(false);
        writer.GetComponent<eng::Text>()->Value = c.story;
        writer.SetActive(true);
        const double start = scene.Now();
        for (const auto& [at, text] : c.shown) {
            // Each wait is the distance from the time already passed to the wanted one, so
            // rounding to whole frames does not build up over the steps. The times in a case must
            // therefore be in rising order.
            scene.Seconds(at - (scene.Now() - start));
            EXPECT_EQ(writer.GetComponent<eng::Text>()->Value, text) << "\"" << c.story << "\" at " << at << " s";
        }
    }
}

TEST(RemoveButton, OnlyAPressReleasedWithoutLeavingCountsAndOnlyOnce) {
    struct Step {
        bool leaveFirst;
        bool counts;
    };
    struct Case {
        const char* button;
        const char* emoji;
        std::vector<Step> presses;
    };
    // In the first case the counted press disables the button, so the second press does nothing.
    // In the second case the press that leaves the button does not use it up, so the next one
    // still counts.
    const Case cases[] = {
        {"Canvas/GoodButton", "Canvas/GoodEmoji", {{false, true}, {false, false}}},
        {"Canvas/GoodButton", "Canvas/GoodEmoji", {{true, false}, {false, true}}},
        {"Canvas/BadButton", "Canvas/BadEmoji", {{false, true}}},
    };
    for (const Case& c : cases) {
        DemoScene scene;
        eng::GameObject& button = scene.Get(c.button);
        eng::GameObject* emoji = DemoScene::Any(c.emoji);
        const glm::vec2 on = scene.PointOf(c.button);
        for (const Step& s : c.presses) {
            // The emoji is hidden again before each press, so that whatever shows afterwards was
            // caused by this press.
            emoji->SetActive(false);
            // A press that does not count must leave the button as it found it: still enabled
            // after a drag off it, still disabled after the final press.
            const bool enabledBefore = button.GetComponent<eng::Button>()->Enabled();
            scene.Down(on);
            if (s.leaveFirst) scene.Move({on.x, on.y + 400});
            scene.Up(s.leaveFirst ? glm::vec2(on.x, on.y + 400) : on);
            EXPECT_FALSE(emoji->ActiveSelf()) << c.button << ": not before 0.025 s";
            // 0.025 s is one and a half frames, so the second frame (about 0.033 s) is the first
            // one past the delay.
            scene.Frames(2);
            EXPECT_EQ(emoji->ActiveSelf(), s.counts) << c.button << " leave first " << s.leaveFirst;
            if (s.counts) {
                EXPECT_FALSE(button.GetComponent<eng::Button>()->Enabled()) << c.button;
                EXPECT_EQ(glm::vec2(emoji->Position()), glm::vec2(button.Position())) << "shown on the button";
            } else {
                EXPECT_EQ(button.GetComponent<eng::Button>()->Enabled(), enabledBefore) << c.button;
            }
        }
    }
}

TEST(ObjectTrigger, TheDefaultTagPassesOnlyUntaggedObjectsAndAnEmptyTagPassesAll) {
    struct Case {
        std::string matchTag;
        std::vector<std::string> passed;
    };
    // The middle case switches the filter off with an empty tag. The other two each let through
    // just one of the two visitors, which shows that the tag is compared and not merely present.
    const Case cases[] = {{"Untagged", {"Visitor"}}, {"", {"Visitor", "TaggedVisitor"}}, {"Player", {"TaggedVisitor"}}};
    for (const Case& c : cases) {
        DemoScene scene;
        eng::GameObject& zone = scene.Get("TriggerZone");
        auto* trigger = zone.GetComponent<ObjectTriggerEvent>();
        trigger->matchTag = c.matchTag;
        auto* recorder = zone.AddComponent<EventRecorder>();
        eng::EventBinding b;
        b.Target = &zone;
        b.Method = "Entered";
        // The handler takes a game object, so the binding asks for the Object kind, unlike the
        // Record kind needed by handlers that receive a struct.
        b.Argument = eng::ArgKind::Object;
        b.Dynamic = true;
        trigger->onTriggerEnter.push_back(b);
        for (const char* visitor : {"Visitor", "TaggedVisitor"}) {
            scene.Get(visitor).SetPosition(zone.Position());
            // Three frames are 0.05 s, enough for two physics steps of 0.02 s to notice the
            // overlap. Visitor stays inside while TaggedVisitor arrives, so the order of the
            // recorded names follows this loop.
            scene.Frames(3);
        }
        EXPECT_EQ(recorder->seen, c.passed) << "matchTag \"" << c.matchTag << "\"";
        EXPECT_TRUE(scene.game.Logged("Visitor")) << "every entry is logged with the other's tag";
        // The line with the other object's tag is written before the filter matters: it is
        // expected with the filter set to "Untagged" as well, when the tagged visitor is not
        // passed on.
        EXPECT_TRUE(scene.game.Logged("=> Player"));
        for (const std::string& name : c.passed) EXPECT_TRUE(scene.game.Logged("OnTriggerEnter : " + name)) << name;
        scene.Get("Visitor").SetPosition({-10, 0, 0});
        scene.Frames(3);
        // Leaving goes through the same filter as entering, so the untagged Visitor's exit goes
        // unreported only when the tag asked for is Player.
        EXPECT_EQ(scene.game.Logged("onTriggerExit : Visitor"), c.matchTag != "Player") << c.matchTag;
    }
}

TEST(Timers, HideAfterTheirTimeDestroyAfterTheirsAndTheTextTimerDeactivates) {
    DemoScene scene;
    eng::GameObject& hide = scene.Get("Timers/HideinTime");
    auto* mesh = hide.GetComponent<eng::MeshRenderer>();
    auto* ui = scene.Get("Canvas/HideUIinTime").GetComponent<HideUIinTime>();
    ui->time = 1.25f;
    // The scene has already activated this object with its former time; activating it again makes
    // the new 1.25 s count from here.
    Restart(ui->Owner());
    scene.Seconds(1.25 - 2 * kFrame);
    EXPECT_TRUE(ui->Owner().ActiveSelf());
    scene.Seconds(3 * kFrame);
    EXPECT_FALSE(ui->Owner().ActiveSelf()) << "fractional seconds";
    // The wait is worked out from the scene's clock, so it ends two frames before the 3 s mark
    // whatever the steps above took. The four frames that follow then end two frames after it.
    scene.Seconds(3.0 - scene.Now() - 2 * kFrame);
    EXPECT_TRUE(mesh->Enabled());
    EXPECT_TRUE(scene.game.Find("Timers/DestroyInTime"));
    scene.Seconds(4 * kFrame);
    EXPECT_FALSE(mesh->Enabled()) << "the mesh is hidden";
    EXPECT_TRUE(hide.ActiveInHierarchy()) << "the object stays active";
    EXPECT_FALSE(scene.game.Find("Timers/DestroyInTime")) << "destroyed 3 s after its first frame";
}

TEST(UiWaypoints, EachLegRunsAtTheSpeedWithoutSnappingThenWaits) {
    DemoScene scene;
    eng::GameObject& mover = scene.Get("Canvas/Waypoints");
    const glm::vec3 a = scene.Get("Canvas/WaypointA").Position();
    const glm::vec3 b = scene.Get("Canvas/WaypointB").Position();
    // The time for one leg is its length divided by the speed of 240 units a second, which is 4
    // units a frame. The tolerances below are written as that speed times one or two frames.
    const float leg = glm::length(b - a) / 240.0f;  // 1.5 s
    scene.Seconds(leg / 2);
    EXPECT_NEAR(mover.Position().x, (a.x + b.x) / 2, 240.0f * 2 * kFrame);
    scene.Seconds(leg / 2 + 0.25);
    // The sign matters: stopping beyond the waypoint would make this negative, and the mover is
    // only allowed to stop short.
    const float shortOf = b.x - mover.Position().x;
    EXPECT_GE(shortOf, 0.0f);
    EXPECT_LE(shortOf, 240.0f * kFrame + 0.01f) << "stops within one frame's step of the waypoint";
    const glm::vec3 waiting = mover.Position();
    scene.Seconds(0.2);
    EXPECT_EQ(mover.Position(), waiting) << "waits between waypoints";
    // About 0.45 s of the pause have gone by at this point. The extra 0.3 + 0.1 s besides the leg
    // itself let the return finish for any pause up to about 0.85 s.
    scene.Seconds(0.3 + leg + 0.1);
    EXPECT_NEAR(mover.Position().x, a.x, 240.0f * kFrame + 0.01f) << "then back to the first";
}

TEST(UiWaypoints, ASpeedOfZeroIsReportedAndMovesNothing) {
    DemoScene scene;
    auto* move = scene.Get("Canvas/Waypoints").GetComponent<UIWaypointMovement>();
    // The sequence already running is stopped first, so the one started below, which has a speed
    // of 0 from its beginning, is the only one that could move the object.
    move->StopAllSequences();
    move->movementSpeed = 0;
    const glm::vec3 at = move->Owner().Position();
    move->StartSequence(move->MoveAlongCurve());
    scene.Seconds(1);
    EXPECT_EQ(move->Owner().Position(), at);
    EXPECT_TRUE(scene.game.Logged("movementSpeed is 0"));
}

TEST(SceneLooks, SpinnersTurnPerFrameAndLooksFollowTheirSettings) {
    DemoScene scene;
    const float yaw0 = scene.Get("RotateMe").LocalEuler().y;
    scene.Frames(30);
    // Adding 360 before taking the remainder keeps the result right when the angle wraps: from 350
    // to 20 gives 20 - 350 + 360 = 30.
    EXPECT_NEAR(std::fmod(scene.Get("RotateMe").LocalEuler().y - yaw0 + 360.0f, 360.0f), 30.0f, 1e-2f)
        << "1 degree a frame, whatever the frame time";
    const glm::vec2 offset = scene.Component<eng::MeshRenderer>("AnimateTexture").TextureOffset;
    const float t = static_cast<float>(eng::Time::GameTime());
    // The offset follows the game clock and not a count of frames: 0.25 a second along x gives
    // 0.125 at 0.5 s.
    EXPECT_NEAR(offset.x, 0.25f * t, 1e-4f);
    EXPECT_NEAR(offset.y, 0.1f * t, 1e-4f);
    for (const glm::vec4& c : scene.Component<eng::MeshRenderer>("addColor").Colours())
        EXPECT_EQ(c, glm::vec4(0.1f, 0.1f, 0.1f, 1.0f));
    EXPECT_FALSE(DemoScene::Any("Meshonoff/Hidden")->GetComponent<eng::MeshRenderer>()->Enabled());
    eng::CameraComponent* camera = eng::CameraComponent::Main();
    const glm::vec3 over = camera->WorldToScreenPoint(scene.Get("RotateMe").Position());
    // The tag's position is compared directly with pixels from the camera, so this check relies on
    // a canvas whose positions are screen pixels.
    EXPECT_NEAR(scene.Get("Canvas/PinnedTag").Position().x, over.x, 0.5f) << "pinned over its object";
    EXPECT_NEAR(scene.Get("Canvas/PinnedTag").Position().y, over.y, 0.5f);
}

TEST(SceneLooks, TheFlightVisitsEachPointOnceAndStaysOnTheLast) {
    DemoScene scene;
    auto& fly = scene.Component<FlyScript>("Fly");
    std::vector<int> visited;
    // The limit of 1200 frames (20 s) ends the test with a failed comparison if the flight never
    // reaches index 3, instead of looping for ever.
    for (int i = 0; i < 60 * 20 && fly.CurrentIndex() < 3; ++i) {
        scene.Frames(1);
        // Only changes of index are kept, so a return to an earlier point would show as an extra
        // entry in the list.
        if (visited.empty() || visited.back() != fly.CurrentIndex()) visited.push_back(fly.CurrentIndex());
    }
    EXPECT_EQ(visited, (std::vector<int>{0, 1, 2, 3}));
    scene.Seconds(2);
    const glm::vec3 last = scene.Get("FlyPoints/C").Position();
    EXPECT_LT(glm::length(scene.Get("Fly").Position() - last), 1e-3f);
}

TEST(SceneLooks, TheShoeGetsOneStepOfForceAlongItsForwardAxis) {
    DemoScene scene;
    eng::GameObject* shoe = DemoScene::Any("Shoe/Thrown");
    // The object is turned before it is activated, so the force meets the new facing: a yaw of 90
    // degrees swings the forward axis from +z to +x.
    shoe->SetEuler({0, 90, 0});
    shoe->SetActive(true);
    scene.Frames(1);
    const glm::vec3 v = shoe->GetComponent<eng::Rigidbody>()->Velocity();
    // Speed gained is force times time over mass: 200 * 0.02 / 1 = 4 units a second.
    EXPECT_NEAR(v.x, 200.0f * eng::Time::FixedDeltaTime(), 0.05f) << "200 for one 0.02 s step on mass 1, along +x";
    EXPECT_NEAR(v.z, 0.0f, 1e-3f);
    scene.Frames(5);
    // Five frames hold several physics steps, and each would add another 4 if the force went on.
    EXPECT_NEAR(shoe->GetComponent<eng::Rigidbody>()->Velocity().x, v.x, 0.05f) << "no force after that step";
}

TEST(SceneButton, HighlightsWhileOverPressesInLetsOutAndSendsItsMessage) {
    DemoScene scene;
    eng::GameObject& button = scene.Get("SpriteButton");
    auto* sprite = button.GetComponent<eng::SpriteRenderer>();
    const glm::vec2 at = scene.PointOf("SpriteButton");
    scene.Move(at);
    EXPECT_EQ(sprite->Colour, (eng::Color{0, 1, 1, 1}));
    scene.Down(at);
    EXPECT_EQ(button.LocalScale(), glm::vec3(0.4f, 0.4f, 1.0f));
    scene.Up(at);
    // The pressed scale is 0.4 and the released one 0.3 in x and y, while z keeps its 1
    // throughout. The message is checked after this release, with the pointer still over the
    // button.
    EXPECT_EQ(button.LocalScale(), glm::vec3(0.3f, 0.3f, 1.0f));
    EXPECT_FALSE(DemoScene::Any("Canvas/HideUIinTime")->ActiveSelf()) << "HideNow sent to the target";
    // The pointer leaves only now, after the release, so the return to white is tested apart from
    // the press.
    scene.Move({at.x + 300, at.y + 300});
    EXPECT_EQ(sprite->Colour, eng::Color::White());
}
