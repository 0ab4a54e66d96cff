#pragma once
// VFXElement: a short-lived battle visual kept by the VFXElementPool: a floating
// number, a health bar, a flying coin. The pool hands it out (OnExitPool) and
// takes it back (OnEnterPool); the element returns itself when it is done.
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "game/core/owned_by_pool.h"
#include "game/core/poolable.h"

namespace pg {

class BasePool;
class VFXElementPool;

class VFXElement : public Component, public IPoolable, public IOwnedByPool {
 public:
  // Only a VFXElementPool owns elements; any other pool is refused (logged).
  void SetOwner(BasePool* owner) override;
  VFXElementPool* Owner() const { return owner_.TryGet(); }

 protected:
  // Back to the owner; an element without one is hidden, so a collected element
  // never stays on screen.
  void ReturnToOwner();

 private:
  Ref<VFXElementPool> owner_;
};

}  // namespace pg
