#include "engine/platform/analytics_log.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace pg {

bool AnalyticsLog::GameStarted(std::string_view levelName, std::string& error) const {
  const nlohmann::json event{{"event", "GameStarted"}, {"level", levelName}};
  return Append(event.dump(), error);
}

bool AnalyticsLog::GameFinished(bool successful, int score, std::string_view levelName,
                                std::string& error) const {
  const nlohmann::json event{
      {"event", "GameFinished"}, {"level", levelName}, {"successful", successful}, {"score", score}};
  return Append(event.dump(), error);
}

// Opened and closed per event: there are two a battle, and a line is whole on
// disk before the game goes on.
bool AnalyticsLog::Append(const std::string& line, std::string& error) const {
  std::error_code ec;
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
  if (ec) {
    error = "cannot create the folder of " + file_.string() + ": " + ec.message();
    return false;
  }
  std::ofstream out(file_, std::ios::binary | std::ios::app);
  if (out) out << line << '\n';
  out.flush();
  if (!out) {
    error = "cannot append to " + file_.string();
    return false;
  }
  return true;
}

}  // namespace pg
