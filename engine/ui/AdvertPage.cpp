/*
 * Puts up a page of text and a close button while a desktop advert runs, and keeps the countdown
 * in step with it. The constructor registers the object as presenter with DesktopAdverts, which
 * gives that source access to Show and Hide; Update polls the same source for the time left. The
 * close button only asks the source to close, and the page itself comes down in Hide.
 */
#include "engine/ui/AdvertPage.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/DesktopAdverts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PageParts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace eng {
namespace {
constexpr int kAboveEverything = 10000;

Text& Label(GameObject& parent, const char* name, const std::string& value, float size, glm::vec2 at, Color colour) {
    return CentredLabel(parent, name, value, size, at, {1000, 160}, colour);
}
}  // namespace

AdvertPage::AdvertPage(DesktopAdverts& adverts) : adverts_(adverts) { adverts_.SetPresenter(this); }

AdvertPage::~AdvertPage() {
    adverts_.SetPresenter(nullptr);
    // At shutdown the engine may already be gone; the page object is then left alone.
    if (Engine::CurrentOrNull()) Hide();
}

void AdvertPage::Show(AdKind kind, const std::string& placement, double seconds) {
    // Takes down a page that is still up, so a second Show never leaves two.
    Hide();
    GameObject* page = GameObject::Create("AdvertPage");
    DontDestroyOnLoad(*page);
    PlaceRect(*page, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    page->AddComponent<Canvas>()->SortOrder = kAboveEverything;
    auto* shade = page->AddComponent<UiImage>();
    shade->Colour = {0.08f, 0.08f, 0.12f, 0.94f};  // catches the pointer: nothing under it is pressed

    Label(*page, "Title", kind == AdKind::Rewarded ? "Rewarded video" : "Advert", 90, {0, 300}, Color::White());
    Label(*page, "Placement", placement, 56, {0, 160}, {0.8f, 0.85f, 1.0f, 1.0f});
    countdown_ = &Label(*page, "Countdown", "", 64, {0, 0}, Color::White());

    GameObject* close = GameObject::Create("Close", page);
    PlaceRect(*close, {0.5f, 0.5f}, {0.5f, 0.5f}, {420, 150}, {0, -260});
    close->AddComponent<UiImage>()->Colour = {0.85f, 0.3f, 0.25f, 1.0f};
    auto* button = close->AddComponent<Button>();
    Label(*close, "Caption", "Close", 60, {0, 0}, Color::White());
    DesktopAdverts* adverts = &adverts_;
    button->Clicked.AddListener([adverts] { adverts->Close(false); });

    page_ = page;
    // -1 equals no count from 0 up, so the first Update that finds the advert showing writes the
    // text.
    shownSeconds_ = -1;
    (void)seconds;
    Update();
}

void AdvertPage::Hide() {
    if (GameObject* page = page_.Get()) Destroy(page);
    page_.Reset();
    countdown_.Reset();
}

void AdvertPage::Update() {
    Text* countdown = countdown_.Get();
    if (!countdown || !adverts_.IsShowing()) return;
    // Rounded up: 4.2 s left reads 5, and 0 appears only when the time has run out.
    int left = static_cast<int>(std::ceil(adverts_.SecondsLeft()));
    if (left == shownSeconds_) return;
    shownSeconds_ = left;
    countdown->Value = Str("Closes in ", left, " s");
}

}  // namespace eng
