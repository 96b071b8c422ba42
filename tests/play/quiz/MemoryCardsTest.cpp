// The memory cards played through the real game from a save at its position (116): the first
// board's time after the tap, cards live one by one as they are covered, a mismatch turning back,
// the second board after the first, the win, the fair deal, and presses on cards already turning.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/driver/ScriptDriver.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/GameManager.h"
#include "game/levels/home_family_quiz/MainCard.h"
#include "game/levels/home_family_quiz/PlayCardGamesController.h"
#include "game/levels/home_family_quiz/SceneController.h"
#include "tests/play/interviews/InterviewPlay.h"
#include "tests/support/LevelPlay.h"
#include "tests/support/PlayHarness.h"

using namespace levelplay;

namespace {
// Plays the two boards of six cards by pressing on the cards' colliders, and reads the result from
// each board's SceneController. PlayCardGamesController holds both boards and counts the finished
// ones. A test opens the level, waits in Ready until all six cards take presses, and then sorts
// them with Pairs, because the deal is random and only the ids tell which cards belong together.
// Presses made before Ready returns would fall on cards whose colliders are still off.
constexpr int kPosition = 116;
constexpr const char* kTapToStart = "MemoryCards/Canvas/TapToStart";
// Adds up to 1.8 s: 0.3 + 0.5 + 0.3 + 0.7, where each 6 * 0.05 spends 0.05 s on each of the six
// cards.
constexpr double kDealAndPreview = 6 * 0.05 + 0.5 + 6 * 0.05 + 0.7;  // until the first card is covered

// Needs the controller's Instance to exist. Any n other than 1 means the second board.
SceneController& Board(int n) {
    eng::GameObject* board = n == 1 ? PlayCardGamesController::Instance->CardsGame_1.Get()
                                    : PlayCardGamesController::Instance->CardsGame_2.Get();
    return *board->GetComponent<SceneController>();
}

// A card takes presses only while its collider is enabled, so this is the test's measure of
// whether the card can be played.
bool Live(const MainCard* card) { return card->Owner().GetComponent<eng::BoxCollider>()->Enabled(); }
// Judged by the card's back: hidden means face up.
bool FaceUp(const MainCard* card) { return !card->Card_Back->ActiveSelf(); }

// Presses in one frame; each press lands on its card's collider, and the pointers lift a frame on.
void Press(PlayHarness& game, const std::vector<MainCard*>& cards) {
    // The points are kept from the moment of the press, so each pointer lifts exactly where it
    // went down, even if the card has turned in between.
    std::vector<glm::vec2> points;
    for (MainCard* card : cards) {
        points.push_back(*eng::ScriptDriver::ScreenPointOf(card->Owner()));
        eng::Input::InjectPointerDown(points.back());
    }
    // All presses before this step belong to one frame. The releases need a frame of their own, so
    // one call takes two frames of game time.
    game.Step();
    for (const glm::vec2& at : points) eng::Input::InjectPointerUp(at);
    game.Step();
}

void TapCard(PlayHarness& game, MainCard* card) { Press(game, {card}); }

// Two cards of each pair id, in board order.
std::map<int, std::vector<MainCard*>> Pairs(SceneController& board) {
    // The map is ordered by id, so a loop over it visits pair 0 first, then 1, then 2.
    std::map<int, std::vector<MainCard*>> pairs;
    for (const auto& card : board.AddSpritesArray) pairs[card->id()].push_back(card.Get());
    return pairs;
}

// The board dealt and covered: every card live.
SceneController& Ready(PlayHarness& game, int n) {
    SceneController* board = nullptr;
    EXPECT_TRUE(game.RunUntil(
        [&] {
            // Looked up again on each try: the controller may not exist yet, and the second board
            // is used only once it is active. Until then the pointer is null and the wait goes on.
            board = PlayCardGamesController::Instance &&
                            (n == 1 || PlayCardGamesController::Instance->CardsGame_2->ActiveSelf())
                        ? &Board(n)
                        : nullptr;
            // The size is checked first because all_of is true for an empty list, and a board with
            // no cards dealt would pass as ready.
            return board && board->AddSpritesArray.size() == 6 &&
                   std::all_of(board->AddSpritesArray.begin(), board->AddSpritesArray.end(),
                               [](const auto& c) { return Live(c.Get()); });
        },
        10.0))
        << game.LogText();
    return *board;
}

void ClearBoard(PlayHarness& game, SceneController& board) {
    // Uses the known ids to match all three pairs without a miss. The 0.2 s after each tap lets
    // the card turn face up, which takes 0.05 s, before the next one is pressed.
    for (auto& [id, cards] : Pairs(board)) {
        TapCard(game, cards[0]);
        game.Seconds(0.2);
        TapCard(game, cards[1]);
        game.Seconds(0.2);
    }
}

void Open(PlayHarness& game) {
    Begin(game);
    // Returns right after the tap, before any card is dealt, so follow it with Ready before
    // pressing a card.
    game.WaitUntilShown(kTapToStart, 5.0).Tap(kTapToStart);
}
}  // namespace

TEST(MemoryCards, TheFirstBoardDealsAfterTheTapAndItsCardsGoLiveOneByOne) {
    PlayHarness game = PlayHarness::FromSave(interviewplay::SaveAt(kPosition));  // chapter 4
    Begin(game);
    const double tapped = Choose(game, kTapToStart);
    EXPECT_NEAR(SecondsUntil(game, tapped, [&] { return game.IsShown("MemoryCards/Board1"); }), 1.25, Slack(game));
    game.Step();
    SceneController& board = Board(1);
    ASSERT_EQ(board.AddSpritesArray.size(), 6u);
    // Stops 0.1 s before the first cover is due, the last stretch in which all six cards must
    // still be dead.
    game.Seconds(kDealAndPreview - 0.1);
    for (const auto& card : board.AddSpritesArray) EXPECT_FALSE(Live(card.Get())) << "no press during deal and preview";
    Press(game, {board.AddSpritesArray[0].Get()});
    game.Seconds(0.05);
    EXPECT_FALSE(board._firstRevealed) << "a press before the cover does nothing";
    int livePrev = 0;
    // Watches frame by frame. The number of live cards may stay or grow by one, as in 1, 1, 2, but
    // a jump from 1 to 3 fails. The loop leaves at six; if 40 frames are not enough, the check
    // after it fails.
    for (int step = 0; step < 40; ++step) {
        int live = 0;
        for (const auto& card : board.AddSpritesArray) live += Live(card.Get()) ? 1 : 0;
        EXPECT_LE(live - livePrev, 1) << "one card at a time";
        livePrev = live;
        if (live == 6) break;
        game.Step();
    }
    EXPECT_EQ(livePrev, 6);
    EXPECT_TRUE(PlayCardGamesController::Instance->ColorCard->ActiveSelf()) << "kept on the first board";
}

TEST(MemoryCards, AMismatchTurnsBackAfterHalfASecondAndTwoBoardsWin) {
    PlayHarness game = PlayHarness::FromSave(interviewplay::SaveAt(kPosition));  // chapter 4
    Open(game);
    SceneController& board1 = Ready(game, 1);
    auto pairs = Pairs(board1);
    // Cards of ids 0 and 1 can be no pair, so this mismatch is certain whatever the deal.
    TapCard(game, pairs[0][0]);
    game.Seconds(0.2);
    // Taken before the tap, since the tap itself uses two frames and the wait is counted from the
    // press.
    const double pressed = game.GameTime();
    TapCard(game, pairs[1][0]);
    game.Seconds(0.2);
    EXPECT_TRUE(FaceUp(pairs[0][0]) && FaceUp(pairs[1][0]));
    EXPECT_FALSE(board1.canReveal());
    // Face up 0.05 s after the press, the pair is checked: 0.5 s later it turns back.
    EXPECT_NEAR(SecondsUntil(game, pressed, [&] { return board1.canReveal(); }), 0.55, Slack(game));
    game.Seconds(0.4);
    EXPECT_FALSE(FaceUp(pairs[0][0]) || FaceUp(pairs[1][0])) << "both turned back";
    EXPECT_EQ(board1._score, 0);

    // The same board is now cleared in full, so the two cards that turned back must be playable
    // again.
    ClearBoard(game, board1);
    EXPECT_EQ(board1._score, 3);
    EXPECT_EQ(PlayCardGamesController::Instance->GamesCompleted, 1);
    // ClearBoard ends with a press frame, a release frame and 0.2 s. Going back by 0.2 s and one
    // frame from now gives about the moment of the last press, from which the 2 s to the second
    // board are counted.
    const double cleared = game.GameTime() - 0.2 - game.FrameTime();  // the third match, a tap ago
    EXPECT_NEAR(SecondsUntil(game, cleared, [&] { return game.IsShown("MemoryCards/Board2"); }), 2.0, 2 * Slack(game));
    EXPECT_FALSE(LevelEnded()) << "the first board never ends the level";

    SceneController& board2 = Ready(game, 2);
    EXPECT_FALSE(PlayCardGamesController::Instance->ColorCard->ActiveSelf()) << "hidden under the second board";
    ClearBoard(game, board2);
    EXPECT_TRUE(game.RunUntil(LevelEnded, 2.0));
    EXPECT_TRUE(GameManager::LevelCompletedBool);
    EXPECT_EQ(PlayCardGamesController::Instance->GamesCompleted, 2);
}

TEST(MemoryCards, PressesOnTurningCardsAreIgnoredAndAMatchFreesTheNextCardAtOnce) {
    PlayHarness game = PlayHarness::FromSave(interviewplay::SaveAt(kPosition));  // chapter 4
    Open(game);
    SceneController& board = Ready(game, 1);
    auto pairs = Pairs(board);

    Press(game, {pairs[0][0]});
    Press(game, {pairs[0][0]});  // again while it turns
    // Longer than the 0.55 s a mismatch takes, so if the second press had counted as a second
    // card, the board would have settled it by now.
    game.Seconds(1.0);
    EXPECT_EQ(board._score, 0) << "a card is no pair with itself";
    EXPECT_EQ(board._firstRevealed.Get(), pairs[0][0]);
    EXPECT_FALSE(board._secondRevealed);

    // One card of pair 0 is already up, so there is room for one more. None of these three has id
    // 0, so whichever is taken makes a mismatch.
    Press(game, {pairs[1][0], pairs[1][1], pairs[2][0]});  // three in one frame
    // Falls between the 0.05 s a card needs to turn up and the 0.55 s after which the pair turns
    // back, so both cards are seen face up.
    game.Seconds(0.3);
    int up = 0;
    for (const auto& card : board.AddSpritesArray) up += FaceUp(card.Get()) ? 1 : 0;
    EXPECT_EQ(up, 2) << "the first card and one more";
    game.Seconds(1.0);
    for (const auto& card : board.AddSpritesArray) EXPECT_FALSE(FaceUp(card.Get())) << "all turned back";

    TapCard(game, pairs[1][0]);
    game.Seconds(0.2);
    TapCard(game, pairs[1][1]);
    game.Seconds(0.2);
    EXPECT_EQ(board._score, 1);
    TapCard(game, pairs[2][0]);  // while the pair still animates
    game.Seconds(0.2);
    EXPECT_EQ(board._firstRevealed.Get(), pairs[2][0]) << "taken at once";
}

TEST(MemoryCards, EveryDealHoldsTwoCardsOfEachFace) {
    // Fixed seeds make each deal repeatable, and a failure prints the seed that caused it.
    for (uint32_t seed : {1u, 7u, 42u, 1234u, 99999u}) {
        eng::Random::Seed(seed);
        std::vector<int> deal = SceneController::ShuffleArray({0, 0, 1, 1, 2, 2});
        for (int id = 0; id < 3; ++id) EXPECT_EQ(std::count(deal.begin(), deal.end(), id), 2) << seed;
    }
    PlayHarness game = PlayHarness::FromSave(interviewplay::SaveAt(kPosition));  // chapter 4
    Open(game);
    SceneController& board = Ready(game, 1);
    // Checks the ids that reached the real cards. Ready has made sure of six cards, so two in each
    // group also means three groups.
    for (const auto& [id, cards] : Pairs(board)) EXPECT_EQ(cards.size(), 2u) << id;
}
