#pragma once
// RenderRegistry: the active, enabled renderers, alpha groups and cameras of one
// scene. The components enter on enable and leave on disable (and, to be safe, on
// destruction), so collecting a frame neither walks the scene nor casts. Renderers
// and cameras come out in hierarchy order (roots in order, depth first, components
// in order), which is recomputed only after an entry or a change of parents or
// sibling order. Keyed by scene, so engines never share entries; a scene's registry
// goes with its last entry.
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace pg {

class AlphaGroup;
class Camera;
class Component;
class GameObject;
class Renderer;
class RenderRegistry;
class Scene;

// A component's place in a registry. Copies start outside any registry.
class RenderSlot {
 public:
  RenderSlot() = default;
  RenderSlot(const RenderSlot&) {}
  RenderSlot& operator=(const RenderSlot&) { return *this; }

 private:
  friend class RenderRegistry;
  RenderRegistry* registry_ = nullptr;
};

class RenderRegistry {
 public:
  struct Drawn {
    const Renderer* renderer;
    uint32_t firstGroup, groupCount;  // the alpha groups above it in groups(), outermost first
  };

  // Null while nothing of the scene is registered.
  static RenderRegistry* Of(const Scene& scene);

  static void Enter(Renderer& renderer, RenderSlot& slot);
  static void Enter(AlphaGroup& group, RenderSlot& slot);
  static void Enter(Camera& camera, RenderSlot& slot);
  static void Leave(Component& component, RenderSlot& slot);

  const std::vector<Drawn>& renderers();
  const std::vector<const AlphaGroup*>& groups() const { return groups_; }
  const std::vector<Camera*>& cameras();

 private:
  enum class Kind : uint8_t { Renderer, Group, Camera };
  struct Entry {
    Component* component;
    Kind kind;
  };
  static void Enter(Component& component, Kind kind, RenderSlot& slot);
  void Rebuild();
  void Walk(const GameObject& object);

  std::unordered_map<const GameObject*, std::vector<Entry>> byObject_;
  size_t entries_ = 0;
  uint64_t version_ = 0;  // grows with every entry and exit
  uint64_t builtVersion_ = ~0ull, builtHierarchy_ = ~0ull;
  const Scene* scene_ = nullptr;
  // Built by Rebuild.
  std::vector<Drawn> drawn_;
  std::vector<const AlphaGroup*> groups_;
  std::vector<Camera*> cameras_;
  std::vector<Camera*> cameraEntries_;  // every camera entered, in no order
  std::vector<const AlphaGroup*> chain_;  // groups above the object being walked
};

}  // namespace pg
