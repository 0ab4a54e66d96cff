/*
 * Checks how resource paths map to lower-case folders on disk, and that a listing is filtered by
 * extension and sorted.
 */
#include "engine/content/resource_folders.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

namespace pg {
namespace {

TEST(ResourceFoldersTest, ResourcePathsMapOntoLowerCaseFolders) {
  EXPECT_EQ(ResourceFolders::FolderOf("Prefabs/Pipes/Init"), "prefabs/pipes/init");
  // A space becomes an underscore, and the next line shows that a trailing slash is dropped.
  EXPECT_EQ(ResourceFolders::FolderOf("Data/Weapon Data"), "data/weapon_data");
  EXPECT_EQ(ResourceFolders::FolderOf("Prefabs/Enemies/Humans/"), "prefabs/enemies/humans");
}

TEST(ResourceFoldersTest, ListingsAreSortedByFileName) {
  // The process id keeps test runs going on at the same time out of each other's folder.
  const auto root = std::filesystem::temp_directory_path() / ("pg_folders_" + std::to_string(getpid()));
  std::filesystem::create_directories(root / "prefabs/weapons");
  for (const char* name : {"b.json", "a.json", "C.json", "notes.txt"})
    std::ofstream(root / "prefabs/weapons" / name) << "{}";
  const ResourceFolders folders(root);
  std::vector<std::string> names;
  for (const auto& p : folders.List("Prefabs/Weapons", ".json")) names.push_back(folders.Relative(p));
  // The order is by character code, so the capital C comes before a.
  EXPECT_EQ(names, (std::vector<std::string>{"prefabs/weapons/C.json", "prefabs/weapons/a.json",
                                             "prefabs/weapons/b.json"}));
  EXPECT_TRUE(folders.List("Prefabs/Enemies/Orcs", ".json").empty());
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace pg
