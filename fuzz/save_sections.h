#pragma once
// The six save sections as the game stores them, for the save fuzzers: each is
// loaded the way the save controller loads it, and a value that loads is written
// back and must read back equal.
#include <cstdlib>
#include <string>
#include <utility>

#include "engine/persist/persistent_store.h"
#include "game/save/save_records.h"

namespace pg::fuzzing {

inline const char* const kSectionNames[] = {"Currency", "Cards", "Tutorial", "Progress", "Difficulty", "Settings"};

inline std::string SectionFile(const char* section) { return std::string("SaveData/") + section; }

// Returns whether the section had a value (from its file or its backup). A broken
// file must have been kept aside.
template <class Record>
bool LoadAndRoundTrip(PersistentStore& store, const char* section) {
  Loaded<Record> loaded = store.Load<Record>(SectionFile(section), section);
  if (loaded.report.broken() && loaded.report.movedAside.empty()) std::abort();
  if (loaded.report.backupBroken() && loaded.report.backupMovedAside.empty()) std::abort();
  if (!loaded.report.hasValue()) return false;
  // What the reader took, the writer must write, and it must read back the same.
  if (!store.Save(SectionFile(section), section, loaded.value).ok) std::abort();
  Loaded<Record> again = store.Load<Record>(SectionFile(section), section);
  if (again.report.error != StoreError::None || !(again.value == loaded.value)) std::abort();
  return true;
}

// Returns how many sections had a value.
inline int LoadEverySection(PersistentStore& store) {
  using namespace save_records;
  return LoadAndRoundTrip<Currency>(store, "Currency") + LoadAndRoundTrip<Cards>(store, "Cards") +
         LoadAndRoundTrip<Tutorial>(store, "Tutorial") + LoadAndRoundTrip<Progress>(store, "Progress") +
         LoadAndRoundTrip<Difficulty>(store, "Difficulty") + LoadAndRoundTrip<Settings>(store, "Settings");
}

}  // namespace pg::fuzzing
