// The interface's draw items: order, what is left out, images with fill and sprites, texts at
// their on-screen size.
#include "engine/ui/Text.h"
#include "engine/ui/UiOverlay.h"
#include "tests/engine/ui/UiFixture.h"

using namespace eng;
using namespace uitest;

namespace {
// Collects the draw items as they stand now. The tests here run no frame first, so Collect itself
// must take in the latest changes. With no lookup given, images come out without a texture.
std::vector<UiItem> Overlay(const TextureLookup& lookup = {}) {
    std::vector<UiItem> items;
    UiOverlay::Collect(items, lookup);
    return items;
}

// The draw order by colour red channel, which the tests use as a tag.
std::vector<int> Tags(const std::vector<UiItem>& items) {
    // Text items are skipped. Adding 0.5 before the cast rounds to the nearest tag, as a red
    // stored as 0.3 may come back slightly under 3 and would be cut to 2.
    std::vector<int> out;
    for (const UiItem& i : items)
        if (auto* r = std::get_if<UiRect>(&i)) out.push_back(static_cast<int>(r->colour.r * 10 + 0.5f));
    return out;
}

// The object must carry a UiImage. Tags from 0 to 10 keep the red channel within 0 to 1.
void Tag(GameObject* o, int tag) { o->GetComponent<UiImage>()->Colour = Color(tag / 10.0f, 0, 0, 1); }
}  // namespace

TEST(Overlay, DrawsCanvasesBySortOrderThenParentsBeforeChildrenInSiblingOrder) {
    UiFixture f;
    GameObject* a = f.Element("A", {0, 0}, {10, 10});
    GameObject* a1 = f.Element("A1", {0, 0}, {10, 10}, a);
    GameObject* b = f.Element("B", {0, 0}, {10, 10});
    GameObject* top = GameObject::Create("Popup");
    top->AddComponent<Canvas>()->SortOrder = 2;
    GameObject* p = f.Element("P", {0, 0}, {10, 10}, top);
    GameObject* hidden = f.Element("Hidden", {0, 0}, {10, 10});
    // An active object of no size, which must be left out just like the inactive one below: tags 5
    // and 6 appear in neither list.
    hidden->SetLocalScale({0, 0, 0});
    GameObject* off = f.Element("Off", {0, 0}, {10, 10});
    off->SetActive(false);
    Tag(a, 1), Tag(a1, 2), Tag(b, 3), Tag(p, 4), Tag(hidden, 5), Tag(off, 6);
    // Below the popup's 2, so the page's three elements come first.
    f.canvas->SortOrder = 1;
    EXPECT_EQ(Tags(Overlay()), (std::vector<int>{1, 2, 3, 4}));
    // Now above the popup, and the whole page moves behind tag 4 in the list with its own order
    // unchanged.
    f.canvas->SortOrder = 3;
    EXPECT_EQ(Tags(Overlay()), (std::vector<int>{4, 1, 2, 3}));
}

TEST(Overlay, AFillAmountImageCarriesItsFillAndSprite) {
    UiFixture f;
    Screen::SetSize(540, 960);
    GameObject* bar = f.Element("Bar", {0, 0}, {400, 40});
    auto* image = bar->GetComponent<UiImage>();
    image->FillMethod = FillMethod::Horizontal;
    image->SetFillAmount(0.25f);
    image->Colour = Color(0.2f, 0.8f, 0.3f, 0.5f);
    image->Sprite = {"Sprites/bar", {0.5f, 0.0f, 1.0f, 0.5f}};
    // Records the paths the lookup is asked for, to show that one image asks once and with its
    // sprite's path.
    std::vector<std::string> asked;
    auto items = Overlay([&](const std::string& path) {
        asked.push_back(path);
        return TextureHandle{7};
    });
    ASSERT_EQ(items.size(), 1u);
    const UiRect& r = std::get<UiRect>(items[0]);
    EXPECT_EQ(r.fillMethod, FillMethod::Horizontal);
    EXPECT_FLOAT_EQ(r.fillAmount, 0.25f);
    EXPECT_EQ(r.colour, glm::vec4(0.2f, 0.8f, 0.3f, 0.5f));
    EXPECT_EQ(r.texture, TextureHandle{7});
    EXPECT_EQ(r.uvRect, glm::vec4(0.5f, 0.0f, 1.0f, 0.5f));
    EXPECT_EQ(asked, std::vector<std::string>{"Sprites/bar"});
    glm::vec2 bottomLeft(r.transform * glm::vec3(r.rect.position, 1.0f));
    glm::vec2 topRight(r.transform * glm::vec3(r.rect.position + r.rect.size, 1.0f));
    // At scale 0.5 the bar is 200x20 pixels around the window's centre (270, 480), so it runs from
    // (170, 470) to (370, 490).
    EXPECT_EQ(bottomLeft, glm::vec2(170, 470));
    EXPECT_EQ(topRight, glm::vec2(370, 490));

    // The setter holds the amount within 0 to 1: 3 becomes 1 and -1 becomes 0.
    image->SetFillAmount(3.0f);
    EXPECT_EQ(image->FillAmount, 1.0f);
    image->SetFillAmount(-1.0f);
    EXPECT_EQ(image->FillAmount, 0.0f);
    EXPECT_EQ(std::get<UiRect>(Overlay()[0]).texture, TextureHandle{}) << "no lookup: plain colour";
}

TEST(Overlay, TextsAreLaidOutAtTheirScreenSize) {
    UiFixture f;
    Screen::SetSize(540, 960);
    GameObject* o = GameObject::Create("Title", f.canvasObject);
    auto* text = o->AddComponent<Text>();
    text->Value = "Day 3";
    text->FontSize = 60;
    text->Bold = true;
    text->HorizontalAlign = HAlign::Centre;
    RectTransform::Of(*o).SizeDelta = {600, 100};
    GameObject* empty = GameObject::Create("Empty", f.canvasObject);
    // Left with its default value, which is empty.
    empty->AddComponent<Text>();
    auto items = Overlay();
    ASSERT_EQ(items.size(), 1u) << "an empty text draws nothing";
    const UiText& t = std::get<UiText>(items[0]);
    EXPECT_EQ(t.text, "Day 3");
    // 60 units at scale 0.5. The size is given in window pixels, so the letters are laid out at
    // the size they are shown.
    EXPECT_FLOAT_EQ(t.style.pixelSize, 30.0f);
    EXPECT_EQ(t.style.font, FontStyle::Bold);
    EXPECT_EQ(t.style.hAlign, HAlign::Centre);
    // The box is in window pixels too: 600x100 units become 300x50.
    EXPECT_EQ(t.box.size, glm::vec2(300, 50));
    glm::vec2 bottomLeft(t.transform * glm::vec3(t.box.position, 1.0f));
    // The box is centred on (270, 480): 270 - 150 = 120 and 480 - 25 = 455.
    EXPECT_EQ(bottomLeft, glm::vec2(120, 455));
    // No colour was set, so this is the default, opaque black.
    EXPECT_EQ(t.colour, glm::vec4(0, 0, 0, 1));
}
