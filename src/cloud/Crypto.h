#pragma once
// The few primitives the service needs, from OpenSSL: digests, keyed digests, a
// password-style hash, random bytes and comparisons that take the same time
// whatever the inputs hold.
#include <string>
#include <string_view>

namespace cloud {

std::string Sha256Hex(std::string_view data);
// HMAC-SHA-256 of `data` under `key`, as raw bytes.
std::string HmacSha256(std::string_view key, std::string_view data);
// PBKDF2-HMAC-SHA-256 of `secret` with `salt`, 32 bytes as hex.
std::string Pbkdf2Hex(std::string_view secret, std::string_view salt, int iterations);
// `bytes` bytes from the system's random source; "" if it failed.
std::string RandomBytes(size_t bytes);

std::string ToHex(std::string_view bytes);
// "" when `hex` is not an even number of hex digits.
std::string FromHex(std::string_view hex);
std::string Base64Url(std::string_view bytes);

// Equal strings, compared in time that depends only on their lengths.
bool SameSecret(std::string_view a, std::string_view b);

}  // namespace cloud
