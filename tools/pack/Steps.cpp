#include "Steps.h"

#include "Packer.h"

namespace tarnwick {
namespace {

using Step = void (*)(Packer&);

// They run in this order, so a step may read, through `Resources`, what earlier ones wrote.
// clang-format off
constexpr Step STEPS[] = {
    PackPlainFiles,

    PackTables,

    PackTexts,

    PackSounds,

    PackTrees,

    PackPictures,

    PackTemplates,

    PackMaps,

    PackUi,
};
// clang-format on

}  // namespace

std::vector<std::string> PackAll(Packer& packer) {
    for (const Step step : STEPS) packer.Attempt(packer.assets(), [&] { step(packer); });
    return packer.Finish();
}

}  // namespace tarnwick
