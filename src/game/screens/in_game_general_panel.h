#pragma once
// InGameGeneralPanel: the in-game header with the wave number.
// Still minimal: it keeps the wave numbers it is asked to show; the header comes
// with the screens.
#include <vector>

#include "engine/object/component.h"
#include "game/ui/panel.h"

namespace pg {

class InGameGeneralPanel final : public ComponentOf<InGameGeneralPanel, Panel> {
 public:
  std::vector<int> waveNumbersShown;  // 0-based, oldest first

  void UpdateWaveNum(int waveNumber) { waveNumbersShown.push_back(waveNumber); }
};

}  // namespace pg
