/*
 * Wraps OpenSSL's digest, key and random calls so that callers deal in strings, which hold either
 * raw bytes or their hex or base64url text. The functions keep no state between calls. HmacSha256
 * and RandomBytes return raw bytes, which can include zeros, so their length must come from the
 * string and not from a terminator.
 */
#include "cloud/Crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

namespace cloud {

std::string Sha256Hex(std::string_view data) {
  unsigned char out[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  EVP_Digest(data.data(), data.size(), out, &size, EVP_sha256(), nullptr);
  // SHA-256 sets size to 32, so the result is 64 hex digits.
  return ToHex({reinterpret_cast<const char*>(out), size});
}

std::string HmacSha256(std::string_view key, std::string_view data) {
  unsigned char out[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  HMAC(EVP_sha256(), key.data(), int(key.size()), reinterpret_cast<const unsigned char*>(data.data()), data.size(),
       out, &size);
  return {reinterpret_cast<const char*>(out), size};
}

std::string Pbkdf2Hex(std::string_view secret, std::string_view salt, int iterations) {
  unsigned char out[32];
  PKCS5_PBKDF2_HMAC(secret.data(), int(secret.size()), reinterpret_cast<const unsigned char*>(salt.data()),
                    int(salt.size()), iterations, EVP_sha256(), sizeof out, out);
  return ToHex({reinterpret_cast<const char*>(out), sizeof out});
}

std::string RandomBytes(size_t bytes) {
  std::string out(bytes, '\0');
  // RAND_bytes returns 1 only on success. Callers have to test for "", or they would go on with an
  // empty salt or key.
  if (RAND_bytes(reinterpret_cast<unsigned char*>(out.data()), int(bytes)) != 1) return "";
  return out;
}

std::string ToHex(std::string_view bytes) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  // The bytes are read as unsigned so that values from 128 up do not give a negative index. 0xaf
  // splits into 10 and 15, giving "af".
  for (unsigned char b : bytes) {
    out += digits[b >> 4];
    out += digits[b & 15];
  }
  return out;
}

std::string FromHex(std::string_view hex) {
  auto value = [](char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  if (hex.size() % 2) return "";
  std::string out;
  for (size_t i = 0; i < hex.size(); i += 2) {
    int hi = value(hex[i]), lo = value(hex[i + 1]);
    // One bad digit discards the whole result, so no partly decoded key gets out. Empty input
    // gives "" as well, so a caller cannot tell the two apart.
    if (hi < 0 || lo < 0) return "";
    out += char(hi * 16 + lo);
  }
  return out;
}

std::string Base64Url(std::string_view bytes) {
  // Four characters for each group of up to three bytes, plus the zero that EVP_EncodeBlock writes
  // at the end. 32 bytes need 4 * 11 + 1 = 45; the resize leaves 44 and dropping the one '='
  // leaves 43.
  std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  int size = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                             reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size()));
  out.resize(size_t(size));
  while (!out.empty() && out.back() == '=') out.pop_back();
  for (char& c : out) c = c == '+' ? '-' : c == '/' ? '_' : c;
  return out;
}

bool SameSecret(std::string_view a, std::string_view b) {
  // The lengths are compared first, so CRYPTO_memcmp does not read past the shorter string.
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace cloud
