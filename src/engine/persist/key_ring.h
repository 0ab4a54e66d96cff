#pragma once
// KeyRing: AES-256 keys derived by PBKDF2-HMAC-SHA256 from one pass phrase. The
// derivation is slow on purpose, so it runs once per salt: one random salt per
// ring for writing, and a small cache of salts met in files written earlier.
// One ring per pass phrase, kept for the life of the process; any thread may
// use it.
#include <array>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>

#include "engine/persist/pass_phrase.h"

namespace pg {

class KeyRing {
 public:
  static constexpr size_t kSaltSize = 16;
  static constexpr size_t kKeySize = 32;
  static constexpr uint32_t kIterations = 20000;
  static constexpr size_t kCachedSalts = 8;
  using Salt = std::array<uint8_t, kSaltSize>;
  using Key = std::array<uint8_t, kKeySize>;

  explicit KeyRing(PassPhrase phrase) : phrase_(std::move(phrase)) {}
  ~KeyRing();
  KeyRing(const KeyRing&) = delete;
  KeyRing& operator=(const KeyRing&) = delete;

  const PassPhrase& phrase() const { return phrase_; }
  // The salt new files are written with, chosen at random on first use.
  Salt writeSalt();
  // The key for a salt; derived on first request, then cached. The caller wipes
  // its copy after use.
  Key KeyFor(const Salt& salt);
  // Derives the write key now (at start-up) so no later write waits for it.
  void PrepareWriteKey();
  // Number of derivations run so far (tests and benchmarks).
  int derivations() const;

 private:
  struct Entry {
    Salt salt;
    Key key;
  };
  const PassPhrase phrase_;
  mutable std::mutex mutex_;  // guards everything below
  std::optional<Salt> writeSalt_;
  std::deque<Entry> cache_;  // newest first; the write salt is never evicted
  int derivations_ = 0;
};

}  // namespace pg
