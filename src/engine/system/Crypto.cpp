/*
 * Encrypts and decrypts with AES-CBC, computes HMAC-SHA1 and SHA-256, draws random bytes and
 * writes bytes as hex, using OpenSSL. Both AES functions run through one routine and differ only
 * in the direction they hand it. Result strings are sized first, and OpenSSL then writes straight
 * into them. A failing call surfaces as a `Fault`, and no state is kept between calls.
 */
#include "engine/system/Crypto.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <memory>

#include "engine/core/Fault.h"

namespace tarnwick::Crypto {
namespace {

constexpr size_t AES_BLOCK = 16;

// The values are the ones EVP_CipherInit_ex takes for its direction, so they must not be
// renumbered.
enum class Direction { DECRYPT = 0, ENCRYPT = 1 };

// Never null, which OpenSSL would read as "no key" rather than as an empty one.
const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}

unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

int Length(std::string_view bytes) { return static_cast<int>(bytes.size()); }

const EVP_CIPHER* CipherFor(std::string_view key) {
    switch (key.size()) {
        case 16: return EVP_aes_128_cbc();
        case 24: return EVP_aes_192_cbc();
        case 32: return EVP_aes_256_cbc();
        default: throw Fault("An AES key has 16, 24 or 32 bytes");
    }
}

std::string Aes(std::string_view input, std::string_view key, std::string_view iv,
                Direction direction) {
    if (iv.size() != AES_BLOCK) throw Fault("An AES IV has 16 bytes");
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
        EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so 16 bytes of plain text become 32; one spare block covers
    // that, and also the room decryption may ask for.
    std::string output(input.size() + AES_BLOCK, '\0');
    int body = 0;
    int tail = 0;
    // The steps run in this order and stop at the first that fails. When decrypting, the final
    // step checks the padding, so a wrong key usually shows only there.
    if (!EVP_CipherInit_ex(context.get(), CipherFor(key), nullptr, In(key), In(iv),
                           static_cast<int>(direction)) ||
        !EVP_CipherUpdate(context.get(), Out(output), &body, In(input), Length(input)) ||
        !EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail)) {
        throw Fault("AES failed: the data is damaged or the key is wrong");
    }
    // Encrypting 5 bytes gives a body of 0 and a tail of 16; decrypting them again gives 0 and 5.
    output.resize(static_cast<size_t>(body + tail));
    return output;
}

}  // namespace

std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    return Aes(plain, key, iv, Direction::ENCRYPT);
}

std::string AesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
    return Aes(cipher, key, iv, Direction::DECRYPT);
}

std::string HmacSha1(std::string_view key, std::string_view message) {
    std::string digest(SHA_DIGEST_LENGTH, '\0');
    if (!HMAC(EVP_sha1(), In(key), Length(key), In(message), message.size(), Out(digest),
              nullptr)) {
        throw Fault("HMAC-SHA1 failed");
    }
    return digest;
}

std::string Sha256(std::string_view bytes) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    if (!SHA256(In(bytes), bytes.size(), Out(digest))) throw Fault("SHA-256 failed");
    return digest;
}

std::string RandomBytes(size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(Out(bytes), Length(bytes)) != 1) throw Fault("No random source");
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    std::string text;
    for (const char byte : bytes) text += fmt::format("{:02x}", static_cast<unsigned char>(byte));
    return text;
}

}  // namespace tarnwick::Crypto
