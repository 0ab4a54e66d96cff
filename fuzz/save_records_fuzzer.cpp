// Save bodies through the real records: the input is the decrypted body of every
// section's file (sealed here, so the fuzzer reaches the parser and the records
// rather than the cipher). A record that loads is saved and reloaded and must come
// back equal; one that does not is kept aside.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/persist/sealed_file.h"
#include "memory_file_layer.h"
#include "save_sections.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace pg;
  static const std::shared_ptr<KeyRing> ring = std::make_shared<KeyRing>(PassPhrase("pipeguard.saves!"));
  const std::string sealed = sealed_file::Seal(*ring, std::string(reinterpret_cast<const char*>(data), size));

  fuzzing::MemoryFileLayer memory;
  PersistentStore store("/save", ring, memory, FileLayout::OneKeyPerFile);
  memory.CreateFolders("/save/SaveData");
  for (const char* section : fuzzing::kSectionNames) memory.files[store.PathOf(fuzzing::SectionFile(section))] = sealed;
  fuzzing::LoadEverySection(store);
  return 0;
}
