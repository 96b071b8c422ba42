/*
 * Turns the live scene into a RenderFrame and hands it to the renderer, keeping the GPU meshes and
 * textures that the frame refers to. Build walks the active objects once into shared lists, gives
 * those lists to each active camera, then adds captions and interface to the overlay. Along the
 * way, MeshFor and TextureOf upload what is new or changed and reuse the rest. Both key their
 * caches by a component's handle index and compare its generation, because an index can be used
 * again by a later component. ReleaseStale ends each build by dropping entries whose component or
 * runtime picture is gone.
 */
#include "engine/present/SceneRenderer.h"

#include <algorithm>
#include <vector>

#include "engine/camera/CameraComponent.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Resource.h"
#include "engine/fx/LineRenderer.h"
#include "engine/fx/MeshRenderer.h"
#include "engine/fx/Outline.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/SpriteRenderer.h"
#include "engine/fx/WorldLabel.h"
#include "engine/present/CaptionLayout.h"
#include "engine/render/Image.h"
#include "engine/render/RuntimeImages.h"
#include "engine/ui/UiOverlay.h"

namespace eng {
namespace {
glm::vec4 Vec(const Color& c) { return {c.r, c.g, c.b, c.a}; }
}  // namespace

// The renderer is held by reference and must outlive this object. componentTextures_ holds copies
// of handles owned by textures_, so it is left alone here; destroying those as well would release
// them twice.
SceneRenderer::~SceneRenderer() {
    for (auto& [index, m] : meshes_) renderer_.DestroyMesh(m.handle);
    for (auto& [path, t] : textures_) {
        if (t) renderer_.DestroyTexture(t);
    }
}

TextureHandle SceneRenderer::TextureFor(const std::string& path) {
    // An empty path means no texture. Returning early also guarantees that path.front() below has
    // a character to read.
    if (path.empty()) return {};
    auto it = textures_.find(path);
    if (it != textures_.end()) return it->second;
    TextureHandle handle{};
    if (RuntimeImages::IsRuntimePath(path)) {
        // A picture made while playing, listed before any sprite names it; a gone one draws plain.
        const std::shared_ptr<const Image> image = RuntimeImages::Find(path);
        if (image && image->Valid()) handle = renderer_.CreateTexture(*image);
    } else if (path.find("..") != std::string::npos || path.front() == '/') {
        Log::Error(Str("texture \"", path, "\" must be a path inside the content folder"));
    } else if (auto image = ReadPng(Resources::ContentRoot() + "/resources/" + path + ".png")) {
        handle = renderer_.CreateTexture(*image);
    } else {
        Log::Error(Str("texture \"", path, "\" not found under ", Resources::ContentRoot(), "/resources"));
    }
    // Failures are cached too, as an empty handle: a missing file is logged and looked for once,
    // not each frame, and a content file added later under that path is not picked up.
    textures_[path] = handle;
    return handle;
}

MeshHandle SceneRenderer::MeshFor(const MeshRenderer& mesh) {
    if (!mesh.HasOwnMesh()) return PrimitiveMesh(mesh.Shape);
    Handle h = mesh.GetHandle();
    OwnMesh& own = meshes_[h.index];
    // The index now belongs to another component, so the mesh uploaded for the former one is
    // destroyed before the slot is reused.
    if (own.generation != h.generation) {
        if (own.handle) renderer_.DestroyMesh(own.handle);
        own = {};
        own.generation = h.generation;
    }
    if (!own.handle) {
        own.handle = renderer_.CreateMesh(mesh.Mesh());
        own.version = mesh.Version();
    } else if (own.version != mesh.Version()) {
        // A version change refills the existing GPU mesh and keeps its handle.
        renderer_.UpdateMesh(own.handle, mesh.Mesh());
        own.version = mesh.Version();
    }
    // If the upload gave no handle, the primitive shape is drawn instead, and the next call tries
    // the upload again because own.handle is still empty.
    return own.handle ? own.handle : PrimitiveMesh(mesh.Shape);
}

void SceneRenderer::ReleaseStale() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        // The handle is rebuilt from the stored index and generation, so it resolves to nothing
        // once that component is gone, even if a new one has taken the index.
        Object* o = HandleTable::Resolve(Handle{it->first, it->second.generation});
        if (!o) {
            renderer_.DestroyMesh(it->second.handle);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
    // These entries only borrow their texture, so erasing one destroys nothing; textures_ still
    // owns it.
    std::erase_if(componentTextures_, [](const auto& entry) {
        return !HandleTable::Resolve(Handle{entry.first, entry.second.generation});
    });
    // The scan over cached paths runs only when the count of removed pictures has changed since
    // the last scan.
    if (runtimeRemovals_ != RuntimeImages::RemovedCount()) {
        runtimeRemovals_ = RuntimeImages::RemovedCount();
        std::erase_if(textures_, [this](const auto& entry) {
            if (!RuntimeImages::IsRuntimePath(entry.first) || RuntimeImages::Find(entry.first)) return false;
            if (entry.second) renderer_.DestroyTexture(entry.second);
            return true;
        });
        // A component may still name the removed picture. Its slot must go with the texture, or
        // TextureOf would find the path unchanged and keep returning the destroyed handle.
        std::erase_if(componentTextures_, [](const auto& entry) {
            return RuntimeImages::IsRuntimePath(entry.second.path) && !RuntimeImages::Find(entry.second.path);
        });
    }
}

namespace {
// What a component adds to the draw list, found by one walk up its class table.
enum class Drawn { Nothing, Mesh, Label, Sprite, Line, Particles };

// The order of kinds must match Drawn after Nothing, since the result is the array index plus one:
// SpriteRenderer at index 2 gives 3, Drawn::Sprite. Walking up the parents lets a subclass be
// drawn as its nearest listed base.
Drawn KindOf(const Component& c) {
    static const ClassInfo* const kinds[] = {&MeshRenderer::StaticClass(), &WorldLabel::StaticClass(),
                                             &SpriteRenderer::StaticClass(), &LineRenderer::StaticClass(),
                                             &ParticleSystem::StaticClass()};
    for (const ClassInfo* k = &c.GetClass(); k; k = k->parent) {
        for (size_t i = 0; i < std::size(kinds); ++i) {
            if (k == kinds[i]) return static_cast<Drawn>(i + 1);
        }
    }
    return Drawn::Nothing;
}
}  // namespace

TextureHandle SceneRenderer::TextureOf(const Component& c, const std::string& path) {
    if (path.empty()) return {};
    // By component, so a frame compares each path with the one it had rather than hashing it.
    const Handle h = c.GetHandle();
    ComponentTexture& slot = componentTextures_[h.index];
    // A new slot has an empty path and the path here is not empty, so the first use looks the
    // texture up. Later calls do so only when the path or the component has changed.
    if (slot.generation != h.generation || slot.path != path) slot = {h.generation, path, TextureFor(path)};
    return slot.texture;
}

void SceneRenderer::Build(RenderFrame& frame) {
    // Cleared before the engine check, so that without an engine the caller gets an empty frame
    // and not the last one.
    frame.cameras.clear();
    frame.overlay.clear();
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) return;

    CameraPass& c = collected_;  // kept lists: only the draw items are made anew each frame
    // When no camera was active, nothing took these lists over and they still hold the previous
    // items.
    c.meshes.clear();
    c.lines.clear();
    c.particles.clear();
    c.labels.clear();
    std::vector<GameObject*>& stack = stack_;
    stack.clear();
    for (auto& root : engine->Roots()) stack.push_back(root.get());
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        // The children are not pushed either, so an inactive object hides its whole subtree.
        if (!o->ActiveSelf() || o->IsDestroying()) continue;
        // Pushed last to first, so they pop in their listed order, each with its own subtree
        // before the next sibling.
        for (auto it = o->Children().rbegin(); it != o->Children().rend(); ++it) stack.push_back(it->get());
        for (auto& comp : o->Components()) {
            Component* cp = comp.get();
            if (!cp->Enabled() || cp->IsDestroying()) continue;
            switch (KindOf(*cp)) {
                case Drawn::Mesh: {
                    auto* m = static_cast<MeshRenderer*>(cp);
                    MeshDraw d;
                    d.mesh = MeshFor(*m);
                    d.model = o->LocalToWorld();
                    d.colour = Vec(m->Colour);
                    d.texture = TextureOf(*m, m->Texture);
                    d.textureOffset = m->TextureOffset;
                    d.lit = m->Lit;
                    // Only the component's colour decides this; an alpha of 1 counts as opaque
                    // whatever the texture holds. Sprites below are marked transparent at any
                    // alpha.
                    d.transparent = m->Colour.a < 1.0f;
                    d.sortOrder = m->SortOrder;
                    if (const Outline* outline = Outline::For(*o)) {
                        d.outlineWidth = outline->DrawnWidth();
                        d.outlineColour = Vec(outline->DrawnColour());
                    }
                    c.meshes.push_back(d);
                    break;
                }
                case Drawn::Label: {
                    auto* l = static_cast<WorldLabel*>(cp);
                    // This break leaves only the switch, so the object's other components are
                    // still visited.
                    if (l->Text.empty()) break;
                    LabelDraw d;
                    d.text = l->Text;
                    d.position = l->WorldPosition();
                    d.height = l->Height;
                    d.colour = Vec(l->Colour);
                    c.labels.push_back(std::move(d));
                    break;
                }
                case Drawn::Sprite: {
                    auto* s = static_cast<SpriteRenderer*>(cp);
                    MeshDraw d;
                    d.mesh = PrimitiveMesh(PrimitiveShape::Quad);
                    d.model = o->LocalToWorld();
                    d.colour = Vec(s->Colour);
                    d.texture = TextureOf(*s, s->Sprite);
                    d.lit = false;
                    d.transparent = true;
                    d.sortOrder = s->SortingOrder;
                    c.meshes.push_back(d);
                    break;
                }
                case Drawn::Line: {
                    auto* line = static_cast<LineRenderer*>(cp);
                    LineDraw d;
                    d.points = line->WorldPoints();
                    // A line needs two points to have a segment to draw.
                    if (d.points.size() < 2) break;
                    d.width = line->Width;
                    d.colour = Vec(line->Colour);
                    c.lines.push_back(std::move(d));
                    break;
                }
                case Drawn::Particles: {
                    auto* p = static_cast<ParticleSystem*>(cp);
                    if (p->ParticleCount() == 0) break;
                    ParticleDraw d;
                    d.particles = p->Particles();
                    c.particles.push_back(std::move(d));
                    break;
                }
                case Drawn::Nothing: break;
            }
        }
    }

    // Every camera draws the same lists: copies for all but the last, which takes them over.
    const std::vector<CameraComponent*> cameras = CameraComponent::AllActive();
    frame.cameras.resize(cameras.size());
    for (size_t i = 0; i < cameras.size(); ++i) {
        CameraPass& pass = frame.cameras[i];
        pass.camera = cameras[i]->ToCamera();
        // With three cameras the first two copy the lists and the third swaps them out, so a
        // single camera costs no copy. With none the loop does not run.
        if (i + 1 < cameras.size()) {
            pass.meshes = c.meshes;
            pass.lines = c.lines;
            pass.particles = c.particles;
            pass.labels = c.labels;
        } else {
            std::swap(pass.meshes, c.meshes);
            std::swap(pass.lines, c.lines);
            std::swap(pass.particles, c.particles);
            std::swap(pass.labels, c.labels);
        }
    }
    // The characters' captions go beneath the interface, kept off its panels and bubbles.
    CaptionLayout::AppendTo(frame.overlay, CaptionLayout::Place(CaptionLayout::Obstacles()));
    UiOverlay::Collect(frame.overlay, [this](const std::string& path) { return TextureFor(path); });
    ReleaseStale();
}

void SceneRenderer::DrawScene() {
    Build(frame_);
    renderer_.Draw(frame_);
}

}  // namespace eng
