#include "engine/persist/persistent_store.h"

#include <ctime>
#include <exception>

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

}  // namespace

struct PersistentStore::Read {  // NOLINT(bugprone-exception-escape)
  StoreError error = StoreError::None;
  nlohmann::json document;  // an object when error is None
  std::string detail;
};

PersistentStore::PersistentStore(std::filesystem::path root, std::shared_ptr<KeyRing> ring, FileLayer& files)
    : root_(std::move(root)), ring_(std::move(ring)), files_(files) {}

std::filesystem::path PersistentStore::BackupOf(const std::filesystem::path& main) {
  return main.parent_path() / (main.filename().string() + ".bak");
}

std::filesystem::path PersistentStore::TempOf(const std::filesystem::path& main) {
  return main.parent_path() / (main.filename().string() + ".tmp");
}

PersistentStore::Read PersistentStore::ReadDocument(const std::filesystem::path& path) {
  Read r;
  std::string sealed;
  IoStatus io = files_.Read(path, sealed);
  if (io.notFound()) {
    r.error = StoreError::Missing;
    return r;
  }
  if (!io.ok()) {
    r.error = StoreError::Io;
    r.detail = io.message;
    return r;
  }
  std::string body;
  try {
    if (!sealed_file::Open(*ring_, sealed, body, r.detail)) {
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
  }
  return r;
}

std::filesystem::path PersistentStore::MoveAside(const std::filesystem::path& path, std::string& detail) {
  const std::string base = path.filename().string() + ".corrupt-" + UtcStamp();
  std::filesystem::path aside = path.parent_path() / base;
  for (int n = 2; files_.Exists(aside); ++n) aside = path.parent_path() / (base + "-" + std::to_string(n));
  IoStatus io = files_.Rename(path, aside);
  if (!io.ok()) {
    detail += "; could not move it aside: " + io.message;
    return {};
  }
  files_.SyncFolder(path.parent_path());
  return aside;
}

LoadReport PersistentStore::LoadJson(std::string_view file, std::string_view key,
                                     const std::function<void(const nlohmann::json&)>& accept) {
  // Reads one file; a broken one is moved aside.
  auto attempt = [&](const std::filesystem::path& path, std::filesystem::path& movedAside) {
    Read r = ReadDocument(path);
    if (r.error == StoreError::None) {
      auto it = r.document.find(key);
      if (it == r.document.end()) {
        r.error = StoreError::Missing;
      } else {
        try {
          accept(*it);
        } catch (const std::exception& e) {
          r.error = StoreError::Unparsable;
          r.detail = std::string("value of \"") + std::string(key) + "\": " + e.what();
        }
      }
    }
    if (r.error == StoreError::Undecryptable || r.error == StoreError::Unparsable)
      movedAside = MoveAside(path, r.detail);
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
  const bool mainFileMissing = r.error == StoreError::Missing && !r.document.is_object();
  if (r.error == StoreError::Missing && !mainFileMissing) return report;

  std::filesystem::path backupAside;
  Read b = attempt(BackupOf(main), backupAside);
  if (b.error == StoreError::None)
    report.fromBackup = true;
  else if (b.error != StoreError::Missing)
    report.detail += "; backup " + std::string(ToString(b.error));
  return report;
}

SaveReport PersistentStore::SaveJson(std::string_view file, std::string_view key, nlohmann::json value) {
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

  if (IoStatus io = files_.CreateFolders(folder); !io.ok()) return fail(io.message);

  // Start from what is there, so other keys survive; never write over a file we
  // could not read, and move a broken one aside before replacing it.
  Read current = ReadDocument(main);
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
      report.movedAside = MoveAside(main, current.detail);
      if (report.movedAside.empty()) return fail("broken file in the way: " + current.detail);
      [[fallthrough]];
    case StoreError::Missing:
      if (Read b = ReadDocument(backup); b.error == StoreError::None) document = std::move(b.document);
      break;
  }
  document[std::string(key)] = std::move(value);

  std::string sealed;
  try {
    sealed = sealed_file::Seal(*ring_, document.dump());
  } catch (const std::exception& e) {
    return fail(e.what());
  }
  if (IoStatus io = files_.Write(temp, sealed); !io.ok()) {
    files_.Remove(temp);
    return fail(io.message);
  }
  if (IoStatus io = files_.Sync(temp); !io.ok()) {
    files_.Remove(temp);
    return fail(io.message);
  }
  if (mainIsGood) {
    if (IoStatus io = files_.Rename(main, backup); !io.ok()) {
      files_.Remove(temp);
      return fail(io.message);
    }
  }
  if (IoStatus io = files_.Rename(temp, main); !io.ok()) {
    files_.Remove(temp);
    return fail(io.message);
  }
  if (IoStatus io = files_.SyncFolder(folder); !io.ok()) return fail(io.message);
  return report;
}

}  // namespace pg
