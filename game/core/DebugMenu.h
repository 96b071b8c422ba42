// The developer menu, made from the resource "DebugMenu" on demand and destroyed when it closes:
// the version, the level range and the current level; a jump to any position of the level order
// but the intro (the typed position must be a whole decimal number, 0 < n < the order's length);
// cash added or cleared in memory only, saved with the next save of anything else.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

class DebugMenu : public eng::Behaviour {
public:
    static constexpr const char* kResource = "DebugMenu";

    eng::Ref<eng::InputField> inputField;
    eng::Ref<eng::Text> levelRangeText, errorText, versionText, coinsText;

    // Makes a new menu from the resource and shows it.
    static void Display();

    void OnEnable() override;
    void RefreshText();
    void OnSetLevel();
    void OnCoinAddBtnClicked();
    void OnCoinResetBtnClicked();
    void OnCloseBtnClicked();

    ENG_REFLECT(DebugMenu)

private:
    eng::Task CloseAfterThreeFrames();
};
