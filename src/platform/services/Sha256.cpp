/*
 * Feeds the whole input to nettle in one update and spells the digest out as text.
 */
#include "platform/services/Sha256.h"

#include <nettle/sha2.h>

namespace engine {

std::string Sha256Hex(std::string_view data) {
  sha256_ctx context;
  sha256_init(&context);
  sha256_update(&context, data.size(), reinterpret_cast<const uint8_t*>(data.data()));
  uint8_t digest[SHA256_DIGEST_SIZE];
  sha256_digest(&context, sizeof digest, digest);
  static const char* hex = "0123456789abcdef";
  std::string out;
  out.reserve(2 * sizeof digest);
  for (uint8_t byte : digest) {
    // High four bits first: byte 0x0a gives "0a", keeping its leading zero.
    out += hex[byte >> 4];
    out += hex[byte & 15];
  }
  return out;
}

}  // namespace engine
