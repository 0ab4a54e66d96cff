/*
 * Turns a body into one sealed save file and back with AES-256-GCM. Both directions share the
 * layout magic, version, salt, nonce, cipher text, tag, and feed the header to the cipher as
 * authenticated data. The salt stored in the file selects the key through the ring, so opening
 * needs only the file and the ring. Bad input comes back as a result with a reason, while a
 * failure to encrypt throws.
 */
#include "engine/persist/sealed_file.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace pg::sealed_file {
namespace {

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

CipherCtx NewCtx() {
  CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  if (!ctx) throw std::runtime_error("no cipher context");
  return ctx;
}

const unsigned char* Bytes(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }
unsigned char* Bytes(std::string& s) { return reinterpret_cast<unsigned char*>(s.data()); }

}  // namespace

std::string Seal(KeyRing& ring, std::string_view body) {
  const KeyRing::Salt salt = ring.writeSalt();
  KeyRing::Key key = ring.KeyFor(salt);
  unsigned char nonce[kNonceSize];
  // The key repeats for as long as the write salt does, and GCM loses its protection if a nonce is
  // used twice under one key.
  if (RAND_bytes(nonce, sizeof nonce) != 1) throw std::runtime_error("no random bytes for the nonce");

  // GCM cipher text is as long as the body, so the final size is known here and everything is
  // written in place.
  std::string out(kHeaderSize + body.size() + kTagSize, '\0');
  std::memcpy(out.data(), kMagic, sizeof kMagic);
  // Low byte first: version 1 is stored as 01 00. The header must be complete before encryption
  // starts, since it is authenticated below.
  out[4] = static_cast<char>(kVersion & 0xFF);
  out[5] = static_cast<char>(kVersion >> 8);
  std::memcpy(out.data() + 6, salt.data(), salt.size());
  std::memcpy(out.data() + 6 + salt.size(), nonce, sizeof nonce);

  CipherCtx ctx = NewCtx();
  int len = 0;
  unsigned char* cipher = Bytes(out) + kHeaderSize;
  // The order matters: nonce length before key and nonce, header (null output, so only
  // authenticated) before body, and the tag only after the final call.
  const bool ok =
      EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) == 1 &&
      EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, key.data(), nonce) == 1 &&
      EVP_EncryptUpdate(ctx.get(), nullptr, &len, Bytes(out), static_cast<int>(kHeaderSize)) == 1 &&
      EVP_EncryptUpdate(ctx.get(), cipher, &len, Bytes(body), static_cast<int>(body.size())) == 1 &&
      EVP_EncryptFinal_ex(ctx.get(), cipher + len, &len) == 1 &&
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, cipher + body.size()) == 1;
  // Wiped before the result is checked, so the throw for a failed encryption does not skip it.
  OPENSSL_cleanse(key.data(), key.size());
  if (!ok) throw std::runtime_error("encryption failed");
  return out;
}

Opened Open(KeyRing& ring, std::string_view sealed, std::string& body, std::string& reason) {
  // The body stays empty unless the result is Yes.
  body.clear();
  // Guards the fixed offsets below and keeps the cipherSize subtraction from wrapping; a file of
  // exactly this size holds an empty body.
  if (sealed.size() < kHeaderSize + kTagSize) {
    reason = "file too short to be a save file";
    return Opened::NotSealed;
  }
  if (std::memcmp(sealed.data(), kMagic, sizeof kMagic) != 0) {
    reason = "not a save file (bad magic)";
    return Opened::NotSealed;
  }
  const unsigned version =
      static_cast<unsigned char>(sealed[4]) | (static_cast<unsigned char>(sealed[5]) << 8);
  if (version != kVersion) {
    reason = "unknown save format version " + std::to_string(version);
    return Opened::NotSealed;
  }
  KeyRing::Salt salt{};
  std::memcpy(salt.data(), sealed.data() + 6, salt.size());
  const unsigned char* nonce = Bytes(sealed) + 6 + salt.size();
  // Uses the file's own salt, which may differ from the ring's current write salt.
  KeyRing::Key key = ring.KeyFor(salt);

  const size_t cipherSize = sealed.size() - kHeaderSize - kTagSize;
  const unsigned char* cipher = Bytes(sealed) + kHeaderSize;
  unsigned char tag[kTagSize];
  std::memcpy(tag, cipher + cipherSize, kTagSize);

  std::string plain(cipherSize, '\0');
  CipherCtx ctx = NewCtx();
  int len = 0;
  // Decrypted bytes are unproven until the final call compares the tag, which must therefore be
  // set before it.
  const bool ok =
      EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) == 1 &&
      EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, key.data(), nonce) == 1 &&
      EVP_DecryptUpdate(ctx.get(), nullptr, &len, Bytes(sealed), static_cast<int>(kHeaderSize)) == 1 &&
      EVP_DecryptUpdate(ctx.get(), Bytes(plain), &len, cipher, static_cast<int>(cipherSize)) == 1 &&
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag) == 1 &&
      EVP_DecryptFinal_ex(ctx.get(), Bytes(plain) + len, &len) == 1;
  OPENSSL_cleanse(key.data(), key.size());
  if (!ok) {
    // The tag did not verify, so this text is wiped and never reaches the caller.
    OPENSSL_cleanse(plain.data(), plain.size());
    reason = "authentication failed (changed, cut short, or another pass phrase)";
    return Opened::Rejected;
  }
  body = std::move(plain);
  return Opened::Yes;
}

}  // namespace pg::sealed_file
