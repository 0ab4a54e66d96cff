#pragma once
// ContentError: one problem in one authored file, with the JSON path of the field
// ("waves[2].archetype") and what is wrong. what() reads "file: field: message".
#include <stdexcept>
#include <string>
#include <string_view>

namespace pg {

class ContentError : public std::runtime_error {
 public:
  ContentError(std::string file, std::string field, std::string message);

  const std::string& file() const { return file_; }
  const std::string& field() const { return field_; }  // empty for file-level problems
  const std::string& message() const { return message_; }

 private:
  std::string file_;
  std::string field_;
  std::string message_;
};

// An authored value as quoted in messages: at most a short prefix of it, so a
// huge string in a file never floods the log.
std::string Clip(std::string_view text, size_t maxBytes = 60);

}  // namespace pg
