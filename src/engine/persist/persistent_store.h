#pragma once
// PersistentStore: typed values under keys in named, sealed files below a root
// folder ("SaveData/Currency" is <root>/SaveData/Currency). Values convert through
// nlohmann::json (to_json / from_json found by lookup); from_json is the reader,
// and it is also asked about every value before it is written, so nothing is
// written that a later load would refuse.
//
// Writes are atomic: a new temporary file in the same folder is written and
// synced, the current good file becomes the backup (<name>.bak), the temporary
// file is renamed over it and the folder is synced. A file that fails to decrypt
// or parse, or that is not a plain file (a link, a folder), is moved aside to
// <name>.corrupt-<UTC time>, never read through or overwritten, and the backup
// answers in its place when it verifies. A file name that is absolute, climbs out
// with "..", or names a folder is refused (an Io error). A root folder the store
// creates is marked as its own (owned_folder.h).
//
// One thread at a time per store; the key ring may be shared between threads.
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
  None,           // the file answered
  Missing,        // no file, or the file has no such key (shared files only)
  Undecryptable,  // not a save file, cut short, changed, or another pass phrase
  Unparsable,     // decrypted, but the body or the value does not parse or is out of range
  NotAFile,       // a link, a folder or another non-file under the name
  Io,             // the operating system refused to read it
};
const char* ToString(StoreError error);

struct LoadReport {
  StoreError error = StoreError::None;  // what was wrong with the main file
  bool fromBackup = false;              // the value came from the backup instead
  std::filesystem::path movedAside;     // where a broken main file went, if moved
  std::string detail;                   // why, for the log; holds no secret
  StoreError backupError = StoreError::None;  // what was wrong with the backup, when it was asked
  std::filesystem::path backupMovedAside;     // where a broken backup went, if moved
  std::string backupDetail;
  bool hasValue() const { return error == StoreError::None || fromBackup; }
  bool broken() const { return IsBroken(error); }
  bool backupBroken() const { return IsBroken(backupError); }
  static bool IsBroken(StoreError e) {
    return e == StoreError::Undecryptable || e == StoreError::Unparsable || e == StoreError::NotAFile;
  }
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

// What a file holds, judged without moving or changing anything.
enum class SealState {
  Missing,
  Opens,     // decrypts under this store's pass phrase
  Rejected,  // our header, but it does not decrypt: damaged, or another pass phrase
  Other,     // not one of our files, or not a plain file
};

// Whether several keys share a file, or each file holds exactly one key (then a
// readable file without its key is broken: another file put in its place).
enum class FileLayout { SharedFiles, OneKeyPerFile };

class PersistentStore {
 public:
  using Accept = std::function<void(const nlohmann::json&)>;

  PersistentStore(std::filesystem::path root, std::shared_ptr<KeyRing> ring,
                  FileLayer& files = DefaultFileLayer(), FileLayout layout = FileLayout::SharedFiles);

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
    return SaveJson(file, key, nlohmann::json(value), [](const nlohmann::json& j) { (void)j.get<T>(); });
  }

  // `accept` converts the stored value; an exception from it counts as unparsable.
  LoadReport LoadJson(std::string_view file, std::string_view key, const Accept& accept);
  // Other keys already in the file are kept. `accept` (when given) must take the
  // value as a later load would read it back, else nothing is written.
  SaveReport SaveJson(std::string_view file, std::string_view key, nlohmann::json value,
                      const Accept& accept = {});
  SealState Probe(const std::filesystem::path& path);

  std::filesystem::path PathOf(std::string_view file) const { return root_ / file; }
  static std::filesystem::path BackupOf(const std::filesystem::path& main);
  static std::filesystem::path TempOf(const std::filesystem::path& main);

 private:
  struct Read;
  Read ReadDocument(const std::filesystem::path& path, std::string_view key, const Accept* accept);
  std::filesystem::path MoveAside(const std::filesystem::path& path, std::string& detail);
  IoStatus CreateFolder(const std::filesystem::path& folder);
  IoStatus ClearTemp(const std::filesystem::path& temp, std::string& detail);

  std::filesystem::path root_;
  std::shared_ptr<KeyRing> ring_;
  FileLayer& files_;
  FileLayout layout_;
};

}  // namespace pg
