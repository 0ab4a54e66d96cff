#include "engine/content/content_error.h"

namespace pg {
namespace {

std::string Compose(const std::string& file, const std::string& field, const std::string& message) {
  std::string text = file;
  if (!field.empty()) text += ": " + field;
  return text + ": " + message;
}

}  // namespace

ContentError::ContentError(std::string file, std::string field, std::string message)
    : std::runtime_error(Compose(file, field, message)),
      file_(std::move(file)),
      field_(std::move(field)),
      message_(std::move(message)) {}

}  // namespace pg
