/*
 * Runs through a scene's registered renderers and has each one draw with its own alpha, worked out
 * from the flattened group list of the registry. A scene without a registry adds nothing.
 */
#include "engine/render/render_collector.h"

#include "engine/core/engine.h"
#include "engine/object/game_object.h"
#include "engine/render/alpha_group.h"
#include "engine/render/render_registry.h"
#include "engine/render/renderer.h"

namespace pg {
namespace {

bool OnItsWayOut(const GameObject& object) {
  for (const GameObject* g = &object; g; g = g->parent())
    if (g->destroyPending()) return true;
  return false;
}

}  // namespace

void CollectRenderers(const Scene& scene, RenderContext& context) {
  RenderRegistry* registry = RenderRegistry::Of(scene);
  if (!registry) return;
  // Each renderer starts again from the caller's alpha, so siblings do not fade one another: under
  // groups of 0.5 and 0.4 it draws at 0.2. The value is put back after the loop.
  const float outer = context.alpha;
  const auto& drawn = registry->renderers();
  const auto& groups = registry->groups();
  for (const RenderRegistry::Drawn& d : drawn) {
    if (OnItsWayOut(d.renderer->gameObject())) continue;
    float alpha = outer;  // outermost group first, as the fades nest
    for (uint32_t i = 0; i < d.groupCount; ++i) alpha *= groups[d.firstGroup + i]->groupAlpha();
    context.alpha = alpha;
    d.renderer->Draw(context);
  }
  context.alpha = outer;
}

void CollectRenderers(const Engine& engine, RenderContext& context) {
  for (auto& scene : engine.scenes()) CollectRenderers(*scene, context);
}

}  // namespace pg
