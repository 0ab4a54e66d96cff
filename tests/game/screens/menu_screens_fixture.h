#pragma once
// The menu's screens as the game builds them, on the UI fixture's canvas, with
// the controllers they talk to: saves over a temporary folder, settings, a sound
// player that records its plays, the weapon data of one card and the panel
// controller. Taps go through the scripted pointer and the real UI routing.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "common/temp_folder.h"
#include "common/ui_fixture.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/persist/persistent_store.h"
#include "engine/ui/rect_transform.h"
#include "game/content/building_data.h"
#include "game/content/so_holder.h"
#include "game/effects/sound_controller.h"
#include "game/save/save_pass_phrase.h"
#include "game/save/saved_data_controller.h"
#include "game/save/settings_controller.h"
#include "game/scene/screens_scene.h"
#include "game/ui/panel_controller.h"

namespace pg::test {

class MenuScreensFixture : public UiFixture {
 protected:
  MenuScreensFixture() {
    weapon.id = "Sizzle Beam";
    weapon.icon = "weapon_sizzle_beam";
    weapon.backgroundColor.colorKeys = {{{0.9f, 0.3f, 0.1f, 1}, 0}, {{0.2f, 0.1f, 0.6f, 1}, 1}};
    controllers.SetActive(false);
    saves.dataFolder = folder.path();
    sounds.recordRequests = true;
    sounds.settings = &settings;
    holder.weaponDataObjects = {&weapon};
    panels.canvas = &canvasObject;
    ScreenParts parts{scene, canvasObject, controllers, nullptr};
    AddMenuScreens(parts);
  }

  // Sets the controllers up in the start-up order and lets the start-up fades end.
  void Start() {
    controllers.SetActive(true);
    saves.Init();
    settings.Init();
    sounds.Init();
    holder.Init();
    panels.Init();
    RunSeconds(0.3f);
  }
  // Settings a previous run saved.
  void StoreSettings(float sfx, bool haptics) {
    PersistentStore earlier(folder.path(), std::make_shared<KeyRing>(PassPhrase(kPhrase)));
    ASSERT_TRUE(earlier
                    .Save(SavedDataController::SETTINGS_SAVE_DATA_FILE_NAME, "Settings",
                          SavedDataController::Settings{sfx, haptics})
                    .ok);
  }
  template <class T>
  T& Screen() {
    T* panel = PanelController::GetPanel<T>();
    EXPECT_NE(panel, nullptr);
    return *panel;
  }
  // A tap on the middle of a UI object, played in the next frame.
  void Tap(const Component& target) {
    ui.UpdateLayout();
    const RectTransform* rect = target.gameObject().GetComponent<RectTransform>();
    ASSERT_NE(rect, nullptr);
    script.Tap(rect->rootMatrix().Apply(rect->rect().center()));
    RunFrames(2);
  }
  int Plays(const std::string& name) const {
    int n = 0;
    for (const SoundController::Played& p : sounds.played()) n += p.name == name;
    return n;
  }

  static constexpr const char* kPhrase = "fixture-phrase16";
  testing::ScopedEnv phrase{kSavePassPhraseVariable, std::string(kPhrase)};
  testing::TempFolder folder;
  ScopedLogCapture quiet;
  WeaponDataSO weapon;
  GameObject& controllers = scene.CreateObject("Controllers");
  SavedDataController& saves = controllers.AddComponent<SavedDataController>();
  SettingsController& settings = controllers.AddComponent<SettingsController>();
  SoundController& sounds = controllers.AddComponent<SoundController>();
  SOHolder& holder = controllers.AddComponent<SOHolder>();
  PanelController& panels = controllers.AddComponent<PanelController>();
};

}  // namespace pg::test
