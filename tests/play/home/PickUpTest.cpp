// The pick-up levels from saves at their positions (19 the son, 38 the dog, 77 the trainer, walks
// done): the candidates take taps from 12.3 s after the lift and not before, the player holds the
// variant's picture, and only candidate 2 wins, 4.5 s after the tap, in every variant.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/BoxCollider.h"
#include "game/core/GameManager.h"
#include "tests/support/LevelPlay.h"
#include "tests/support/PlayHarness.h"

using namespace levelplay;

namespace {
struct Variant {
    int position;
    std::string candidate;  // the candidates' path, less their number
    std::string picture;    // the picture in the player's hand
};
const Variant kVariants[] = {
    {19, "Scene/Kid", "HoldL/KidPic"},
    {38, "Scene/Dog", "HoldL/DogPic"},
    {77, "Scene/Trainer", "HoldL/TrinerPic"},
};

bool Tappable(const PlayHarness& game, const std::string& path) {
    const eng::GameObject* object = game.Find(path);
    const auto* collider = object ? object->GetComponent<eng::BoxCollider>() : nullptr;
    return collider && collider->Enabled();
}

double Lift(PlayHarness& game) {
    Begin(game);
    return Choose(game, "Scene/Canvas/CallButton/Answer");
}
}  // namespace

TEST(PickUp, TheCandidatesTakeTapsFromTwelvePointThreeSecondsAfterTheLiftWithTheVariantsPicture) {
    for (const Variant& v : kVariants) {
        SCOPED_TRACE(v.position);
        PlayHarness game = PlayHarness::FromSave(PlayHarness::SaveWalkedAt(v.position));
        const double lifted = Lift(game);
        game.Seconds(11.5).Tap(v.candidate + "2");
        EXPECT_NEAR(SecondsUntil(game, lifted, [&] { return Tappable(game, v.candidate + "2"); }), 12.3, Slack(game));
        EXPECT_FALSE(game.IsShown("Scene/Canvas/BossSpeechCorrect")) << "the early tap counted";
        EXPECT_TRUE(game.IsShown("Scene/Canvas/SelectSonText"));
        for (const Variant& other : kVariants) EXPECT_EQ(game.IsShown(other.picture), other.picture == v.picture);
    }
}

TEST(PickUp, OnlyTheSecondCandidateWinsFourPointFiveSecondsAfterTheTap) {
    struct Row {
        const Variant& variant;
        int candidate;
    };
    const Row rows[] = {{kVariants[0], 2}, {kVariants[0], 1}, {kVariants[1], 2},
                        {kVariants[1], 3}, {kVariants[2], 2}, {kVariants[2], 4}};
    for (const Row& r : rows) {
        const std::string candidate = r.variant.candidate + std::to_string(r.candidate);
        SCOPED_TRACE(candidate + " at " + std::to_string(r.variant.position));
        const GameData save = PlayHarness::SaveWalkedAt(r.variant.position);
        PlayHarness game = PlayHarness::FromSave(save);
        Lift(game);
        game.WaitUntilShown("Scene/Canvas/SelectSonText", 15.0);
        const double tapped = Choose(game, candidate);
        game.Step(2);
        EXPECT_FALSE(Tappable(game, r.variant.candidate + "1") || Tappable(game, r.variant.candidate + "2"))
            << "one tap decides";
        EXPECT_NEAR(SecondsUntil(game, tapped, LevelEnded), 4.5, Slack(game));
        const bool won = r.candidate == 2;
        EXPECT_EQ(GameManager::LevelCompletedBool, won);
        EXPECT_FALSE(game.IsShown(won ? "Scene/Canvas/BossSpeechCorrect" : "Scene/Canvas/BossSpeechWrong"));
        ExpectResultSave(game, save, won);
    }
}
