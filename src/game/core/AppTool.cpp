#include "game/core/AppTool.h"

#include "engine/core/Format.h"
#include "engine/system/Url.h"

namespace tarnwick {

void AppTool::OpenScorePage() { Url::Open(Format("market://details?id={0}", IDENTIFIER)); }

}  // namespace tarnwick
