/*
 * Keeps a registry per scene and flattens its hierarchy into draw and camera lists. Enter and
 * Leave record changes and raise a version; the getters call Rebuild, which walks the scene again
 * only when that version or the global hierarchy stamp has moved. Read groups() after renderers(),
 * since the group ranges belong to the same build.
 */
#include "engine/render/render_registry.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "engine/object/game_object.h"
#include "engine/object/scene.h"
#include "engine/render/alpha_group.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace pg {
namespace {

// RenderSlots hold plain pointers to registries, so each registry lives in its own allocation and
// keeps its address while the map grows.
std::unordered_map<const Scene*, std::unique_ptr<RenderRegistry>>& Registries() {
  static std::unordered_map<const Scene*, std::unique_ptr<RenderRegistry>> registries;
  return registries;
}

}  // namespace

RenderRegistry* RenderRegistry::Of(const Scene& scene) {
  auto& all = Registries();
  auto it = all.find(&scene);
  return it == all.end() ? nullptr : it->second.get();
}

void RenderRegistry::Enter(Renderer& renderer, RenderSlot& slot) { Enter(renderer, Kind::Renderer, slot); }
void RenderRegistry::Enter(AlphaGroup& group, RenderSlot& slot) { Enter(group, Kind::Group, slot); }
void RenderRegistry::Enter(Camera& camera, RenderSlot& slot) { Enter(camera, Kind::Camera, slot); }

// Entering twice, or without a scene, does nothing. The public overloads fix the kind from the
// static type, which is what makes the static_casts here and in Walk valid.
void RenderRegistry::Enter(Component& component, Kind kind, RenderSlot& slot) {
  const Scene* scene = component.gameObject().scene();
  if (slot.registry_ || !scene) return;
  std::unique_ptr<RenderRegistry>& registry = Registries()[scene];
  if (!registry) {
    registry = std::make_unique<RenderRegistry>();
    registry->scene_ = scene;
  }
  registry->byObject_[&component.gameObject()].push_back({&component, kind});
  if (kind == Kind::Camera) registry->cameraEntries_.push_back(static_cast<Camera*>(&component));
  ++registry->entries_;
  ++registry->version_;
  slot.registry_ = registry.get();
}

void RenderRegistry::Leave(Component& component, RenderSlot& slot) {
  RenderRegistry* registry = slot.registry_;
  if (!registry) return;
  // Cleared first, so a second Leave returns at once.
  slot.registry_ = nullptr;
  auto it = registry->byObject_.find(&component.gameObject());
  if (it == registry->byObject_.end()) return;
  std::erase_if(it->second, [&](const Entry& e) { return e.component == &component; });
  if (auto* camera = dynamic_cast<Camera*>(&component)) std::erase(registry->cameraEntries_, camera);
  if (it->second.empty()) registry->byObject_.erase(it);
  ++registry->version_;
  // Erasing the last entry destroys the registry itself, so nothing may touch it afterwards, and
  // lists obtained from it are gone.
  if (--registry->entries_ == 0) Registries().erase(registry->scene_);
}

const std::vector<RenderRegistry::Drawn>& RenderRegistry::renderers() {
  Rebuild();
  return drawn_;
}

const std::vector<Camera*>& RenderRegistry::cameras() {
  // One camera needs no order: pooled renderers coming and going every frame
  // then cost a camera lookup nothing.
  if (cameraEntries_.size() <= 1) return cameraEntries_;
  Rebuild();
  return cameras_;
}

void RenderRegistry::Rebuild() {
  // The built stamps start with all bits set, which forces the first build.
  if (builtVersion_ == version_ && builtHierarchy_ == Transform::hierarchyStamp()) return;
  drawn_.clear();
  groups_.clear();
  cameras_.clear();
  chain_.clear();
  for (const GameObject* root : scene_->roots()) Walk(*root);
  builtVersion_ = version_;
  builtHierarchy_ = Transform::hierarchyStamp();
}

// Objects waiting for destruction stay in: that can change without any entry, so
// the collector skips them each frame.
void RenderRegistry::Walk(const GameObject& object) {
  if (!object.activeSelf()) return;  // nothing below is enabled
  size_t outer = chain_.size();
  if (auto it = byObject_.find(&object); it != byObject_.end()) {
    const std::vector<Entry>& entries = it->second;
    auto kindOf = [&](const Component* c) {
      auto e = std::find_if(entries.begin(), entries.end(), [c](const Entry& x) { return x.component == c; });
      return e == entries.end() ? std::optional<Kind>() : std::optional<Kind>(e->kind);
    };
    // The object's groups fade its own renderers too, as they fade its children.
    for (auto& c : object.components())
      if (kindOf(c.get()) == Kind::Group) chain_.push_back(static_cast<const AlphaGroup*>(c.get()));
    for (auto& c : object.components()) {
      std::optional<Kind> kind = kindOf(c.get());
      if (kind == Kind::Camera) {
        cameras_.push_back(static_cast<Camera*>(c.get()));
      } else if (kind == Kind::Renderer) {
        // Each renderer gets its own copy of the chain as one run in groups_. With A on the parent
        // and B on the object, a first renderer stores start 0, count 2 and a second start 2,
        // count 2.
        drawn_.push_back({static_cast<const Renderer*>(c.get()), static_cast<uint32_t>(groups_.size()),
                          static_cast<uint32_t>(chain_.size())});
        groups_.insert(groups_.end(), chain_.begin(), chain_.end());
      }
    }
  }
  for (const Transform* child : object.transform().children()) Walk(child->gameObject());
  // Drops this object's groups again, so they do not fade its siblings.
  chain_.resize(outer);
}

}  // namespace pg
