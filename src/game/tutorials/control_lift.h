#pragma once
// ControlLift: lifts one UI control above the tutorial dim (a canvas that
// overrides sorting, with a raycaster so it takes the pointer) and undoes that
// exactly: only what the lift added is removed, and a canvas the control already
// had gets its own sorting back. Lifts are counted per control: two tutorials
// side by side may lift the same control, and it stays lifted until both undo.
#include <vector>

#include "engine/object/ref.h"

namespace pg {

class Canvas;
class GameObject;

class ControlLift {
 public:
  static constexpr int kLiftedOrder = 100;

  void Lift(GameObject* control);
  void Undo(GameObject* control);
  bool IsLifted(const GameObject* control) const;

 private:
  struct Record {
    Ref<GameObject> control;
    int lifts = 1;
    bool addedCanvas = false, addedRaycaster = false;
    bool overrideSorting = false;
    int sortingOrder = 0;
  };
  std::vector<Record> records_;
};

}  // namespace pg
