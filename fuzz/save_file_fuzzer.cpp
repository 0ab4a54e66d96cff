// Raw save files through the sealed-file reader and the store. The input is put
// in place of every section's main file with a good backup behind it (every
// section must still load, and a broken file must be kept aside), then in place
// of every backup with the main file gone.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "engine/persist/sealed_file.h"
#include "memory_file_layer.h"
#include "save_sections.h"

namespace {

using namespace pg;

// The salt of the seed files. A changed salt only changes the key, at the price
// of a slow derivation per input, so the fuzzer keeps it.
constexpr uint8_t kSeedSalt[KeyRing::kSaltSize] = {0x9a, 0x59, 0x04, 0x5e, 0xbb, 0x08, 0x3d, 0xd6,
                                                  0x54, 0xc2, 0xb0, 0xd5, 0xa6, 0x65, 0x36, 0xee};
constexpr size_t kSaltOffset = sizeof sealed_file::kMagic + 2;
const std::filesystem::path kRoot = "/save";

std::shared_ptr<KeyRing> Ring() {
  static const std::shared_ptr<KeyRing> ring = std::make_shared<KeyRing>(PassPhrase("pipeguard.saves!"));
  return ring;
}

// A good file of each section, written once.
const std::map<std::string, std::string>& GoodFiles() {
  static const std::map<std::string, std::string> files = [] {
    fuzzing::MemoryFileLayer memory;
    PersistentStore store(kRoot, Ring(), memory, FileLayout::OneKeyPerFile);
    using namespace save_records;
    store.Save("SaveData/Currency", "Currency", Currency{5, 6, 7});
    store.Save("SaveData/Cards", "Cards", Cards{{{"Boomber", 1, 2, 1, true, 0}}});
    store.Save("SaveData/Tutorial", "Tutorial", Tutorial{{"LEARN_BASICS_TUTORIAL"}, true});
    store.Save("SaveData/Progress", "Progress", Progress{1, 0.5f, 1, 0});
    store.Save("SaveData/Difficulty", "Difficulty", Difficulty{1, 1, 1, 1});
    store.Save("SaveData/Settings", "Settings", Settings{0.5f, true});
    std::map<std::string, std::string> out;
    for (const char* section : fuzzing::kSectionNames) out[section] = memory.files.at(store.PathOf(fuzzing::SectionFile(section)));
    return out;
  }();
  return files;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  if (bytes.size() >= kSaltOffset + sizeof kSeedSalt) std::memcpy(&bytes[kSaltOffset], kSeedSalt, sizeof kSeedSalt);

  for (bool inPlaceOfTheBackup : {false, true}) {
    fuzzing::MemoryFileLayer memory;
    PersistentStore store(kRoot, Ring(), memory, FileLayout::OneKeyPerFile);
    memory.CreateFolders(kRoot / "SaveData");
    for (const char* section : fuzzing::kSectionNames) {
      const std::filesystem::path main = store.PathOf(fuzzing::SectionFile(section));
      if (inPlaceOfTheBackup) {
        memory.files[PersistentStore::BackupOf(main)] = bytes;
      } else {
        memory.files[main] = bytes;
        memory.files[PersistentStore::BackupOf(main)] = GoodFiles().at(section);
      }
    }
    const int loaded = fuzzing::LoadEverySection(store);
    if (!inPlaceOfTheBackup && loaded != 6) std::abort();
  }
  return 0;
}
