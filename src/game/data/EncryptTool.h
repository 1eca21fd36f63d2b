#pragma once

#include <string>
#include <string_view>

#include "game/data/GameEncrypt.h"

namespace tarnwick {

// Decryption with the build's own key.
class EncryptTool {
public:
    // The JSON text of a shipped table.
    static std::string DecryptTextAsset(std::string_view assetText) {
        return AESDecrypt(assetText, true);
    }

    static std::string AESDecrypt(std::string_view cipherText, bool force) {
        return GameEncrypt().AESDecrypt(cipherText, force);
    }
};

}  // namespace tarnwick
