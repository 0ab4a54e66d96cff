#include "engine/render/render_collector.h"

#include "engine/core/engine.h"
#include "engine/object/game_object.h"
#include "engine/render/alpha_group.h"
#include "engine/render/renderer.h"

namespace pg {
namespace {

void Visit(const GameObject& object, RenderContext& context) {
  if (!object.activeSelf() || object.destroyPending()) return;
  float outer = context.alpha;
  for (auto& c : object.components())
    if (auto* group = dynamic_cast<const AlphaGroup*>(c.get()); group && c->enabled())
      context.alpha *= group->groupAlpha();
  for (auto& c : object.components())
    if (auto* r = dynamic_cast<const Renderer*>(c.get()); r && r->enabled()) r->Draw(context);
  for (const Transform* child : object.transform().children()) Visit(child->gameObject(), context);
  context.alpha = outer;
}

}  // namespace

void CollectRenderers(const Scene& scene, RenderContext& context) {
  for (const GameObject* root : scene.roots()) Visit(*root, context);
}

void CollectRenderers(const Engine& engine, RenderContext& context) {
  for (auto& scene : engine.scenes()) CollectRenderers(*scene, context);
}

}  // namespace pg
