/*
 * Decrypts the packaged ad configuration and makes it the default for its key; a missing resource
 * goes to Fail before any field is set.
 */
#include "game/online/RmtCfg.h"

#include "engine/data/Resources.h"
#include "game/data/EncryptTool.h"

namespace tarnwick {

void RmtCfgDef::InitDefault() {
    constexpr const char* AD_CONFIG = "cfg/AdCfg";
    const std::optional<std::string> packaged = Resources::ReadText(AD_CONFIG);
    if (!packaged) Fail("the resource {0} is missing", AD_CONFIG);
    inst()->AdCfgDefault = EncryptTool::DecryptTextAsset(*packaged);
    inst()->defaultCfg = {{RmtCfgKey::AD_CFG, inst()->AdCfgDefault}};
}

}  // namespace tarnwick
