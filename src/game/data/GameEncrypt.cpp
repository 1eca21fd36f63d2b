/*
 * Encrypts and decrypts table text as Base64 around a plain marker and an AES ciphertext.
 * AESDecrypt undoes the Base64, then Decrypt uses the marker and the force flag to decide whether
 * the bytes are decrypted or returned as they are.
 */
#include "game/data/GameEncrypt.h"

#include "engine/system/Base64.h"
#include "engine/system/Crypto.h"
#include "game/core/Extensions.h"

namespace tarnwick {
namespace {

constexpr std::string_view BASE_KEY = TARNWICK_TABLE_KEY;
constexpr std::string_view BASE_IV = TARNWICK_TABLE_IV;
// A 32-byte key means AES-256, and the IV has to fill one 16-byte AES block.
static_assert(BASE_KEY.size() == 32, "TARNWICK_TABLE_KEY takes 32 letters and digits");
static_assert(BASE_IV.size() == 16, "TARNWICK_TABLE_IV takes 16 letters and digits");

}  // namespace

GameEncrypt::GameEncrypt()
    : GameEncrypt(Extensions::SwitchCase(BASE_KEY), Extensions::SwitchCase(BASE_IV),
                  BASE_ENCRYPT_PREFIX) {}

GameEncrypt::GameEncrypt(std::string key, std::string iv, std::string_view prefix)
    : _key(std::move(key)), _iv(std::move(iv)), _encryptPrefix(prefix) {}

std::string GameEncrypt::AESEncrypt(std::string_view plainText) const {
    return Base64::Encode(_encryptPrefix + Crypto::AesEncrypt(plainText, _key, _iv));
}

std::string GameEncrypt::AESDecrypt(std::string_view cipherText, bool force) const {
    const std::optional<std::string> decoded = Base64::Decode(cipherText);
    // Input that is not Base64 goes on undecoded.
    std::string text = Decrypt(decoded ? *decoded : cipherText, force);
    // Strips trailing zero bytes. If the text is nothing but zeros, the search gives npos, and
    // npos + 1 wraps to 0, which erases everything.
    text.erase(text.find_last_not_of('\0') + 1);
    return text;
}

std::string GameEncrypt::Decrypt(std::string_view raw, bool force) const {
    const bool marked = raw.starts_with(_encryptPrefix);
    if (raw.empty() || (!marked && !force)) return std::string(raw);
    return Crypto::AesDecrypt(marked ? raw.substr(_encryptPrefix.size()) : raw, _key, _iv);
}

}  // namespace tarnwick
