#pragma once

#include <string>
#include <string_view>

// Ciphers and digests. Here as everywhere in the engine, bytes travel in strings.
namespace tarnwick::Crypto {

// AES in CBC mode with PKCS7 padding. The key has 16, 24 or 32 bytes and the IV 16; other sizes
// throw, and so does a ciphertext of the wrong length or padding.
std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
std::string AesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv);

std::string HmacSha1(std::string_view key, std::string_view message);
std::string Sha256(std::string_view bytes);

// From the system's secure source, for identifiers and nonces; the game's chance is `Random`.
std::string RandomBytes(size_t count);

// Two lower-case digits for each byte.
std::string ToHex(std::string_view bytes);

}  // namespace tarnwick::Crypto
