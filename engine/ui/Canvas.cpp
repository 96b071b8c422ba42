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

// Holds the enabled canvases of one engine and the result of the last sort. OnEnable and OnDisable
// edit the first list; RootsInOrder filters and sorts it into `roots`.
class CanvasList : public EngineSystem {
public:
    void Attach(Engine&) override {}
    std::vector<Ref<Canvas>> canvases;
    // The sorted roots, with what they were sorted by, and the buffers of the last sort.
    std::vector<Canvas*> roots;
    // Runs parallel to `roots`. SortOrder is a plain public field that tells no one when it is
    // written, so changes are found by comparing with these copies.
    std::vector<int> rootOrders;
    // The keys of all entries share one flat buffer. Entries hold offsets and not pointers,
    // because the buffer may move as it grows.
    struct Entry {
        Canvas* canvas;
        size_t keyBegin, keyEnd;  // its sibling indices, root first, in `keys`
    };
    std::vector<Entry> entries;
    std::vector<int> keys;
    uint64_t sortedAt = UINT64_MAX;  // the structure version
    // The version is compared before the loop: `roots` holds raw pointers, which may be followed
    // only while the structure is unchanged.
    bool Current() const {
        if (sortedAt != Engine::StructureVersion()) return false;
        for (size_t i = 0; i < roots.size(); ++i) {
            if (roots[i]->SortOrder != rootOrders[i]) return false;
        }
        return true;
    }
};

CanvasList& List() { return Engine::Current().System<CanvasList>(); }

// Sibling indices from the root down (compared, they give hierarchy order), added to `keys`.
void AddHierarchyKey(const GameObject& object, std::vector<int>& keys) {
    // Other canvases' keys may already lie in front. The climb goes from the object to the root,
    // so only the part added here is reversed.
    const size_t begin = keys.size();
    for (const GameObject* o = &object; o; o = o->Parent()) keys.push_back(o->SiblingIndex());
    std::reverse(keys.begin() + static_cast<std::ptrdiff_t>(begin), keys.end());
}

}  // namespace

void Canvas::Awake() { RectTransform::Of(Owner()); }

void Canvas::OnEnable() {
    EventSystem::Current();  // pages get pointer events from their first frame
    CanvasList& list = List();
    list.canvases.emplace_back(this);
    list.sortedAt = UINT64_MAX;
}

void Canvas::OnDisable() {
    CanvasList& list = List();
    // Also drops references whose canvas is already gone.
    std::erase_if(list.canvases, [this](const Ref<Canvas>& c) { return c.Get() == this || !c; });
    list.sortedAt = UINT64_MAX;
}

// Only an enabled canvas above counts: disabling an outer canvas turns the ones directly inside it
// into roots.
bool Canvas::IsRoot() const {
    for (GameObject* o = Owner().Parent(); o; o = o->Parent()) {
        for (const auto& c : o->Components()) {
            Canvas* canvas = GameObject::As<Canvas>(c.get());
            if (canvas && !c->IsDestroying() && canvas->Enabled()) return false;
        }
    }
    return true;
}

// A 1920x1080 window with the default reference gives min(1920 / 1080, 1080 / 1920) = 0.5625. A
// reference that is not positive falls back to the default size, which avoids dividing by zero.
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
        // Written back to the field, so the error is logged once and not at every layout.
        ReferenceResolution = {kReferenceWidth, kReferenceHeight};
    }
    GameObject& o = Owner();
    float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    float scale = ScaleFactor();
    glm::vec3 parentScale = o.Parent() ? o.Parent()->LossyScale() : glm::vec3(1.0f);
    // The parent's scale is divided out so that the canvas ends up at `scale` in the world. A
    // parent scale of almost 0 counts as 1, since dividing by it would give huge or infinite
    // values.
    auto safe = [](float s) { return std::fabs(s) > 1e-12f ? s : 1.0f; };
    glm::vec3 wantedScale(scale / safe(parentScale.x), scale / safe(parentScale.y), 1.0f / safe(parentScale.z));
    // Here and below, a transform is written only when it differs, so laying out a settled canvas
    // moves nothing.
    if (o.LocalScale() != wantedScale) o.SetLocalScale(wantedScale);
    if (o.Rotation() != glm::quat(1, 0, 0, 0)) o.SetRotation(glm::quat(1, 0, 0, 0));
    glm::vec3 centre(w * 0.5f, h * 0.5f, 0.0f);
    if (o.Position() != centre) o.SetPosition(centre);
    // The size is in canvas units: at scale 0.5625 a 1920x1080 window is about 3413 x 1920 units.
    RectTransform::Of(o).SetCanvasRect({w / scale, h / scale});
}

const std::vector<Canvas*>& Canvas::RootsInOrder() {
    CanvasList& list = List();
    if (list.Current()) return list.roots;
    // Kept buffers and an insertion sort (stable, and there are few canvases): no allocation
    // once the lists have grown.
    std::vector<CanvasList::Entry>& roots = list.entries;
    roots.clear();
    list.keys.clear();
    for (const Ref<Canvas>& ref : list.canvases) {
        Canvas* c = ref.Get();
        if (!c || c->IsDestroying() || !c->IsActiveAndEnabled() || !c->IsRoot()) continue;
        const size_t begin = list.keys.size();
        AddHierarchyKey(c->Owner(), list.keys);
        roots.push_back({c, begin, list.keys.size()});
    }
    // Orders by SortOrder, then by the first sibling index that differs: path {0, 2} comes before
    // {1} because 0 < 1. When one path is the start of the other, the shorter comes first.
    const auto before = [&list](const CanvasList::Entry& a, const CanvasList::Entry& b) {
        if (a.canvas->SortOrder != b.canvas->SortOrder) return a.canvas->SortOrder < b.canvas->SortOrder;
        const auto key = [&list](const CanvasList::Entry& e, size_t i) { return list.keys[e.keyBegin + i]; };
        const size_t na = a.keyEnd - a.keyBegin, nb = b.keyEnd - b.keyBegin;
        for (size_t i = 0; i < na && i < nb; ++i) {
            if (key(a, i) != key(b, i)) return key(a, i) < key(b, i);
        }
        return na < nb;
    };
    // An entry moves down only while it is strictly before its neighbour, so equal ones, such as
    // two canvases on one object, stay in the order they were enabled.
    for (size_t i = 1; i < roots.size(); ++i) {
        for (size_t j = i; j > 0 && before(roots[j], roots[j - 1]); --j) std::swap(roots[j], roots[j - 1]);
    }
    list.roots.clear();
    list.rootOrders.clear();
    for (const CanvasList::Entry& e : roots) {
        list.roots.push_back(e.canvas);
        list.rootOrders.push_back(e.canvas->SortOrder);
    }
    list.sortedAt = Engine::StructureVersion();
    return list.roots;
}

ENG_REFLECT_IMPL(Canvas, eng::Component, ENG_FIELDS(SortOrder, ReferenceResolution), ENG_METHODS())
}  // namespace eng
