#pragma once
// VfxPoolFixture: the game's pool of battle visuals in a scene of its own, with
// helpers to count the copies it made and the ones on show.
#include <vector>

#include "common/scene_fixture.h"
#include "game/scene/vfx_pool_scene.h"
#include "game/vfx/vfx_element_pool.h"

namespace pg::test {

class VfxPoolFixture : public SceneFixture {
 protected:
  void SetUp() override {
    GameObject& root = CreateInactive("Root");
    pool = &AddVfxElementPool(scene, root);
    root.SetActive(true);
  }

  // Copies of T the pool has made, and those of them on show.
  template <class T>
  size_t Copies() const {
    return pool->gameObject().GetComponentsInChildren<T>(true).size();
  }
  template <class T>
  std::vector<T*> Shown() const {
    return pool->gameObject().GetComponentsInChildren<T>();
  }

  VFXElementPool* pool = nullptr;
};

}  // namespace pg::test
