/*
 * Copies the sources of the "plain" folder under their own names, contents unchanged.
 */
#include "Packer.h"
#include "Steps.h"

namespace tarnwick {

void PackPlainFiles(Packer& packer) {
    packer.ForEach("plain", "",
                   [&](const Source& source) { packer.Write(source.name, source.Read()); });
}

}  // namespace tarnwick
