#pragma once
// FuzzAssets: a private copy of the shipped assets for one fuzzing process, so
// the content harnesses run the real loader over the real files. An input is
// "<file>\n<text>": its first line names one file of the copy below the folder
// the harness fuzzes ("data/level_data/level_03.json"); the rest is that file's
// text for one run. Seeds are the shipped files themselves in that form.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/content/content_error.h"

namespace pg::fuzz {

class FuzzAssets {
 public:
  // Files below `folder` (relative to the assets root) may be named, except
  // those below `excluded` when given.
  explicit FuzzAssets(const std::string& folder, const std::string& excluded = {});
  ~FuzzAssets();
  FuzzAssets(const FuzzAssets&) = delete;
  FuzzAssets& operator=(const FuzzAssets&) = delete;

  const std::filesystem::path& root() const { return root_; }
  // Writes the input's file; the file's name, or nothing when the first line
  // names no file this harness fuzzes.
  std::optional<std::string> Apply(const uint8_t* data, size_t size);
  // Puts the file back as shipped.
  void Restore(const std::string& file);

 private:
  std::filesystem::path root_;
  std::map<std::string, std::string, std::less<>> shipped_;  // name -> text
};

// Stops the run as a finding when an error is not one the content readers give:
// one naming no file, or quoting far more than a short prefix of a value.
void CheckError(const ContentError& error);

}  // namespace pg::fuzz
