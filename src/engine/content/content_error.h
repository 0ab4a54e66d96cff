#pragma once
// ContentError: one problem in one authored file, with the JSON path of the field
// ("waves[2].archetype") and what is wrong. what() reads "file: field: message".
#include <stdexcept>
#include <string>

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

}  // namespace pg
