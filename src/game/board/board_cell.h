#pragma once
// BoardCell: the view of one grid cell: the tile in the current environment's
// colours, the rock of a blocked cell, the hover marker of a held building, the
// weapon-cell icon (spinning while a weapon is held) and the tutorial highlight.
// It keeps no game state: the cell's BoardCellData is the authority.
#include <vector>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

namespace pg {

class BoardCell final : public ComponentOf<BoardCell> {
 public:
  static constexpr float kIconScaleTime = 0.3f;
  static constexpr float kSwordColorTime = 0.15f;
  static constexpr float kSpinChangeTime = 0.5f;
  static constexpr float kHeldSpinSpeed = 180;

  int id = 0;
  // Objects carrying the sprite renderers of the tile, the marker and its
  // extension, and the sword.
  Ref<GameObject> cell;
  Ref<GameObject> selectionObject;
  Ref<GameObject> cellSelection;
  Ref<GameObject> cellSelectionExtension;
  Ref<GameObject> specialCellIcon;
  Ref<GameObject> rock;
  Ref<GameObject> tutorialHighlightObject;
  Ref<GameObject> swordImage;
  std::vector<Color> gridCellColors;
  std::vector<Color> swordColors;
  Transient<Tween> propellerTween;
  Color originalColor = Color::White();
  float currentSpeed = 0;  // icon spin, degrees per second

  void SetData(int id, bool isAvailable);
  void EnableRock();
  void SetCellSelection(bool isAvailable, bool useExtension, int rotation);
  void ResetCellSelection();
  void ToggleWeaponCellIcon(bool enable);
  void OnWeaponStartDrag();
  void OnWeaponEndDrag();
  void ToggleTutorialHighlight(bool toggle);

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  void TweenSpinSpeed(float to);
  void TweenSwordColor(Color to);
  void Unsubscribe();

  Transient<EventToken> dragStartToken_;
  Transient<EventToken> dragStopToken_;
  Transient<Ref<Component>> subscribedDrag_;
};

}  // namespace pg
