#pragma once
// PassPhrase: a secret text that cannot be printed or formatted by accident. Its
// memory is wiped when it dies. Only the key derivation reads it.
#include <string>
#include <string_view>

namespace pg {

class PassPhrase {
 public:
  PassPhrase() = default;
  explicit PassPhrase(std::string text) : text_(std::move(text)) {}
  PassPhrase(const PassPhrase& other) : text_(other.text_) {}
  PassPhrase(PassPhrase&& other) noexcept : text_(std::move(other.text_)) { other.text_.clear(); }
  PassPhrase& operator=(const PassPhrase& other);
  PassPhrase& operator=(PassPhrase&& other) noexcept;
  ~PassPhrase();

  // Number of characters (UTF-8 code points), for length checks.
  size_t characterCount() const;
  bool operator==(const PassPhrase& other) const;  // constant-time

  // For the key derivation only; never log the result.
  std::string_view reveal() const { return text_; }

 private:
  std::string text_;
};

}  // namespace pg
