// The two car-painting levels, played through the game from saves at their positions (30, the
// boss's call; 75, the gift car's intro with the walk behind it): the paint stage with its palette
// and Done after 10 s, the closing sequence after Done, and the four tyres of the pump stage with
// their perfect and poor pumps at 60 and 120 frames a second.
#include <gtest/gtest.h>

#include "game/core/GameManager.h"
#include "game/levels/bosslife/CarPaintingLevel.h"
#include "tests/play/bosslife/BossLifePlay.h"
#include "tests/support/LevelPlay.h"

using namespace levelplay;

namespace {
// One run of a test in numbers. `position` picks the save and also the way in that ToThePaintStage
// takes, `root` prefixes the call button's path and labels the run, and `closing` is the expected
// length of the ending. The tyre test adds its own 1.5 s in front of that, because its closing
// sequence follows the last pump and not the Done button.
struct CarLevel {
    int position;
    const char* root;
    double closing;  // from Done to the level end
};
constexpr CarLevel kCall{30, "PaintCar", 7.2};
constexpr CarLevel kGift{75, "GiftCar", 2.7};

// Dereferences the running level without a check, so call it only once Begin has started the
// level.
CarPaintingLevel& Level() { return *CarPaintingLevel::Running(); }

PlayHarness::Options At(const GameData& save, double frameTime) {
    PlayHarness::Options o;
    o.save = save;
    o.frameTime = frameTime;
    return o;
}

// From the level's start to the paint stage: the call lifted, or the intro's tap once it pauses.
// Returns the game time the stage opened.
double ToThePaintStage(PlayHarness& game, const CarLevel& level) {
    // The branch goes by position alone: a further CarLevel with any position but 30 would take
    // the gift car's tap.
    if (level.position == kCall.position) {
        Choose(game, std::string(level.root) + "/Canvas/CallButton/Answer");
    } else {
        game.WaitUntilShown("GiftCar/Canvas/TapToStart", 5.0);
        // Three idle seconds with the tap on screen show that the stage waits for the player and
        // does not open on a timer.
        game.Seconds(3.0);
        EXPECT_FALSE(game.IsShown("Paint/SelectColorParent")) << "nothing starts before the tap";
        Choose(game, "GiftCar/Canvas/TapToStart");
    }
    game.WaitUntilShown("Paint/SelectColorParent", 12.0);
    return game.GameTime();
}

// Holds the pump button until the counter reads `count` (or, with 0, until it lets go by itself)
// and releases it.
void Pump(PlayHarness& game, int count) {
    game.WaitUntilShown("Paint/TapAndHold", 5.0);
    game.Press("Paint/TapAndHold");
    while (Level().StartCounting && (count == 0 || Level().CountNumber < count)) game.Step();
    game.Release();
}
}  // namespace

TEST(CarPainting, DoneShowsAfterTenSecondsAndTheClosingSequenceEndsTheLevelWon) {
    for (const CarLevel& level : {kCall, kGift}) {
        SCOPED_TRACE(level.root);
        const GameData save = bosslife::SaveAt(level.position);
        PlayHarness game = PlayHarness::FromSave(save);
        Begin(game);
        const double opened = ToThePaintStage(game, level);
        EXPECT_TRUE(game.IsShown("Garage/Gun/Spray1")) << "the first colour is chosen";
        EXPECT_TRUE(game.IsShown("SelectColorParent/Color1/Mark"));
        Choose(game, "Paint/SelectColorParent/Color3");
        // Just one of the four sprays and marks may show. With Color3 chosen, i = 1 also proves
        // that the colour selected at the start was switched off.
        for (int i = 1; i <= 4; ++i) {
            const std::string n = std::to_string(i);
            EXPECT_EQ(game.IsShown("Garage/Gun/Spray" + n), i == 3) << n;
            EXPECT_EQ(game.IsShown("SelectColorParent/Color" + n + "/Mark"), i == 3) << n;
        }
        // Timed from the opening of the stage, not from the colour choice, so picking a colour
        // must not restart the ten seconds.
        EXPECT_NEAR(SecondsUntil(game, opened, [&] { return game.IsShown("Paint/DoneBtn"); }), 10.0, Slack(game));
        const double done = Choose(game, "Paint/DoneBtn/Done");
        EXPECT_FALSE(Level().CanPaintCarNow);
        EXPECT_FALSE(game.IsShown("Paint/SelectColorParent"));
        EXPECT_NEAR(SecondsUntil(game, done, LevelEnded), level.closing, Slack(game));
        EXPECT_TRUE(GameManager::LevelCompletedBool);
        EXPECT_TRUE(game.IsShown("BossCar/BossInCar"));
        ExpectResultSave(game, save, true);
    }
}

TEST(CarPainting, FourTyresPumpedPerfectOrPoorAtSixtyAndOneHundredTwentyFramesThenTheClosing) {
    struct Run {
        CarLevel level;
        double frameTime;
    };
    for (const Run& run : {Run{kCall, 1.0 / 60.0}, Run{kGift, 1.0 / 120.0}}) {
        SCOPED_TRACE(run.level.root);
        const GameData save = bosslife::SaveAt(run.level.position);
        PlayHarness game(At(save, run.frameTime));
        Begin(game);
        ToThePaintStage(game, run.level);
        game.WaitUntilShown("Paint/DoneBtn", 11.0);
        Choose(game, "Paint/DoneBtn/Tyres");
        EXPECT_FALSE(game.IsShown("Paint/DoneBtn")) << "the pump stage takes the paint stage's place";

        // The four counts sit on both edges of the perfect range: 79 and 101 fall just outside, 80
        // and 100 just inside. Each Pump waits for the button to show again, which carries the
        // test from one tyre to the next.
        Pump(game, 79);
        EXPECT_TRUE(game.IsShown("Paint/ohNo")) << "79 is a poor pump";
        EXPECT_FALSE(game.IsShown("Paint/Happy"));
        EXPECT_FLOAT_EQ(Level().AllTyres[0]->GetBlendShapeWeight(0), 79.0f) << "the tyre keeps its inflation";
        Pump(game, 80);
        EXPECT_TRUE(game.IsShown("Paint/Happy")) << "80 is perfect";
        // The praise is indexed by the tyre, counted from 0: the second tyre shows string 1 and
        // the fourth string 3. A poor pump writes no text, so after the third tyre string 1 is
        // still there.
        EXPECT_EQ(Level().AwesomeText->Value, Level().AwesomeStrings[1]);
        Pump(game, 101);
        EXPECT_EQ(Level().AwesomeText->Value, Level().AwesomeStrings[1]) << "101 is a poor pump";
        Pump(game, 100);
        EXPECT_EQ(Level().AwesomeText->Value, Level().AwesomeStrings[3]) << "100 is perfect";
        // Read straight after the fourth release, since the ending is timed from letting go. The
        // call level should end 1.5 + 7.2 = 8.7 s later, the gift level 1.5 + 2.7 = 4.2 s.
        const double released = game.GameTime();
        EXPECT_NEAR(SecondsUntil(game, released, LevelEnded), 1.5 + run.level.closing, Slack(game))
            << "0.5 s of feedback, 1 s to the last view, then the closing sequence";
        EXPECT_TRUE(GameManager::LevelCompletedBool);
    }
}

TEST(CarPainting, AHeldPumpCountsOneStepAFrameAtMostAndLetsGoAtOneHundredTwentyOneWithTheTyreFull) {
    for (const double frameTime : {1.0 / 60.0, 1.0 / 120.0}) {
        SCOPED_TRACE(frameTime);
        PlayHarness game(At(bosslife::SaveAt(kGift.position), frameTime));
        Begin(game);
        ToThePaintStage(game, kGift);
        game.WaitUntilShown("Paint/DoneBtn", 11.0);
        Choose(game, "Paint/DoneBtn/Tyres");
        game.WaitUntilShown("Paint/TapAndHold", 5.0);
        game.Press("Paint/TapAndHold");
        int frames = 1;
        while (Level().StartCounting) {
            game.Step();
            ++frames;
        }
        // At 120 frames a second a frame lasts about 0.0083 s, below the 0.01 limit, so 121 steps
        // take 242 frames; at 60 they take 121. Both come to about two seconds of holding.
        const int perStep = frameTime < 1.0 / 100.0 ? 2 : 1;
        EXPECT_NEAR(frames, 121 * perStep, 2) << "one step a frame at 60, one every second frame at 120";
        EXPECT_FLOAT_EQ(Level().AllTyres[0]->GetBlendShapeWeight(0), 120.0f);
        EXPECT_TRUE(game.IsShown("Paint/ohNo")) << "held to the end is a poor pump";
        // The level has already let go by itself, so this late release must not score the tyre
        // again or skip one.
        game.Release();
        EXPECT_EQ(Level().PositionIndex, 1) << "a release after the automatic one does nothing";
        // Just past the 0.5 s of feedback, after which the index moves on and the needle is reset.
        game.Seconds(0.6);
        EXPECT_EQ(Level().PositionIndex, 2) << "on to the second tyre";
        EXPECT_TRUE(Near(Level().Pointer->Euler(), {0.0f, 0.0f, 20.0f})) << "the needle snaps back";
    }
}
