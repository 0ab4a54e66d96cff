#pragma once
// ResourceFolders: maps the game's resource paths ("Prefabs/Pipes/Init",
// "Data/Weapon Data") onto folders below the assets root. Each segment is
// lower-cased and its spaces become underscores: "Data/Weapon Data" is
// <root>/data/weapon_data. Listings are sorted by file name, so every "first
// match" over a folder is the same on every machine.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace pg {

class ResourceFolders {
 public:
  explicit ResourceFolders(std::filesystem::path root) : root_(std::move(root)) {}

  const std::filesystem::path& root() const { return root_; }
  // The folder of a resource path, relative to the root ("prefabs/pipes/init").
  static std::string FolderOf(std::string_view resourcePath);
  std::filesystem::path Resolve(std::string_view resourcePath) const {
    return root_ / FolderOf(resourcePath);
  }

  // Entries directly in the folder with that extension (".json"), sorted by
  // name, readable or not; an absent folder lists nothing.
  std::vector<std::filesystem::path> List(std::string_view resourcePath, std::string_view extension) const;

  // A path below the root as written in messages: "data/level_data/level_00.json".
  std::string Relative(const std::filesystem::path& file) const;

 private:
  std::filesystem::path root_;
};

// The whole file as text; throws ContentError naming the file when it cannot be read.
std::string ReadTextFile(const std::filesystem::path& file, const std::string& nameInMessages);

}  // namespace pg
