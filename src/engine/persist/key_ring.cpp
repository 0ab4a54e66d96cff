/*
 * Derives keys under mutex_ and hands out copies from a small cache, wiping key bytes before an
 * entry is dropped. A file's salt goes straight to KeyFor, while writeSalt picks the ring's own
 * salt once and returns it from then on.
 */
#include "engine/persist/key_ring.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <stdexcept>

namespace pg {

PassPhrase& PassPhrase::operator=(const PassPhrase& other) {
  // Without this check, self-assignment would wipe the text before copying it.
  if (this != &other) {
    if (!text_.empty()) OPENSSL_cleanse(text_.data(), text_.size());
    text_ = other.text_;
  }
  return *this;
}

PassPhrase& PassPhrase::operator=(PassPhrase&& other) noexcept {
  if (this != &other) {
    if (!text_.empty()) OPENSSL_cleanse(text_.data(), text_.size());
    text_ = std::move(other.text_);
    other.text_.clear();
  }
  return *this;
}

PassPhrase::~PassPhrase() {
  if (!text_.empty()) OPENSSL_cleanse(text_.data(), text_.size());
}

size_t PassPhrase::characterCount() const {
  return static_cast<size_t>(std::count_if(text_.begin(), text_.end(), [](char c) {
    // The two bytes of "é", 0xC3 0xA9, mask to 0xC0 and 0x80, so only the first counts.
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;  // not a continuation byte
  }));
}

bool PassPhrase::operator==(const PassPhrase& other) const {
  // CRYPTO_memcmp takes one length for both buffers, so the sizes must match first.
  return text_.size() == other.text_.size() &&
         CRYPTO_memcmp(text_.data(), other.text_.data(), text_.size()) == 0;
}

KeyRing::~KeyRing() {
  for (Entry& e : cache_) OPENSSL_cleanse(e.key.data(), e.key.size());
}

KeyRing::Salt KeyRing::writeSalt() {
  std::lock_guard lock(mutex_);
  if (!writeSalt_) {
    Salt salt{};
    if (RAND_bytes(salt.data(), static_cast<int>(salt.size())) != 1)
      throw std::runtime_error("no random bytes for the save salt");
    writeSalt_ = salt;
  }
  return *writeSalt_;
}

void KeyRing::PrepareWriteKey() {
  // writeSalt releases mutex_ before KeyFor locks it; the mutex is not recursive.
  Key key = KeyFor(writeSalt());
  OPENSSL_cleanse(key.data(), key.size());
}

int KeyRing::derivations() const {
  std::lock_guard lock(mutex_);
  return derivations_;
}

KeyRing::Key KeyRing::KeyFor(const Salt& salt) {
  // Held through the derivation: two threads asking for one salt derive it once.
  std::lock_guard lock(mutex_);
  auto it = std::find_if(cache_.begin(), cache_.end(), [&](const Entry& e) { return e.salt == salt; });
  if (it != cache_.end()) return it->key;

  Entry entry{salt, {}};
  const std::string_view text = phrase_.reveal();
  if (PKCS5_PBKDF2_HMAC(text.data(), static_cast<int>(text.size()), salt.data(),
                        static_cast<int>(salt.size()), static_cast<int>(kIterations), EVP_sha256(),
                        static_cast<int>(entry.key.size()), entry.key.data()) != 1)
    throw std::runtime_error("key derivation failed");
  ++derivations_;

  // Evict the oldest salt read from a file, never the write salt.
  if (cache_.size() >= kCachedSalts) {
    // Hits do not reorder the cache, so the back is the oldest derivation. If that is the write
    // salt among eight entries, the seventh goes instead.
    auto victim = cache_.end() - 1;
    if (writeSalt_ && victim->salt == *writeSalt_) --victim;
    OPENSSL_cleanse(victim->key.data(), victim->key.size());
    cache_.erase(victim);
  }
  cache_.push_front(entry);
  // push_front stored a copy, so the local key is wiped separately.
  OPENSSL_cleanse(entry.key.data(), entry.key.size());
  return cache_.front().key;  // a copy, made under the lock
}

}  // namespace pg
