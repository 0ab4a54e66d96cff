#pragma once
// InitializationController: the one start-up component of the game scene. At its
// start it initialises the 25 controllers in their fixed order, then enters the
// menu state.
#include <array>
#include <string>
#include <string_view>

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "game/core/tov_log.h"

namespace pg {

class InitializationController final : public ComponentOf<InitializationController> {
 public:
  // Start-up order; a controller is found by its class name.
  static constexpr std::array<std::string_view, 25> kControllerOrder = {
      "SavedDataController", "SettingsController",  "PoolController",        "DifficultyController",
      "AnalyticsController", "SOHolder",            "PrefabHolder",          "SoundController",
      "TutorialController",  "CurrencyController",  "CardController",        "ChestController",
      "BoardController",     "GameController",      "PanelController",       "RarityController",
      "BuildingShopController", "EnvironmentController", "LevelController", "WallController",
      "EnemyWaveController", "CameraController",    "DraggingController",    "UpgradeCostController",
      "ShooterController"};

  TovLog::LogLevel logLevel = TovLog::LogLevel::INFO;

  static InitializationController* Instance() { return instance_.TryGet(); }
  bool hasError() const { return hasError_; }

  // Initialises one controller out of turn (reached through its Instance()).
  void InitSpecificController(std::string_view typeName) { Init(typeName, true); }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Init(std::string_view typeName, bool initSpecific);
  void EnterMenu();

  static inline Ref<InitializationController> instance_;
  bool hasError_ = false;
  bool isPrimary_ = false;
};

}  // namespace pg
