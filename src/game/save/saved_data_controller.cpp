/*
 * Moves save records between their owners on the main thread and a store used on an I/O thread.
 * Loads go through LoadSection and block for the answer; saves end in WriteSection, which queues a
 * copy of the record and returns. Four sections first pass SaveNowOrDebounce, which keeps at most
 * one waiting write per key. A job reports trouble through a reply closure that runs on the main
 * thread. The suspended flag, settled during set-up, turns loads into defaults and writes into
 * nothing.
 */
#include "game/save/saved_data_controller.h"

#include "engine/core/engine.h"
#include "engine/persist/persistent_store.h"
#include "engine/platform/data_folder.h"
#include "game/save/save_pass_phrase.h"

namespace pg {
namespace {

constexpr const char* kCurrencyKey = SavedDataController::kCurrencySaveKey;
constexpr const char* kCardsKey = SavedDataController::kCardsSaveKey;
constexpr const char* kTutorialsKey = SavedDataController::kTutorialsSaveKey;
constexpr const char* kSettingsKey = SavedDataController::kSettingsSaveKey;

// Keys are derived once per process for each pass phrase, not once per scene.
std::shared_ptr<KeyRing> SharedKeyRing(const PassPhrase& phrase) {
  // Keeps the ring of the latest phrase only; another phrase replaces it, and holders of the old
  // ring keep it alive through their own pointer. There is no lock, so calls must stay on one
  // thread.
  static std::shared_ptr<KeyRing> ring;
  if (!ring || !(ring->phrase() == phrase)) ring = std::make_shared<KeyRing>(phrase);
  return ring;
}

std::string FileName(const std::filesystem::path& path) { return path.filename().string(); }

// The pass phrase check sees only the files listed here, so a new section must be added to this
// table as well.
const std::string* const kSectionFiles[] = {
    &SavedDataController::CURRENCY_SAVE_DATA_FILE_NAME, &SavedDataController::CARDS_SAVE_DATA_FILE_NAME,
    &SavedDataController::TUTORIAL_SAVE_DATA_FILE_NAME, &SavedDataController::PROGRESS_SAVE_DATA_FILE_NAME,
    &SavedDataController::DIFFICULTY_SAVE_DATA_FILE_NAME, &SavedDataController::SETTINGS_SAVE_DATA_FILE_NAME,
};

}  // namespace

void SavedDataController::OnInitialized() {
  SetUpStore();
  pause_ = ScopedSubscription(Engine::Current().onApplicationPause,
                                           [this](bool paused) { OnApplicationPause(paused); });
}

void SavedDataController::SetUpStore() {
  // The folder is settled first because the pass phrase may come from a file inside it.
  dataRoot_ = dataFolder.empty() ? platform::DataFolder(kGameDataFolderName) : dataFolder;
  SavePassPhraseSetting setting = ResolveSavePassPhrase(dataRoot_);
  if (!setting.problem.empty()) TovLog::LogError(setting.problem, this);
  store_ = std::make_shared<PersistentStore>(dataRoot_, SharedKeyRing(setting.phrase),
                                             fileLayer ? *fileLayer : DefaultFileLayer(),
                                             FileLayout::OneKeyPerFile);
  io_ = std::make_unique<IoThread>();
  // Derived now, behind the loads of the start-up, so the first write finds it.
  io_->Post([this, store = sharedStore()]() -> IoThread::Reply {
    try {
      store->keyRing().PrepareWriteKey();
      return {};
    } catch (const std::exception& e) {
      // The text is copied because the exception ends with this handler, while the reply runs
      // later, on the main thread.
      return [this, why = std::string(e.what())] { TovLog::LogError("Cannot prepare the save key: " + why, this); };
    }
  });
  // Decided before any section is loaded: a load moves a file it cannot read aside, which under a
  // wrong key would happen to intact saves.
  savingSuspended_ = SavesAreUnderAnotherPassPhrase();
  if (savingSuspended_)
    TovLog::LogError("The save pass phrase does not match the saves in " + dataRoot_.string() +
                         ": none of them can be decrypted. They are left as they are and nothing is saved "
                         "until the game's data is cleared; playing on the defaults for now",
                     this);
}

// None of the section files or their backups opens, and at least two of ours are
// refused: the key is wrong, not the files. A lone refused file is more likely
// damage, and takes the broken-file path. Nothing is moved or changed to find out.
bool SavedDataController::SavesAreUnderAnotherPassPhrase() {
  // Counts paths, not sections: a file and its own backup both refused already make 2. One path
  // that opens settles the answer as false, and states other than these two leave the count alone.
  return io_->Call([store = sharedStore()] {
    int rejected = 0;
    for (const std::string* file : kSectionFiles) {
      const std::filesystem::path main = store->PathOf(*file);
      for (const std::filesystem::path& path : {main, PersistentStore::BackupOf(main)}) {
        const SealState state = store->Probe(path);
        if (state == SealState::Opens) return false;
        if (state == SealState::Rejected) ++rejected;
      }
    }
    return rejected >= 2;
  });
}

void SavedDataController::Update() {
  // Replies run here, on the main thread. There is no I/O thread until the store has been set up.
  if (io_) io_->DeliverReplies();
}

void SavedDataController::FlushWrites() {
  if (io_) io_->Flush();
}

void SavedDataController::OnDestroy() {
  // The subscription goes first, so no pause reaches a controller that is ending. The flush then
  // covers writes already queued, whose jobs and replies use this object; a debounced write still
  // waiting is not among them.
  pause_.Reset();
  FlushWrites();
}

void SavedDataController::EnsureStore() {
  if (!store_) SetUpStore();  // reached before set-up: open the store rather than fail
}

template <class Record>
Record SavedDataController::LoadSection(const std::string& file, const char* section,
                                        Event<>*& forceSaveEvent) {
  // Handed out before anything can return early, so the owner can subscribe even when saving is
  // suspended.
  forceSaveEvent = &forceSave;
  EnsureStore();
  if (savingSuspended_) return Record{};
  // Capturing by reference works because Call blocks until the job has answered; the posted jobs
  // have to copy instead.
  Loaded<Record> loaded = io_->Call([&] { return store_->Load<Record>(file, section); });
  const LoadReport& r = loaded.report;
  // A missing file with no backup, good or broken, is what a first start looks like, so it is not
  // logged.
  const bool quiet = r.error == StoreError::None ||
                     (r.error == StoreError::Missing && !r.fromBackup && !r.backupBroken());
  if (quiet) return loaded.value;

  // The message is built in pieces. With section Cards, a missing file and a good backup it reads:
  // The Cards save section file was missing; restored the last good copy from its backup.
  std::string message = std::string("The ") + section + " save section ";
  if (r.error == StoreError::Missing) {
    message += "file was missing";
  } else {
    message += std::string(ToString(r.error)) + " (" + r.detail + ")";
    if (!r.movedAside.empty()) message += "; the file was moved aside to " + FileName(r.movedAside);
  }
  if (r.backupBroken()) {
    message += "; its backup " + std::string(ToString(r.backupError)) + " (" + r.backupDetail + ")";
    if (!r.backupMovedAside.empty()) message += " and was moved aside to " + FileName(r.backupMovedAside);
  }
  // Only a missing file replaced by its backup is a mere warning; a broken file, or a fall back to
  // the defaults, is an error.
  if (r.fromBackup) {
    message += "; restored the last good copy from its backup";
    if (r.error == StoreError::Missing)
      TovLog::LogWarning(message, this);
    else
      TovLog::LogError(message, this);
  } else {
    message += "; starting from the defaults";
    TovLog::LogError(message, this);
  }
  return loaded.value;
}

// Queued for the I/O thread; what went wrong is logged back on the main thread.
template <class Record>
void SavedDataController::WriteSection(const std::string& file, const char* section, const Record& record) {
  EnsureStore();
  if (savingSuspended_) return;  // said once at start-up
  // The job runs after this call has returned, so file and record are copied. Of section only the
  // pointer is copied, so callers must pass a string that lives on, such as a literal.
  io_->Post([this, store = sharedStore(), file, section, record]() -> IoThread::Reply {
    SaveReport r = store->Save(file, section, record);
    // A save can succeed and still have moved a broken file aside, which has to be logged too.
    if (r.ok && r.movedAside.empty()) return {};
    return [this, section, r = std::move(r)] {
      if (!r.movedAside.empty())
        TovLog::LogError(std::string("The ") + section + " save section file was broken; moved it aside to " +
                             FileName(r.movedAside),
                         this);
      if (!r.ok)
        TovLog::LogError(std::string("Could not write the ") + section + " save section: " + r.detail, this);
    };
  });
}

SavedDataController::Currency SavedDataController::LoadCurrency(Event<>*& forceSaveEvent) {
  // The section name must stay the same as in the matching save, since the store receives it on
  // both ways.
  return LoadSection<Currency>(CURRENCY_SAVE_DATA_FILE_NAME, "Currency", forceSaveEvent);
}
SavedDataController::Cards SavedDataController::LoadCards(Event<>*& forceSaveEvent) {
  return LoadSection<Cards>(CARDS_SAVE_DATA_FILE_NAME, "Cards", forceSaveEvent);
}
SavedDataController::Tutorial SavedDataController::LoadTutorial(Event<>*& forceSaveEvent) {
  return LoadSection<Tutorial>(TUTORIAL_SAVE_DATA_FILE_NAME, "Tutorial", forceSaveEvent);
}
SavedDataController::Progress SavedDataController::LoadProgress(Event<>*& forceSaveEvent) {
  return LoadSection<Progress>(PROGRESS_SAVE_DATA_FILE_NAME, "Progress", forceSaveEvent);
}
SavedDataController::Difficulty SavedDataController::LoadDifficulty(Event<>*& forceSaveEvent) {
  return LoadSection<Difficulty>(DIFFICULTY_SAVE_DATA_FILE_NAME, "Difficulty", forceSaveEvent);
}
SavedDataController::Settings SavedDataController::LoadSettings(Event<>*& forceSaveEvent) {
  return LoadSection<Settings>(SETTINGS_SAVE_DATA_FILE_NAME, "Settings", forceSaveEvent);
}

void SavedDataController::SaveCurrency(int coin, int gold, int diamond) {
  // Holds the values themselves, so of several calls within one wait only the last one's values
  // are written.
  auto write = [this, record = Currency{coin, gold, diamond}] {
    WriteSection(CURRENCY_SAVE_DATA_FILE_NAME, "Currency", record);
  };
  SaveNowOrDebounce(kCurrencyKey, std::move(write));
}

void SavedDataController::SaveCardsFrom(std::function<Cards()> liveCards) {
  // The list is read on the main thread, when the write runs, and WriteSection queues the
  // resulting record; the I/O thread does not touch the live cards.
  auto write = [this, liveCards = std::move(liveCards)] {
    WriteSection(CARDS_SAVE_DATA_FILE_NAME, "Cards", liveCards());
  };
  SaveNowOrDebounce(kCardsKey, std::move(write));
}

void SavedDataController::SaveTutorials(const std::vector<std::string>& completedTutorials,
                                        bool hasCompletedTutorialLevel) {
  // Keeps a pointer to the list but a copy of the flag: an entry added during the wait is written,
  // a changed flag needs another call.
  auto write = [this, list = &completedTutorials, hasCompletedTutorialLevel] {
    WriteSection(TUTORIAL_SAVE_DATA_FILE_NAME, "Tutorial", Tutorial{*list, hasCompletedTutorialLevel});
  };
  SaveNowOrDebounce(kTutorialsKey, std::move(write));
}

void SavedDataController::SaveSettings(float newSfxSettingValue, bool newHapticSettingValue) {
  auto write = [this, record = Settings{newSfxSettingValue, newHapticSettingValue}] {
    WriteSection(SETTINGS_SAVE_DATA_FILE_NAME, "Settings", record);
  };
  SaveNowOrDebounce(kSettingsKey, std::move(write));
}

void SavedDataController::SaveProgress(int currentLevelIndex, float currentLevelProgressPercentage,
                                       int currentWallLevel, int environmentIndex) {
  // Uses no debounce key, so each call queues its own write and CancelPendingSaves cannot drop it.
  WriteSection(
      PROGRESS_SAVE_DATA_FILE_NAME, "Progress",
      Progress{currentLevelIndex, currentLevelProgressPercentage, currentWallLevel, environmentIndex});
}

void SavedDataController::SaveDifficulty(int difficulty, int winStreak, int difficultyPerUpgrade,
                                         int targetWallLevel) {
  WriteSection(DIFFICULTY_SAVE_DATA_FILE_NAME, "Difficulty",
               Difficulty{difficulty, winStreak, difficultyPerUpgrade, targetWallLevel});
}

bool SavedDataController::HasPendingSave(std::string_view debounceKey) const {
  return saveDebounceCoroutines_.count(std::string(debounceKey)) > 0;
}

// Debounced, or at once while paused (see OnApplicationPause).
void SavedDataController::SaveNowOrDebounce(const std::string& key, std::function<void()> action) {
  if (!forceSaveEnabled_) {
    SaveDebounce(key, std::move(action));
    return;
  }
  // A waiting write holds an older request and would otherwise run later, on top of this newer
  // one.
  CancelPending(key);
  action();
}

void SavedDataController::SaveDebounce(const std::string& key, std::function<void()> action) {
  // Each request restarts the wait: with a delay of 5, requests at 0 s and 3 s give one write at 8
  // s.
  CancelPending(key);
  // The routine gets its own copy of action; the original is moved into the map below, where
  // WritePendingNow can reach it. Moving it here would leave that entry, and the direct call for
  // an inactive controller, with nothing to run.
  RoutineHandle handle = StartRoutine(*this, DebounceRoutine(key, action, saveDebounceDelay));
  if (!handle) {
    action();  // an inactive controller runs no routines: write now rather than never
    return;
  }
  saveDebounceCoroutines_[key] = PendingSave{handle, std::move(action)};
}

void SavedDataController::WritePendingNow(std::string_view debounceKey) {
  auto it = saveDebounceCoroutines_.find(std::string(debounceKey));
  if (it == saveDebounceCoroutines_.end()) return;
  // Taken out first, because erasing the entry destroys it. The write runs last, when the routine
  // is stopped and the key is free, so it cannot run a second time.
  std::function<void()> write = std::move(it->second.write);
  StopRoutine(it->second.routine);
  saveDebounceCoroutines_.erase(it);
  write();
}

void SavedDataController::CancelPendingSaves() {
  // The loop only stops the routines; erasing entries inside it would invalidate the iteration.
  for (auto& [key, pending] : saveDebounceCoroutines_) StopRoutine(pending.routine);
  saveDebounceCoroutines_.clear();
}

void SavedDataController::CancelPending(const std::string& key) {
  auto it = saveDebounceCoroutines_.find(key);
  if (it == saveDebounceCoroutines_.end()) return;
  StopRoutine(it->second.routine);
  saveDebounceCoroutines_.erase(it);
}

// By value: the routine outlives the caller's arguments.
Routine SavedDataController::DebounceRoutine(std::string key, std::function<void()> action, float delay) {
  co_await WaitSeconds(delay);
  // Erased before the action runs, so the key no longer counts as pending and an entry made by the
  // action itself would survive. The action called is the routine's own copy, not the erased one.
  saveDebounceCoroutines_.erase(key);
  action();
}

// Paused also means "about to quit" on the desktop: every owner writes now, and
// each forced write replaces its section's pending one, whose values are older.
// The flush blocks: when the notification returns, every write is on disk.
void SavedDataController::OnApplicationPause(bool paused) {
  // Set before the event is raised: the owners' save calls read this flag to skip the debounce. On
  // resume it is cleared and requests wait again.
  forceSaveEnabled_ = paused;
  if (!paused) return;
  // The owners queue their writes during this call, so the flush has to follow it.
  forceSave.Raise();
  FlushWrites();
}

}  // namespace pg
