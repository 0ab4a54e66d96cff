/*
 * Supplies Shot objects that count their trips out of and into a pool, and a concrete manager to
 * hold them.
 */
#pragma once
// Pooled test objects shared by the pool tests.
#include <vector>

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "game/core/base_pool.h"
#include "game/core/owned_by_pool.h"
#include "game/core/poolable.h"
#include "game/core/type_pool.h"

namespace pg::test {

struct Shot : ComponentOf<Shot>, IPoolable {
  int exits = 0, enters = 0;
  void OnExitPool() override { ++exits; }
  void OnEnterPool() override { ++enters; }
};
// Adds nothing but a class of its own, which is enough to need a store apart from Shot's.
struct BigShot : ComponentOf<BigShot, Shot> {};
struct OwnedShot : ComponentOf<OwnedShot, Shot>, IOwnedByPool {
  Ref<BasePool> owner;
  void SetOwner(BasePool* pool) override { owner = pool; }
};

struct ShotPool : ComponentOf<ShotPool, TypePool<Shot>> {};

}  // namespace pg::test
