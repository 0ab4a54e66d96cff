#pragma once
// The engine log: channels information, warning and error, each line with an
// optional context object. Messages may carry rich-text colour tags; the console
// sink turns them into terminal colours or strips them.
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace pg {

class Object;

enum class LogChannel { Info, Warning, Error };

struct LogEntry {
  LogChannel channel;
  std::string message;      // as written, with rich-text tags
  std::string contextName;  // name of the context object, empty without one
};

class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void Write(const LogEntry& entry) = 0;
};

// Writes to stderr; colours when stderr is a terminal, plain text otherwise.
class ConsoleLogSink final : public LogSink {
 public:
  ConsoleLogSink();
  void Write(const LogEntry& entry) override;

 private:
  bool colour_;
};

// Keeps every entry, for tests.
class CaptureLogSink final : public LogSink {
 public:
  void Write(const LogEntry& entry) override { entries.push_back(entry); }
  std::vector<std::string> PlainMessages() const;  // tags stripped
  bool Contains(std::string_view plainText) const;
  std::vector<LogEntry> entries;
};

namespace log {
void Write(LogChannel channel, std::string_view message, const Object* context = nullptr);
inline void Info(std::string_view m, const Object* c = nullptr) { Write(LogChannel::Info, m, c); }
inline void Warning(std::string_view m, const Object* c = nullptr) { Write(LogChannel::Warning, m, c); }
inline void Error(std::string_view m, const Object* c = nullptr) { Write(LogChannel::Error, m, c); }

// Replaces all sinks; returns the previous ones so a test can restore them.
std::vector<std::shared_ptr<LogSink>> SetSinks(std::vector<std::shared_ptr<LogSink>> sinks);

// "<color=#62e621>[X] Info:</color>" -> "[X] Info:"
std::string StripRichText(std::string_view text);
}  // namespace log

// Captures the log for the lifetime of the object and restores the sinks after.
class ScopedLogCapture {
 public:
  ScopedLogCapture();
  ~ScopedLogCapture();
  ScopedLogCapture(const ScopedLogCapture&) = delete;
  ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;
  CaptureLogSink& sink() { return *sink_; }

 private:
  std::shared_ptr<CaptureLogSink> sink_;
  std::vector<std::shared_ptr<LogSink>> previous_;
};

}  // namespace pg
