#pragma once
// SavedDataController: first controller of the start-up. Hands each of the six
// save sections to its owner and writes them back: Currency, Cards, Tutorial and
// Settings debounced (one write 5 s of game time after the last request of a
// burst), Progress and Difficulty at once. On an application pause it raises
// forceSave, every owner saves, and every write then happens at once.
//
// Owners call their Load* once during their own set-up and subscribe their save
// operation to the event handed out with it (unsubscribing when they die).
// A broken section file is logged, moved aside, and answered with its backup or
// the defaults, so the owner always starts whole.
//
// File work runs on an I/O thread of the controller's own, in request order: the
// write key is derived there during set-up, loads wait for their answer, writes
// do not. The pause notification returns only once every queued write is on disk,
// and so does the controller's end. Write failures are logged on the main thread
// in the next Update (or FlushWrites).
//
// When no save file at all can be decrypted, the saves were written under another
// pass phrase: they are left untouched, the owners get the defaults and nothing is
// saved this session. Clearing the game's data is how a player starts afresh.
#include <concepts>
#include <filesystem>
#include <functional>
#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/event/event.h"
#include "engine/persist/file_layer.h"
#include "engine/persist/io_thread.h"
#include "engine/routine/routine.h"
#include "game/core/mono_singleton.h"
#include "game/save/save_records.h"

namespace pg {

class PersistentStore;

// Name of the game's folder below the platform's data folders.
inline constexpr std::string_view kGameDataFolderName = "pipe-guard";

class SavedDataController final : public MonoSingleton<SavedDataController> {
 public:
  using Currency = save_records::Currency;
  using Card = save_records::Card;
  using Cards = save_records::Cards;
  using Progress = save_records::Progress;
  using Difficulty = save_records::Difficulty;
  using Tutorial = save_records::Tutorial;
  using Settings = save_records::Settings;

  static constexpr const char* FOLDER = "SaveData/";
  static inline const std::string CURRENCY_SAVE_DATA_FILE_NAME = std::string(FOLDER) + "Currency";
  static inline const std::string CARDS_SAVE_DATA_FILE_NAME = std::string(FOLDER) + "Cards";
  static inline const std::string TUTORIAL_SAVE_DATA_FILE_NAME = std::string(FOLDER) + "Tutorial";
  static inline const std::string PROGRESS_SAVE_DATA_FILE_NAME = std::string(FOLDER) + "Progress";
  static inline const std::string DIFFICULTY_SAVE_DATA_FILE_NAME = std::string(FOLDER) + "Difficulty";
  static inline const std::string SETTINGS_SAVE_DATA_FILE_NAME = std::string(FOLDER) + "Settings";

  // Scene values, read by the set-up.
  float saveDebounceDelay = 5;       // seconds of scaled game time
  std::filesystem::path dataFolder;  // empty: the platform's data folder of the game
  FileLayer* fileLayer = nullptr;    // null: the real file system

  Event<> forceSave;  // raised on pause; each owner listens with its save operation
  bool forceSaveEnabled() const { return forceSaveEnabled_; }

  Currency LoadCurrency(Event<>*& forceSaveEvent);
  Cards LoadCards(Event<>*& forceSaveEvent);
  Tutorial LoadTutorial(Event<>*& forceSaveEvent);
  Progress LoadProgress(Event<>*& forceSaveEvent);
  Difficulty LoadDifficulty(Event<>*& forceSaveEvent);
  Settings LoadSettings(Event<>*& forceSaveEvent);

  // Keys of the debounced writes.
  static constexpr const char* kCurrencySaveKey = "SaveCurrency";
  static constexpr const char* kCardsSaveKey = "SaveCards";
  static constexpr const char* kTutorialsSaveKey = "SaveTutorials";
  static constexpr const char* kSettingsSaveKey = "SaveSettings";

  // Debounced under "SaveCurrency"; the values are taken now.
  void SaveCurrency(int coin, int gold, int diamond);
  // Debounced under "SaveCards"; the record is built from the live list when the
  // write runs, so the list must outlive the request (owners live with the scene).
  template <std::ranges::range CardList>
  void SaveCards(const CardList& weaponCards) {
    SaveCardsFrom([&weaponCards] { return Cards::From(weaponCards); });
  }
  template <std::ranges::range CardList>
  void SaveCards(const CardList&& temporary) = delete;  // would be gone when the write runs
  void SaveCardsFrom(std::function<Cards()> liveCards);
  // Debounced under "SaveTutorials"; the flag is taken now, the list read when
  // the write runs (same lifetime rule).
  void SaveTutorials(const std::vector<std::string>& completedTutorials, bool hasCompletedTutorialLevel);
  void SaveTutorials(const std::vector<std::string>&& temporary, bool) = delete;
  // Debounced under "SaveSettings"; the values are taken now.
  void SaveSettings(float newSfxSettingValue, bool newHapticSettingValue);
  // Written at once.
  void SaveProgress(int currentLevelIndex, float currentLevelProgressPercentage, int currentWallLevel,
                    int environmentIndex);
  void SaveDifficulty(int difficulty, int winStreak, int difficultyPerUpgrade, int targetWallLevel);

  bool HasPendingSave(std::string_view debounceKey) const;
  // Runs a pending debounced write of this key now (nothing when none waits).
  void WritePendingNow(std::string_view debounceKey);
  // Drops every pending debounced write, unwritten.
  void CancelPendingSaves();
  // Blocks until every queued write is on disk, and logs how each went.
  void FlushWrites();
  // True when the saves found are under another pass phrase (see above).
  bool savingSuspended() const { return savingSuspended_; }
  // The folder every relative save path is resolved in (after set-up).
  const std::filesystem::path& dataRoot() const { return dataRoot_; }

 protected:
  void OnInitialized() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnApplicationPause(bool paused);
  void SaveNowOrDebounce(const std::string& key, std::function<void()> action);
  void SaveDebounce(const std::string& key, std::function<void()> action);
  void CancelPending(const std::string& key);
  Routine DebounceRoutine(std::string key, std::function<void()> action, float delay);
  void SetUpStore();
  void EnsureStore();
  bool SavesAreUnderAnotherPassPhrase();
  template <class Record>
  Record LoadSection(const std::string& file, const char* section, Event<>*& forceSaveEvent);
  template <class Record>
  void WriteSection(const std::string& file, const char* section, const Record& record);

  bool forceSaveEnabled_ = false;
  // A copy opens its own store, with no pending writes.
  Transient<bool> savingSuspended_;
  struct PendingSave {
    RoutineHandle routine;
    std::function<void()> write;
  };
  Transient<std::unordered_map<std::string, PendingSave>> saveDebounceCoroutines_;
  Transient<std::shared_ptr<PersistentStore>> store_;  // used on the I/O thread only
  // The store itself for a job's capture (a Transient would copy as empty).
  std::shared_ptr<PersistentStore> sharedStore() const { return store_; }
  Transient<std::unique_ptr<IoThread>> io_;            // after the store: joins before the store goes
  Transient<std::filesystem::path> dataRoot_;
  ScopedSubscription pause_;
};

}  // namespace pg
