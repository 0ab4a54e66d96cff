/*
 * Composes the text of a ContentError and shortens long values quoted in messages.
 */
#include "engine/content/content_error.h"

namespace pg {
namespace {

std::string Compose(const std::string& file, const std::string& field, const std::string& message) {
  std::string text = file;
  if (!field.empty()) text += ": " + field;
  return text + ": " + message;
}

}  // namespace

// The base is built before the members, so Compose reads the strings before they are moved from.
ContentError::ContentError(std::string file, std::string field, std::string message)
    : std::runtime_error(Compose(file, field, message)),
      file_(std::move(file)),
      field_(std::move(field)),
      message_(std::move(message)) {}

std::string Clip(std::string_view text, size_t maxBytes) {
  if (text.size() <= maxBytes) return std::string(text);
  // Example: if byte 60 continues a character begun at 59, the cut moves back to 59.
  size_t end = maxBytes;
  // Never cut a UTF-8 sequence in two.
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return std::string(text.substr(0, end)) + "... (" + std::to_string(text.size()) + " bytes)";
}

}  // namespace pg
