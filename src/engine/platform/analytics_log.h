#pragma once
// Desktop stand-in for the publisher's analytics: every event is appended to a
// local file as one JSON object per line, so a run's events can be read back.
// The file and its folder are created on the first event.
#include <filesystem>
#include <string>
#include <string_view>

namespace pg {

class AnalyticsLog {
 public:
  explicit AnalyticsLog(std::filesystem::path file) : file_(std::move(file)) {}

  // Each returns false, with `error` naming the file and the cause, when the
  // line could not be written; the next event tries again.
  bool GameStarted(std::string_view levelName, std::string& error) const;
  bool GameFinished(bool successful, int score, std::string_view levelName, std::string& error) const;

  const std::filesystem::path& file() const { return file_; }

 private:
  bool Append(const std::string& line, std::string& error) const;

  std::filesystem::path file_;
};

}  // namespace pg
