// Canvases: placement on the screen and the per-engine list of enabled ones.
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/input/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {

class CanvasList : public EngineSystem {
public:
    void Attach(Engine&) override {}
    std::vector<Ref<Canvas>> canvases;
};

CanvasList& List() { return Engine::Current().System<CanvasList>(); }

// Sibling indices from the root down: compares in hierarchy (drawing) order.
std::vector<int> HierarchyKey(const GameObject& object) {
    std::vector<int> key;
    for (const GameObject* o = &object; o; o = o->Parent()) key.push_back(o->SiblingIndex());
    std::reverse(key.begin(), key.end());
    return key;
}

}  // namespace

void Canvas::Awake() { RectTransform::Of(Owner()); }

void Canvas::OnEnable() {
    EventSystem::Current();  // pages get pointer events from their first frame
    List().canvases.emplace_back(this);
}

void Canvas::OnDisable() {
    std::erase_if(List().canvases, [this](const Ref<Canvas>& c) { return c.Get() == this || !c; });
}

bool Canvas::IsRoot() const {
    for (GameObject* o = Owner().Parent(); o; o = o->Parent()) {
        for (Canvas* c : o->GetComponents<Canvas>()) {
            if (c->Enabled()) return false;
        }
    }
    return true;
}

float Canvas::ScaleFactor() const {
    float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    if (ReferenceResolution.x <= 0.0f || ReferenceResolution.y <= 0.0f)
        return std::min(w / kReferenceWidth, h / kReferenceHeight);
    return std::min(w / ReferenceResolution.x, h / ReferenceResolution.y);
}

void Canvas::PlaceOnScreen() {
    if (ReferenceResolution.x <= 0.0f || ReferenceResolution.y <= 0.0f) {
        Log::Error(Str(Owner().Path(), ": canvas reference resolution ", ReferenceResolution.x, "x",
                       ReferenceResolution.y, " is not positive; using 1080x1920"));
        ReferenceResolution = {kReferenceWidth, kReferenceHeight};
    }
    GameObject& o = Owner();
    float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    float scale = ScaleFactor();
    glm::vec3 parentScale = o.Parent() ? o.Parent()->LossyScale() : glm::vec3(1.0f);
    auto safe = [](float s) { return std::fabs(s) > 1e-12f ? s : 1.0f; };
    glm::vec3 wantedScale(scale / safe(parentScale.x), scale / safe(parentScale.y), 1.0f / safe(parentScale.z));
    if (o.LocalScale() != wantedScale) o.SetLocalScale(wantedScale);
    if (o.Rotation() != glm::quat(1, 0, 0, 0)) o.SetRotation(glm::quat(1, 0, 0, 0));
    glm::vec3 centre(w * 0.5f, h * 0.5f, 0.0f);
    if (o.Position() != centre) o.SetPosition(centre);
    RectTransform::Of(o).SetCanvasRect({w / scale, h / scale});
}

std::vector<Canvas*> Canvas::RootsInOrder() {
    struct Entry {
        Canvas* canvas;
        std::vector<int> key;
    };
    std::vector<Entry> roots;
    for (const Ref<Canvas>& ref : List().canvases) {
        Canvas* c = ref.Get();
        if (!c || c->IsDestroying() || !c->IsActiveAndEnabled() || !c->IsRoot()) continue;
        roots.push_back({c, HierarchyKey(c->Owner())});
    }
    std::stable_sort(roots.begin(), roots.end(), [](const Entry& a, const Entry& b) {
        if (a.canvas->SortOrder != b.canvas->SortOrder) return a.canvas->SortOrder < b.canvas->SortOrder;
        return a.key < b.key;
    });
    std::vector<Canvas*> out;
    for (const Entry& e : roots) out.push_back(e.canvas);
    return out;
}

ENG_REFLECT_IMPL(Canvas, eng::Component, ENG_FIELDS(SortOrder, ReferenceResolution), ENG_METHODS())
}  // namespace eng
