#pragma once
// TovLog: the game's logging facade. Filters by one global level and tags every
// message with the short class name of the object that logs, in rich-text colours.
#include <exception>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/object/object.h"

namespace pg {

class TovLog {
 public:
  enum class LogLevel : int32_t { INFO = 1, WARNING = 2, ERROR = 3, OFF = 4 };

  static LogLevel currentLogLevel;

  static void Log(std::string_view message, const Object* context);
  static void LogWarning(std::string_view message, const Object* context);
  static void LogError(std::string_view message, const Object* context);
  static void LogError(const std::exception& error, const Object* context) { LogError(error.what(), context); }
  static void Log(std::string_view message);
  static void SetLogLevel(LogLevel level) { currentLogLevel = level; }
};

}  // namespace pg
