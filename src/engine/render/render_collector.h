#pragma once
// Lets every active, enabled renderer of a scene (from its RenderRegistry, in load
// and hierarchy order) emit its geometry into the context's draw list, with the
// alpha of the groups above it. Objects waiting for destruction, and everything
// below them, are skipped. CPU only.
namespace pg {

class Engine;
class Scene;
struct RenderContext;

void CollectRenderers(const Scene& scene, RenderContext& context);
void CollectRenderers(const Engine& engine, RenderContext& context);

}  // namespace pg
