/*
 * Opens the card level and hands over to the boards. Start prepares the desk and the tap prompt,
 * TapToStartClick launches StartLevel, and that coroutine shows CardsGame_1. From there
 * SceneController drives the level through Instance: it raises GamesCompleted when a board is
 * cleared and shows CardsGame_2 after the first.
 */
#include "game/levels/home_family_quiz/PlayCardGamesController.h"

#include "engine/core/Reflect.h"
#include "engine/core/Statics.h"
#include "game/core/GameManager.h"
#include "game/core/TapToStartOpening.h"
#include "game/core/changeAlpha.h"

eng::Ref<PlayCardGamesController> PlayCardGamesController::Instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { PlayCardGamesController::Instance = nullptr; });
}

void PlayCardGamesController::Awake() { Instance = this; }

void PlayCardGamesController::Start() {
    LevelScript::Start();
    LoadControllers("Controllers/Zoda_Boss_1", "Controllers/Boss_AnimController");
    ShowBossDeskProps();
    ShowTapToStart();
}

void PlayCardGamesController::ShowTapToStart() { TapToStartOpening::BossFormShowTapToStart(AllPositions); }

void PlayCardGamesController::TapToStartClick() {
    if (GameManager::Instance) HideAll(GameManager::Instance->BossLaptop);
    TapToStartOpening::TapToStartClick(*this, StartLevel());
}

eng::Task PlayCardGamesController::StartLevel() {
    if (changeAlpha::Instance) changeAlpha::Instance->FadeInStart();
    // The wait lets the fade run before the text goes and the player is seated; the board follows
    // 1.25 s after the start (0.75 + 0.5).
    co_await eng::Wait(0.75);
    Hide(BossMainText);
    SitInOfficeChair();
    co_await eng::Wait(0.5);
    Show(CardsGame_1);
}

ENG_REFLECT_IMPL(PlayCardGamesController, LevelScript,
                 ENG_FIELDS(CallButton, BossMainText, CardsGame_1, CardsGame_2, ColorCard, GamesCompleted),
                 ENG_METHODS(ShowTapToStart, TapToStartClick, StartLevel))
