/*
 * Loads a JSON file into a map of texts and looks values up in it; each early return leaves the
 * configuration not ready.
 */
#include "engine/platform/remote_config.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace pg {

RemoteConfig RemoteConfig::Read(const std::filesystem::path& file) {
  RemoteConfig config;
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return config;
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    config.problem_ = file.string() + ": cannot be opened";
    return config;
  }
  std::ostringstream text;
  text << in.rdbuf();
  // With exceptions off, malformed text comes back as a discarded value instead of throwing.
  const nlohmann::json root = nlohmann::json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
  if (root.is_discarded()) {
    config.problem_ = file.string() + ": not valid JSON";
    return config;
  }
  if (!root.is_object()) {
    config.problem_ = file.string() + ": not a JSON object";
    return config;
  }
  // A string member is stored without its quotes; the number 5 becomes "5" and true becomes
  // "true".
  for (const auto& [key, value] : root.items())
    config.values_[key] = value.is_string() ? value.get<std::string>() : value.dump();
  config.ready_ = true;
  return config;
}

std::optional<std::string> RemoteConfig::GetString(std::string_view key) const {
  // The map's std::less<> comparator lets find take the string_view directly.
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

}  // namespace pg
