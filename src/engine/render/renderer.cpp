/*
 * Feeds a renderer's sorting fields and material to the draw list ahead of its geometry, and
 * caches sprite-name lookups so that an unchanged name skips the atlas search.
 */
#include "engine/render/renderer.h"

#include "engine/render/sorting_layers.h"

namespace pg {

void Renderer::SetSortingLayer(std::string_view name) { sortingLayer = SortingLayers::IdOf(name); }

Material& Renderer::material() {
  if (!ownsMaterial_ || !sharedMaterial) {
    sharedMaterial =
        sharedMaterial ? std::make_shared<Material>(*sharedMaterial) : std::make_shared<Material>();
    ownsMaterial_ = true;
  }
  return *sharedMaterial;
}

void Renderer::OnEnable() {
  RenderRegistry::Enter(*this, slot_);
  OnRendererEnable();
}

void Renderer::Begin(RenderContext& context) const {
  context.list->SetSorting(sortingLayer, sortingOrder);
  context.list->SetMaterial(sharedMaterial.get());
}

int SpriteRef::Resolve(const std::string& name, const SpriteAtlas& atlas) const {
  // The generation rises when an atlas build packs new sprites, so a cached -1 is retried once the
  // missing sprite may exist.
  if (atlas_ != &atlas || generation_ != atlas.generation() || name_ != name) {
    atlas_ = &atlas;
    generation_ = atlas.generation();
    name_ = name;
    id_ = name.empty() ? -1 : atlas.Find(name);
  }
  return id_;
}

}  // namespace pg
