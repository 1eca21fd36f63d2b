#include "Packer.h"
#include "Steps.h"
#include "engine/data/Xml.h"

namespace tarnwick {

// The pictures of sprites and particles. Those of the UI are packed with their packages.
void PackPictures(Packer& packer) {
    packer.ForEach("pictures", ".svg", [&](const Source& source) {
        source.ReadXml();  // for its faults
        packer.Write(source.name + ".svg", source.Read());
    });
}

}  // namespace tarnwick
