#pragma once
// A game scene holding the save and settings controllers over a temporary data
// folder, a counting file layer and a known pass phrase; game time advances in
// 1/60 s frames.
#include <gtest/gtest.h>

#include <cmath>

#include "common/persist/faulty_file_layer.h"
#include "common/temp_folder.h"
#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/persist/persistent_store.h"
#include "game/save/save_pass_phrase.h"
#include "game/save/saved_data_controller.h"

namespace pg::testing {

inline constexpr const char* kFixturePhrase = "fixture-phrase16";

class SaveFixture : public ::testing::Test {
 protected:
  SaveFixture() {
    saves.dataFolder = folder.path();
    saves.fileLayer = &files;
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(1.0f / 60);
  }
  void Seconds(float gameSeconds) {
    Frames(static_cast<int>(std::lround(gameSeconds / engine.time().timeScale() * 60)));
  }
  std::filesystem::path SectionPath(const char* section) const { return folder / "SaveData" / section; }
  // Counted once the controller's queued writes are on disk.
  int Writes(const char* section) {
    saves.FlushWrites();
    return files.Replacements(SectionPath(section));
  }
  // Reads a section back the way a later start would, after the queued writes.
  template <class Record>
  Record Stored(const char* section) {
    saves.FlushWrites();
    PersistentStore later(folder.path(), std::make_shared<KeyRing>(PassPhrase(kFixturePhrase)));
    Loaded<Record> loaded = later.Load<Record>(std::string("SaveData/") + section, section);
    EXPECT_EQ(loaded.report.error, StoreError::None) << section;
    return loaded.value;
  }
  template <class Record>
  void Store(const char* section, const Record& record) {
    PersistentStore earlier(folder.path(), std::make_shared<KeyRing>(PassPhrase(kFixturePhrase)));
    ASSERT_TRUE(earlier.Save(std::string("SaveData/") + section, section, record).ok);
  }
  std::vector<std::filesystem::path> AsideFiles() const {
    std::vector<std::filesystem::path> out;
    if (!std::filesystem::exists(folder / "SaveData")) return out;
    for (auto& e : std::filesystem::directory_iterator(folder / "SaveData"))
      if (e.path().filename().string().find(".corrupt-") != std::string::npos) out.push_back(e.path());
    return out;
  }
  bool LogHas(LogChannel channel, std::string_view text) {
    for (const LogEntry& e : log.sink().entries)
      if (e.channel == channel && log::StripRichText(e.message).find(text) != std::string::npos) return true;
    return false;
  }

  ScopedEnv phrase{kSavePassPhraseVariable, std::string(kFixturePhrase)};
  TempFolder folder;
  FaultyFileLayer files;
  ScopedLogCapture log;
  Engine engine;
  Scene& scene = engine.CreateScene("game");
  GameObject& controllers = scene.CreateObject("Controllers");
  SavedDataController& saves = controllers.AddComponent<SavedDataController>();
};

}  // namespace pg::testing
