/*
 * Lets a developer jump to a level and change the cash from an overlay menu. Display creates the
 * menu, and OnEnable fills its texts from the GameManager. The cash buttons change the value and
 * then call RefreshText, so the screen follows the memory. A level jump parses and checks the
 * typed text first, and changes nothing unless both steps pass.
 */
#include "game/core/DebugMenu.h"

#include <charconv>
#include <string>
#include <system_error>
#include <variant>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Saturate.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneLoader.h"
#include "game/core/GameManager.h"
#include "game/core/LoadLevelsOrderData.h"
#include "game/core/UiRefs.h"

namespace {
constexpr int kGameScene = 1;
constexpr int kCoinsAdded = 250;

// Without the order data the length is 0, so OnSetLevel refuses every position.
int LevelOrderLength() {
    return LoadLevelsOrderData::Instance ? static_cast<int>(LoadLevelsOrderData::Instance->LevelsOrderData.size()) : 0;
}

// Position 0 is left out and the last index is the length minus one: an order of 12 entries reads
// "1-11".
std::string RangeMessage() { return eng::Str("Select Level from range of 1-", LevelOrderLength() - 1); }

// The whole text as a decimal integer, or why not: no spaces, signs other than '-', or trailing text.
std::variant<int, std::string> ParsePosition(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Tested first so that a well-formed number too big for an int gets its own message instead of
    // "Not a whole number".
    if (error == std::errc::result_out_of_range) return eng::Str("Number too large: ", text);
    // Empty text fails with an error code, while "12 " parses as 12 but stops before the end; both
    // are refused here.
    if (error != std::errc() || stop != end) return eng::Str("Not a whole number: ", text);
    return value;
}
}  // namespace

void DebugMenu::Display() {
    eng::GameObject* menu = eng::SceneLoader::Instantiate(kResource);
    if (!menu) {
        eng::Log::Error(eng::Str("DebugMenu: the resource \"", kResource, "\" could not be made; no menu"));
        return;
    }
    menu->SetActive(true);
}

void DebugMenu::OnEnable() { RefreshText(); }

void DebugMenu::RefreshText() {
    uirefs::SetText(levelRangeText, eng::Str(RangeMessage(), "\n Current level index : ",
                                             GameManager::Instance ? GameManager::Instance->CurrentLevel : 0));
    uirefs::SetText(versionText, "v" + eng::Platform::App().Version());
    uirefs::SetText(coinsText, eng::Str("Coins : ", GameManager::Instance ? GameManager::Instance->GameCoins : 0));
    // Every refresh also wipes the last error, so a message from OnSetLevel disappears when a cash
    // button is pressed.
    uirefs::SetText(errorText, "");
}

void DebugMenu::OnSetLevel() {
    // An unset input field is read as empty text and ends in the same error message as a blank
    // entry.
    const std::variant<int, std::string> parsed = ParsePosition(inputField ? inputField->GetText() : "");
    if (const std::string* problem = std::get_if<std::string>(&parsed)) {
        uirefs::SetText(errorText, *problem);
        return;
    }
    const int position = std::get<int>(parsed);
    // With 12 entries this lets 1 to 11 through. The GameManager is tested here too, as the lines
    // below use it unchecked.
    if (position <= 0 || position >= LevelOrderLength() || !GameManager::Instance) {
        uirefs::SetText(errorText, RangeMessage());
        return;
    }
    GameManager::Instance->CurrentLevel = position;
    // Saved before the scene load is requested, so the chosen position is already stored when the
    // game scene starts.
    GameManager::Instance->SaveGameData();
    eng::Engine::Current().Scenes().Load(kGameScene);
    eng::Destroy(&Owner());
}

void DebugMenu::OnCoinAddBtnClicked() {
    if (GameManager::Instance)
        GameManager::Instance->GameCoins = eng::SaturatedAdd(GameManager::Instance->GameCoins, kCoinsAdded);
    RefreshText();
}

void DebugMenu::OnCoinResetBtnClicked() {
    if (GameManager::Instance) GameManager::Instance->GameCoins = 0;
    RefreshText();
}

// Closing runs as a sequence, so the menu object stays alive for three more frames before it is
// destroyed; OnSetLevel asks for the destruction at once.
void DebugMenu::OnCloseBtnClicked() { StartSequence(CloseAfterThreeFrames()); }

eng::Task DebugMenu::CloseAfterThreeFrames() {
    co_await eng::Frames(3);
    eng::Destroy(&Owner());
}

ENG_REFLECT_IMPL(DebugMenu, eng::Behaviour, ENG_FIELDS(inputField, levelRangeText, errorText, versionText, coinsText),
                 ENG_METHODS(RefreshText, OnSetLevel, OnCoinAddBtnClicked, OnCoinResetBtnClicked, OnCloseBtnClicked))
