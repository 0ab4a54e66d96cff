// Start-up loading of the six save sections from files a previous start wrote.
// "Cold" is a new process: the key for the files' salt is derived once; "Warm"
// reuses the derived key, leaving the file reads, decryption and parsing.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/persist/persistent_store.h"
#include "game/save/save_records.h"

namespace pg {
namespace {

namespace fs = std::filesystem;
using namespace save_records;

// Times loading and saving of encrypted save sections in a temporary folder. SaveFolder writes all
// six sections when built and deletes the folder when destroyed; LoadAll reads the same six back.
// The cold benchmark makes a new store and key ring in each iteration, the warm one keeps a single
// store, and the last one overwrites one section again and again. Writer and readers must agree on
// pass phrase, section path, name and record type.
struct SaveFolder {
  SaveFolder() {
    // mkdtemp replaces the six X's in place, so it needs a writable string, which afterwards holds
    // the real path of the new folder.
    std::string pattern = (fs::temp_directory_path() / "pg-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    root = pattern;
    PersistentStore store(root, std::make_shared<KeyRing>(PassPhrase("pipeguard.saves!")));
    Cards cards;
    // The first four cards get true and the indices 0 to 3; the other 36 get false and -1.
    for (int i = 0; i < 40; ++i)
      cards.weaponCards.push_back({"Weapon " + std::to_string(i), 7, 120, 30, i < 4, i < 4 ? i : -1});
    Tutorial tutorial{{"LEARN_BASICS_TUTORIAL", "FIRST_MERGE_TUTORIAL", "SECOND_MERGE_TUTORIAL",
                       "ENTER_BATTLE_TUTORIAL", "EQUIP_WEAPON_TUTORIAL", "UPGRADE_WEAPON_TUTORIAL"},
                      true};
    store.Save("SaveData/Currency", "Currency", Currency{1234, 56789, 12});
    store.Save("SaveData/Cards", "Cards", cards);
    store.Save("SaveData/Tutorial", "Tutorial", tutorial);
    store.Save("SaveData/Progress", "Progress", Progress{37, 0.4f, 12, 3});
    store.Save("SaveData/Difficulty", "Difficulty", Difficulty{14, 3, 1, 11});
    store.Save("SaveData/Settings", "Settings", Settings{0.8f, true});
  }
  // The benchmarks declare the folder before any store, so a store is gone by the time its files
  // are removed.
  ~SaveFolder() { fs::remove_all(root); }
  fs::path root;
};

// DoNotOptimize keeps each loaded record alive for the compiler, which could otherwise drop unused
// work.
void LoadAll(PersistentStore& store) {
  benchmark::DoNotOptimize(store.Load<Currency>("SaveData/Currency", "Currency"));
  benchmark::DoNotOptimize(store.Load<Cards>("SaveData/Cards", "Cards"));
  benchmark::DoNotOptimize(store.Load<Tutorial>("SaveData/Tutorial", "Tutorial"));
  benchmark::DoNotOptimize(store.Load<Progress>("SaveData/Progress", "Progress"));
  benchmark::DoNotOptimize(store.Load<Difficulty>("SaveData/Difficulty", "Difficulty"));
  benchmark::DoNotOptimize(store.Load<Settings>("SaveData/Settings", "Settings"));
}

void BM_LoadSixSectionsCold(benchmark::State& state) {
  SaveFolder folder;
  for (auto _ : state) {
    // The key ring must be made inside the loop: one kept between iterations would turn this into
    // the warm case.
    PersistentStore store(folder.root, std::make_shared<KeyRing>(PassPhrase("pipeguard.saves!")));
    LoadAll(store);
  }
}
BENCHMARK(BM_LoadSixSectionsCold)->Unit(benchmark::kMillisecond);

void BM_LoadSixSectionsWarm(benchmark::State& state) {
  SaveFolder folder;
  PersistentStore store(folder.root, std::make_shared<KeyRing>(PassPhrase("pipeguard.saves!")));
  // This untimed pass leaves the key derived, so the loop does not pay for it.
  LoadAll(store);
  for (auto _ : state) LoadAll(store);
}
BENCHMARK(BM_LoadSixSectionsWarm)->Unit(benchmark::kMicrosecond);

void BM_SaveOneSection(benchmark::State& state) {
  SaveFolder folder;
  PersistentStore store(folder.root, std::make_shared<KeyRing>(PassPhrase("pipeguard.saves!")));
  int coin = 0;
  // The coin count rises each time, so no two saves in a run write the same record.
  for (auto _ : state) store.Save("SaveData/Currency", "Currency", Currency{++coin, 2, 3});
}
BENCHMARK(BM_SaveOneSection)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pg
