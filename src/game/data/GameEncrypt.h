#pragma once

#include <string>
#include <string_view>

namespace tarnwick {

// Reads encrypted text. With `force`, bytes that lack the marker are decrypted all the same;
// without it they come back as they are. A ciphertext that does not decrypt throws.
class IGameEncrypt {
public:
    virtual ~IGameEncrypt() = default;
    virtual std::string AESDecrypt(std::string_view cipherText, bool force) const = 0;
};

// The codec of the shipped tables: Base64 of a marker followed by AES-CBC. The packer is built
// with this same class, so the two always agree.
class GameEncrypt : public IGameEncrypt {
public:
    static constexpr std::string_view BASE_ENCRYPT_PREFIX = "qopwan381";

    // With the build's key and IV (the CMake options TARNWICK_TABLE_KEY and TARNWICK_TABLE_IV).
    GameEncrypt();
    GameEncrypt(std::string key, std::string iv, std::string_view prefix);

    std::string AESEncrypt(std::string_view plainText) const;
    std::string AESDecrypt(std::string_view cipherText, bool force) const override;
    std::string Decrypt(std::string_view raw, bool force) const;

private:
    std::string _key;
    std::string _iv;
    std::string _encryptPrefix;
};

}  // namespace tarnwick
