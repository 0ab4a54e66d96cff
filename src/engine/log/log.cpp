/*
 * Sends each log message to the current list of sinks, and turns its rich-text colour tags into
 * terminal colours or strips them. log::Write builds one entry and hands it to the sinks in list
 * order; the console sink prints to stderr, while a capture sink's entries can be read back as
 * plain text. ScopedLogCapture swaps out the whole list, so the previous sinks receive nothing
 * until it is destroyed.
 */
#include "engine/log/log.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/object/object.h"

namespace pg {
namespace {

std::vector<std::shared_ptr<LogSink>>& sinks() {
  // Built on first use, so a message logged during static initialisation still finds the console
  // sink.
  static std::vector<std::shared_ptr<LogSink>> s{std::make_shared<ConsoleLogSink>()};
  return s;
}

// Maps a rich-text colour value to the nearest of the eight ANSI colours.
const char* AnsiFor(std::string_view value) {
  if (value.size() == 7 && value[0] == '#') {
    auto hex = [&](size_t i) { return static_cast<int>(std::strtol(std::string(value.substr(i, 2)).c_str(), nullptr, 16)); };
    int r = hex(1), g = hex(3), b = hex(5);
    // Each channel above 127 sets one bit: #FF8000 has red 255, green 128 and blue 0, so 1 | 2 = 3
    // picks bright yellow.
    int code = (r > 127 ? 1 : 0) | (g > 127 ? 2 : 0) | (b > 127 ? 4 : 0);
    static const char* codes[] = {"\x1b[90m", "\x1b[91m", "\x1b[92m", "\x1b[93m",
                                  "\x1b[94m", "\x1b[95m", "\x1b[96m", "\x1b[97m"};
    return codes[code];
  }
  if (value == "yellow") return "\x1b[93m";
  if (value == "red") return "\x1b[91m";
  if (value == "green") return "\x1b[92m";
  if (value == "white") return "\x1b[97m";
  return "\x1b[0m";
}

// Rewrites colour tags; every other tag is stripped.
std::string Render(std::string_view text, bool colour) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      size_t close = text.find('>', i);
      if (close != std::string_view::npos) {
        std::string_view tag = text.substr(i + 1, close - i - 1);
        bool known = tag.starts_with("color=") || tag == "/color" || tag == "b" || tag == "/b" ||
                     tag.starts_with("size=") || tag == "/size";
        // An unlisted tag, or a bracket that never closes, is copied through as ordinary text.
        if (known) {
          if (colour && tag.starts_with("color=")) out += AnsiFor(tag.substr(6));
          else if (colour && tag == "/color") out += "\x1b[0m";
          i = close + 1;
          continue;
        }
      }
    }
    out += text[i++];
  }
  return out;
}

std::mutex& writeMutex() {
  static std::mutex m;
  return m;
}

}  // namespace

ConsoleLogSink::ConsoleLogSink() : colour_(isatty(STDERR_FILENO) != 0) {}

void ConsoleLogSink::Write(const LogEntry& entry) {
  std::string line = Render(entry.message, colour_);
  const char* prefix = entry.channel == LogChannel::Error     ? "E "
                       : entry.channel == LogChannel::Warning ? "W "
                                                              : "I ";
  // One lock serves every console sink; the line is already rendered, so it is held only for the
  // print.
  std::lock_guard lock(writeMutex());
  std::fprintf(stderr, "%s%s\n", prefix, line.c_str());
}

std::vector<std::string> CaptureLogSink::PlainMessages() const {
  std::vector<std::string> out;
  for (auto& e : entries) out.push_back(log::StripRichText(e.message));
  return out;
}

bool CaptureLogSink::Contains(std::string_view plainText) const {
  for (auto& e : entries)
    if (log::StripRichText(e.message).find(plainText) != std::string::npos) return true;
  return false;
}

namespace log {

void Write(LogChannel channel, std::string_view message, const Object* context) {
  // Takes the context's name rather than its pointer, so a stored entry does not depend on the
  // object's lifetime.
  LogEntry entry{channel, std::string(message), context ? context->name() : std::string()};
  for (auto& s : sinks()) s->Write(entry);
}

std::vector<std::shared_ptr<LogSink>> SetSinks(std::vector<std::shared_ptr<LogSink>> next) {
  auto previous = std::move(sinks());
  sinks() = std::move(next);
  return previous;
}

std::string StripRichText(std::string_view text) { return Render(text, false); }

}  // namespace log

ScopedLogCapture::ScopedLogCapture() : sink_(std::make_shared<CaptureLogSink>()) {
  previous_ = log::SetSinks({sink_});
}

// Nested captures must end in reverse order, since each puts back the list it found.
ScopedLogCapture::~ScopedLogCapture() { log::SetSinks(std::move(previous_)); }

}  // namespace pg
