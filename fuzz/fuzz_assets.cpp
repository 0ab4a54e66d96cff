/*
 * Copies the data and prefabs folders into a new temporary folder and remembers the original text
 * of each file an input may replace. A run is Apply, the harness's own loading, then Restore with
 * the name Apply returned, so the next input again starts from the shipped content. A failed setup
 * or check ends in abort, which the fuzzer reports as a crash.
 */
#include "fuzz/fuzz_assets.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string_view>

#include "game/content/assets_folder.h"

namespace pg::fuzz {
namespace {

[[noreturn]] void Stop(const std::string& why) {
  std::fprintf(stderr, "fuzz: %s\n", why.c_str());
  std::abort();
}

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return std::move(text).str();
}

void WriteAll(const std::filesystem::path& file, std::string_view text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  if (!out) Stop("cannot write " + file.string());
}

}  // namespace

FuzzAssets::FuzzAssets(const std::string& folder, const std::string& excluded) {
  std::string why;
  const std::filesystem::path shipped = FindAssetsFolder(&why);
  if (shipped.empty()) Stop(why);
  // mkdtemp overwrites the X's in this buffer, so root_ is taken from it only after the call.
  std::string pattern = (std::filesystem::temp_directory_path() / "pg-fuzz-XXXXXX").string();
  if (!mkdtemp(pattern.data())) Stop("cannot make a temporary folder");
  root_ = pattern;
  for (const char* part : {"data", "prefabs"})
    std::filesystem::copy(shipped / part, root_ / part, std::filesystem::copy_options::recursive);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root_ / folder)) {
    if (!entry.is_regular_file()) continue;
    const std::string name = entry.path().lexically_relative(root_).generic_string();
    // The added slash matches whole folder names: excluding "data/level_data" skips
    // "data/level_data/level_03.json" but would keep "data/level_data2.json".
    if (!excluded.empty() && name.rfind(excluded + "/", 0) == 0) continue;
    shipped_.emplace(name, ReadAll(entry.path()));
  }
  if (shipped_.empty()) Stop("no files below " + folder);
}

FuzzAssets::~FuzzAssets() {
  std::error_code ec;
  std::filesystem::remove_all(root_, ec);
}

std::optional<std::string> FuzzAssets::Apply(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t newline = input.find('\n');
  if (newline == std::string_view::npos) return std::nullopt;
  // Only an exact key is accepted, so a first line such as "../x" never becomes a path to write.
  // The text after the newline may be empty, which empties the file.
  auto it = shipped_.find(input.substr(0, newline));
  if (it == shipped_.end()) return std::nullopt;
  WriteAll(root_ / it->first, input.substr(newline + 1));
  return it->first;
}

void FuzzAssets::Restore(const std::string& file) { WriteAll(root_ / file, shipped_.at(file)); }

void CheckError(const ContentError& error) {
  if (error.file().empty()) Stop(std::string("an error names no file: ") + Clip(error.what(), 200));
  // A clipped value is 60 bytes; several may be quoted, never a whole huge one.
  if (std::string_view(error.what()).size() > 1000)
    Stop("an error quotes too much: " + Clip(error.what(), 200));
}

}  // namespace pg::fuzz
