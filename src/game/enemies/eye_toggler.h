#pragma once
// EyeToggler: a clip-event relay that shows one of an enemy's eye sprites (open,
// half shut, shut...) and hides the others.
#include <vector>

#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace pg {

class GameObject;

class EyeToggler final : public ComponentOf<EyeToggler> {
 public:
  std::vector<Ref<GameObject>> eyes;

  // Shows eyes[index] only; an index outside the list hides them all.
  void ToggleEye(int index);
};

}  // namespace pg
