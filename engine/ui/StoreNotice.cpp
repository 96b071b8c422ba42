/*
 * Builds and removes a warning strip according to StoreStatus, which Update polls. Each spell of
 * failures has a number, and remembering the last one shown keeps a dismissed strip from coming
 * back until the number changes. Show and Hide share one page reference, so there is at most one
 * page at a time.
 */
#include "engine/ui/StoreNotice.h"

#include "engine/core/Engine.h"
#include "engine/store/StoreStatus.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PageParts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace eng {
namespace {
constexpr int kAboveEverything = 10001;  // over the advert page too: the player must be able to read it
constexpr float kHeight = 330.0f;

Text& Label(GameObject& parent, const char* name, const std::string& value, float size, glm::vec2 at, float height) {
    return CentredLabel(parent, name, value, size, at, {1000, height}, Color::White());
}
}  // namespace

// Hide destroys a game object, so it runs only while an engine still exists.
StoreNotice::~StoreNotice() {
    if (Engine::CurrentOrNull()) Hide();
}

void StoreNotice::Update() {
    if (!StoreStatus::Failing()) {
        Hide();
        return;
    }
    // The OK button leaves shownSpell_ alone, which is why the notice stays hidden for the rest of
    // the same spell.
    if (StoreStatus::Spell() == shownSpell_) return;
    shownSpell_ = StoreStatus::Spell();
    Show();
}

void StoreNotice::Show() {
    Hide();
    GameObject* page = GameObject::Create("StoreNotice");
    DontDestroyOnLoad(*page);
    PlaceRect(*page, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    page->AddComponent<Canvas>()->SortOrder = kAboveEverything;
    // Only the strip itself catches the pointer: the game below it stays playable.
    GameObject* strip = GameObject::Create("Strip", page);
    // Anchored along the parent's top edge, with a centred pivot: moving the centre down by half
    // of 330, to -165, sets the strip flush with the top.
    PlaceRect(*strip, {0, 1}, {1, 1}, {0, kHeight}, {0, -kHeight / 2});
    strip->AddComponent<UiImage>()->Colour = {0.55f, 0.12f, 0.1f, 1.0f};
    Label(*strip, "Title", kTitle, 44, {0, 120}, 64);
    Label(*strip, "Reason", StoreStatus::Problem(), 26, {0, 45}, 90);
    Label(*strip, "PlayOn", "You can play on, but progress will not be kept.", 30, {0, -30}, 46);

    GameObject* ok = GameObject::Create("OK", strip);
    PlaceRect(*ok, {0.5f, 0.5f}, {0.5f, 0.5f}, {220, 70}, {0, -105});
    ok->AddComponent<UiImage>()->Colour = {0.95f, 0.95f, 0.95f, 1.0f};
    Label(*ok, "Caption", "OK", 36, {0, 0}, 70).Colour = {0.2f, 0.1f, 0.1f, 1.0f};
    // The listener keeps a plain pointer to this notice, so the page must not outlive it.
    ok->AddComponent<Button>()->Clicked.AddListener([this] { Hide(); });
    page_ = page;
}

void StoreNotice::Hide() {
    if (GameObject* page = page_.Get()) Destroy(page);
    // Dropping the reference makes Showing false at once and a repeated Hide harmless.
    page_.Reset();
}

}  // namespace eng
