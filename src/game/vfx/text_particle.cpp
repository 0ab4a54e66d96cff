/*
 * Animates a short text from pop to disappearance as one tween sequence. Init may be called on an
 * element that is still playing, since it kills the old sequence before storing the new one. When
 * the sequence completes, the element returns itself to its pool, and entering the pool hides it.
 */
#include "game/vfx/text_particle.h"

#include "engine/object/game_object.h"
#include "engine/random/random.h"
#include "engine/render/text_renderer.h"
#include "engine/tween/transform_tweens.h"
#include "game/vfx/hop_direction.h"

namespace pg {

void TextParticle::Init(const std::string& value, Vec2 worldPos, Color col, float fontSize) {
  if (TextRenderer* label = tmpText.TryGet()) {
    label->text = value;
    label->color = col;
    label->fontSize = fontSize;
  }
  Transform& t = transform();
  t.SetPosition({worldPos, 0});
  t.SetLocalScale({0, 0, 0});
  t.SetEulerAngles({0, 0, GameRandom().Range(-30.0f, 30.0f)});
  const float finalScale = GameRandom().Range(0.9f, 1.05f);
  const Vec2 direction = SidewaysHopDirection();
  const float range = GameRandom().Range(distanceRange.x, distanceRange.y);
  const float height = GameRandom().Range(heightRange.x, heightRange.y);

  seq_.Kill();
  // The callback holds a Ref rather than this, so it does nothing if the element is gone by then.
  Ref<TextParticle> self(*this);
  Sequence seq = tween::MakeSequence();
  seq.Append(tween::Scale(t, finalScale, scaleInTime).SetEase(Ease::OutBack));
  seq.Join(tween::Jump(t, {worldPos + direction * range, 0}, height, 1, flightTime).SetEase(Ease::Linear));
  // With the defaults the shrink runs from 0.2 s to 0.5 s and so outlasts the 0.45 s hop.
  seq.Insert(scaleInTime, tween::Scale(t, 0.0f, scaleOutTime).SetEase(Ease::InBack));
  seq.OnComplete([self] {
    if (TextParticle* p = self.TryGet()) p->Return();
  });
  seq.SetLink(gameObject());
  seq_ = seq;
}

void TextParticle::OnExitPool() {
  gameObject().SetActive(true);
  transform().SetLocalScale({0, 0, 0});
}

void TextParticle::OnEnterPool() {
  seq_.Kill();
  gameObject().SetActive(false);
}

void TextParticle::Return() {
  seq_.Kill();
  ReturnToOwner();
}

}  // namespace pg
