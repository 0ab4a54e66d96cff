#pragma once
// The pool of the battle's short-lived visuals: AddVfxElementPool places the
// VFXElementPool with a template and start size for each kind it hands out (the
// enemy health bar, the damage number, the flying coin, the battle-over reward
// icon). Build it while the tree is inactive, as the scene builder does.
#include "engine/object/scene.h"

namespace pg {

class VFXElementPool;

VFXElementPool& AddVfxElementPool(Scene& scene, GameObject& parent);

}  // namespace pg
