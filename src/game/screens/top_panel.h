#pragma once
// TopPanel: the battle's top bar.
// Still minimal: only opened and closed; the bar comes with the screens.
#include "engine/object/component.h"
#include "game/ui/panel.h"

namespace pg {

class TopPanel final : public ComponentOf<TopPanel, Panel> {};

}  // namespace pg
