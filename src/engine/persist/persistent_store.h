#pragma once
// PersistentStore: typed values under keys in named, sealed files below a root
// folder ("SaveData/Currency" is <root>/SaveData/Currency). Values convert through
// nlohmann::json (to_json / from_json found by lookup).
//
// Writes are atomic: a temporary file in the same folder is written and synced,
// the current good file becomes the backup (<name>.bak), the temporary file is
// renamed over it and the folder is synced. A file that fails to decrypt or parse
// is moved aside to <name>.corrupt-<UTC time>, never overwritten, and the backup
// answers in its place when it verifies. A file name that is absolute, climbs
// out with "..", or names a folder is refused (an Io error). Main thread only.
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/persist/file_layer.h"
#include "engine/persist/key_ring.h"

namespace pg {

enum class StoreError {
  None,           // the main file answered
  Missing,        // no file, or the file has no such key
  Undecryptable,  // not a save file, cut short, changed, or another pass phrase
  Unparsable,     // decrypted, but the body or the value does not parse
  Io,             // the operating system refused to read it
};
const char* ToString(StoreError error);

struct LoadReport {
  StoreError error = StoreError::None;  // what was wrong with the main file
  bool fromBackup = false;              // the value came from the backup instead
  std::filesystem::path movedAside;     // where a broken main file went, if moved
  std::string detail;                   // why, for the log; holds no secret
  bool hasValue() const { return error == StoreError::None || fromBackup; }
  bool broken() const { return error == StoreError::Undecryptable || error == StoreError::Unparsable; }
};

template <class T>
struct Loaded {
  T value;  // the stored value, else the fallback
  LoadReport report;
};

struct SaveReport {
  bool ok = true;
  std::string detail;                // why it failed
  std::filesystem::path movedAside;  // a broken file found in the way and moved
};

class PersistentStore {
 public:
  PersistentStore(std::filesystem::path root, std::shared_ptr<KeyRing> ring,
                  FileLayer& files = DefaultFileLayer());

  const std::filesystem::path& root() const { return root_; }
  KeyRing& keyRing() { return *ring_; }

  template <class T>
  Loaded<T> Load(std::string_view file, std::string_view key, T fallback = T{}) {
    std::optional<T> got;
    LoadReport report = LoadJson(file, key, [&](const nlohmann::json& j) { got = j.get<T>(); });
    return {got ? std::move(*got) : std::move(fallback), std::move(report)};
  }

  template <class T>
  SaveReport Save(std::string_view file, std::string_view key, const T& value) {
    return SaveJson(file, key, nlohmann::json(value));
  }

  // `accept` converts the stored value; an exception from it counts as unparsable.
  LoadReport LoadJson(std::string_view file, std::string_view key,
                      const std::function<void(const nlohmann::json&)>& accept);
  // Other keys already in the file are kept.
  SaveReport SaveJson(std::string_view file, std::string_view key, nlohmann::json value);

  std::filesystem::path PathOf(std::string_view file) const { return root_ / file; }
  static std::filesystem::path BackupOf(const std::filesystem::path& main);
  static std::filesystem::path TempOf(const std::filesystem::path& main);

 private:
  struct Read;
  Read ReadDocument(const std::filesystem::path& path);
  std::filesystem::path MoveAside(const std::filesystem::path& path, std::string& detail);

  std::filesystem::path root_;
  std::shared_ptr<KeyRing> ring_;
  FileLayer& files_;
};

}  // namespace pg
