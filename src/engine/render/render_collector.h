#pragma once
// Walks scenes in load and hierarchy order and lets every active, enabled renderer
// emit its geometry into the context's draw list, with the alpha of the groups
// above it. Inactive subtrees are skipped whole. CPU only.
namespace pg {

class Engine;
class Scene;
struct RenderContext;

void CollectRenderers(const Scene& scene, RenderContext& context);
void CollectRenderers(const Engine& engine, RenderContext& context);

}  // namespace pg
