#pragma once
// Desktop stand-in for the remote configuration service: the members of a local
// JSON object file. It is ready only when that file was read; without the file it
// never becomes ready, since there is no remote service to hear from.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace pg {

class RemoteConfig {
 public:
  // Not ready, with no problem: no configuration was found.
  RemoteConfig() = default;

  // A missing file gives a configuration that is not ready and no problem; a file
  // that cannot be read or is not a JSON object gives one that is not ready and
  // names the file in problem().
  static RemoteConfig Read(const std::filesystem::path& file);

  bool ready() const { return ready_; }
  // The value of `key` as text, the way the remote service hands values out: a
  // string member as it is, any other member as its JSON text. Null when the key
  // is absent.
  std::optional<std::string> GetString(std::string_view key) const;
  const std::string& problem() const { return problem_; }

 private:
  bool ready_ = false;
  std::map<std::string, std::string, std::less<>> values_;
  std::string problem_;
};

}  // namespace pg
