#include "game/online/RmtCfg.h"

#include "engine/data/Resources.h"
#include "game/data/EncryptTool.h"

namespace tarnwick {

void RmtCfgDef::InitDefault() {
    constexpr const char* AD_CONFIG = "cfg/AdCfg";
    // PENDING(AdAgent): drop this line once assets/cfg/AdCfg.json exists.
    if (!Resources::Exists(AD_CONFIG)) return;
    const std::optional<std::string> packaged = Resources::ReadText(AD_CONFIG);
    if (!packaged) Fail("the resource {0} is missing", AD_CONFIG);
    inst()->AdCfgDefault = EncryptTool::DecryptTextAsset(*packaged);
    inst()->defaultCfg = {{RmtCfgKey::AD_CFG, inst()->AdCfgDefault}};
}

}  // namespace tarnwick
