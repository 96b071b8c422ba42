/*
 * Fills in the level number from the runner's record and, on enabling, scales the tag, the title
 * and the button to full size over 0.1, 0.5 and 1 second.
 */
#include "game/boxtide/GameOver.h"

#include "engine/core/GameObject.h"

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/boxtide/ObjectManager.h"

void GameOver::Start() {
    if (levelNumber_text && ObjectManager::instance)
        levelNumber_text->SetText(
            eng::Str("Lvl ", ObjectManager::instance->currentLevelInfo.fakeLevelNumberInSequence));
}

void GameOver::OnEnable() {
    // The tweens name only the end scale, so an object already at full size shows no growth.
    if (nextbutton) eng::Tween::ScaleTo(nextbutton, glm::vec3(1.0f), 1.0f);
    if (congratulationTitle) eng::Tween::ScaleTo(congratulationTitle, glm::vec3(1.0f), 0.5f);
    if (completedTag) eng::Tween::ScaleTo(completedTag, glm::vec3(1.0f), 0.1f);
}

void GameOver::Active() { Owner().SetActive(true); }
void GameOver::Deactive() { Owner().SetActive(false); }

ENG_REFLECT_IMPL(GameOver, eng::Behaviour, ENG_FIELDS(levelNumber_text, nextbutton, congratulationTitle, completedTag),
                 ENG_METHODS(Active, Deactive))
