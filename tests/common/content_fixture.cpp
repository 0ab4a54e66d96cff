#include "common/content_fixture.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <stdexcept>

namespace pg::testing {

const ContentDatabase& GameContent() {
  static const ContentLoadResult loaded = LoadContent(PG_ASSETS_DIR);
  if (!loaded.ok())
    throw std::runtime_error(std::string("shipped content is broken: ") + loaded.errors[0].what());
  return *loaded.content;
}

ScratchAssets::ScratchAssets() {
  static std::atomic<int> counter{0};
  root_ = std::filesystem::temp_directory_path() /
          ("pg_content_" + std::to_string(getpid()) + "_" + std::to_string(counter++));
  std::filesystem::remove_all(root_);
  std::filesystem::create_directories(root_);
  for (const char* part : {"data", "prefabs"})
    std::filesystem::copy(std::filesystem::path(PG_ASSETS_DIR) / part, root_ / part,
                          std::filesystem::copy_options::recursive);
}

ScratchAssets::~ScratchAssets() {
  std::error_code ec;
  std::filesystem::remove_all(root_, ec);
}

void ScratchAssets::Edit(const std::string& file, const std::function<void(nlohmann::json&)>& edit) const {
  nlohmann::json doc;
  {
    std::ifstream in(root_ / file);
    if (!in) throw std::runtime_error("no such asset: " + file);
    in >> doc;
  }
  edit(doc);
  Write(file, doc.dump(2));
}

void ScratchAssets::Write(const std::string& file, const std::string& text) const {
  std::ofstream(root_ / file, std::ios::trunc) << text;
}

void ScratchAssets::Remove(const std::string& path) const { std::filesystem::remove_all(root_ / path); }

}  // namespace pg::testing
