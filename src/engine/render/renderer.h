#pragma once
// Renderer: base of the visual components. Each holds plain data (no GL) and emits
// its geometry into the frame's draw list when the render module collects the
// scene; headless runs never collect. Sorting: layer (SortingLayers), then
// sortingOrder, then hierarchy order. A null material means the default sprite
// material; material() gives this renderer a copy of its own on first use.
// A renderer is collected while it is active and enabled: its OnEnable and
// OnDisable enter and leave the scene's RenderRegistry; subclasses hook
// OnRendererEnable and OnRendererDisable.
#include <memory>
#include <string_view>

#include "engine/object/component.h"
#include "engine/render/material.h"
#include "engine/render/render_context.h"
#include "engine/render/render_registry.h"

namespace pg {

class Renderer : public Component {
 public:
  ~Renderer() override { RenderRegistry::Leave(*this, slot_); }

  int sortingLayer = 0;  // id from SortingLayers
  int sortingOrder = 0;
  std::shared_ptr<Material> sharedMaterial;

  void SetSortingLayer(std::string_view name);
  Material& material();

  // Adds this renderer's geometry; called only while it is active and enabled.
  virtual void Draw(RenderContext& context) const = 0;

 protected:
  // Sets the draw list's sorting and material for this renderer's commands.
  void Begin(RenderContext& context) const;
  void OnEnable() final;
  void OnDisable() final {
    RenderRegistry::Leave(*this, slot_);
    OnRendererDisable();
  }
  virtual void OnRendererEnable() {}
  virtual void OnRendererDisable() {}

 private:
  // A copy shares the material until it asks for one of its own.
  Transient<bool> ownsMaterial_;
  RenderSlot slot_;
};

// Cached lookup of a sprite name, redone when the name or the atlas changes.
class SpriteRef {
 public:
  int Resolve(const std::string& name, const SpriteAtlas& atlas) const;

 private:
  mutable std::string name_;
  mutable const SpriteAtlas* atlas_ = nullptr;
  mutable uint64_t generation_ = ~0ull;
  mutable int id_ = -1;
};

}  // namespace pg
