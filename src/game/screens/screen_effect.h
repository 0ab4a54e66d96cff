#pragma once
// ScreenEffect: a small flourish of UI images on a screen: a burst that pops its
// pieces out once (sparks, a checkpoint reached) or a shower whose pieces keep
// falling through its rect until stopped (confetti, rain). The pieces are the
// object's children, laid out by the scene.
#include <vector>

#include "engine/object/component.h"
#include "engine/object/transient.h"
#include "engine/tween/tween.h"

namespace pg {

class ScreenEffect final : public ComponentOf<ScreenEffect> {
 public:
  bool shower = false;     // pieces fall and loop; otherwise one burst
  float duration = 0.45f;  // a burst's pop, or one fall of a piece
  float fallDistance = 0;  // canvas units a piece falls each loop

  void Play();
  void Stop();
  bool playing() const { return playing_; }

 protected:
  void OnDestroy() override { KillPieces(); }

 private:
  void KillPieces();
  bool playing_ = false;
  Transient<std::vector<Tween>> pieces_;
};

}  // namespace pg
