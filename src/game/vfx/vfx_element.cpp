/*
 * Links a visual to its owning pool and sends it back there when it is done.
 */
#include "game/vfx/vfx_element.h"

#include "engine/object/game_object.h"
#include "game/core/tov_log.h"
#include "game/vfx/vfx_element_pool.h"

namespace pg {

void VFXElement::SetOwner(BasePool* owner) {
  auto* pool = dynamic_cast<VFXElementPool*>(owner);
  // A null owner passes without an error and simply clears the link.
  if (owner && !pool) TovLog::LogError(gameObject().name() + " can only be owned by a VFXElementPool", this);
  owner_ = pool;
}

void VFXElement::ReturnToOwner() {
  if (VFXElementPool* pool = owner_.TryGet())
    pool->Return(this);
  else
    gameObject().SetActive(false);
}

}  // namespace pg
