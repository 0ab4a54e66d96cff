/*
 * Shows one cell's state through sprites, markers and tweens. SetData picks the colours and
 * subscribes to the drag events; from then on a weapon drag fades the sword and ramps
 * currentSpeed, while Update turns the icon by that speed. Disabling the cell ends the
 * subscriptions, and they return with the next SetData.
 */
#include "game/board/board_cell.h"

#include "engine/core/engine.h"
#include "engine/tween/transform_tweens.h"
#include "game/board/board_controller.h"
#include "game/board/dragging_controller.h"
#include "game/flow/game_controller.h"

namespace pg {
namespace {

SpriteRenderer* SpriteOf(const Ref<GameObject>& holder) {
  GameObject* o = holder.get();
  return o ? o->GetComponent<SpriteRenderer>() : nullptr;
}

// An index outside the list, which for an empty list is any index, gives the fallback. SetData
// passes the sprite's present colour there, so a short list leaves the sprite as it is.
Color Pick(const std::vector<Color>& colors, int index, Color fallback) {
  if (index < 0 || index >= static_cast<int>(colors.size())) return fallback;
  return colors[static_cast<size_t>(index)];
}

}  // namespace

void BoardCell::SetData(int id_, bool /*isAvailable*/) {
  id = id_;
  GameController* game = GameController::Instance();
  const int environment = game ? game->currentEnvironmentIndex : 0;
  if (SpriteRenderer* tile = SpriteOf(cell)) tile->color = Pick(gridCellColors, environment, tile->color);
  if (SpriteRenderer* sword = SpriteOf(swordImage)) {
    sword->color = Pick(swordColors, environment, sword->color);
    // Stored after the pick, with its own alpha, because a drag raises the alpha to 1 and its end
    // tweens back to this colour.
    originalColor = sword->color;
  }
  if (DraggingController* drag = DraggingController::Instance()) {
    // Without this a second SetData would leave the old handlers in place, and each drag would run
    // them twice.
    Unsubscribe();
    // The handlers hold a Ref instead of a bare pointer, so an event raised after the cell's
    // destruction does nothing.
    Ref<BoardCell> self(this);
    dragStartToken_ = drag->OnWeaponDragStart.Subscribe([self] {
      if (self) self->OnWeaponStartDrag();
    });
    dragStopToken_ = drag->OnWeaponDragStop.Subscribe([self] {
      if (self) self->OnWeaponEndDrag();
    });
    subscribedDrag_ = drag;
  }
  ResetCellSelection();
}

void BoardCell::EnableRock() {
  if (GameObject* r = rock.get()) r->SetActive(true);
}

// Sprite 0 of the chosen set is the marker and sprite 1 its extension; rotation is in degrees.
// With no board the marker still appears, with the sprite it had before.
void BoardCell::SetCellSelection(bool isAvailable, bool useExtension, int rotation) {
  if (GameObject* marker = selectionObject.get()) {
    marker->SetActive(true);
    marker->transform().SetLocalRotation(Quat::FromZ(static_cast<float>(rotation)));
  }
  BoardController* board = BoardController::Instance();
  const auto* sprites =
      board ? (isAvailable ? &board->selectionSprites : &board->selectionSpritesError) : nullptr;
  if (SpriteRenderer* main = SpriteOf(cellSelection); main && sprites) main->sprite = (*sprites)[0];
  if (GameObject* extension = cellSelectionExtension.get()) {
    extension->SetActive(useExtension);
    if (SpriteRenderer* sprite = SpriteOf(cellSelectionExtension); sprite && useExtension && sprites)
      sprite->sprite = (*sprites)[1];
  }
}

void BoardCell::ResetCellSelection() {
  if (GameObject* marker = selectionObject.get()) marker->SetActive(false);
  if (GameObject* extension = cellSelectionExtension.get()) extension->SetActive(false);
}

void BoardCell::ToggleWeaponCellIcon(bool enable) {
  GameObject* icon = specialCellIcon.get();
  if (!icon) return;
  Transform& t = icon->transform();
  // Stops a scale still under way: a hide left running would finish after a later show and
  // deactivate the icon.
  tween::Kill(t);
  if (enable) {
    icon->SetActive(true);
    t.SetLocalScale({0, 0, 0});
    tween::Scale(t, Vec3::One(), kIconScaleTime).SetEase(Ease::OutBack);
  } else {
    t.SetLocalScale(Vec3::One());
    // The icon stays active until the shrink completes, since deactivating it at once would cut
    // the animation off.
    Ref<GameObject> iconRef(icon);
    tween::Scale(t, Vec3{0, 0, 0}, kIconScaleTime).SetEase(Ease::InBack).OnComplete([iconRef] {
      if (GameObject* o = iconRef.get()) o->SetActive(false);
    });
  }
}

void BoardCell::OnWeaponStartDrag() {
  TweenSwordColor(originalColor.WithAlpha(1));
  TweenSpinSpeed(kHeldSpinSpeed);
}

void BoardCell::OnWeaponEndDrag() {
  TweenSpinSpeed(0);
  TweenSwordColor(originalColor);
}

// Starts from the present speed, so a drag released at 90 degrees per second slows from 90 and not
// from the full 180. The earlier tween is killed first, or both would write currentSpeed.
void BoardCell::TweenSpinSpeed(float to) {
  propellerTween.Kill();
  Ref<BoardCell> self(this);
  propellerTween = tween::To<float>([self] { return self ? self->currentSpeed : 0.0f; },
                                    [self](float v) {
                                      if (self) self->currentSpeed = v;
                                    },
                                    to, kSpinChangeTime)
                       .SetEase(Ease::InOutSine)
                       .SetLink(gameObject());
}

void BoardCell::TweenSwordColor(Color to) {
  SpriteRenderer* sword = SpriteOf(swordImage);
  if (!sword) return;
  Ref<SpriteRenderer> target(sword);
  tween::To<Color>([target] { return target ? target->color : Color::White(); },
                   [target](Color c) {
                     if (target) target->color = c;
                   },
                   to, kSwordColorTime)
      .SetTarget(*sword)
      .SetLink(sword->gameObject());
}

void BoardCell::ToggleTutorialHighlight(bool toggle) {
  if (GameObject* highlight = tutorialHighlightObject.get()) highlight->SetActive(toggle);
}

void BoardCell::Update() {
  GameObject* icon = specialCellIcon.get();
  if (!icon) return;
  // The rotation builds up frame by frame: at speed 180 a frame of 0.02 s adds 3.6 degrees, and at
  // 0 the icon rests at the angle it reached.
  Transform& t = icon->transform();
  // Clockwise as the camera sees it.
  t.SetLocalRotation(t.localRotation() * Quat::FromZ(-currentSpeed * GameTime().deltaTime()));
}

// The tokens belong to the controller that issued them, so they go back to the remembered one and
// not to the present Instance(). Resetting the reference makes a second call do nothing.
void BoardCell::Unsubscribe() {
  // The drag controller may be gone already when the whole scene unloads.
  if (auto* drag = dynamic_cast<DraggingController*>(subscribedDrag_.TryGet())) {
    drag->OnWeaponDragStart.Unsubscribe(dragStartToken_);
    drag->OnWeaponDragStop.Unsubscribe(dragStopToken_);
  }
  subscribedDrag_.reset();
}

void BoardCell::OnDisable() { Unsubscribe(); }

}  // namespace pg
