#include "engine/object/component.h"

#include "engine/object/game_object.h"
#include "engine/object/scene.h"

namespace pg {

// A copy belongs to no object yet and has run no lifecycle step.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Transform& Component::transform() const { return owner_->transform(); }

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && owner_ && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!owner_ || owner_->isTemplate() || !owner_->activeInHierarchy() || !owner_->scene()) return;
  if (enabled) owner_->scene()->Activate(*this);
  else owner_->scene()->Deactivate(*this);
}

}  // namespace pg
