#pragma once
// The game's controllers in their fixed start-up order. The start-up controller
// initialises them in this order and the game scene is built from it, so a
// controller is added in one place. Controllers whose class is not written yet
// keep their place by name and are reported missing at start-up.
#include <array>

#include "game/board/board_controller.h"
#include "game/board/building_shop_controller.h"
#include "game/board/dragging_controller.h"
#include "game/content/prefab_holder.h"
#include "game/content/so_holder.h"
#include "game/core/controller_list.h"
#include "game/core/pool_controller.h"
#include "game/effects/camera_controller.h"
#include "game/effects/environment_controller.h"
#include "game/effects/sound_controller.h"
#include "game/enemies/enemy_wave_controller.h"
#include "game/enemies/wall_controller.h"
#include "game/flow/analytics_controller.h"
#include "game/flow/difficulty_controller.h"
#include "game/flow/game_controller.h"
#include "game/flow/level_controller.h"
#include "game/progression/card_controller.h"
#include "game/progression/chest_controller.h"
#include "game/progression/currency_controller.h"
#include "game/progression/rarity_controller.h"
#include "game/progression/upgrade_cost_controller.h"
#include "game/save/saved_data_controller.h"
#include "game/save/settings_controller.h"
#include "game/tutorials/tutorial_controller.h"
#include "game/ui/panel_controller.h"
#include "game/weapons/shooter_controller.h"

namespace pg {

#define PG_CONTROLLER(T) Controller<T, #T>
using StartupOrder = ControllerList<
    PG_CONTROLLER(SavedDataController), PG_CONTROLLER(SettingsController), PG_CONTROLLER(PoolController),
    PG_CONTROLLER(DifficultyController), PG_CONTROLLER(AnalyticsController), PG_CONTROLLER(SOHolder),
    PG_CONTROLLER(PrefabHolder), PG_CONTROLLER(SoundController), PG_CONTROLLER(TutorialController),
    PG_CONTROLLER(CurrencyController), PG_CONTROLLER(CardController), PG_CONTROLLER(ChestController),
    PG_CONTROLLER(BoardController), PG_CONTROLLER(GameController), PG_CONTROLLER(PanelController),
    PG_CONTROLLER(RarityController), PG_CONTROLLER(BuildingShopController), PG_CONTROLLER(EnvironmentController),
    PG_CONTROLLER(LevelController), PG_CONTROLLER(WallController), PG_CONTROLLER(EnemyWaveController),
    PG_CONTROLLER(CameraController), PG_CONTROLLER(DraggingController), PG_CONTROLLER(UpgradeCostController),
    PG_CONTROLLER(ShooterController)>;
#undef PG_CONTROLLER

inline constexpr std::array kStartupSlots = ControllerSlots(StartupOrder{});

class InitializationController;

// Gives the start-up controller the game's order and its last step: entering
// the menu state of the game controller's game-flow machine.
void UseGameStartup(InitializationController& startup);

}  // namespace pg
