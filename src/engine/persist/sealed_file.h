#pragma once
// The on-disk form of one save file: a header (magic "PGSV", format version,
// salt, nonce), the AES-256-GCM cipher text of the body and its tag. The whole
// header is authenticated, so no byte of the file can change unnoticed.
#include <string>
#include <string_view>

#include "engine/persist/key_ring.h"

namespace pg::sealed_file {

inline constexpr char kMagic[4] = {'P', 'G', 'S', 'V'};
inline constexpr uint16_t kVersion = 1;
inline constexpr size_t kNonceSize = 12;
inline constexpr size_t kTagSize = 16;
inline constexpr size_t kHeaderSize = sizeof kMagic + 2 + KeyRing::kSaltSize + kNonceSize;

// Encrypts body with the ring's write salt and a fresh random nonce.
std::string Seal(KeyRing& ring, std::string_view body);

enum class Opened {
  Yes,
  NotSealed,  // too short, or not our magic or version: not one of our files
  Rejected,   // our header, but the tag does not verify: changed, cut, or another pass phrase
};

// Decrypts a sealed file; anything but Yes comes with a reason.
Opened Open(KeyRing& ring, std::string_view sealed, std::string& body, std::string& reason);

}  // namespace pg::sealed_file
