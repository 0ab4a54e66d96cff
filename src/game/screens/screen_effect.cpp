/*
 * Animates an object's children as one effect, keeping the tweens in a shared list. Play empties
 * that list before filling it, so two runs never drive one piece at once; Stop and destruction
 * empty it too. The end of a burst changes no state: playing() stays true and the object stays
 * active until Stop.
 */
#include "game/screens/screen_effect.h"

#include "engine/object/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/rect_transform.h"

namespace pg {

void ScreenEffect::Play() {
  KillPieces();
  gameObject().SetActive(true);
  playing_ = true;
  const std::vector<Transform*>& children = transform().children();
  for (size_t i = 0; i < children.size(); ++i) {
    Transform& piece = *children[i];
    if (shower) {
      auto* rect = piece.gameObject().GetComponent<RectTransform>();
      if (!rect) continue;
      // Pieces start spread over one fall so the shower looks steady at once.
      const Vec2 start = rect->anchoredPosition();
      // Delays repeat in fours: with a duration of 2, pieces 0 to 3 wait 0, 0.5, 1 and 1.5, and
      // piece 4 starts together with piece 0.
      const float stagger = duration * static_cast<float>(i % 4) / 4;
      Ref<RectTransform> moved = *rect;
      const float distance = fallDistance;
      pieces_.push_back(tween::To<float>([] { return 0.0f; },
                                         [moved, start, distance](float f) {
                                           // Looked up at each step because the piece may be gone
                                           // while its tween still runs.
                                           if (RectTransform* r = moved.TryGet())
                                             r->SetAnchoredPosition({start.x, start.y - f * distance});
                                         },
                                         1.0f, duration)
                            .SetEase(Ease::Linear)
                            .SetDelay(stagger)
                            .SetLoops(-1)
                            .SetLink(gameObject()));
    } else {
      piece.SetLocalScale({0, 0, 1});
      // Two yoyo loops of half the duration: at 0.45 a piece grows for 0.225, then shrinks back to
      // nothing in the next 0.225.
      pieces_.push_back(tween::Scale(piece, {1, 1, 1}, duration * 0.5f)
                            .SetEase(Ease::OutBack)
                            .SetLoops(2, LoopType::Yoyo)
                            .SetLink(gameObject()));
    }
  }
}

void ScreenEffect::Stop() {
  KillPieces();
  playing_ = false;
  gameObject().SetActive(false);
}

void ScreenEffect::KillPieces() {
  for (const Tween& t : pieces_) t.Kill();
  pieces_.clear();
}

}  // namespace pg
