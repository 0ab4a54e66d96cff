/*
 * Holds file contents and created folders in two public containers, which the fuzzers fill
 * directly before a PersistentStore works on them through the overrides. Each object starts empty,
 * so nothing carries over from one input to the next.
 */
#pragma once
// MemoryFileLayer: the file layer over a map of paths to contents, so the save
// fuzzers run the store's whole read and write path without touching a disk.
#include <map>
#include <set>
#include <string>

#include "engine/persist/file_layer.h"

namespace pg::fuzzing {

class MemoryFileLayer final : public FileLayer {
 public:
  std::map<std::filesystem::path, std::string> files;
  std::set<std::filesystem::path> folders;

  IoStatus Read(const std::filesystem::path& file, std::string& out) override {
    if (folders.count(file)) return {IoStatus::Code::NotAFile, "a folder"};
    auto it = files.find(file);
    if (it == files.end()) return {IoStatus::Code::NotFound, "not found"};
    out = it->second;
    return IoStatus::Ok();
  }
  IoStatus WriteNew(const std::filesystem::path& file, std::string_view data) override {
    // Never replaces anything: a file or folder already at this path makes the write fail.
    // Replacing a file goes through Rename.
    if (KindOf(file) != EntryKind::None) return IoStatus::Fail("exists");
    files[file] = std::string(data);
    return IoStatus::Ok();
  }
  // Changes to the map take effect at once, so there is nothing to flush.
  IoStatus Sync(const std::filesystem::path&) override { return IoStatus::Ok(); }
  IoStatus SyncFolder(const std::filesystem::path&) override { return IoStatus::Ok(); }
  IoStatus Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    auto it = files.find(from);
    if (it == files.end()) return {IoStatus::Code::NotFound, "not found"};
    // A file already at `to` is overwritten, and inserting into a std::map leaves `it` valid.
    files[to] = std::move(it->second);
    files.erase(from);
    return IoStatus::Ok();
  }
  IoStatus Remove(const std::filesystem::path& file) override {
    return files.erase(file) ? IoStatus::Ok() : IoStatus{IoStatus::Code::NotFound, "not found"};
  }
  IoStatus CreateFolders(const std::filesystem::path& folder) override {
    // Adds the parents too: "/save/SaveData" inserts itself and "/save", then stops at "/", which
    // is its own parent.
    for (std::filesystem::path p = folder; !p.empty() && p != p.parent_path(); p = p.parent_path()) folders.insert(p);
    return IoStatus::Ok();
  }
  EntryKind KindOf(const std::filesystem::path& path) override {
    if (files.count(path)) return EntryKind::File;
    return folders.count(path) ? EntryKind::Other : EntryKind::None;
  }
};

}  // namespace pg::fuzzing
