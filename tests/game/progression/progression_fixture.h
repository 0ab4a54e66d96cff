#pragma once
// ProgressionFixture: a scene with a real save controller writing into a fresh
// folder of its own, so tests see what the owners load, request and write.
#include <gtest/gtest.h>

#include <string>

#include "common/scene_fixture.h"
#include "common/temp_folder.h"
#include "game/save/saved_data_controller.h"

namespace pg::test {

class ProgressionFixture : public SceneFixture {
 protected:
  ProgressionFixture() {
    GameObject& object = CreateInactive("SavedDataController");
    saves = &object.AddComponent<SavedDataController>();
    saves->dataFolder = folder_.path();
    object.SetActive(true);
    saves->Init();
  }

  // A controller on an object of its own, initialised the way the start-up does.
  template <class T>
  T& AddController(const std::string& name) {
    T& controller = CreateInactive(name).template AddComponent<T>();
    return controller;
  }
  template <class T>
  T& Start(T& controller) {
    controller.gameObject().SetActive(true);
    controller.Init();
    return controller;
  }

  // Writes happen at once while the game is paused.
  template <class Fn>
  void WhilePaused(Fn&& fn) {
    engine.NotifyPause(true);
    fn();
    engine.NotifyPause(false);
  }
  // Runs game time until no debounced write is waiting.
  void FinishPendingWrites() {
    for (int i = 0; i < 2000 && AnyPending(); ++i) RunFrames();
    ASSERT_FALSE(AnyPending());
  }
  bool AnyPending() const {
    return saves->HasPendingSave("SaveCurrency") || saves->HasPendingSave("SaveCards");
  }
  SavedDataController::Currency StoredCurrency() {
    Event<>* ignored = nullptr;
    return saves->LoadCurrency(ignored);
  }
  SavedDataController::Cards StoredCards() {
    Event<>* ignored = nullptr;
    return saves->LoadCards(ignored);
  }

  SavedDataController* saves = nullptr;

 private:
  testing::TempFolder folder_;
};

}  // namespace pg::test
