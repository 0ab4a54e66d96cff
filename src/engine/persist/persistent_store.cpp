#include "engine/persist/persistent_store.h"

#include <ctime>
#include <exception>

#include "engine/persist/owned_folder.h"
#include "engine/persist/sealed_file.h"

namespace pg {

const char* ToString(StoreError error) {
  switch (error) {
    case StoreError::None:
      return "ok";
    case StoreError::Missing:
      return "missing";
    case StoreError::Undecryptable:
      return "cannot be decrypted";
    case StoreError::Unparsable:
      return "cannot be parsed";
    case StoreError::NotAFile:
      return "is not a plain file";
    case StoreError::Io:
      return "cannot be read";
  }
  return "?";
}

namespace {

std::string UtcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&now, &tm);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &tm);
  return text;
}

// A file name must name a file below the root: "SaveData/Currency", never
// "/elsewhere", "../elsewhere" or a folder ("SaveData/").
bool StaysBelowRoot(std::string_view file) {
  const std::filesystem::path path(file);
  if (path.empty() || path.has_root_path() || !path.has_filename()) return false;
  for (const std::filesystem::path& part : path)
    if (part == "..") return false;
  return true;
}

std::string OutsideRoot(std::string_view file) {
  return std::string("\"").append(file).append("\" does not name a file below the save folder");
}

// Runs the reader on a value; empty when it takes it, else why not.
std::string Refusal(const PersistentStore::Accept& accept, const nlohmann::json& value) {
  try {
    accept(value);
    return {};
  } catch (const std::exception& e) {
    return e.what();
  }
}

const char* kMarkerText = "This folder was created by the game for its saved data.\n";

}  // namespace

struct PersistentStore::Read {  // NOLINT(bugprone-exception-escape)
  StoreError error = StoreError::None;
  bool fileExists = true;   // false: nothing at the path
  nlohmann::json document;  // an object when error is None, or Missing in an existing file
  std::string detail;
};

PersistentStore::PersistentStore(std::filesystem::path root, std::shared_ptr<KeyRing> ring, FileLayer& files,
                                 FileLayout layout)
    : root_(std::move(root)), ring_(std::move(ring)), files_(files), layout_(layout) {}

std::filesystem::path PersistentStore::BackupOf(const std::filesystem::path& main) {
  return main.parent_path() / (main.filename().string() + ".bak");
}

std::filesystem::path PersistentStore::TempOf(const std::filesystem::path& main) {
  return main.parent_path() / (main.filename().string() + ".tmp");
}

PersistentStore::Read PersistentStore::ReadDocument(const std::filesystem::path& path, std::string_view key,
                                                    const Accept* accept) {
  Read r;
  std::string sealed;
  IoStatus io = files_.Read(path, sealed);
  if (!io.ok()) {
    r.error = io.notFound() ? StoreError::Missing : io.notAFile() ? StoreError::NotAFile : StoreError::Io;
    r.fileExists = !io.notFound();
    r.detail = io.notFound() ? std::string() : io.message;
    return r;
  }
  std::string body;
  try {
    if (sealed_file::Open(*ring_, sealed, body, r.detail) != sealed_file::Opened::Yes) {
      r.error = StoreError::Undecryptable;
      return r;
    }
  } catch (const std::exception& e) {
    r.error = StoreError::Io;
    r.detail = e.what();
    return r;
  }
  r.document = nlohmann::json::parse(body, nullptr, /*allow_exceptions=*/false);
  if (r.document.is_discarded() || !r.document.is_object()) {
    r.error = StoreError::Unparsable;
    r.detail = "body is not a JSON object";
    r.document = nlohmann::json();
    return r;
  }
  auto it = r.document.find(key);
  if (it == r.document.end()) {
    if (layout_ == FileLayout::OneKeyPerFile) {
      r.error = StoreError::Unparsable;
      r.detail = "the file holds no \"" + std::string(key) + "\" record";
    } else {
      r.error = StoreError::Missing;
    }
    return r;
  }
  if (accept) {
    if (std::string why = Refusal(*accept, *it); !why.empty()) {
      r.error = StoreError::Unparsable;
      r.detail = "value of \"" + std::string(key) + "\": " + why;
    }
  }
  return r;
}

SealState PersistentStore::Probe(const std::filesystem::path& path) {
  std::string sealed;
  IoStatus io = files_.Read(path, sealed);
  if (io.notFound()) return SealState::Missing;
  if (!io.ok()) return SealState::Other;
  std::string body;
  std::string reason;
  sealed_file::Opened opened = sealed_file::Opened::NotSealed;
  try {
    opened = sealed_file::Open(*ring_, sealed, body, reason);
  } catch (const std::exception&) {
    return SealState::Other;
  }
  switch (opened) {
    case sealed_file::Opened::Yes:
      return SealState::Opens;
    case sealed_file::Opened::Rejected:
      return SealState::Rejected;
    case sealed_file::Opened::NotSealed:
      break;
  }
  return SealState::Other;
}

std::filesystem::path PersistentStore::MoveAside(const std::filesystem::path& path, std::string& detail) {
  const std::string base = path.filename().string() + ".corrupt-" + UtcStamp();
  std::filesystem::path aside = path.parent_path() / base;
  for (int n = 2; files_.KindOf(aside) != EntryKind::None; ++n)
    aside = path.parent_path() / (base + "-" + std::to_string(n));
  IoStatus io = files_.Rename(path, aside);
  if (!io.ok()) {
    detail += "; could not move it aside: " + io.message;
    return {};
  }
  if (IoStatus sync = files_.SyncFolder(path.parent_path()); !sync.ok())
    detail += "; the move aside may not survive a power cut: " + sync.message;
  return aside;
}

LoadReport PersistentStore::LoadJson(std::string_view file, std::string_view key, const Accept& accept) {
  // Reads one file; a broken one is moved aside.
  auto attempt = [&](const std::filesystem::path& path, std::filesystem::path& movedAside) {
    Read r = ReadDocument(path, key, &accept);
    if (LoadReport::IsBroken(r.error)) movedAside = MoveAside(path, r.detail);
    return r;
  };

  LoadReport report;
  if (!StaysBelowRoot(file)) {
    report.error = StoreError::Io;
    report.detail = OutsideRoot(file);
    return report;
  }
  const std::filesystem::path main = PathOf(file);
  Read r = attempt(main, report.movedAside);
  report.error = r.error;
  report.detail = r.detail;
  if (r.error == StoreError::None) return report;
  // A verified file without the key is an answer in itself; otherwise the backup
  // may hold the last good write (also after a crash between the two renames).
  if (r.error == StoreError::Missing && r.fileExists) return report;

  Read b = attempt(BackupOf(main), report.backupMovedAside);
  report.backupError = b.error;
  report.backupDetail = b.detail;
  report.fromBackup = b.error == StoreError::None;
  return report;
}

// Creates the folder; a root the store makes itself gets its owner's mark first.
IoStatus PersistentStore::CreateFolder(const std::filesystem::path& folder) {
  if (files_.KindOf(root_) == EntryKind::None) {
    if (IoStatus io = files_.CreateFolders(root_); !io.ok()) return io;
    const std::filesystem::path marker = root_ / kOwnedFolderMarker;
    if (IoStatus io = files_.WriteNew(marker, kMarkerText); !io.ok()) return io;
    if (IoStatus io = files_.Sync(marker); !io.ok()) return io;
    if (IoStatus io = files_.SyncFolder(root_); !io.ok()) return io;
  }
  return files_.CreateFolders(folder);
}

// A temporary file left by a crash, or anything planted at its name, goes first:
// the new one is always created afresh.
IoStatus PersistentStore::ClearTemp(const std::filesystem::path& temp, std::string& detail) {
  switch (files_.KindOf(temp)) {
    case EntryKind::None:
      return IoStatus::Ok();
    case EntryKind::File:
      return files_.Remove(temp);
    case EntryKind::Other:
      break;
  }
  if (IoStatus io = files_.Remove(temp); io.ok()) return io;  // a link goes as a link
  if (MoveAside(temp, detail).empty()) return IoStatus::Fail("cannot clear " + temp.string() + detail);
  return IoStatus::Ok();
}

SaveReport PersistentStore::SaveJson(std::string_view file, std::string_view key, nlohmann::json value,
                                     const Accept& accept) {
  SaveReport report;
  auto fail = [&](std::string why) {
    report.ok = false;
    report.detail = std::move(why);
    return report;
  };
  if (!StaysBelowRoot(file)) return fail(OutsideRoot(file));
  const std::filesystem::path main = PathOf(file);
  const std::filesystem::path folder = main.parent_path();
  const std::filesystem::path temp = TempOf(main);
  const std::filesystem::path backup = BackupOf(main);

  // Nothing is written that a later load would refuse (a number out of range,
  // a float that is not finite and would be stored as null).
  if (accept) {
    std::string why;
    try {
      why = Refusal(accept, nlohmann::json::parse(value.dump(), nullptr, /*allow_exceptions=*/false));
    } catch (const std::exception& e) {  // a text that is not UTF-8 cannot be written at all
      why = e.what();
    }
    if (!why.empty()) return fail("not writing a value it could not read back: " + why);
  }

  if (IoStatus io = CreateFolder(folder); !io.ok()) return fail(io.message);

  // Start from what is there, so other keys survive; never write over a file we
  // could not read, and move a broken one aside before replacing it.
  Read current = ReadDocument(main, key, nullptr);
  bool mainIsGood = false;
  nlohmann::json document = nlohmann::json::object();
  switch (current.error) {
    case StoreError::None:
      document = std::move(current.document);
      mainIsGood = true;
      break;
    case StoreError::Io:
      return fail("not replacing a file it cannot read: " + current.detail);
    case StoreError::Undecryptable:
    case StoreError::Unparsable:
    case StoreError::NotAFile:
      report.movedAside = MoveAside(main, current.detail);
      if (report.movedAside.empty()) return fail("broken file in the way: " + current.detail);
      if (Read b = ReadDocument(backup, key, nullptr); b.error == StoreError::None) document = std::move(b.document);
      break;
    case StoreError::Missing:
      if (current.fileExists) {
        document = std::move(current.document);
        mainIsGood = true;
      } else if (Read b = ReadDocument(backup, key, nullptr); b.error == StoreError::None) {
        document = std::move(b.document);
      }
      break;
  }
  document[std::string(key)] = std::move(value);

  std::string sealed;
  try {
    sealed = sealed_file::Seal(*ring_, document.dump());
  } catch (const std::exception& e) {
    return fail(e.what());
  }
  std::string cleared;
  if (IoStatus io = ClearTemp(temp, cleared); !io.ok()) return fail(io.message);
  if (IoStatus io = files_.WriteNew(temp, sealed); !io.ok()) {
    if (files_.KindOf(temp) == EntryKind::File) files_.Remove(temp);
    return fail(io.message);
  }
  if (IoStatus io = files_.Sync(temp); !io.ok()) {
    files_.Remove(temp);
    return fail(io.message);
  }
  if (mainIsGood) {
    // Only a plain file may stand where the backup goes.
    if (files_.KindOf(backup) == EntryKind::Other && MoveAside(backup, cleared).empty()) {
      files_.Remove(temp);
      return fail("cannot clear the backup's place" + cleared);
    }
    if (IoStatus io = files_.Rename(main, backup); !io.ok()) {
      files_.Remove(temp);
      return fail(io.message);
    }
  }
  if (IoStatus io = files_.Rename(temp, main); !io.ok()) {
    std::string why = io.message;
    if (!mainIsGood) {
      files_.Remove(temp);
    } else if (IoStatus back = files_.Rename(backup, main); back.ok()) {
      // The previous copy is the main file again; the caller still holds the new values.
      files_.Remove(temp);
      why += "; the previous copy stays in place";
      if (IoStatus sync = files_.SyncFolder(folder); !sync.ok()) why += " (not yet durable: " + sync.message + ")";
    } else {
      // The backup and the synced temporary file are both whole copies.
      why += "; the previous copy stays in the backup, the new one in " + temp.filename().string();
    }
    return fail(why);
  }
  if (IoStatus io = files_.SyncFolder(folder); !io.ok()) return fail(io.message);
  return report;
}

}  // namespace pg
