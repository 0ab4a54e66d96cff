#pragma once
// NavigationPanel: the main menu's navigation bar.
// Still minimal: only opened and closed; the bar comes with the menus.
#include "engine/object/component.h"
#include "game/ui/panel.h"

namespace pg {

class NavigationPanel final : public ComponentOf<NavigationPanel, Panel> {};

}  // namespace pg
